#include "dialogs/add_player_window.h"

#include "app/global_module.h"
#include "data/nba_team_class.h"
#include "layout/layout_properties.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

const QString Name_Characters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.'-");

// A name field takes letters, the period, the apostrophe and the hyphen, and
// Backspace, Delete and Tab; every other key is swallowed.
bool Name_Key_Passes(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    const QString text = key.text();
    return text.size() == 1 && Name_Characters.contains(text.at(0));
}

// A choice is made from the list alone: only Tab, Return and the up and down
// arrows reach a box.
bool Choice_Key_Passes(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

QString Team_Code(size_t team)
{
    const auto &t = Global_Module::NBA_Teams.at(team);
    return t ? t->City_Short : QString();
}

} // namespace

Add_Player_Window::Add_Player_Window(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Add New Player"));
    setFixedSize(298, 178);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    QFont labelFont = font();
    labelFont.setFamily(Layout::Font_Family(QStringLiteral("System")));
    labelFont.setPointSizeF(Layout::Font_Points(12));
    labelFont.setBold(true);
    const char *captions[] = {"First", "Last", "NBA", "Position"};
    const int tops[] = {18, 44, 70, 99};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(QString::fromLatin1(captions[i]), this);
        label->setObjectName(QStringLiteral("lblAddPlayer%1").arg(i));
        label->setGeometry(7, tops[i], 58, 16);
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto nameField = [this](const QString &name, int top, int longest) {
        auto *field = new QLineEdit(this);
        field->setObjectName(name);
        field->setGeometry(75, top, 203, 22);
        field->setMaxLength(longest);
        field->installEventFilter(this);
        return field;
    };
    txtFirst_ = nameField(QStringLiteral("txtFirst"), 14, 20);
    txtLast_ = nameField(QStringLiteral("txtLast"), 40, 25);

    auto choice = [this](const QString &name, int top) {
        auto *box = new QComboBox(this);
        box->setObjectName(name);
        box->setGeometry(75, top, 126, 22);
        box->setEditable(false);
        box->installEventFilter(this);
        return box;
    };
    cmbNBATeam_ = choice(QStringLiteral("cmbNBATeam"), 66);
    for (size_t team = 1; team <= 31; ++team)
        cmbNBATeam_->addItem(Team_Code(team));
    cmbNBATeam_->setCurrentIndex(30);
    cmbPosition_ = choice(QStringLiteral("cmbPosition"), 95);
    for (size_t p = 0; p < 5 && p < Global_Module::Position_Stamp.size(); ++p)
        cmbPosition_->addItem(Global_Module::Position_Stamp[p]);
    cmbPosition_->setCurrentIndex(2);

    btnAddPlayer_ = new QPushButton(QStringLiteral("Add Player"), this);
    btnAddPlayer_->setObjectName(QStringLiteral("btnAddPlayer"));
    btnAddPlayer_->setGeometry(34, 136, 95, 22);
    btnClose_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setGeometry(176, 136, 86, 22);
    btnClose_->setFocusPolicy(Qt::ClickFocus);
    // Neither button is the default: Return and Escape press neither.
    for (QPushButton *button : {btnAddPlayer_, btnClose_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(txtFirst_, txtLast_);
    setTabOrder(txtLast_, cmbNBATeam_);
    setTabOrder(cmbNBATeam_, cmbPosition_);
    setTabOrder(cmbPosition_, btnAddPlayer_);

    connect(btnAddPlayer_, &QPushButton::clicked, this, [this] {
        added_ = true;
        accept();
    });
    connect(btnClose_, &QPushButton::clicked, this, [this] {
        added_ = false;
        reject();
    });
    txtFirst_->setFocus();
}

Dialogs::New_Player_Answers Add_Player_Window::Answers() const
{
    Dialogs::New_Player_Answers answers;
    answers.First_Name = txtFirst_->text();
    answers.Last_Name = txtLast_->text();
    answers.NBA_Team = cmbNBATeam_->currentIndex() + 1;
    answers.Position_Index = cmbPosition_->currentIndex() + 1;
    return answers;
}

std::optional<Dialogs::New_Player_Answers> Add_Player_Window::Ask(QWidget *parent)
{
    Add_Player_Window window(parent);
    window.exec();
    if (!window.Added())
        return std::nullopt;
    return window.Answers();
}

bool Add_Player_Window::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    const bool nameField = watched == txtFirst_ || watched == txtLast_;
    const bool choice = watched == cmbNBATeam_ || watched == cmbPosition_;
    if (!nameField && !choice)
        return QDialog::eventFilter(watched, event);
    const bool passes = nameField ? Name_Key_Passes(key) : Choice_Key_Passes(key);
    if (passes)
        return QDialog::eventFilter(watched, event);
    // A shortcut override accepted keeps the key from the window's shortcuts;
    // a key press filtered out has no effect on the control.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    return event->type() == QEvent::KeyPress;
}

void Add_Player_Window::keyPressEvent(QKeyEvent *event)
{
    // Escape and Return close nothing here: only the buttons and the close box do.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
