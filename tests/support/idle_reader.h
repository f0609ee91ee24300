#pragma once

// Another program with a database open: it has read the file and stays idle,
// its connection open and no transaction, as a second copy of Quellix between
// two picks or a database browser does. A test program's child process
// (child_process.h), killed when this goes.

#include <QtCore/QProcess>
#include <QtCore/QString>

namespace Test_Support {

class Idle_Reader {
public:
    explicit Idle_Reader(const QString &database);
    ~Idle_Reader();
    Idle_Reader(const Idle_Reader &) = delete;
    Idle_Reader &operator=(const Idle_Reader &) = delete;

    // True once the child said it has read the file.
    bool Reading() const { return reading_; }
    // Ends it at once (SIGKILL), as a crash would, and waits for its end.
    void Kill();

private:
    QProcess process_;
    bool reading_ = false;
};

} // namespace Test_Support
