/*
 * Supplies the real screens and clock behind the System_Sources ports, and the small helpers built
 * on them and on the message service. The screen helpers ask Ports::Get for the source at each
 * call, so an installed replacement is used at once. They differ on failure: MyScalingFactor and
 * QuickMessageDialog run under Core_Guard with a fallback answer, Get_Current_Screen swallows the
 * exception, and the two rectangle getters let it through.
 */
#include "app/utility_functions.h"

#include "app/message_service.h"
#include "app/outcome.h"
#include "app/system_sources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace System_Sources {

double Screens::Scale_Factor()
{
    // The pointer is null when no screen is attached. The exception thrown then is what makes
    // MyScalingFactor answer 1.0.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw std::runtime_error("no screen");
    return screen->devicePixelRatio();
}

QVector<QRect> Screens::Screen_Rects()
{
    QVector<QRect> rects;
    for (const QScreen *screen : QGuiApplication::screens())
        rects << screen->geometry();
    return rects;
}

QVector<QRect> Screens::Available_Rects()
{
    QVector<QRect> rects;
    // Walks the same list as Screen_Rects, so an index means the same screen in both results.
    for (const QScreen *screen : QGuiApplication::screens())
        rects << screen->availableGeometry();
    return rects;
}

int64_t Clock::Ticks()
{
    using namespace std::chrono;
    // Multiplying before dividing keeps the fraction: 50 ms gives 50 * 60 / 1000 = 3 ticks, while
    // 50 / 1000 would already be 0. The steady clock does not jump when the system time is
    // changed.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000;
}

} // namespace System_Sources

namespace Utility_Functions {

QString Get_Resources_Folder()
{
    return QStringLiteral("resources");
}

QString Resources_Path()
{
    // A variable that is set but empty counts as not set.
    const QString overridden = qEnvironmentVariable("QUELLIX_RESOURCES_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QDir(QCoreApplication::applicationDirPath()).filePath(Get_Resources_Folder());
}

double MyScalingFactor()
{
    return Core_Guard::Run(
        QStringLiteral("Utility_Functions.MyScalingFactor"),
        [&]() -> double { return double(float(Ports::Get<System_Sources::Screens>().Scale_Factor())); }, 1.0);
}

QVector<QRect> Screen_Rects()
{
    return Ports::Get<System_Sources::Screens>().Screen_Rects();
}

QRect Available_Rect_Of_Main_Screen()
{
    // The 1024 by 768 rectangle is used only when the list of screens is empty.
    return Ports::Get<System_Sources::Screens>().Available_Rects().value(0, QRect(0, 0, 1024, 768));
}

int64_t Get_Current_Screen(int64_t x, int64_t y)
{
    try {
        const QVector<QRect> rects = Screen_Rects();
        // The first match wins. With two screens 1920 wide side by side, x = 1920 lies on the
        // shared edge and answers screen 0. An exception and a point outside the screens both end
        // in 0 too, so a caller cannot tell these cases apart.
        for (int i = 0; i < rects.size(); ++i) {
            const QRect &r = rects[i];
            // Edges included on all four sides, as the width and height are added to the origin.
            if (x >= r.x() && x <= int64_t(r.x()) + r.width() && y >= r.y() &&
                y <= int64_t(r.y()) + r.height())
                return i;
        }
    } catch (...) {
    }
    return 0;
}

int64_t Boolean_To_Integer(bool value)
{
    return value ? 1 : 0;
}

QString Boolean_To_String(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString Quoted_Excerpt(const QString &text)
{
    if (text.size() <= Quoted_Length)
        return text;
    // One place is kept for the ellipsis: a text of 61 characters becomes its first 59 plus the
    // ellipsis, 60 in all, or 59 in all when a surrogate pair would be split.
    qsizetype keep = Quoted_Length - 1;
    // A cut between the two halves of a surrogate pair would leave half a character.
    if (text[keep - 1].isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

bool Integer_To_Boolean(int64_t value)
{
    // Stricter than the C++ conversion: 2 and -1 are false.
    return value == 1;
}

int64_t QuickMessageDialog(const QString &title, const QString &message, const QString &explanation,
                           const QString &actionCaption, const QString &cancelCaption,
                           const QString &alternateCaption, int64_t defaultButton, int64_t icon)
{
    // With a cancel button offered, a failed dialog must not lead to the action.
    const int64_t failed = cancelCaption.isEmpty() ? Messages::AnswerAction : Messages::AnswerCancel;
    return Core_Guard::Run(
        QStringLiteral("Utility_Functions.QuickMessageDialog"),
        [&]() -> int64_t {
            Messages::Question q;
            q.Title = title;
            q.Message = message;
            q.Explanation = explanation;
            q.ActionCaption = actionCaption;
            q.CancelCaption = cancelCaption;
            q.AlternateCaption = alternateCaption;
            q.DefaultButton = defaultButton;
            q.IconCode = icon;
            const int64_t answer = Messages::Current().Ask(q);
            // Only these two codes pass through; any other answer is folded into the action code,
            // so callers need to handle just three results.
            if (answer == Messages::AnswerAlternate || answer == Messages::AnswerCancel)
                return answer;
            return Messages::AnswerAction;
        },
        failed);
}

} // namespace Utility_Functions
