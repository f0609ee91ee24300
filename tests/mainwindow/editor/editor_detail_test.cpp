// The player editor's detail panel: the bio fields, the owner box, the flag
// boxes and the notes it shows for one player, and what it keeps when told
// to show no player.
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/notespanel/cc_notes.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"
#include "mainwindow/editor/editor_screen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"
#include "support/fixed_sources.h"
#include "support/loaded_league.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// One player of the fixture as the panel should show him; the fixture writes
// each of these values into the databases.
struct Shown_Player {
    // Written as PlayerIndex and passed to Show_Editor_Detail; the panel must then hold it in
    // MasterIndex.
    int64_t Index;
    QString Name;
    QString Position;
    // Tested twice: through the text in Team_Line and as the number itself, which the panel must
    // leave in Current_Logo.
    int64_t NBA;
    QString Team_Line; // the NBA team field
    int64_t Age;
    int64_t Status;
    QString Status_Text;
    QString System_Flags;
    // Without a value Write inserts nothing, so the panel is also tested on a player with no row
    // in that table.
    std::optional<QString> League_Flags; // no League_Flags row when empty
    bool R12;
    bool NoImport;
    QString Notes, News, Expert;
    int64_t Owner;    // 0: on no roster
    double Salary;    // when rostered
    int64_t Contract; // when rostered
    QStringList Owner_Lines;
    QString Ticked; // the letters of the flag boxes 1 to 10 that are ticked
};

// Goes into row 2 of Rotis_Teams, the Owner number of the two rostered players, so their owner
// line must show this name.
const QString Owner_Team = QStringLiteral("Kestrels");
// Goes into row 3 of Contracts, the contract number of player 1. Player 3 has contract 0, and his
// contract line must end after the label.
const QString Contract_Name = QStringLiteral("X2");

const std::vector<Shown_Player> &Players()
{
    // Three cases: rostered with a contract, on no roster, and rostered without a contract. The
    // list is built once and lives until the program ends, so references into it stay valid.
    static const std::vector<Shown_Player> players = {
        {1,
         QStringLiteral("Dana Quill"),
         QStringLiteral("PG SG"),
         1,
         QStringLiteral("Atlanta Hawks"),
         27,
         3,
         QStringLiteral("IA-82"),
         QStringLiteral("B"),
         QStringLiteral("I"),
         true,
         false,
         QStringLiteral("user note"),
         QStringLiteral("news line"),
         QStringLiteral("expert view"),
         2,
         27.4,
         3,
         {QStringLiteral("Owner:  Kestrels"), QStringLiteral("Salary:  $27.40"),
          QStringLiteral("Contract:  X2")},
         QStringLiteral("BI")},
        {2,
         QStringLiteral("Rory Vance"),
         QStringLiteral("CT"),
         31,
         QStringLiteral("Free Agents"),
         31,
         0,
         QString(),
         QStringLiteral("AJ"),
         std::nullopt,
         false,
         true,
         QString(),
         QString(),
         QStringLiteral("only an expert text"),
         0,
         0.0,
         0,
         {},
         QStringLiteral("AJ")},
        {3,
         QStringLiteral("Milo Strand"),
         QStringLiteral("SF"),
         0,
         QStringLiteral(" "),
         19,
         7,
         QStringLiteral("RET"),
         QString(),
         QStringLiteral("GH"),
         true,
         true,
         QString(),
         QString(),
         QString(),
         2,
         1.0,
         0,
         {QStringLiteral("Owner:  Kestrels"), QStringLiteral("Salary:  $1.00"),
          QStringLiteral("Contract:  ")},
         QStringLiteral("GH")},
    };
    return players;
}

