#pragma once

// Work a test runs in a process of its own, so that the process can be killed
// in the middle of it: the test program started again with "--child <name>
// <arguments>" runs the routine registered under that name instead of the
// tests, with the test main's application, message service and pickers, and
// exits with the routine's result.
//
//   const Test_Support::Child_Registration drafter("drafter", [](const QStringList &args) { ... });
//   QProcess child;
//   child.start(Test_Support::Test_Program(), Test_Support::Child_Arguments("drafter", {dir}));

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

namespace Test_Support {

using Child_Routine = std::function<int(const QStringList &arguments)>;

// Registers a routine under a name; made as a static object of a test file.
struct Child_Registration {
    Child_Registration(const char *name, Child_Routine routine);
};

// The running test program, and the arguments that make it run a routine.
QString Test_Program();
QStringList Child_Arguments(const QString &name, const QStringList &arguments);

// Writes one line to the parent (standard output) at once, whole: a line the
// parent reads was said before anything the child did after it.
void Tell_Parent(const QString &line);

// The routine's result when the command line asks for one; nothing otherwise
// (the program then runs its tests). An unknown name is an error (exit code 2).
std::optional<int> Run_Child(int argc, char **argv);

} // namespace Test_Support
