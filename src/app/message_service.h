#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

#include "app/port.h"

// Every message the program shows goes through one service, a port: the GUI
// installs a service that shows modal boxes, tests install one that records
// the texts and answers questions from a script, each with a
// Ports::Registration<Messages::Service>.
namespace Messages {

enum class Icon { Note = 0, Caution = 1, Stop = 2, Question = 3 };

// A modal question with up to three buttons (the three-button message dialog).
struct Question {
    QString Title;
    QString Message;
    QString Explanation;
    QString ActionCaption;
    QString CancelCaption;
    QString AlternateCaption;
    int64_t DefaultButton = 0; // 1 cancel, 2 alternate, anything else the action button
    int64_t IconCode = 0;
};

// Answers of a question: 0 action (or any other ending), 1 alternate, 2 cancel.
constexpr int64_t AnswerAction = 0;
constexpr int64_t AnswerAlternate = 1;
constexpr int64_t AnswerCancel = 2;

// With nothing installed the service writes the text to standard error and
// answers "cancel" whenever a question offers it.
class Service {
public:
    virtual ~Service() = default;
    virtual void Show(const QString &text, const QString &title, Icon icon);
    virtual int64_t Ask(const Question &question);
};

// The installed service, or the standard-error default.
inline Service &Current()
{
    return Ports::Get<Service>();
}

// A plain modal message.
void Show(const QString &text, const QString &title = QString(), Icon icon = Icon::Note);
// "Error in <where>", as in "Error in Setup_Module.Read_Settings_File".
void Error(const QString &where);
// "DB Error in <where>".
void DB_Error(const QString &where);
// "Unhandled Error. Contact Technical Support if you see this Error again."
void Unhandled();

QString ErrorText(const QString &where);
QString DBErrorText(const QString &where);
extern const QString UnhandledText;

} // namespace Messages
