#include "dialogs/custom_category.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "engine/category_expression.h"
#include "layout/layout_properties.h"
#include "dialogs/dialog_host.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>
#include <optional>

namespace {

QPointer<Custom_Category> Current_Instance;

struct Place {
    const char *Text;
    int Left;
    int Top;
    int Width;
    int Height;
};

// Members as the window lays them out, in window coordinates.
const Place Label_Places[] = {
    {"Title:", 15, 27, 36, 18},      {"Description:", 207, 26, 96, 18}, {"Type:", 15, 68, 39, 16},
    {"Direction:", 167, 68, 65, 16}, {"Display:", 345, 68, 61, 16},     {"", 99, 238, 235, 18},
};
const Place Type_Places[] = {{"Counted", 63, 68, 76, 16}, {"Ratio", 63, 88, 76, 16}};
const Place Direction_Places[] = {{"Normal", 244, 68, 70, 16}, {"Inverse", 244, 88, 70, 16}};
const Place Display_Places[] = {{"0", 416, 68, 56, 16},
                                {"0.0", 416, 88, 56, 16},
                                {"0.00", 416, 108, 56, 16},
                                {"0.000", 416, 128, 65, 16}};
// The three transparent canvases that make each radio array a group of its own.
const QRect Group_Places[] = {QRect(56, 58, 99, 56), QRect(238, 58, 92, 56), QRect(409, 58, 79, 96)};

QFont System_Font(double size, bool bold)
{
    QFont font;
    font.setFamily(Layout::Font_Family(QStringLiteral("System")));
    font.setPointSizeF(Layout::Font_Points(size));
    font.setBold(bold);
    return font;
}

// A text field that takes, typed or pasted, only the characters its filter
// accepts, besides Backspace, Delete and the Left and Right arrows; every
// other key (Return and Escape among them) is swallowed.
class Filtered_Field final : public QLineEdit {
public:
    Filtered_Field(QWidget *parent, std::function<bool(QChar)> accepts)
        : QLineEdit(parent), accepts_(std::move(accepts))
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        event->accept();
        if (event->matches(QKeySequence::Paste)) {
            QString text;
            for (const QChar c : QGuiApplication::clipboard()->text())
                if (accepts_(c))
                    text += c;
            insert(text);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            QLineEdit::keyPressEvent(event);
            return;
        default:
            break;
        }
        const QString text = event->text();
        const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
        if (!command && text.size() == 1 && accepts_(text.at(0)))
            QLineEdit::keyPressEvent(event);
    }

private:
    std::function<bool(QChar)> accepts_;
};

bool Letter_Or_Digit(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

std::function<bool(QChar)> Accepting(const QString &extra)
{
    return [extra](QChar c) { return Letter_Or_Digit(c) || extra.contains(c); };
}

QPushButton *Make_Button(QWidget *parent, const QString &name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(left, 234, 70, 26);
    button->setAutoDefault(false);
    button->setFont(System_Font(13, false));
    return button;
}

QLineEdit *Make_Field(QWidget *parent, const QString &name, const QRect &place, const QString &extra,
                      bool centred)
{
    auto *field = new Filtered_Field(parent, Accepting(extra));
    field->setObjectName(name);
    field->setGeometry(place);
    if (centred)
        field->setAlignment(Qt::AlignCenter);
    return field;
}

// The member's place, inside its group canvas when it has one.
void Lay_Out(QWidget &member, const Place &place, QWidget *group)
{
    const QPoint origin = group ? group->pos() : QPoint();
    member.setGeometry(place.Left - origin.x(), place.Top - origin.y(), place.Width, place.Height);
}

Db::Database *Shared()
{
    return Variables_Module::BasketballDB.get();
}

int64_t Selected_Category_Row()
{
    auto *grid = Dialogs::Main_Window().Pane_As<ListBox>(QStringLiteral("Stat_Category_Grid"));
    return grid ? grid->ListIndex() : -1;
}

} // namespace

