#pragma once

#include "import_fixture.h"
#include "io/workbook.h"

#include <QtCore/QTemporaryDir>

// A loaded snake league of four teams ("Alpha", "B", "Gamma", "Delta") on
// eight players with values, statuses and roster rows chosen so that every
// export and report shows its filters: players drafted, kept, on the bench, in
// reserve, unfrozen, a topper and on no roster; a long name; a status without
// a text; a contract code without a label; a team over its budget.
class Export_Test : public Import_Fixture::Import_Test {
protected:
    int players() const override { return 8; }
    std::vector<Test_Support::Player_Row> Players() const override
    {
        return Test_Support::Numbered_Players(8);
    }
    void SetUp() override;
    // Names, money formats and switches the exports read from the league.
    void Set_League();
    void Put_Pick(int overall, int owner, int player, int slot, double salary, int contract, int keeper,
                  int pick = 0);

    QString Out(const QString &name) const { return QDir(out.path()).filePath(name); }
    // The one sheet of a written book; fails the test when it does not load.
    Workbook::Sheet Read(const QString &path);
    // The files the exports left in the output folder.
    QStringList Files() const;
    // The notice an export or a text report ends with, naming the file written.
    static QString Written(const QString &path);

    QTemporaryDir out;
};
