/*
 * Edits one statistic category as a numerator and a denominator formula, with a name, a
 * description and three radio choices. Show_Modal runs the single window, which is built from the
 * Records table; Event_Open then loads the row selected on the categories page into the fields.
 * Save starts disabled and is enabled by a test in which both formulas yield a sum from the
 * current season's table; an edit to either formula disables it again. Saving repeats that test
 * before it updates the row. category_ links the load to the save: it is the CatIndex of the row,
 * and below 1 there is nothing to load or write.
 */
#include "dialogs/custom_category.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "engine/category_expression.h"
#include "layout/layout_record.h"
#include "dialogs/dialog_host.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <functional>
#include <optional>

namespace {

// A QPointer turns null by itself when the window is deleted, which is how Instance() knows to
// make a new one after Show_Modal has destroyed the last.
QPointer<Custom_Category> Current_Instance;

// A text field that takes, typed or pasted, only the characters its filter
// accepts, besides Backspace, Delete and the Left and Right arrows; every
// other key (Return and Escape among them) is swallowed.
class Filtered_Field final : public QLineEdit {
public:
    // The filter is fixed for the field's life and covers user input only: text set by the
    // program, as when a category is loaded, does not pass through it.
    Filtered_Field(QWidget *parent, std::function<bool(QChar)> accepts)
        : QLineEdit(parent), accepts_(std::move(accepts))
    {
        // The context menu's Paste and a dropped text would enter the field without passing
        // keyPressEvent, so both are turned off.
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Accepted even when the key is then ignored; otherwise Return and Escape would travel up
        // to the dialog, which could press a button or close.
        event->accept();
        // Pasted text is filtered character by character, not refused as a whole: "FG, 3" pasted
        // into the title field arrives as "FG3". As with an ordinary paste, insert() replaces the
        // selection.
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
        // Shift is not among these modifiers, so capitals and shifted signs get through, while
        // combinations such as Ctrl+C or Ctrl+Z do not reach the base class.
        const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
        if (!command && text.size() == 1 && accepts_(text.at(0)))
            QLineEdit::keyPressEvent(event);
    }

private:
    std::function<bool(QChar)> accepts_;
};

// Compares against the ASCII ranges instead of asking QChar::isLetter, so accented and non-Latin
// letters are refused.
bool Letter_Or_Digit(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// The lambda keeps its own copy of extra, because the field goes on calling it long after this
// function has returned.
std::function<bool(QChar)> Accepting(const QString &extra)
{
    return [extra](QChar c) { return Letter_Or_Digit(c) || extra.contains(c); };
}

// The characters besides letters and digits each text field takes.
QString Field_Extras(const QString &name)
{
    if (name == QLatin1String("txtName"))
        return QStringLiteral("*+-/");
    if (name == QLatin1String("txtDescription"))
        return QStringLiteral("*+-/ ");
    if (name == QLatin1String("txtNumerator"))
        return QStringLiteral("()*+-./^");
    // Serves txtDenominator, the one remaining field; unlike the numerator's set it has no decimal
    // point.
    return QStringLiteral("()*+-/^");
}

using Layout::Kind;
using Layout::No_Index;

constexpr const char *Caption_Label = "FontSize=0; Bold=true; TextAlignment=3";
constexpr const char *Choice = "FontSize=13; TabStop=false";
constexpr const char *Tab_Choice = "FontSize=13; TabStop=true";

// Created in this order, which is also the order Tab follows. The radio arrays
// sit on transparent canvases of their own so that each is a group by itself;
// of their members only "Inverse" and "0.00" take the focus by Tab.
// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Own, "txtName", No_Index, "", 0, 56, 25, 80, 22, "LT", "", "", ""},
    {0, Kind::Own, "txtDescription", No_Index, "", 0, 307, 25, 183, 22, "LT", "", "", ""},
    {0, Kind::Own, "txtNumerator", No_Index, "", 0, 15, 164, 482, 22, "LT", "", "", ""},
    {0, Kind::Own, "txtDenominator", No_Index, "", 0, 15, 196, 482, 22, "LT", "", "", ""},
    // The fraction bar between the two formulas.
    {0, Kind::Rectangle, "Line1", No_Index, "", 0, 12, 189, 488, 4, "LT", "", "FillColor=&c000000; BorderThickness=0", ""},
    {0, Kind::Label, "MyLabel", 0, "", 0, 15, 27, 36, 18, "LT", "Title:", Caption_Label, ""},
    {0, Kind::Label, "MyLabel", 1, "", 0, 207, 26, 96, 18, "LT", "Description:", Caption_Label, ""},
    {0, Kind::PushButton, "btnTest", No_Index, "", 0, 24, 234, 70, 26, "LT", "Test", "FontSize=13; TabStop=true", "Action"},
    {0, Kind::PushButton, "bntCancel", No_Index, "", 0, 345, 234, 70, 26, "LT", "Cancel", "FontSize=13; TabStop=true", "Action"},
    {0, Kind::PushButton, "btnSave", No_Index, "", 0, 419, 234, 70, 26, "LT", "Save", "FontSize=13; TabStop=false; Enabled=false", "Action"},
    {0, Kind::Label, "MyLabel", 5, "", 0, 99, 238, 235, 18, "LT", "", "FontSize=0; Bold=false", ""},
    {0, Kind::Canvas, "cnvGroup1", No_Index, "", 0, 56, 58, 99, 56, "LT", "", "", ""},
    {0, Kind::RadioButton, "btnType", 0, "cnvGroup1", 0, 63, 68, 76, 16, "LT", "Counted", "FontSize=13; TabStop=false; Value=true", ""},
    {0, Kind::RadioButton, "btnType", 1, "cnvGroup1", 0, 63, 88, 76, 16, "LT", "Ratio", Choice, ""},
    {0, Kind::Canvas, "cnvGroup2", No_Index, "", 0, 238, 58, 92, 56, "LT", "", "", ""},
    {0, Kind::RadioButton, "btnDirection", 0, "cnvGroup2", 0, 244, 68, 70, 16, "LT", "Normal", "FontSize=13; TabStop=false; Value=true", ""},
    {0, Kind::RadioButton, "btnDirection", 1, "cnvGroup2", 0, 244, 88, 70, 16, "LT", "Inverse", Tab_Choice, ""},
    {0, Kind::Canvas, "cnvGroup3", No_Index, "", 0, 409, 58, 79, 96, "LT", "", "", ""},
    {0, Kind::RadioButton, "btnDisplay", 0, "cnvGroup3", 0, 416, 68, 56, 16, "LT", "0", "FontSize=13; TabStop=false; Value=true", ""},
    {0, Kind::RadioButton, "btnDisplay", 1, "cnvGroup3", 0, 416, 88, 56, 16, "LT", "0.0", Choice, ""},
    {0, Kind::RadioButton, "btnDisplay", 2, "cnvGroup3", 0, 416, 108, 56, 16, "LT", "0.00", Tab_Choice, ""},
    {0, Kind::RadioButton, "btnDisplay", 3, "cnvGroup3", 0, 416, 128, 65, 16, "LT", "0.000", Choice, ""},
    {0, Kind::Label, "MyLabel", 2, "", 0, 15, 68, 39, 16, "LT", "Type:", Caption_Label, ""},
    {0, Kind::Label, "MyLabel", 3, "", 0, 167, 68, 65, 16, "LT", "Direction:", Caption_Label, ""},
    {0, Kind::Label, "MyLabel", 4, "", 0, 345, 68, 61, 16, "LT", "Display:", Caption_Label, ""},
};
// clang-format on

Db::Database *Shared()
{
    // Null while no database is held. The pointer is borrowed from Variables_Module, so callers
    // check it and do not delete it.
    return Variables_Module::BasketballDB.get();
}

// The list's own index, counted from 0. Without the grid the result is -1, which Event_Open turns
// into category 0, meaning none.
int64_t Selected_Category_Row()
{
    auto *grid = Dialogs::Main_Window().Pane_As<ListBox>(QStringLiteral("Stat_Category_Grid"));
    return grid ? grid->ListIndex() : -1;
}

} // namespace