// ------------------------------------------------------------------- arrays

Custom_Category::MyLabel::MyLabel(int index, QWidget *parent) : Member<QLabel>(index, parent) {}
Custom_Category::MyLabel::MyLabel(Custom_Category &window) : MyLabel(0, &window)
{
    window.Add(this);
}
Custom_Category::btnType::btnType(int index, QWidget *parent) : Member<QRadioButton>(index, parent) {}
Custom_Category::btnType::btnType(Custom_Category &window) : btnType(0, &window)
{
    window.Add(this);
}
Custom_Category::btnDirection::btnDirection(int index, QWidget *parent) : Member<QRadioButton>(index, parent)
{
}
Custom_Category::btnDirection::btnDirection(Custom_Category &window) : btnDirection(0, &window)
{
    window.Add(this);
}
Custom_Category::btnDisplay::btnDisplay(int index, QWidget *parent) : Member<QRadioButton>(index, parent) {}
Custom_Category::btnDisplay::btnDisplay(Custom_Category &window) : btnDisplay(0, &window)
{
    window.Add(this);
}

void Custom_Category::Add(MyLabel *label)
{
    const Place &place = Label_Places[label->Index];
    label->setParent(this);
    label->setText(QString::fromLatin1(place.Text));
    Lay_Out(*label, place, nullptr);
    const bool result = label->Index == 5;
    label->setAlignment((result ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(!result);
    label->setFont(font);
    label->setObjectName(QStringLiteral("MyLabel"));
    labels_.push_back(label);
}

namespace {

// A radio member on its group's canvas, in the interface font at 13 points
// (its Open); member 0 starts selected.
template <class Radio> void Place_Radio(Radio *radio, const Place &place, QWidget *group, const char *array)
{
    radio->setParent(group);
    radio->setText(QString::fromLatin1(place.Text));
    Lay_Out(*radio, place, group);
    radio->setObjectName(QString::fromLatin1(array));
    radio->setFont(System_Font(13, false));
    radio->setChecked(radio->Index == 0);
    radio->setFocusPolicy(Qt::ClickFocus);
}

} // namespace

void Custom_Category::Add(btnType *button)
{
    Place_Radio(button, Type_Places[button->Index], groups_.at(0), "btnType");
    types_.push_back(button);
}

void Custom_Category::Add(btnDirection *button)
{
    Place_Radio(button, Direction_Places[button->Index], groups_.at(1), "btnDirection");
    directions_.push_back(button);
}

void Custom_Category::Add(btnDisplay *button)
{
    Place_Radio(button, Display_Places[button->Index], groups_.at(2), "btnDisplay");
    displays_.push_back(button);
}

template <class T> static T *Member_At(const std::vector<T *> &members, int index)
{
    for (T *m : members)
        if (m->Index == index)
            return m;
    return nullptr;
}

QLabel *Custom_Category::Label(int index) const
{
    return Member_At(labels_, index);
}
QRadioButton *Custom_Category::Type(int index) const
{
    return Member_At(types_, index);
}
QRadioButton *Custom_Category::Direction(int index) const
{
    return Member_At(directions_, index);
}
QRadioButton *Custom_Category::Display(int index) const
{
    return Member_At(displays_, index);
}

// ------------------------------------------------------------------- window

Custom_Category &Custom_Category::Instance()
{
    if (!Current_Instance)
        Current_Instance = new Custom_Category(Dialogs::Main_Window().Window());
    return *Current_Instance;
}

void Custom_Category::Show_Modal()
{
    Custom_Category &window = Instance();
    window.exec();
    delete &window;
}

Custom_Category::Custom_Category(QWidget *parent) : Modal_Dialog(parent)
{
    setObjectName(QStringLiteral("Custom_Category"));
    setWindowTitle(QStringLiteral("Custom Category"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(510, 278);
    Create_Controls();
    Event_Open();
}

void Custom_Category::Create_Controls()
{
    name_ = Make_Field(this, QStringLiteral("txtName"), QRect(56, 25, 80, 22), QStringLiteral("*+-/"), false);
    description_ = Make_Field(this, QStringLiteral("txtDescription"), QRect(307, 25, 183, 22),
                              QStringLiteral("*+-/ "), false);
    numerator_ = Make_Field(this, QStringLiteral("txtNumerator"), QRect(15, 164, 482, 22),
                            QStringLiteral("()*+-./^"), true);
    denominator_ = Make_Field(this, QStringLiteral("txtDenominator"), QRect(15, 196, 482, 22),
                              QStringLiteral("()*+-/^"), true);
    // The fraction bar between the two formulas, four points thick.
    line_ = new QWidget(this);
    line_->setObjectName(QStringLiteral("Line1"));
    line_->setAutoFillBackground(true);
    QPalette black = line_->palette();
    black.setColor(QPalette::Window, Qt::black);
    line_->setPalette(black);
    line_->setGeometry(12, 189, 488, 4);
    new MyLabel(*this);
    Add(new MyLabel(1, this));
    test_ = Make_Button(this, QStringLiteral("btnTest"), QStringLiteral("Test"), 24);
    cancel_ = Make_Button(this, QStringLiteral("bntCancel"), QStringLiteral("Cancel"), 345);
    save_ = Make_Button(this, QStringLiteral("btnSave"), QStringLiteral("Save"), 419);
    save_->setEnabled(false);
    save_->setFocusPolicy(Qt::ClickFocus);
    Add(new MyLabel(5, this));
    for (int g = 0; g < 3; ++g) {
        auto *group = new QWidget(this);
        group->setObjectName(QStringLiteral("cnvGroup%1").arg(g + 1));
        group->setGeometry(Group_Places[g]);
        group->setFocusPolicy(Qt::NoFocus);
        groups_.push_back(group);
        if (g == 0) {
            new btnType(*this);
            Add(new btnType(1, this));
        } else if (g == 1) {
            new btnDirection(*this);
            Add(new btnDirection(1, this));
        } else {
            new btnDisplay(*this);
            for (int i = 1; i <= 3; ++i)
                Add(new btnDisplay(i, this));
        }
    }
    for (int i = 2; i <= 4; ++i)
        Add(new MyLabel(i, this));
    // Of the radio buttons only "Inverse" and "0.00" take the focus by Tab.
    Direction(1)->setFocusPolicy(Qt::StrongFocus);
    Display(2)->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(name_, description_);
    QWidget::setTabOrder(description_, numerator_);
    QWidget::setTabOrder(numerator_, denominator_);
    QWidget::setTabOrder(denominator_, test_);
    QWidget::setTabOrder(test_, cancel_);

    connect(test_, &QPushButton::clicked, this, [this] {
        Handler_Guard::Run(QStringLiteral("Custom_Category.btnTest.Action"), [this] { btnTest_Action(); });
    });
    connect(save_, &QPushButton::clicked, this,
            [this] { Handler_Guard::Run(QString(), [this] { btnSave_Action(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { bntCancel_Action(); });
    // A formula changed after its test must be tested again.
    for (QLineEdit *formula : {numerator_, denominator_})
        connect(formula, &QLineEdit::textChanged, save_, [this] { save_->setEnabled(false); });
}

// Loads the category selected on the categories page, when the page is the
// one that opened the editor.
void Custom_Category::Event_Open()
{
    // The bar runs between the two formula fields.
    line_->setGeometry(12, 189, 488, 4);
    ProgramSettingsClass *settings = Variables_Module::Program_Settings.get();
    Db::Database *db = Shared();
    if (!settings || settings->ActiveSetupPanel != 3 || !db)
        return;
    category_ = Selected_Category_Row() + 1;
    settings->ActiveCategoryRow = category_;
    if (category_ < 1)
        return;
    const Db::RecordSet row =
        db->Query(QStringLiteral("SELECT * FROM Stat_Categories WHERE CatIndex = ?"), {qint64(category_)});
    if (db->Error() || row.IsEmpty())
        return;
    name_->setText(row.Text(QStringLiteral("Name")));
    description_->setText(row.Text(QStringLiteral("Description")));
    numerator_->setText(row.Text(QStringLiteral("Numer")));
    denominator_->setText(row.Text(QStringLiteral("Denom")));
    Type(row.Int(QStringLiteral("Type")) == 1 ? 0 : 1)->setChecked(true);
    Direction(row.Int(QStringLiteral("Direction")) == 1 ? 0 : 1)->setChecked(true);
    const int display = QStringList{QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.00"),
                                    QStringLiteral("0.000")}
                            .indexOf(row.Text(QStringLiteral("Format")));
    Display(display < 0 ? 0 : display)->setChecked(true);
    save_->setEnabled(false);
}

bool Custom_Category::Formula_Works(const QString &text, const QString &total) const
{
    Db::Database *db = Shared();
    if (!db)
        throw std::runtime_error("no shared connection");
    const QString table = Sql_Text::Season_Table(Global_Module::Current_Year);
    // Only a formula the check lets through ever reaches the statement.
    const std::optional<Category_Expression> formula =
        Category_Expression::Check(text, db->TableColumns(table));
    if (!formula || formula->Is_Empty())
        return false;
    const QVariant sum = db->Scalar(QStringLiteral("SELECT SUM(") + formula->Sql() + QStringLiteral(") as ") +
                                    total + QStringLiteral(" FROM ") + table);
    return !db->Error() && sum.isValid() && !sum.isNull();
}

void Custom_Category::btnTest_Action()
{
    const bool numerator = Formula_Works(numerator_->text(), QStringLiteral("NUMER_TOTAL"));
    const bool denominator = Formula_Works(denominator_->text(), QStringLiteral("DENOM_TOTAL"));
    QLabel *result = Label(5);
    if (!numerator)
        result->setText(QStringLiteral("Error in Numerator"));
    else if (!denominator)
        result->setText(QStringLiteral("Error in Denominator"));
    else
        result->clear();
    save_->setEnabled(numerator && denominator);
}

void Custom_Category::btnSave_Action()
{
    ProgramSettingsClass *settings = Variables_Module::Program_Settings.get();
    Db::Database *db = Shared();
    // Written only by the editor the categories page opened, and only formulas
    // that pass the check, whatever became of them since their test.
    const bool writes = settings && settings->ActiveSetupPanel == 3 && db && category_ >= 1;
    if (writes && Formula_Works(numerator_->text(), QStringLiteral("NUMER_TOTAL")) &&
        Formula_Works(denominator_->text(), QStringLiteral("DENOM_TOTAL"))) {
        const QString number = QString::number(category_);
        QString name = name_->text().trimmed();
        if (name.isEmpty())
            name = QStringLiteral("Cust") + number;
        QString description = description_->text().trimmed();
        if (description.isEmpty())
            description = QStringLiteral("Desc") + number;
        QString format = QStringLiteral("0");
        for (int i = 0; i < 4; ++i)
            if (Display(i)->isChecked())
                format = Display(i)->text();
        const bool stored =
            db->Update(QStringLiteral("Stat_Categories"),
                       {{QStringLiteral("Name"), name},
                        {QStringLiteral("Description"), description},
                        {QStringLiteral("Numer"), numerator_->text().trimmed()},
                        {QStringLiteral("Denom"), denominator_->text().trimmed()},
                        {QStringLiteral("Type"), qint64(Type(0)->isChecked() ? 1 : 2)},
                        {QStringLiteral("Direction"), qint64(Direction(0)->isChecked() ? 1 : -1)},
                        {QStringLiteral("Format"), format}},
                       QStringLiteral("CatIndex"), qint64(category_));
        if (!stored)
            Messages::DB_Error(QStringLiteral("Custom_Category.btnSave.Action"));
    }
    accept();
}

void Custom_Category::bntCancel_Action()
{
    reject();
}
