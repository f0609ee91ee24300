#include "app/port.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Answer() { return 0; }
};

struct Fixed : Greeter {
    explicit Fixed(int value) : value_(value) {}
    int Answer() override { return value_; }
    int value_;
};

TEST(PortTest, DefaultAnswersUntilInstalledAndAgainAfterTheOwnerGoes)
{
    EXPECT_FALSE(Ports::Port<Greeter>::Installed());
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 0);
    {
        Fixed one(1);
        Ports::Registration<Greeter> registration(one);
        EXPECT_TRUE(Ports::Port<Greeter>::Installed());
        EXPECT_EQ(Ports::Get<Greeter>().Answer(), 1);
    }
    EXPECT_FALSE(Ports::Port<Greeter>::Installed());
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 0);
}

TEST(PortTest, NewestRegistrationAnswersAndRemovalInAnyOrderRestoresTheRest)
{
    Fixed one(1), two(2), three(3);
    auto first = std::make_unique<Ports::Registration<Greeter>>(one);
    auto second = std::make_unique<Ports::Registration<Greeter>>(two);
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 2);

    // The older owner goes first: the newest still answers.
    first.reset();
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 2);

    {
        Ports::Registration<Greeter> third(three);
        EXPECT_EQ(Ports::Get<Greeter>().Answer(), 3);
    }
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 2);
    second.reset();
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 0);
}

// ------------------------------------------------ the program's own ports
//
// The program installs one implementation of the dialog port, one of the
// screens port and one of the dialogs' main-window port. A method it leaves to the port's do-nothing body is
// a command that silently does nothing (a dialog that never opens, a grid that is never filled), so every
// method must be answered, apart from those of windows and screens that are not built yet, listed here until
// they are.

QString Source(const QString &path)
{
    QFile file(QStringLiteral(QUELLIX_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Method names, as often as they are declared (overloads count each).
std::map<QString, int> Declared(const QString &text, const QRegularExpression &pattern)
{
    std::map<QString, int> names;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        ++names[match.captured(1)];
    return names;
}

struct Port_Case {
    const char *port;
    const char *implementation;
    QStringList awaiting; // methods of windows or screens not built yet
    size_t at_least = 11; // methods the port is known to declare
};

// Expects the implementation to answer every method of the port but those it
// awaits; finding fewer than `at_least` methods in the port means it was misread.
void Expect_All_Answered(const Port_Case &entry)
{
    const QRegularExpression virtualMethod(QStringLiteral(R"(\bvirtual\s+[^;{}()~]*?\b(\w+)\s*\()"));
    const QRegularExpression overridden(QStringLiteral(R"(\b(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?override\b)"));
    const QString port = Source(QString::fromLatin1(entry.port));
    const QString implementation = Source(QString::fromLatin1(entry.implementation));
    ASSERT_FALSE(port.isEmpty()) << entry.port;
    ASSERT_FALSE(implementation.isEmpty()) << entry.implementation;
    const std::map<QString, int> asked = Declared(port, virtualMethod);
    const std::map<QString, int> answered = Declared(implementation, overridden);
    ASSERT_GE(asked.size(), entry.at_least) << entry.port << ": its methods were not found";
    QStringList unanswered;
    for (const auto &[name, count] : asked) {
        if (entry.awaiting.contains(name))
            continue;
        const auto found = answered.find(name);
        if (found == answered.end() || found->second < count)
            unanswered << name;
    }
    EXPECT_TRUE(unanswered.isEmpty())
        << entry.implementation
        << " leaves unanswered: " << unanswered.join(QStringLiteral(", ")).toStdString();
}

TEST(PortTest, TheProgramAnswersEveryMethodOfItsPorts)
{
    const Port_Case cases[] = {
        {"app/dialog_port.h", "dialogs/quellix_pickers.h", {}},
        {"mainwindow/main_form_screens.h", "mainwindow/screens/quellix_screens.h", {}},
        {"dialogs/dialog_host.h", "mainwindow/main_form_dialog_host.h", {}, 6},
    };
    for (const Port_Case &entry : cases)
        Expect_All_Answered(entry);
}

// A picture the painter leaves undrawn is a blank flag or logo.
TEST(PortTest, TheProgramDrawsEveryPictureTheCoreAsksFor)
{
    Expect_All_Answered({"data/reference_pictures.h", "controls/picture_drawing.h", {}, 4});
}

} // namespace
