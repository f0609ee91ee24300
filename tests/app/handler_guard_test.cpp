/*
 * Checks that an exception thrown in event-handling code ends as a message naming the routine
 * instead of travelling on to the caller. Plain calls and signal connections report at once, while
 * paint failures are held in a per-painter object and appear only when the event loop next runs.
 * The paint tests therefore call processEvents between causing a failure and expecting its text.
 * Messages collect in the test support's recorder, so each comparison covers everything reported
 * since the test began.
 */
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "data/league_load.h"
#include "support/test_support.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

QStringList Texts()
{
    return Test_Support::Messages().Texts;
}

TEST(HandlerGuardTest, AFailureEscapingAHandlerIsReportedOnceUnderTheRoutinesName)
{
    EXPECT_EQ(Handler_Guard::Run(QStringLiteral("Screen.Count"), [] { return 7; }), 7);
    EXPECT_TRUE(Texts().isEmpty());

    // The last argument is what Run gives back when the handler throws. The lambda spells out its
    // int result because a body that only throws would otherwise be deduced as void.
    EXPECT_EQ(Handler_Guard::Run(
                  QStringLiteral("Screen.Count"), []() -> int { throw std::runtime_error("x"); }, -1),
              -1);
    // An int is thrown here, so the guard has to catch more than types derived from
    // std::exception. A void handler needs no fallback value.
    Handler_Guard::Run(QStringLiteral("Screen.Click"), [] { throw 3; });
    // Without a routine name the report falls back to the general unhandled text.
    Handler_Guard::Run(QString(), [] { throw std::logic_error("x"); });
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Error in Screen.Count"),
                                    QStringLiteral("Error in Screen.Click"), Messages::UnhandledText}));
}

TEST(HandlerGuardTest, AGuardedConnectionPassesTheSignalsArgumentsAndKeepsItsFailureToItself)
{
    QObject sender;
    QObject context;
    QStringList seen;
    Handler_Guard::Connect(&sender, &QObject::objectNameChanged, &context, QStringLiteral("Screen.Rename"),
                           [&](const QString &name) {
                               seen << name;
                               // The name is recorded before the throw, so the list shows that the
                               // handler ran for both values.
                               if (name == QLatin1String("bad"))
                                   throw std::runtime_error("refused");
                           });
    sender.setObjectName(QStringLiteral("good"));
    // Sender and context live on the same thread, so the slot runs inside setObjectName, and an
    // exception the guard let through would come out of this call.
    EXPECT_NO_THROW(sender.setObjectName(QStringLiteral("bad")));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("good"), QStringLiteral("bad")}));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Screen.Rename")});
}

// A painter that fails fails at every repaint: one message, after the paint.
TEST(HandlerGuardTest, APaintFailureIsReportedOnceAfterThePaintUntilItsPainterIsReset)
{
    Handler_Guard::Paint_Failure failure;
    failure.Report(QStringLiteral("Grid.Paint"));
    failure.Report(QStringLiteral("Grid.Paint"));
    EXPECT_TRUE(Texts().isEmpty()) << "nothing is shown from inside the paint";
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Grid.Paint")});

    // The queue has been emptied by now, so silence here comes from the failure remembering that
    // it has reported, not from two reports merging in one pass.
    failure.Report(QStringLiteral("Grid.Paint"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts().size(), 1);

    // Reset arms the same object again, and the following report, given without a name, uses the
    // general text.
    failure.Reset();
    failure.Report();
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Error in Grid.Paint"), Messages::UnhandledText}));
}

// A painter kept for the program's life (a function's static, a screen's)
// reports its next failure once the content has changed, whoever changed it:
// a refill, a league loaded or unloaded.
TEST(HandlerGuardTest, APaintersNextFailureIsReportedOnceTheContentHasChanged)
{
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"new content", [] { Handler_Guard::New_Content(); }},
        {"league unloaded", [] { Setup_Module::Unload_League(); }},
    };
    // Neither painter is reset by hand in this test. Each keeps its own reported state, and one
    // content change must arm both.
    Handler_Guard::Paint_Failure budget;
    Handler_Guard::Paint_Failure chart;
    int reports = 0;
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        budget.Report(QStringLiteral("Budget.Paint"));
        chart.Report(QStringLiteral("Chart.Paint"));
        QCoreApplication::processEvents();
        // Each round adds one message per painter: two after the first change's round, four after
        // the second's, and five after the last report below.
        reports += 2;
        budget.Report(QStringLiteral("Budget.Paint"));
        QCoreApplication::processEvents();
        EXPECT_EQ(Texts().size(), reports) << "silent until the content changes";
        EXPECT_TRUE(budget.Reported());

        change();
        EXPECT_FALSE(budget.Reported());
        EXPECT_FALSE(chart.Reported());
    }
    budget.Report(QStringLiteral("Budget.Paint"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts().size(), reports + 1);
    EXPECT_EQ(Texts().back(), QStringLiteral("Error in Budget.Paint"));
}

// A paint handler's failure goes through its painter's failure: the handler
// gives false, and the message waits for the paint to end.
TEST(HandlerGuardTest, APaintHandlersFailureWaitsForThePaintToEnd)
{
    Handler_Guard::Paint_Failure failure;
    EXPECT_TRUE(
        Handler_Guard::Run_Painting(failure, QStringLiteral("Grid.CellTextPaint"), [] { return true; }));
    // Three failing repaints run before any event is processed. Each returns false, yet together
    // they leave a single message.
    for (int repaint = 0; repaint < 3; ++repaint)
        EXPECT_FALSE(Handler_Guard::Run_Painting(failure, QStringLiteral("Grid.CellTextPaint"),
                                                 []() -> bool { throw std::out_of_range("tier"); }));
    EXPECT_TRUE(Texts().isEmpty()) << "nothing is shown from inside the paint";
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Grid.CellTextPaint")});
}

} // namespace
