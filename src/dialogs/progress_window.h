#pragma once

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QDialog>

class QProgressBar;

// How far a piece of work that runs on the interface's thread has come. It is
// application-modal while shown, has no cancel, and neither Escape nor the
// close box takes it away: once files move, only the work's own undo may stop
// it. It shows only once the work has run for a moment, so a quick one never
// flashes it, and never together with a message: the message service sets
// every one aside while its box is open (Aside), as a modal window shown over
// a box would leave the box no way to be answered. The work's next step
// brings it back. Not a QProgressDialog: that one starts a timer when it is
// made and shows itself when the timer fires, whatever box is open by then.
class Progress_Window final : public QDialog {
public:
    Progress_Window(const QString &title, const QString &text, QWidget *parent);
    ~Progress_Window() override;
    Progress_Window(const Progress_Window &) = delete;
    Progress_Window &operator=(const Progress_Window &) = delete;

    // Shows `percent` and lets the window paint; the user's input waits.
    void Set_Value(int percent);
    int Value() const;

    // While one lives, no progress window shows: those shown are hidden.
    class Aside {
    public:
        Aside();
        ~Aside();
        Aside(const Aside &) = delete;
        Aside &operator=(const Aside &) = delete;
    };

    static constexpr int Show_After_Ms = 500;

protected:
    void reject() override {}
    void closeEvent(QCloseEvent *event) override;

private:
    QProgressBar *bar_;
    QElapsedTimer running_;
};
