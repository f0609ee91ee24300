#include "dialogs/player_text_window.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "dialogs/dialog_parts.h"
#include "engine/player_texts.h"
#include "layout/layout_controls.h"
#include "dialogs/dialog_host.h"

#include <QtCore/QDate>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

using Dialogs::Player_Text;

// ------------------------------------------------------------ the text area

Limited_Text_Edit::Limited_Text_Edit(int limit, bool copyPasteMenu, QWidget *parent)
    : QPlainTextEdit(parent), limit_(limit), copyPasteMenu_(copyPasteMenu)
{
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

int Limited_Text_Edit::Room() const
{
    const QTextCursor cursor = textCursor();
    const int kept = int(toPlainText().size()) - int(cursor.selectedText().size());
    return std::max(0, limit_ - kept);
}

void Limited_Text_Edit::Insert_Limited(const QString &text)
{
    insertPlainText(text.left(Room()));
}

void Limited_Text_Edit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && !(event->modifiers() & Qt::ControlModifier) &&
                         (typed.at(0).isPrint() || typed == QLatin1String("\r"));
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (inserts && Room() < 1)
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void Limited_Text_Edit::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        Insert_Limited(source->text());
}

void Limited_Text_Edit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!copyPasteMenu_) {
        event->accept();
        return;
    }
    QMenu menu(this);
    QAction *copyItem = menu.addAction(QStringLiteral("Copy"));
    QAction *pasteItem = menu.addAction(QStringLiteral("Paste"));
    QAction *chosen = menu.exec(event->globalPos());
    if (chosen == copyItem)
        copy();
    else if (chosen == pasteItem)
        Insert_Limited(QGuiApplication::clipboard()->text());
}

// ------------------------------------------------------------ the window

namespace {

QString Title(Player_Text which)
{
    switch (which) {
    case Player_Text::Notes:
        return QStringLiteral(" Edit User Notes (TAB key to save)");
    case Player_Text::Expert:
        return QStringLiteral(" Edit Expert Comment");
    case Player_Text::News:
        return QStringLiteral(" Edit Player News");
    }
    return QString();
}

QString Where(Player_Text which)
{
    switch (which) {
    case Player_Text::Notes:
        return QStringLiteral("User_Notes_Window.Save_User_Notes");
    case Player_Text::Expert:
        return QStringLiteral("User_Expert_Window.Save_Expert_Notes");
    case Player_Text::News:
        return QStringLiteral("User_News_Window.Save_Player_News");
    }
    return QString();
}

} // namespace

std::unique_ptr<Player_Text_Window> Player_Text_Window::Open(Player_Text which, int64_t player)
{
    const std::optional<QString> stored = Player_Texts::Load(which, player);
    if (!stored)
        return nullptr;
    return std::unique_ptr<Player_Text_Window>(new Player_Text_Window(which, player, *stored));
}

void Player_Text_Window::Show_Modal(Player_Text which, int64_t player)
{
    if (std::unique_ptr<Player_Text_Window> window = Open(which, player))
        window->exec();
}