// Returns null for an index outside the array instead of reading past its end. N comes from the
// array's type, so the accessors below need no sizes of their own.
template <class T, size_t N> static T *Member_At(const std::array<T *, N> &members, int index)
{
    return index >= 0 && size_t(index) < N ? members[size_t(index)] : nullptr;
}

// Indices follow the MyLabel records: 0 to 4 are captions, and 5 is the blank label beside the
// Test button that shows the test's result.
QLabel *Custom_Category::Label(int index) const
{
    return Member_At(labels_, index);
}
// 0 is "Counted" and 1 is "Ratio"; the database stores them as 1 and 2.
QRadioButton *Custom_Category::Type(int index) const
{
    return Member_At(types_, index);
}
// 0 is "Normal" and 1 is "Inverse"; the database stores them as 1 and -1.
QRadioButton *Custom_Category::Direction(int index) const
{
    return Member_At(directions_, index);
}
// The index is also the number of decimals: 0 is "0" and 3 is "0.000".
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

// The window is deleted once it closes, so each opening starts from the records' defaults and a
// fresh load. References obtained from Instance() are invalid afterwards.
void Custom_Category::Show_Modal()
{
    Custom_Category &window = Instance();
    window.exec();
    delete &window;
}

Custom_Category::Custom_Category(QWidget *parent)
    : Layout_Dialog(QStringLiteral("Custom Category"), QSize(510, 278), parent)
{
    setObjectName(QStringLiteral("Custom_Category"));
    // CustomizeWindowHint drops the platform's default title bar buttons, so only the title and
    // the close button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Build(Records);
}

