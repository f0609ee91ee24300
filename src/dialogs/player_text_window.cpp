/*
 * Shows a small modal editor for one of a player's three texts (notes, expert comment or news) and
 * stores it when the user saves. Open loads the text first, and the constructor then builds the
 * controls from the record table for that kind, fills the text area and places the window beside
 * panes of the main window. Buttons reach their code through Handler_For, while keys typed in the
 * text pass through eventFilter before the text area sees them. Save closes the window only when
 * storing succeeds. The news date is shared through Global_Module::gNewsDate, so it outlives each
 * window.
 */
#include "dialogs/player_text_window.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "dialogs/dialog_parts.h"
#include "engine/player_texts.h"
#include "layout/layout_controls.h"
#include "dialogs/dialog_host.h"
#include "layout/layout_record.h"

#include <QtCore/QDate>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <iterator>
#include <span>

using Dialogs::Player_Text;

// ------------------------------------------------------------ the text area

Limited_Text_Edit::Limited_Text_Edit(int limit, bool copyPasteMenu, QWidget *parent)
    : QPlainTextEdit(parent), limit_(limit), copyPasteMenu_(copyPasteMenu)
{
    // With this off, Tab reaches keyPressEvent as a key instead of moving the focus, which the
    // window's save on Tab relies on.
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// Selected characters count as free because an insertion replaces them. With a limit of 100, 95
// characters present and 10 selected, 85 are kept and 15 may be inserted. Text set by setPlainText
// can exceed the limit, so the result is held at zero rather than going negative.
int Limited_Text_Edit::Room() const
{
    const QTextCursor cursor = textCursor();
    const int kept = int(toPlainText().size()) - int(cursor.selectedText().size());
    return std::max(0, limit_ - kept);
}

// Text that is too long is cut to what fits, not refused. Paste, drop, the menu and the Date
// button all come through here, so the limit holds for each.
void Limited_Text_Edit::Insert_Limited(const QString &text)
{
    insertPlainText(text.left(Room()));
}

void Limited_Text_Edit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // Only keys that add a character are held to the limit. Backspace, arrows and Ctrl shortcuts
    // must still work in a full text; Return arrives as "\r", which isn't printable and so is
    // named separately.
    const bool inserts = !typed.isEmpty() && !(event->modifiers() & Qt::ControlModifier) &&
                         (typed.at(0).isPrint() || typed == QLatin1String("\r"));
    // The base class would insert a tab character here. Ignoring the event passes it on to the
    // parent instead.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (inserts && Room() < 1)
        return;
    QPlainTextEdit::keyPressEvent(event);
}

// Qt calls this for both Ctrl+V and drops, so overriding it limits the two at once. Content
// without text is dropped silently.
void Limited_Text_Edit::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        Insert_Limited(source->text());
}

void Limited_Text_Edit::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepting the event without a menu suppresses Qt's own menu and keeps the event from
    // travelling on to the parent.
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
    // No value from Load means no window at all, whereas a stored but empty text still opens one.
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

