#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <type_traits>
#include <utility>

// The one guard for code that runs because the user did something: event
// handlers, and the slots of every connect() a screen makes. A failure that
// escapes the guarded code is reported once, as "Error in <routine>" when the
// routine is named (the message the routine would have shown itself), else as
// the unhandled-error message, and goes no further: it never reaches the
// application's last resort to be reported a second time.
//
//   Handler_Guard::Connect(button, &QPushButton::clicked, this,
//                          QStringLiteral("League_Screen.Load_Click"), [this] { Load_Click(); });
namespace Handler_Guard {

// Reports an escaped failure: "Error in <where>", or the unhandled-error
// message when where is empty.
void Report(const QString &where);

// Runs handler; when a failure escapes it, reports it and returns `fallback`.
template <typename F, typename R = std::invoke_result_t<F &>>
R Run(const QString &where, F &&handler, std::conditional_t<std::is_void_v<R>, int, R> fallback = {})
{
    try {
        return handler();
    } catch (...) {
        Report(where);
        if constexpr (std::is_void_v<R>)
            return;
        else
            return fallback;
    }
}

namespace Detail {
// A slot with the same parameters as the one it guards, so that connect()
// hands it exactly the arguments that slot takes.
template <typename F, typename... A> struct Guarded_Slot {
    QString where;
    mutable F slot;
    void operator()(A... args) const
    {
        try {
            slot(std::forward<A>(args)...);
        } catch (...) {
            Report(where);
        }
    }
};
template <typename Call> struct Slot_Of;
template <typename R, typename C, typename... A> struct Slot_Of<R (C::*)(A...) const> {
    template <typename F> using Type = Guarded_Slot<F, A...>;
};
template <typename R, typename C, typename... A> struct Slot_Of<R (C::*)(A...)> {
    template <typename F> using Type = Guarded_Slot<F, A...>;
};
} // namespace Detail

// The slot (a lambda or other function object) wrapped in the guard, for connect().
template <typename F> auto Guarded(QString where, F slot)
{
    using Slot = typename Detail::Slot_Of<decltype(&F::operator())>::template Type<F>;
    return Slot{std::move(where), std::move(slot)};
}

// connect() with the slot guarded: the form every connection a screen makes takes.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection Connect(const Sender *sender, Signal signal, const QObject *context,
                                const QString &where, F slot)
{
    return QObject::connect(sender, signal, context, Guarded(where, std::move(slot)));
}

// The content painters show has changed: every painter's next failure is
// news again. Every grid refill (ListBox::DeleteAllRows) and every league load
// or unload (Setup_Module::Unload_League) calls it.
void New_Content();

// A painter that fails fails again at every repaint, and a message box shown
// from inside a paint repaints the window under it. The owner of a painter
// keeps one of these: a failure is reported once, until the painter is Reset
// or the content changes (New_Content), and only after the paint has ended.
class Paint_Failure {
public:
    void Report(const QString &where = QString());
    // The painter has new content; its next failure is news again.
    void Reset() { reportedIn_ = 0; }
    bool Reported() const;

private:
    // The content generation (New_Content) whose failure was reported; 0 for none.
    quint64 reportedIn_ = 0;
};

// Runs a paint handler. A failure is reported as Run reports it, but through
// `failure`: once, and after the paint has ended. Returns false then.
template <typename F> bool Run_Painting(Paint_Failure &failure, const QString &where, F &&handler)
{
    try {
        return handler();
    } catch (...) {
        failure.Report(where);
        return false;
    }
}

} // namespace Handler_Guard
