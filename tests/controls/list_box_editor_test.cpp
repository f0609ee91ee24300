/*
 * Tests the statistics grid and the player maintenance grid against a real database file in a
 * temporary folder. The fixtures install the connection, the settings and the reference tables as
 * shared globals and remove them when a test ends. A row's tag links it to its database record: a
 * test stores a record, has the grid process or reload that row, then compares the cells, the
 * record and the recorded messages. The arithmetic is first checked on its own through
 * Derive_Stats, and painting and key handling are checked by clicks, key presses and grabbed
 * pixels.
 */
#include "app/global_module.h"
#include "app/variables_module.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_trans_editor.h"
#include "support/test_support.h"
#include "list_box_test_support.h"
#include "data/db/database.h"
#include "data/nba_team_class.h"
#include "app/program_settings_class.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using Grid_Test::Window;
using Totals = Grid_Queries::Season_Totals;

namespace {

// These positions tell Derive_Stats which figure was edited: after DRB or ORB the total is summed
// from them, after REB or AST the total is split.
constexpr int64_t Col_REB = 25, Col_DRB = 26, Col_ORB = 27, Col_AST = 29;

// A player database of one season table and a players table, installed as the
// shared connection with the settings showing season 2021.
struct Player_Database {
    QTemporaryDir Dir;