class Editor_Detail : public Test_Support::Loaded_League {
protected:
    // The order matters: the player database is written first, then the league is made and loaded,
    // then the details are written through the loaded databases, and only then is the window
    // created.
    void SetUp() override
    {
        Loaded_League::SetUp();
        std::vector<Test_Support::Player_Row> rows;
        for (const Shown_Player &p : Players())
            rows.push_back({p.Index, p.Name, p.Position, p.NBA, 10.0});
        Test_Support::Write_Player_Database(Setup_Module::Player_Database_Path(), rows);
        Load(Make_League(Test_Support::Answers(4), [](Db::Database &db) {
            // Here db is the league's own database, so the tables have no prefix. Write reaches
            // the league's tables through the shared connection and has to name them with
            // LeagueDB.
            Run(db, QStringLiteral("UPDATE Rotis_Teams SET ShortName = ? WHERE MyIndex = 2"), {Owner_Team});
            Run(db, QStringLiteral("UPDATE Contracts SET Contract = ? WHERE MyIndex = 3"), {Contract_Name});
        }));
        // A fatal failure inside a helper only leaves that helper, so SetUp has to stop by itself
        // before it uses a league that did not load.
        if (HasFatalFailure())
            return;
        for (const Shown_Player &p : Players())
            Write(p);
        // The expected salary lines depend on this format: 27.4 has to read $27.40 and 1.0 has to
        // read $1.00.
        League().Bid_Format = QStringLiteral("-##0.00");
        // The screens are registered before the first Instance call, so the window finds them when
        // it is created.
        installed = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
        Main_Form::Instance()->show();
        QApplication::processEvents();
        // The league load reads the contract names with the contract grid's fill.
        screens.Fill_Contract_Grid();
    }
    void TearDown() override
    {
        // The window goes first, while its screens are still registered; the registration ends
        // after it.
        Main_Form::Destroy();
        installed.reset();
    }

    static void Run(Db::Database &db, const QString &sql, const QVariantList &values)
    {
        // ASSERT_TRUE returns from Run alone. The caller goes on with its next statement, but the
        // test is already marked as failed.
        ASSERT_TRUE(db.Execute(sql, values)) << sql.toStdString() << ": " << db.ErrorMessage().toStdString();
    }
    static void Write(const Shown_Player &p)
    {
        Db::Database &db = Shared();
        // COALESCE stores empty text where a null QString is bound as NULL, as for the notes of
        // players 2 and 3.
        Run(db,
            QStringLiteral("UPDATE Players SET Age = ?, Status = ?, System_Flags = COALESCE(?, ''), R12 = ?, "
                           "NoImport = ?, Notes = COALESCE(?, ''), News = COALESCE(?, ''), "
                           "Expert = COALESCE(?, '') WHERE PlayerIndex = ?"),
            {qint64(p.Age), qint64(p.Status), p.System_Flags, int(p.R12), int(p.NoImport), p.Notes, p.News,
             p.Expert, qint64(p.Index)});
        if (p.League_Flags)
            Run(db,
                QStringLiteral(
                    "INSERT INTO LeagueDB.League_Flags (Player_Index, League_Flags) VALUES (?, ?)"),
                {qint64(p.Index), *p.League_Flags});
        // Puts the player into his owner's first free roster row, the one with the lowest MyRowID
        // whose Player_Index is 0. Players 1 and 3 share owner 2, so the second one written gets
        // the next free row. With no free row the subquery yields NULL, and the update changes
        // nothing without reporting an error.
        if (p.Owner > 0)
            Run(db,
                QStringLiteral("UPDATE LeagueDB.Rosters SET Player_Index = ?, Salary = ?, Contract = ? WHERE "
                               "MyRowID = (SELECT MIN(MyRowID) FROM LeagueDB.Rosters WHERE Owner = ? AND "
                               "Player_Index = 0)"),
                {qint64(p.Index), p.Salary, qint64(p.Contract), qint64(p.Owner)});
    }