Player_Text_Window::Player_Text_Window(Player_Text which, int64_t player, const QString &text)
    : QDialog(Dialogs::Main_Window().Window()), which_(which), player_(player)
{
    const bool news = which == Player_Text::News;
    setWindowTitle(Title(which));
    setFixedSize(news ? QSize(301, 405) : QSize(331, 254));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    text_ = new Limited_Text_Edit(Player_Texts::Typing_Limit(which), !news, this);
    text_->setObjectName(QStringLiteral("txtUserNotes"));
    text_->setGeometry(news ? QRect(10, 10, 280, 143) : QRect(10, 10, 310, 200));
    QFont font = text_->font();
    font.setPointSize(13);
    text_->setFont(font);
    text_->setPlainText(text);
    text_->installEventFilter(this);

    auto save = [this] {
        if (Save())
            accept();
    };
    auto clear = [this] {
        text_->clear();
        text_->setFocus();
    };
    if (news) {
        auto *saveButton = Make_Button(QStringLiteral("Save"), QRect(201, 165, 80, 24));
        QFont bold = saveButton->font();
        bold.setBold(true);
        saveButton->setFont(bold);
        connect(saveButton, &QPushButton::clicked, this, save);
        connect(Make_Button(QStringLiteral("Clear"), QRect(201, 193, 80, 24)), &QPushButton::clicked, this, clear);
        date_ = new QLineEdit(Global_Module::gNewsDate, this);
        date_->setObjectName(QStringLiteral("txtNewsDate"));
        date_->setGeometry(201, 292, 80, 22);
        date_->setMaxLength(5);
        connect(date_, &QLineEdit::textChanged, this, [](const QString &date) { Global_Module::gNewsDate = date; });
        for (int i = 0; i < Player_Texts::Roster_Move_Count; ++i) {
            static const char *const captions[] = {"Signed to Contract", "Waived by",           "Released by",
                                                   "Traded to",          "Made Roster",         "Claimed off Waivers",
                                                   "Declined Option",    "Exercised Option"};
            QPushButton *move = Make_Button(QString::fromLatin1(captions[i]), QRect(10, 165 + 28 * i, 169, 24));
            connect(move, &QPushButton::clicked, this, [this, i] {
                text_->setPlainText(Player_Texts::Roster_Move_Note(Global_Module::gNewsDate, i));
                text_->setFocus();
                text_->moveCursor(QTextCursor::End);
            });
        }
    } else {
        if (which == Player_Text::Notes) {
            connect(Make_Button(QStringLiteral("Date"), QRect(10, 222, 59, 24)), &QPushButton::clicked, this, [this] {
                const QString stamp = Player_Texts::Date_Stamp(QDate::currentDate());
                QGuiApplication::clipboard()->setText(stamp);
                text_->Insert_Limited(stamp);
                text_->setFocus();
            });
        }
        connect(Make_Button(QStringLiteral("Clear"), QRect(81, 222, 80, 24)), &QPushButton::clicked, this, clear);
        connect(Make_Button(QStringLiteral("Save"), QRect(231, 222, 80, 24)), &QPushButton::clicked, this, save);
    }
    Place();
    text_->setFocus();
    text_->moveCursor(QTextCursor::End);
}

QPushButton *Player_Text_Window::Make_Button(const QString &caption, QRect where)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(caption);
    button->setGeometry(where);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton *Player_Text_Window::Button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void Player_Text_Window::Place()
{
    Dialogs::Host &host = Dialogs::Main_Window();
    QWidget *window = host.Window();
    if (!window)
        return;
    QWidget &form = *window;
    const QPoint main = form.geometry().topLeft();
    auto inside = [&form, &host](const char *name) -> QRect {
        QWidget *pane = host.Pane(QString::fromLatin1(name));
        if (!pane)
            return {};
        return QRect(pane->mapTo(&form, QPoint(0, 0)), pane->size());
    };
    const QRect editorPane = inside("ccNotes1");
    if (which_ == Player_Text::News) {
        move(main.x() + editorPane.left() + 45, main.y() + 245);
        return;
    }
    auto *page = host.Pane_As<Layout::PagePanel>(QStringLiteral("Program_Panel"));
    const QRect anchor = page && page->Value() == 3 ? inside("ccNotes3") : editorPane;
    if (which_ == Player_Text::Notes)
        move(main.x() + anchor.left() + 30, main.y() + anchor.top() + anchor.height() - 15);
    else
        move(main.x() + anchor.left() + anchor.width() + 12, main.y() + anchor.top() + 12);
}

bool Player_Text_Window::Save()
{
    return Player_Texts::Save(which_, player_, text_->toPlainText(), Where(which_));
}

bool Player_Text_Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab;
        const bool escape = key->key() == Qt::Key_Escape;
        if (tab || (escape && which_ == Player_Text::News)) {
            if (Save())
                accept();
            return true;
        }
        if (escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Player_Text_Window::done(int result)
{
    Dialog_Parts::Record_Erased_Area(*this);
    QDialog::done(result);
}
