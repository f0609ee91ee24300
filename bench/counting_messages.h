#pragma once

#include "app/message_service.h"

#include <QtCore/QString>
#include <cstdint>
#include <cstdio>

// Counts the messages instead of showing them: a benchmark run must show none.
// Questions are answered "cancel".
class Counting_Messages final : public Messages::Service {
public:
    void Show(const QString &text, const QString &, Messages::Icon) override
    {
        ++Count;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    int64_t Ask(const Messages::Question &) override { return Messages::AnswerCancel; }
    int Count = 0;
};