namespace {

using Layout::Kind;
using Layout::No_Index;

// The buttons take no focus: Tab belongs to the text.
// clang-format off
constexpr Layout::Record Notes_Records[] = {
    {0, Kind::Own, "txtUserNotes", No_Index, "", 0, 10, 10, 310, 200, "LT", "", "", ""},
    {0, Kind::PushButton, "btnDate", No_Index, "", 0, 10, 222, 59, 24, "LT", "Date", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnClear", No_Index, "", 0, 81, 222, 80, 24, "LT", "Clear", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnSave", No_Index, "", 0, 231, 222, 80, 24, "LT", "Save", "Default=false; Cancel=false; AllowFocus=false", "Action"},
};
constexpr Layout::Record Expert_Records[] = {
    {0, Kind::Own, "txtUserNotes", No_Index, "", 0, 10, 10, 310, 200, "LT", "", "", ""},
    {0, Kind::PushButton, "btnClear", No_Index, "", 0, 81, 222, 80, 24, "LT", "Clear", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnSave", No_Index, "", 0, 231, 222, 80, 24, "LT", "Save", "Default=false; Cancel=false; AllowFocus=false", "Action"},
};
// The index of each btnRosterMove reaches Roster_Move_Note as e.Index, so captions and indices
// must stay in step with the notes made there. The assertion below checks only the number of rows,
// not their order. Tops step by 28: index 3 is at 165 + 3 * 28 = 249.
constexpr Layout::Record News_Records[] = {
    {0, Kind::Own, "txtUserNotes", No_Index, "", 0, 10, 10, 280, 143, "LT", "", "", ""},
    {0, Kind::PushButton, "btnSave", No_Index, "", 0, 201, 165, 80, 24, "LT", "Save", "Default=false; Cancel=false; AllowFocus=false; Bold=true", "Action"},
    {0, Kind::PushButton, "btnClear", No_Index, "", 0, 201, 193, 80, 24, "LT", "Clear", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::Own, "txtNewsDate", No_Index, "", 0, 201, 292, 80, 22, "LT", "", "", ""},
    {0, Kind::PushButton, "btnRosterMove", 0, "", 0, 10, 165, 169, 24, "LT", "Signed to Contract", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnRosterMove", 1, "", 0, 10, 193, 169, 24, "LT", "Waived by", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnRosterMove", 2, "", 0, 10, 221, 169, 24, "LT", "Released by", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnRosterMove", 3, "", 0, 10, 249, 169, 24, "LT", "Traded to", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnRosterMove", 4, "", 0, 10, 277, 169, 24, "LT", "Made Roster", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnRosterMove", 5, "", 0, 10, 305, 169, 24, "LT", "Claimed off Waivers", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnRosterMove", 6, "", 0, 10, 333, 169, 24, "LT", "Declined Option", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnRosterMove", 7, "", 0, 10, 361, 169, 24, "LT", "Exercised Option", "Default=false; Cancel=false; AllowFocus=false", "Action"},
};
// clang-format on
static_assert(std::size(News_Records) == 4 + Player_Texts::Roster_Move_Count);

std::span<const Layout::Record> Records_Of(Player_Text which)
{
    switch (which) {
    case Player_Text::Notes:
        return Notes_Records;
    case Player_Text::Expert:
        return Expert_Records;
    case Player_Text::News:
        break;
    }
    return News_Records;
}

} // namespace

Player_Text_Window::Player_Text_Window(Player_Text which, int64_t player, const QString &text)
    : Layout_Dialog(Title(which), which == Player_Text::News ? QSize(301, 405) : QSize(331, 254),
                    Dialogs::Main_Window().Window()),
      which_(which), player_(player)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Build has to run in this constructor's body: virtual calls made from a base constructor
    // wouldn't reach Make_Own and Take_Handles here. It also has to come before the lines below,
    // which use text_, and after which_ is set, since Make_Own reads it.
    Build(Records_Of(which));
    text_->setPlainText(text);
    Place();
    text_->setFocus();
    text_->moveCursor(QTextCursor::End);
}

QWidget *Player_Text_Window::Make_Own(const Layout::Record &record, QWidget *parent)
{
    const QLatin1String name(record.Name);
    if (name == QLatin1String("txtUserNotes")) {
        auto *text =
            new Limited_Text_Edit(Player_Texts::Typing_Limit(which_), which_ != Player_Text::News, parent);
        QFont font = text->font();
        font.setPointSize(13);
        text->setFont(font);
        // Lets the window's eventFilter handle Tab and Escape before the text area does.
        text->installEventFilter(this);
        return text;
    }
    if (name == QLatin1String("txtNewsDate")) {
        auto *date = new QLineEdit(Global_Module::gNewsDate, parent);
        date->setMaxLength(5);
        // Each keystroke updates the shared date at once, so it is kept even if the window closes
        // without saving, and the roster move buttons use it straight away.
        connect(date, &QLineEdit::textChanged, this,
                [](const QString &typed) { Global_Module::gNewsDate = typed; });
        return date;
    }
    return nullptr;
}

void Player_Text_Window::Take_Handles()
{
    text_ = &Need<Limited_Text_Edit>(QStringLiteral("txtUserNotes"));
    // Only the news records contain the date line, hence Get here and Need for the text, which all
    // three tables have.
    date_ = Get<QLineEdit>(QStringLiteral("txtNewsDate"));
    for (const auto &entry : Controls().Entries())
        if (auto *button = qobject_cast<QPushButton *>(entry.Control))
            buttons_.emplace(button->text(), button);
}

Layout::Handler Player_Text_Window::Handler_For(const QString &method)
{
    if (method == QLatin1String("btnSave_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) {
            // When storing fails the window stays open with the text intact.
            if (Save())
                accept();
        });
    if (method == QLatin1String("btnClear_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) {
            // Empties the box only; the stored text changes when the user saves.
            text_->clear();
            text_->setFocus();
        });
    if (method == QLatin1String("btnDate_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) {
            const QString stamp = Player_Texts::Date_Stamp(QDate::currentDate());
            // The whole stamp goes to the clipboard, replacing its content, even when the limit
            // cuts what is inserted.
            QGuiApplication::clipboard()->setText(stamp);
            text_->Insert_Limited(stamp);
            text_->setFocus();
        });
    if (method == QLatin1String("btnRosterMove_Action"))
        return Layout::Method(QString(), [this](Layout::Event &e) {
            // Replaces the entire text, not just the selection, and isn't cut to the typing limit.
            text_->setPlainText(Player_Texts::Roster_Move_Note(Global_Module::gNewsDate, e.Index));
            text_->setFocus();
            text_->moveCursor(QTextCursor::End);
        });
    return {};
}

QPushButton *Player_Text_Window::Button(const QString &caption) const
{
    const auto found = buttons_.find(caption);
    return found == buttons_.end() ? nullptr : found->second;
}

// Offsets start from the main window's client corner. With that at (100, 50) and an anchor at (20,
// 300) sized 400 by 120, notes open at (150, 455), overlapping the anchor's bottom by 15, and the
// expert comment at (532, 362), to its right.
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
    // Page value 3 anchors to ccNotes3; any other value, or no page panel, falls back to ccNotes1.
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
        // Tab saves for every kind. Escape saves for news but discards for notes and the expert
        // comment.
        if (tab || (escape && which_ == Player_Text::News)) {
            if (Save())
                accept();
            // The key is consumed even when saving fails, so no tab enters the text.
            return true;
        }
        if (escape) {
            reject();
            return true;
        }
    }
    return Layout_Dialog::eventFilter(watched, event);
}

void Player_Text_Window::done(int result)
{
    // Accept and reject both end in done, so the area is recorded either way, and before the base
    // class hides the window.
    Dialog_Parts::Record_Erased_Area(*this);
    Layout_Dialog::done(result);
}

// Escape in the window, away from the text, closes it without storing.
void Player_Text_Window::keyPressEvent(QKeyEvent *event)
{
    // For news this differs from Escape inside the text, which saves: pressed from the date line,
    // it drops the edited text.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    Layout_Dialog::keyPressEvent(event);
}