    Player_Database()
    {
        auto db = std::make_unique<Db::Database>();
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot stand
        // in a constructor.
        EXPECT_TRUE(
            db->Open(Dir.filePath(QStringLiteral("players.rsd")), Db::Database::Mode::ReadWriteCreate));
        // The season is part of the table name, so Season_Flag below has to be 2021 for the grids
        // to find this table.
        EXPECT_TRUE(db->Execute(QStringLiteral(
            "CREATE TABLE bstats2021 (StatIndex INTEGER PRIMARY KEY, GP INTEGER, MINUTES INTEGER, FGA "
            "INTEGER, "
            "FGM INTEGER, FTA INTEGER, FTM INTEGER, TPA INTEGER, TPM INTEGER, REB INTEGER, DRB INTEGER, "
            "ORB INTEGER, AST INTEGER, STL INTEGER, BLK INTEGER, TRN INTEGER, PF INTEGER, PTS INTEGER, MPG "
            "REAL, "
            "FGP REAL, FTP REAL, TPP REAL, RPG REAL, PPG REAL, APG REAL, SPG REAL, BPG REAL, TPG REAL, FPG "
            "REAL)")));
        EXPECT_TRUE(db->Execute(QStringLiteral(
            "CREATE TABLE Players (PlayerIndex INTEGER PRIMARY KEY, PlayerName TEXT, Status INTEGER, "
            "NBA_ID TEXT, DOB TEXT, News TEXT, NBA2021 INTEGER)")));
        Variables_Module::BasketballDB = std::move(db);
        Variables_Module::Program_Settings = std::make_unique<ProgramSettingsClass>();
        Variables_Module::Program_Settings->Season_Flag = 2021;
        Global_Module::Current_Year = 2021;
        Test_Support::Messages().Clear();
    }
    ~Player_Database()
    {
        // This runs before the member Dir is destroyed, so the database is released before the
        // folder with its file is removed.
        Variables_Module::BasketballDB.reset();
        Variables_Module::Program_Settings.reset();
    }
    Db::Database &Db() { return *Variables_Module::BasketballDB; }
};

// A statistics-layout grid of 39 columns with one player row tagged 12.
struct Stats_Grid {
    ListBoxEditor Grid;
    Stats_Grid()
    {
        Grid.SetColumnCount(39);
        Grid.AddRow(QStringList());
        Grid.SetRowTag(0, 12);
    }
};

// Rounds an expected value to float precision. The derived figures are floats widened to double,
// and 66.67 as a double differs from its float by far more than EXPECT_DOUBLE_EQ allows.
float Single(double v)
{
    return float(v);
}

TEST(ListBoxEditorStats, ReboundSplitAndSum)
{
    struct Case {
        const char *What;
        Totals In;
        double OldRatio;
        int64_t Column;
        bool Split;
        int64_t REB, DRB, ORB;
    };
    auto t = [](int64_t reb, int64_t drb, int64_t orb) {
        Totals x;
        x.GP = 10;
        x.REB = reb;
        x.DRB = drb;
        x.ORB = orb;
        return x;
    };
    // The old ratio is DRB over ORB, so a split gives ORB one part in ratio + 1: 500 / (3 + 1) is
    // 125, leaving 375 for DRB. A ratio of 0 says nothing by itself, since it stands both for no
    // DRB and for no ORB; the DRB and ORB passed in then decide. With 250 and 0 the whole 270 goes
    // to DRB, with 0 and 60 the whole 80 goes to ORB, and with neither it goes to ORB as well.
    const Case cases[] = {
        {"REB 400 to 500 at ratio 3", t(500, 300, 100), 3.0, Col_REB, true, 500, 375, 125},
        {"ORB 100 to 120", t(400, 300, 120), 3.0, Col_ORB, false, 420, 300, 120},
        {"AST with a consistent split", t(400, 300, 100), 3.0, Col_AST, true, 400, 300, 100},
        {"REB with no rebounds split yet", t(50, 0, 0), 0.0, Col_REB, true, 50, 0, 50},
        {"REB of a player with offensive rebounds only", t(80, 0, 60), 0.0, Col_REB, true, 80, 0, 80},
        // Both of these lost the defensive rebounds when the ratio was 0 for want of ORB.
        {"DRB edit with no offensive rebounds", t(250, 300, 0), 0.0, Col_DRB, false, 300, 300, 0},
        {"AST of a player with defensive rebounds only", t(250, 250, 0), 0.0, Col_AST, true, 250, 250, 0},
        {"REB of a player with defensive rebounds only", t(270, 250, 0), 0.0, Col_REB, true, 270, 270, 0},
    };
    for (const Case &c : cases) {
        const ListBoxEditor::Derived d = ListBoxEditor::Derive_Stats(c.In, c.OldRatio, c.Column);
        EXPECT_EQ(d.Split, c.Split) << c.What;
        EXPECT_EQ(d.Stats.REB, c.REB) << c.What;
        EXPECT_EQ(d.Stats.DRB, c.DRB) << c.What;
        EXPECT_EQ(d.Stats.ORB, c.ORB) << c.What;
        // The rate is taken from the new total: in the ORB edit 420 / 10 gives 42, not the 40 of
        // the total passed in.
        EXPECT_DOUBLE_EQ(d.Stats.RPG, double(Single(std::round(double(c.REB) / 10 * 100) * 0.01))) << c.What;
    }
}

TEST(ListBoxEditorStats, RatesPercentagesAndPointsFromTheTotals)
{
    Totals t;
    t.GP = 8;
    t.MINUTES = 244;
    t.FGA = 200;
    t.FGM = 95;
    t.FTA = 3;
    t.FTM = 2;
    t.TPA = 0;
    t.TPM = 0;
    t.REB = t.DRB = t.ORB = 0;
    t.AST = 1;
    t.STL = 12;
    t.BLK = 5;
    t.TRN = 17;
    t.PF = 20;
    const Grid_Queries::Derived_Stats s = ListBoxEditor::Derive_Stats(t, 0, Col_AST).Stats;
    // Field goals count two points each, and a three-pointer, already among them, adds one more,
    // so the total is 190 + 0 + 2 = 192.
    EXPECT_EQ(s.PTS, 2 * 95 + 0 + 2);
    EXPECT_DOUBLE_EQ(s.MPG, double(Single(30.5)));
    EXPECT_DOUBLE_EQ(s.FGP, double(Single(47.5)));
    EXPECT_DOUBLE_EQ(s.FTP, double(Single(66.67)));
    EXPECT_EQ(s.TPP, 0.0) << "no attempts";
    EXPECT_DOUBLE_EQ(s.APG, double(Single(0.13))) << "12.5 hundredths round away from zero";
    EXPECT_DOUBLE_EQ(s.SPG, double(Single(1.5)));
    EXPECT_DOUBLE_EQ(s.FPG, double(Single(2.5)));

    // The minutes and other totals are kept, so a division by the games would give infinity rather
    // than 0.
    t.GP = 0;
    const Grid_Queries::Derived_Stats none = ListBoxEditor::Derive_Stats(t, 0, Col_AST).Stats;
    for (double v : {none.MPG, none.RPG, none.PPG, none.APG, none.SPG, none.BPG, none.TPG, none.FPG})
        EXPECT_EQ(v, 0.0) << "no games";
}

TEST(ListBoxEditorStats, PostProcessShowsAndStoresTheRow)
{
    Player_Database db;
    // This is the record just after an edit of REB: the new total of 500 is stored, DRB and ORB
    // still hold the old 300 and 100, and the derived columns are null.
    ASSERT_TRUE(db.Db().Execute(QStringLiteral(
        "INSERT INTO bstats2021 (StatIndex, GP, MINUTES, FGA, FGM, FTA, FTM, TPA, TPM, REB, DRB, ORB, AST, "
        "STL, BLK, "
        "TRN, PF) VALUES (12, 10, 305, 100, 47, 20, 15, 30, 10, 500, 300, 100, 55, 9, 4, 21, 30)")));
    Stats_Grid g;
    g.Grid.SetCell(0, Col_REB, QStringLiteral("500"));
    g.Grid.Old_REB_Ratio = 3.0;
    g.Grid.Post_Process_Stats(0, Col_REB);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(QLatin1Char('|')).toStdString();

    // Cells show one decimal: 10 / 30 becomes 33.3. Points are 2 * 47 + 10 + 15 = 119, which over
    // 10 games gives 11.9, and 500 rebounds split into 375 and 125.
    const std::pair<int, const char *> cells[] = {
        {8, "30.5"},  {16, "47.0"}, {19, "75.0"}, {22, "33.3"}, {23, "119"},
        {24, "11.9"}, {25, "500"},  {26, "375"},  {27, "125"},  {28, "50.0"},
        {30, "5.5"},  {32, "0.9"},  {34, "0.4"},  {36, "2.1"},  {38, "3.0"},
    };
    for (auto [column, text] : cells)
        EXPECT_EQ(g.Grid.Cell(0, column), QString::fromLatin1(text)) << "column " << column;
    EXPECT_DOUBLE_EQ(g.Grid.New_REB_Ratio, 3.0);

    Db::RecordSet rs = db.Db().Query(QStringLiteral("SELECT * FROM bstats2021 WHERE StatIndex = 12"));
    ASSERT_FALSE(rs.AtEnd());
    EXPECT_EQ(rs.Int(QStringLiteral("DRB")), 375);
    EXPECT_EQ(rs.Int(QStringLiteral("ORB")), 125);
    EXPECT_EQ(rs.Int(QStringLiteral("PTS")), 119);
    // The tolerance covers the step through float, which can move 33.33 by about two millionths.
    EXPECT_NEAR(rs.Double(QStringLiteral("TPP")), 33.33, 1e-5) << "the value is stored, not the text";
    EXPECT_NEAR(rs.Double(QStringLiteral("MPG")), 30.5, 1e-6);
}

TEST(ListBoxEditorStats, PostProcessFailures)
{
    Player_Database db;
    Stats_Grid g;
    g.Grid.SetCell(0, 8, QStringLiteral("old"));

    g.Grid.Post_Process_Stats(0, Col_REB);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in ListBoxEditor.Post_Process_Stats")})
        << "no season row for the player";

    // A season table that cannot take the derived values: the refusal is reported.
    Test_Support::Messages().Clear();
    ASSERT_TRUE(db.Db().Execute(QStringLiteral("CREATE TABLE bstats2020 (StatIndex INTEGER PRIMARY KEY, GP "
                                               "INTEGER, REB INTEGER, DRB INTEGER, ORB INTEGER)")));
    ASSERT_TRUE(db.Db().Execute(QStringLiteral("INSERT INTO bstats2020 VALUES (12, 10, 40, 30, 10)")));
    Variables_Module::Program_Settings->Season_Flag = 2020;
    g.Grid.Old_REB_Ratio = 3.0;
    g.Grid.Post_Process_Stats(0, Col_AST);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("DB Error in ListBoxEditor.Post_Process_Stats")});

    Test_Support::Messages().Clear();
    // Set again so that the last check does not depend on what the 2020 attempt left in the cell.
    g.Grid.SetCell(0, 8, QStringLiteral("old"));
    // No table exists for 1999, so the select itself fails; unlike a missing row, that gives no
    // message.
    Variables_Module::Program_Settings->Season_Flag = 1999;
    g.Grid.Post_Process_Stats(0, Col_REB);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty()) << "a refused select ends silently";
    EXPECT_EQ(g.Grid.Cell(0, 8), QStringLiteral("old"));
}

