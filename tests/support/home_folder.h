#pragma once

// A home folder of its own for one test, with no desktop or documents folder
// in it; `userDirs` is what its user-dirs.dirs (the system's names of the
// user's folders) says, none when empty. HOME and XDG_CONFIG_HOME come back
// as they were when it goes.

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace Test_Support {

class Home_Folder {
public:
    explicit Home_Folder(const QByteArray &userDirs = {})
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral(".config")).toUtf8());
        if (userDirs.isEmpty())
            return;
        QDir(dir.path()).mkpath(QStringLiteral(".config"));
        QFile file(dir.filePath(QStringLiteral(".config/user-dirs.dirs")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(userDirs);
    }
    ~Home_Folder()
    {
        qputenv("HOME", home_);
        if (config_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config_);
    }
    Home_Folder(const Home_Folder &) = delete;
    Home_Folder &operator=(const Home_Folder &) = delete;

    QTemporaryDir dir;

private:
    QByteArray home_, config_;
};

} // namespace Test_Support