// The names asked for are a record's name joined to its event, as in "btnTest_Action". A button
// renamed in the table must be renamed here too; an unknown name gets an empty handler.
Layout::Handler Custom_Category::Handler_For(const QString &method)
{
    if (method == QLatin1String("btnTest_Action"))
        return Layout::Method(QStringLiteral("Custom_Category.btnTest.Action"),
                              [this](Layout::Event &) { btnTest_Action(); });
    if (method == QLatin1String("btnSave_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) { btnSave_Action(); });
    if (method == QLatin1String("bntCancel_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) { bntCancel_Action(); });
    return {};
}

// Makes the four text fields, the only records of kind Own, and returns null for other kinds. The
// record's name selects the filter, so renaming a field there without changing Field_Extras gives
// it the denominator's characters.
QWidget *Custom_Category::Make_Own(const Layout::Record &record, QWidget *parent)
{
    if (record.Type != Kind::Own)
        return nullptr;
    const QString name = QLatin1String(record.Name);
    auto *field = new Filtered_Field(parent, Accepting(Field_Extras(name)));
    if (name == QLatin1String("txtNumerator") || name == QLatin1String("txtDenominator"))
        field->setAlignment(Qt::AlignCenter);
    return field;
}

// Fills the pointers that the load, test and save methods use without checking. The loops run to
// the arrays' sizes, so each array must have as many records of its name, indexed from 0.
void Custom_Category::Take_Handles()
{
    name_ = &Need<QLineEdit>(QStringLiteral("txtName"));
    description_ = &Need<QLineEdit>(QStringLiteral("txtDescription"));
    numerator_ = &Need<QLineEdit>(QStringLiteral("txtNumerator"));
    denominator_ = &Need<QLineEdit>(QStringLiteral("txtDenominator"));
    test_ = &Need<QPushButton>(QStringLiteral("btnTest"));
    cancel_ = &Need<QPushButton>(QStringLiteral("bntCancel"));
    save_ = &Need<QPushButton>(QStringLiteral("btnSave"));
    for (int i = 0; i < int(labels_.size()); ++i)
        labels_[size_t(i)] = &Need<QLabel>(QStringLiteral("MyLabel"), i);
    for (int i = 0; i < int(types_.size()); ++i)
        types_[size_t(i)] = &Need<QRadioButton>(QStringLiteral("btnType"), i);
    for (int i = 0; i < int(directions_.size()); ++i)
        directions_[size_t(i)] = &Need<QRadioButton>(QStringLiteral("btnDirection"), i);
    for (int i = 0; i < int(displays_.size()); ++i)
        displays_[size_t(i)] = &Need<QRadioButton>(QStringLiteral("btnDisplay"), i);
    // A formula changed after its test must be tested again.
    for (QLineEdit *formula : {numerator_, denominator_})
        connect(formula, &QLineEdit::textChanged, save_, [this] { save_->setEnabled(false); });
}

// Loads the category selected on the categories page, when the page is the
// one that opened the editor.
void Custom_Category::Event_Open()
{
    // The captions sit in the middle of their height, level with the fields beside them.
    for (QLabel *label : labels_)
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    ProgramSettingsClass *settings = Variables_Module::Program_Settings.get();
    Db::Database *db = Shared();
    // Opened from elsewhere, the editor keeps its blank fields and default choices; btnSave_Action
    // makes the same panel check and then writes nothing.
    if (!settings || settings->ActiveSetupPanel != 3 || !db)
        return;
    // The list counts from 0 and CatIndex from 1: the fifth row, index 4, is category 5. No
    // selection, -1, becomes 0 and stops the load just below.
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
    // Only a stored 1 selects the first button; any other number selects the second, here and for
    // the direction, so one button of each pair is checked whatever the row holds.
    Type(row.Int(QStringLiteral("Type")) == 1 ? 0 : 1)->setChecked(true);
    Direction(row.Int(QStringLiteral("Direction")) == 1 ? 0 : 1)->setChecked(true);
    // The position in this list is the button's index, so it must keep the order of the btnDisplay
    // records: "0.00" is found at 2. An unknown format gives -1 and falls back to button 0.
    const int display = QStringList{QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.00"),
                                    QStringLiteral("0.000")}
                            .indexOf(row.Text(QStringLiteral("Format")));
    Display(display < 0 ? 0 : display)->setChecked(true);
    // Loaded formulas count as untested, even when they are the ones already stored.
    save_->setEnabled(false);
}

// Tries the formula by summing it over the current season's table. It fails when the check refuses
// the text, when the formula is empty, when the query reports an error or when the sum is null.
// SQL's SUM over no rows is null, so against an empty season table no formula passes. total only
// names the result column and goes into the statement as it is, so callers pass fixed words.
bool Custom_Category::Formula_Works(const QString &text, const QString &total) const
{
    Db::Database *db = Shared();
    // Save checks the connection before it calls this, so the exception can arise only from Test.
    if (!db)
        throw std::runtime_error("no shared connection");
    const QString table = Sql_Text::Season_Table(Global_Module::Current_Year);
    // Only a formula the check lets through ever reaches the statement.
    const std::optional<Category_Expression> formula =
        Category_Expression::Check(text, db->TableColumns(table));
    if (!formula || formula->Is_Empty())
        return false;
    // An expression cannot be bound as a parameter, so it is joined into the statement; it is the
    // checked formula's Sql() that goes in, not the text as typed.
    const QVariant sum = db->Scalar(QStringLiteral("SELECT SUM(") + formula->Sql() + QStringLiteral(") as ") +
                                    total + QStringLiteral(" FROM ") + table);
    return !db->Error() && sum.isValid() && !sum.isNull();
}

void Custom_Category::btnTest_Action()
{
    // Both formulas are run before either result is looked at. When both fail, only the
    // numerator's message is shown, and the denominator's appears once the numerator works.
    const bool numerator = Formula_Works(numerator_->text(), QStringLiteral("NUMER_TOTAL"));
    const bool denominator = Formula_Works(denominator_->text(), QStringLiteral("DENOM_TOTAL"));
    QLabel *result = Label(5);
    if (!numerator)
        result->setText(QStringLiteral("Error in Numerator"));
    else if (!denominator)
        result->setText(QStringLiteral("Error in Denominator"));
    else
        result->clear();
    // Set on failure as well, so a failed test also withdraws what an earlier one had allowed.
    save_->setEnabled(numerator && denominator);
}

void Custom_Category::btnSave_Action()
{
    ProgramSettingsClass *settings = Variables_Module::Program_Settings.get();
    Db::Database *db = Shared();
    // Written only by the editor the categories page opened, and only formulas
    // that pass the check, whatever became of them since their test.
    const bool writes = settings && settings->ActiveSetupPanel == 3 && db && category_ >= 1;
    // The cheap conditions come first: with writes false, Formula_Works is not called and so
    // cannot throw for want of a connection.
    if (writes && Formula_Works(numerator_->text(), QStringLiteral("NUMER_TOTAL")) &&
        Formula_Works(denominator_->text(), QStringLiteral("DENOM_TOTAL"))) {
        const QString number = QString::number(category_);
        QString name = name_->text().trimmed();
        // Blank texts get names made from the category's number: for category 7 they are "Cust7"
        // and "Desc7". Trimming comes first, so a description of spaces counts as blank.
        if (name.isEmpty())
            name = QStringLiteral("Cust") + number;
        QString description = description_->text().trimmed();
        if (description.isEmpty())
            description = QStringLiteral("Desc") + number;
        QString format = QStringLiteral("0");
        // The checked button's caption is itself the stored format, and Event_Open finds the
        // button again by that text. Changing a caption in the records therefore changes the data
        // and must be matched in the list there.
        for (int i = 0; i < 4; ++i)
            if (Display(i)->isChecked())
                format = Display(i)->text();
        // Type and Direction are written with the codes the load reads back: "Ratio" with
        // "Inverse" stores 2 and -1. CatIndex selects the row and is not itself changed.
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
    // Also reached after a failed update, so the window closes once the error has been reported.
    accept();
}

void Custom_Category::bntCancel_Action()
{
    // Discards the edits without touching the row; ActiveCategoryRow keeps the value the load gave
    // it.
    reject();
}