TEST(ListBoxEditor, SortDirectionMenusAndR12)
{
    struct Case {
        int64_t Filter, Column, Direction;
    };
    // The direction depends on the shared Position_Flag as well as the column: column 1 gives -1
    // under filters 0 and 8 but 1 under 9, and filter 4 gives -1 for column 4 but 1 for column 5.
    const Case cases[] = {{0, 1, -1}, {8, 1, -1}, {4, 4, -1}, {4, 5, 1}, {0, 0, 1}, {9, 1, 1}, {-1, 2, 1}};
    ListBoxEditor editor;
    const int64_t saved = Global_Module::Position_Flag;
    for (const Case &c : cases) {
        Global_Module::Position_Flag = c.Filter;
        EXPECT_EQ(editor.GetSortDirection(c.Column), c.Direction)
            << "filter " << c.Filter << " column " << c.Column;
    }
    Global_Module::Position_Flag = saved;
    ListBoxTransEditor trans;
    EXPECT_EQ(trans.GetSortDirection(0), 1);

    editor.SetColumnCount(14);
    editor.AddRow(QStringList());
    QStringList raised;
    // Builds a handler that notes the menu's name with the row and column. The name is captured by
    // value because the handler outlives this call; the list is captured by reference so that the
    // handlers write to one record, in order.
    auto record = [&raised](const char *name) {
        return [&raised, name](int r, int c, int, int) {
            raised << QStringLiteral("%1 %2,%3").arg(name).arg(r).arg(c);
        };
    };
    editor.Menu_Events.NBAMenuAction = record("nba");
    editor.Menu_Events.StatusMenuAction = record("status");
    editor.Menu_Events.PositionMenuAction = record("position");
    // Columns 0, 3, 4 and 12 must raise nothing, while 6 and 11 share the position menu.
    for (int64_t column : {0, 2, 3, 4, 5, 6, 11, 12})
        editor.ShowMenu(0, column);
    EXPECT_EQ(raised, (QStringList{QStringLiteral("nba 0,2"), QStringLiteral("status 0,5"),
                                   QStringLiteral("position 0,6"), QStringLiteral("position 0,11")}));

    raised.clear();
    trans.SetColumnCount(7);
    trans.AddRow(QStringList());
    trans.Menu_Events.NBAMenuAction = record("nba");
    trans.Menu_Events.StatusMenuAction = record("status");
    for (int64_t column : {0, 1, 2, 3, 4, 5, 6})
        trans.ShowMenu(0, column);
    EXPECT_EQ(raised, (QStringList{QStringLiteral("nba 0,1"), QStringLiteral("status 0,2")}));

    editor.Update_R12_Column(0, 1);
    EXPECT_TRUE(editor.CellCheck(0, 12));
    EXPECT_EQ(editor.CellTag(0, 12).toInt(), 1);
    // The 7 is not kept as it is: it clears the check mark and is stored as 0.
    editor.Update_R12_Column(0, 7);
    EXPECT_FALSE(editor.CellCheck(0, 12));
    EXPECT_EQ(editor.CellTag(0, 12).toInt(), 0);
}

