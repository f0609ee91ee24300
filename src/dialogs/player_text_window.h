#pragma once

#include "app/dialog_port.h"

#include "dialogs/layout_dialog.h"

#include <QtWidgets/QPlainTextEdit>
#include <cstdint>
#include <map>
#include <memory>

class QLineEdit;
class QPushButton;

// A plain-text editor that lets typing and pasting bring its text to a limit,
// yet shows and keeps a longer text put into it whole.
class Limited_Text_Edit final : public QPlainTextEdit {
    Q_OBJECT

public:
    Limited_Text_Edit(int limit, bool copyPasteMenu, QWidget *parent);
    int Limit() const { return limit_; }
    // Inserts at the caret, over the selection, as much as the limit leaves room for.
    void Insert_Limited(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int Room() const;
    int limit_;
    bool copyPasteMenu_;
};

// The editor of one text of one player (his notes, the expert comment or the
// news), modal over the main window. Tab and Save store the text without its
// outer white space and close; Escape closes without storing, except in the
// news editor, where it stores as Tab does; the close box never stores. A
// store that fails is shown and leaves the window open with the text. The
// window leaves the area it covered in Variables_Module::EraseX .. EraseH.
class Player_Text_Window final : public Layout_Dialog {
    Q_OBJECT

public:
    // The editor, or nullptr when no player has that index.
    static std::unique_ptr<Player_Text_Window> Open(Dialogs::Player_Text which, int64_t player);
    // Shows the editor of the player modally; nothing when there is no such player.
    static void Show_Modal(Dialogs::Player_Text which, int64_t player);

    Limited_Text_Edit &Text() const { return *text_; }
    // The button of that caption; nullptr for none.
    QPushButton *Button(const QString &caption) const;
    QLineEdit *News_Date() const { return date_; }
    bool Save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;

private:
    Player_Text_Window(Dialogs::Player_Text which, int64_t player, const QString &text);
    void Place();

    Dialogs::Player_Text which_;
    int64_t player_;
    Limited_Text_Edit *text_ = nullptr;
    QLineEdit *date_ = nullptr;
    std::map<QString, QPushButton *> buttons_;
};