    static QString Field(int index)
    {
        return Main_Form::Instance()->Need<Layout::TextArea>(QStringLiteral("Player_Detail"), index).Text();
    }
    static QStringList Owner_Lines()
    {
        const QString text = Main_Form::Instance()->Need<Layout::TextArea>(QStringLiteral("txtOwner")).Text();
        // Splitting an empty text would give a list with one empty string, which would not equal
        // the empty list expected for an unowned player. The pattern tries the pair \r\n first, so
        // it counts as one line break.
        return text.isEmpty() ? QStringList() : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    }
    static bool Ticked(int box)
    {
        // Any state other than 0 counts as ticked.
        return Main_Form::Instance()
                   ->Need<Layout::CheckBox>(QStringLiteral("User_Flag"), box)
                   .VisualState() != 0;
    }
    static ccNotes &Notes() { return Main_Form::Instance()->Need<ccNotes>(QStringLiteral("ccNotes1")); }
    static ProgramSettingsClass &Settings() { return *Variables_Module::Program_Settings; }

    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    Quellix_Screens screens;
    // Declared after screens and therefore destroyed before it, so the registration never outlives
    // the object it refers to.
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> installed;
};

TEST_F(Editor_Detail, ShowsThePlayersBioOwnerFlagsAndNotes)
{
    for (const Shown_Player &p : Players()) {
        // The panel is not cleared between players, so each pass also shows that the previous
        // player's values are replaced: player 2 must empty the owner box that player 1 filled.
        Editor_Screen::Show_Editor_Detail(p.Index);
        const std::string who = p.Name.toStdString();
        EXPECT_EQ(Field(0), p.Name) << who;
        EXPECT_EQ(Field(1), QString::number(p.Age)) << who;
        EXPECT_EQ(Field(2), p.Team_Line) << who;
        EXPECT_EQ(Field(3), p.Position) << who;
        // Field 4 stays empty for all three players.
        EXPECT_EQ(Field(4), QString()) << who;
        EXPECT_EQ(Field(5), p.Status_Text) << who;
        EXPECT_EQ(Owner_Lines(), p.Owner_Lines) << who;
        // Box numbers map to letters by character code: box 1 is 64 + 1 = 65, "A", and box 10 is
        // 74, "J".
        for (int box = 1; box <= 10; ++box)
            EXPECT_EQ(Ticked(box), p.Ticked.contains(QChar(char16_t(64 + box))))
                << who << " flag box " << box;
        // Boxes 11 and 12 have no letter; they follow the R12 and NoImport columns of Players.
        EXPECT_EQ(Ticked(11), p.R12) << who << " R12 box";
        EXPECT_EQ(Ticked(12), p.NoImport) << who << " NoImport box";
        EXPECT_EQ(Notes().NoteUser, p.Notes) << who;
        EXPECT_EQ(Notes().NoteNews, p.News) << who;
        EXPECT_EQ(Notes().NoteExpert, p.Expert) << who;
        EXPECT_EQ(Settings().MasterIndex, p.Index) << who;
        EXPECT_EQ(Settings().Current_Logo, p.NBA) << who;
    }
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(u'|').toStdString();
}

// Player 0 (or below) empties the fields, the boxes and the ticks, and keeps
// the last player's notes and logo.
TEST_F(Editor_Detail, NoPlayerEmptiesThePanelButKeepsNotesAndLogo)
{
    const Shown_Player &last = Players().front();
    for (int64_t none : {0, -3}) {
        // Player 1 is shown again before each empty call, so there is always something to clear.
        // His notes and his logo number 1 are not empty or 0, so wrongly clearing them would be
        // noticed.
        Editor_Screen::Show_Editor_Detail(last.Index);
        Editor_Screen::Show_Editor_Detail(none);
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(Field(i), QString()) << none << " field " << i;
        EXPECT_EQ(Owner_Lines(), QStringList()) << none;
        for (int box = 1; box <= 12; ++box)
            EXPECT_FALSE(Ticked(box)) << none << " box " << box;
        // The index is kept just as passed: -3 stays -3 and is not turned into 0.
        EXPECT_EQ(Settings().MasterIndex, none);
        EXPECT_EQ(Settings().Current_Logo, last.NBA) << none;
        EXPECT_EQ(Notes().NoteUser, last.Notes) << none;
        EXPECT_EQ(Notes().NoteExpert, last.Expert) << none;
    }
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(u'|').toStdString();
}

} // namespace