TEST(ListBoxEditor, PaintsTheHighlightedRowFocusCellSeparatorsAndEmptyArea)
{
    Window<ListBoxEditor> w(300, 200);
    w->SetColumnCount(3);
    w->SetColumnWidths(QStringLiteral("60,60,60"));
    // The framework's own lines are off, so that a separator pixel can only come from the grid's
    // painting.
    w->SetGridLinesHorizontalStyle(ListBox::LineNone);
    w->SetGridLinesVerticalStyle(ListBox::LineNone);
    w->AltColor = Colour(0xDEDEDE);
    for (int r = 0; r < 4; ++r)
        w->AddRow(QStringList{QString(), QString(), QString()});
    // The click makes row 1 the highlighted row and column 2 the focus cell, so rows 0 and 3 are
    // left to show the two plain row colours.
    Grid_Test::Click_Cell(*w, 1, 2);
    const QImage image = Grid_Test::Grab(*w);
    using Grid_Test::Cell_Colour;
    EXPECT_EQ(Cell_Colour(*w, image, 0, 1), 0xFFFFFFu);
    EXPECT_EQ(Cell_Colour(*w, image, 3, 1), 0xDEDEDEu);
    EXPECT_EQ(Cell_Colour(*w, image, 1, 1), 0xFFFFCCu);
    EXPECT_EQ(Cell_Colour(*w, image, 1, 2), 0x0070DFu);
    const QRect c1 = w->CellRect(0, 1);
    EXPECT_EQ(Grid_Test::Rgb(image, c1.right(), c1.top() + 3), 0xAAAAAAu) << "separator at the right edge";
    const QRect c0 = w->CellRect(0, 0);
    EXPECT_EQ(Grid_Test::Rgb(image, c0.right(), c0.top() + 3), 0xFFFFFFu) << "column 0 has none";
    EXPECT_EQ(Grid_Test::Rgb(image, 250, c0.top() + 3), 0x747474u) << "right of the last column";
    // Column 1's separator would cross this point if it were carried on below the last row.
    const int below = w->CellRect(3, 0).bottom() + 10;
    EXPECT_EQ(Grid_Test::Rgb(image, c1.right(), below), 0x747474u) << "below the rows, without separators";

    Grid_Test::Click_Cell(*w, 0, 0);
    EXPECT_EQ(w->xColumn, 0);
    const QImage again = Grid_Test::Grab(*w);
    EXPECT_EQ(Cell_Colour(*w, again, 0, 0), 0x0070DFu);
    EXPECT_EQ(Grid_Test::Rgb(again, c0.right(), c0.top() + 3), 0x0070DFu);
}

