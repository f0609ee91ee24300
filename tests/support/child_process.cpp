/*
 * Lets the test program run a named routine in place of its tests: Child_Arguments builds the
 * command line that Run_Child takes apart, and the name in it finds the routine that a
 * Child_Registration stored earlier.
 */
#include "support/child_process.h"

#include <QtCore/QCoreApplication>
#include <cstdio>
#include <map>
#include <string>

namespace Test_Support {

namespace {

const char *const Child_Flag = "--child";

std::map<std::string, Child_Routine> &Routines()
{
    // Made at first use, since registrations are static objects of other source files and may run
    // before a map at namespace scope here would be built.
    static std::map<std::string, Child_Routine> routines;
    return routines;
}

} // namespace

Child_Registration::Child_Registration(const char *name, Child_Routine routine)
{
    Routines()[name] = std::move(routine);
}

QString Test_Program()
{
    return QCoreApplication::applicationFilePath();
}

QStringList Child_Arguments(const QString &name, const QStringList &arguments)
{
    return QStringList{QString::fromLatin1(Child_Flag), name} + arguments;
}

void Tell_Parent(const QString &line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

std::optional<int> Run_Child(int argc, char **argv)
{
    // A flag without a name after it is not taken as a request either.
    if (argc < 3 || std::string(argv[1]) != Child_Flag)
        return std::nullopt;
    const auto found = Routines().find(argv[2]);
    if (found == Routines().end()) {
        std::fprintf(stderr, "no child routine named %s\n", argv[2]);
        return 2;
    }
    QStringList arguments;
    for (int i = 3; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return found->second(arguments);
}

} // namespace Test_Support
