/*
 * Turns the program's message helpers into calls on the installed service: Error, DB_Error and
 * Unhandled choose their text, then go through Show to Current().Show. The Service bodies here are
 * the standard-error default.
 */
#include "app/message_service.h"

#include <cstdio>

namespace Messages {

const QString UnhandledText =
    QStringLiteral("Unhandled Error. Contact Technical Support if you see this Error again.");

void Service::Show(const QString &text, const QString &title, Icon)
{
    std::fprintf(stderr, "%s%s%s\n", qPrintable(title), title.isEmpty() ? "" : ": ", qPrintable(text));
}

int64_t Service::Ask(const Question &question)
{
    std::fprintf(stderr, "%s\n", qPrintable(question.Message));
    // A CancelCaption of "Cancel" answers 2; an empty one answers 0, as if the action button had
    // been pressed.
    return question.CancelCaption.isEmpty() ? AnswerAction : AnswerCancel;
}

void Show(const QString &text, const QString &title, Icon icon)
{
    Current().Show(text, title, icon);
}

QString ErrorText(const QString &where)
{
    return QStringLiteral("Error in ") + where;
}
QString DBErrorText(const QString &where)
{
    return QStringLiteral("DB Error in ") + where;
}

void Error(const QString &where)
{
    Show(ErrorText(where), QString(), Icon::Stop);
}
void DB_Error(const QString &where)
{
    Show(DBErrorText(where), QString(), Icon::Stop);
}
void Unhandled()
{
    Show(UnhandledText, QString(), Icon::Stop);
}

} // namespace Messages
