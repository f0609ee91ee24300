#pragma once

#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/system_sources.h"
#include "data/shipped_statistics.h"

#include <QtCore/QString>
#include <cstdint>
#include <cstdio>

namespace Bench {

// Counts the messages instead of showing them: a benchmark run must show none.
// Questions are answered "cancel". Given a season, the load's notice that the
// factory season still awaits its import is expected of the factory files and
// not counted.
class Counting_Messages final : public Messages::Service {
public:
    Counting_Messages() = default;
    explicit Counting_Messages(int64_t season) : season_(season) {}
    void Show(const QString &text, const QString &, Messages::Icon) override
    {
        if (season_ != 0 && text == Setup_Module::Imported_Status_Notice(season_))
            return;
        if (!Expected_Prefix.isEmpty() && text.startsWith(Expected_Prefix)) {
            ++Expected;
            return;
        }
        ++Count;
        Last = text;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    int64_t Ask(const Messages::Question &question) override
    {
        ++Count;
        Last = question.Message;
        std::fprintf(stderr, "question: %s\n", qPrintable(question.Message));
        return Messages::AnswerCancel;
    }
    int Count = 0;
    QString Last;
    // Notices the run expects (a file written, say): counted apart, not shown.
    QString Expected_Prefix;
    int Expected = 0;

private:
    int64_t season_ = 0;
};

// No screen here: the scale factor of a plain display.
class Plain_Display final : public System_Sources::Screens {
public:
    double Scale_Factor() override { return 1.0; }
};

} // namespace Bench