TEST(ListBoxEditor, EditFieldIsPreparedFilteredAndEscapeKeepsTheCell)
{
    Window<ListBoxEditor> w(300, 200);
    w->SetColumnCount(3);
    w->AddRow(QStringList{QString(), QStringLiteral("Nash"), QStringLiteral("12")});
    w->ValidIntegerChars = QStringLiteral("0123456789");
    w->ValidEditChars = QStringLiteral("\r\b\x1c\x1d\x7f\x1b\x03");
    w->ColumnDataType[2] = 1;
    w->ColumnLimit[2] = 3;
    w->SetTextSize(13);
    int actions = 0;
    w->Events.CellAction = [&](int, int) { ++actions; };
    Grid_Test::Click_Cell(*w, 0, 2);

    // The screen starts the edit.
    w->SetCellType(0, 2, ListBox::TypeEditable);
    w->EditCell(0, 2);
    ListBoxEditField *field = w->ActiveTextControl();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->TextSize(), 13);
    EXPECT_FALSE(field->Bold());
    EXPECT_EQ(field->LimitText(), 3);
    EXPECT_EQ(field->BackColor(), Colour(0xFFFFFF));
    // With the caret behind the two digits, the refused letter leaves 12 and the 5 is added to it,
    // filling the limit of 3.
    field->SetSelStart(2);
    Grid_Test::Type(field, QStringLiteral("a5"));
    EXPECT_EQ(field->Text(), QStringLiteral("125"));
    Grid_Test::Key(field, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(w->CancelEdit);
    EXPECT_EQ(w->ActiveTextControl(), nullptr) << "the framework ended the edit";
    EXPECT_EQ(w->Cell(0, 2), QStringLiteral("12"));
    EXPECT_EQ(w->CellType(0, 2), ListBox::TypeNormal) << "the cell is plain again";
    EXPECT_EQ(actions, 0);

    // The cancelled edit made the cell plain, so it has to be editable again before EditCell.
    w->SetCellType(0, 2, ListBox::TypeEditable);
    w->EditCell(0, 2);
    Grid_Test::Type(w->ActiveTextControl(), QStringLiteral("7"));
    Grid_Test::Key(w->ActiveTextControl(), Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    EXPECT_EQ(w->Cell(0, 2), QStringLiteral("7")) << "Enter ends the edit";
    EXPECT_EQ(actions, 1);
}

// ---------------------------------------------------------------------------
// Player maintenance grid

struct Reference_Tables {
    // Copied by the member initialiser, that is before the constructor body overwrites the global
    // list.
    std::vector<QString> SavedStatus = Global_Module::Status;
    Reference_Tables()
    {
        Global_Module::Status = {QString(),
                                 QStringLiteral("SUS"),
                                 QStringLiteral("INACT"),
                                 QStringLiteral("IA-82"),
                                 QStringLiteral("DEV"),
                                 QStringLiteral("COL"),
                                 QStringLiteral("OUT"),
                                 QStringLiteral("RET")};
        for (int i = 0; i < 32; ++i) {
            Global_Module::NBA_Teams[size_t(i)] = std::make_unique<NBATeamClass>();
            Global_Module::NBA_Teams[size_t(i)]->City_Short =
                i == 31 ? QStringLiteral("FA") : QStringLiteral("T%1").arg(i);
        }
        Global_Module::NBA_Teams[1]->City_Short = QStringLiteral("ATL");
    }
    // The status list gets its former content back, but the team entries are emptied, whatever
    // they held before.
    ~Reference_Tables()
    {
        Global_Module::Status = SavedStatus;
        for (auto &t : Global_Module::NBA_Teams)
            t.reset();
    }
};

// One grid row that stands for player 7, with each cell filled with old so that a cell the reload
// leaves alone can be told from one it clears. The database and the reference tables are declared
// before the grid, so they outlive it.
struct Trans_Fixture {
    Player_Database Db;
    Reference_Tables Tables;
    ListBoxTransEditor Grid;
    Trans_Fixture()
    {
        Grid.SetColumnCount(7);
        Grid.AddRow(QStringList{QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"),
                                QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"),
                                QStringLiteral("old")});
        Grid.SetRowTag(0, 7);
    }
    // Stores player 7 with a given status, birth date and team. The news has spaces around it,
    // which the reload must trim. A failed ASSERT leaves only this method, not the calling test.
    void Insert(const QVariant &status, const QVariant &dob, int64_t team)
    {
        ASSERT_TRUE(
            Db.Db().Execute(QStringLiteral("INSERT INTO Players VALUES (7, 'Trae Young', ?, '1629027', ?, "
                                           "'  Back from injury  ', ?)"),
                            {status, dob, QVariant::fromValue<qint64>(team)}));
    }
    QStringList Row() const
    {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << Grid.Cell(0, c);
        return cells;
    }
};

TEST(ListBoxTransEditor, UpdateOneRowReloadsThePlayer)
{
    Trans_Fixture f;
    f.Insert(1, QStringLiteral("1998-09-19"), 1);
    f.Grid.Update_One_Row(0);
    // The cell follows the locale's short date format, so the expected text is made the same way.
    const QString date = QLocale().toString(QDate(1998, 9, 19), QLocale::ShortFormat);
    EXPECT_EQ(f.Row(), (QStringList{QStringLiteral("Trae Young"), QStringLiteral("ATL"),
                                    QStringLiteral("SUS"), QStringLiteral("1629027"),
                                    QStringLiteral("1629027"), date, QStringLiteral("Back from injury")}));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST(ListBoxTransEditor, UpdateOneRowEdges)
{
    {
        // A player without a birth date still gets his news; the date cell is empty.
        Trans_Fixture f;
        // An empty QVariant is bound as a null birth date; status 0 is the empty text and team 31
        // is FA.
        f.Insert(0, QVariant(), 31);
        f.Grid.Update_One_Row(0);
        EXPECT_EQ(f.Row(), (QStringList{QStringLiteral("Trae Young"), QStringLiteral("FA"), QString(),
                                        QStringLiteral("1629027"), QStringLiteral("1629027"), QString(),
                                        QStringLiteral("Back from injury")}));
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    }
    {
        Trans_Fixture f;
        f.Grid.Update_One_Row(0);
        EXPECT_EQ(f.Row().join(QLatin1Char(',')), QStringLiteral("old,old,old,old,old,old,old"))
            << "a deleted player leaves the row";
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    }
    {
        Trans_Fixture f;
        f.Db.Db().Execute(QStringLiteral("DROP TABLE Players"));
        f.Grid.Update_One_Row(0);
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("DB Error")});
        EXPECT_EQ(f.Grid.Cell(0, 0), QStringLiteral("old"));
    }
    {
        // Stored team and status codes the tables do not hold show as no text.
        Trans_Fixture f;
        // The status list ends at 7 and the teams filled in here at 31, so neither code has an
        // entry to show.
        f.Insert(99, QStringLiteral("1998-09-19"), 40);
        f.Grid.Update_One_Row(0);
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
        EXPECT_EQ(f.Grid.Cell(0, 0), QStringLiteral("Trae Young"));
        EXPECT_EQ(f.Grid.Cell(0, 1), QString());
        EXPECT_EQ(f.Grid.Cell(0, 2), QString());
        EXPECT_EQ(f.Grid.Cell(0, 6), QStringLiteral("Back from injury"));
    }
}

} // namespace
