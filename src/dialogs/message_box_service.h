#pragma once

#include "app/message_service.h"

class QMessageBox;

// The GUI's message service: every message is a modal box, shown alone: an
// open progress window steps aside while it is up (Progress_Window::Aside).
class MessageBoxService final : public Messages::Service {
public:
    void Show(const QString &text, const QString &title, Messages::Icon icon) override;
    int64_t Ask(const Messages::Question &question) override;

    // Builds the box of a question without showing it (used by Ask and by tests).
    static QMessageBox *Build_Question_Box(const Messages::Question &question);
    // The answer for the button that closed the box (nullptr: closed otherwise).
    static int64_t Answer_For(QMessageBox *box, const Messages::Question &question);
};
