// Column tables of the player editor's two views (headings, sort and edit
// columns, chart fields and titles, default widths). The widths of texts in a
// grid's font are measured by the controls (controls/text_width.h).
#include "data/setup_tables.h"

#include "app/global_module.h"

namespace Setup_Module {

namespace {

// A row's position in Player_Columns is its grid column number, so moving or dropping a row shifts
// the headings and sort columns behind it.
struct Player_Column {
    const char *Heading;
    const char *Sort;
};

// Player view, columns 0 to 13.
constexpr Player_Column Player_Columns[] = {
    {"", ""},           {"player", "playername"},
    {"nba", "NBA2021"}, {"pos", "position"},
    {"age", "age"},     {"status", "status"},
    {"xpos1", "XPOS1"}, {"xpos2", "XPOS2"},
    {"xpos3", "XPOS3"}, {"xpos4", "XPOS4"},
    {"ipos", "IPOS"},   {"mpos", "MPOS"},
    {"15r", "R12"},     {"lp", "LP"},
};

// Widths of the player view; past column 13 they only fill the stored width row.
constexpr int64_t Player_Widths[] = {1,  130, 45, 70, 40, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55,
                                     55, 55,  55, 57, 35, 35, 80, 0,  0,  0,  0,  0,  0,  0,  0,
                                     0,  0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  58, 58};

// Columns 1 to 5 sort by their own field but chart Value, so the sort column and the chart field
// need separate members.
struct Stat_Column {
    const char *Heading;
    const char *Sort;
    const char *Chart_Field;
    const char *Chart_Title;
    // A width of 0 still keeps the column's place: min is column 7 with width 0, and without its
    // row mpg would slide from 8 to 7 in each list built from this table.
    int64_t Width;
};

// Statistics view, columns 0 to 38. Column 10 shows the ADP but sorts and
// charts by VBD; column 2 sorts by the current season's team column whatever
// season is shown.
constexpr Stat_Column Stat_Columns[] = {
    {"", "", "Value", "Player Value", 1},
    {"player", "playername", "Value", "Player Value", 130},
    {"nba", "NBA2021", "Value", "Player Value", 45},
    {"pos", "position", "Value", "Player Value", 70},
    {"age", "age", "Value", "Player Value", 40},
    {"status", "status", "Value", "Player Value", 55},
    {"gp", "GP", "GP", "Games Played", 45},
    {"min", "MINUTES", "MINUTES", "Minutes Played", 0},
    {"mpg", "MPG", "MPG", "Minutes per Game", 45},
    {"fpts", "POINTS", "POINTS", "Fantasy Points", 50},
    {"adp", "VBD", "VBD", "VBD Points", 45},
    {"rnk", "RANK", "RANK", "Rank", 0},
    {"val$", "VALUE", "VALUE", "Value", 55},
    {"inf$", "INFLATED", "INFLATED", "Inflated Value", 55},
    {"fga", "FGA", "FGA", "Field Goal Attempts", 45},
    {"fgm", "FGM", "FGM", "Field Goals Made", 0},
    {"fg%", "FGP", "FGP", "Field Goal Percentage", 45},
    {"fta", "FTA", "FTA", "Free Throw Attempts", 45},
    {"ftm", "FTM", "FTM", "Free Throws Made", 0},
    {"ft%", "FTP", "FTP", "Free Throw Percentage", 45},
    {"3pa", "TPA", "TPA", "3 Point Attempts", 45},
    {"3pm", "TPM", "TPM", "3 Pointers Made", 0},
    {"3p%", "TPP", "TPP", "3 Point Percentage", 45},
    {"pts", "PTS", "PTS", "Points Scored", 45},
    {"ppg", "PPG", "PPG", "Points per Game", 45},
    {"reb", "REB", "REB", "Rebounds", 45},
    {"drb", "DRB", "DRB", "Defensive Rebounds", 45},
    {"orb", "ORB", "ORB", "Offensive Rebounds", 45},
    {"rpg", "RPG", "RPG", "Rebounds per Game", 45},
    {"ast", "AST", "AST", "Assists", 0},
    {"apg", "APG", "APG", "Assists per Game", 45},
    {"stl", "STL", "STL", "Steals", 0},
    {"spg", "SPG", "SPG", "Steals per game", 45},
    {"blk", "BLK", "BLK", "Blocks", 0},
    {"bpg", "BPG", "BPG", "Blocks per Game", 45},
    {"trn", "TRN", "TRN", "Turnovers", 0},
    {"tpg", "TPG", "TPG", "Turnovers per Game", 45},
    {"pf", "PF", "PF", "Personal Fouls", 0},
    {"fpg", "FPG", "FPG", "Fouls per Game", 0},
};

// Takes one text member out of each row, in row order, so entry c belongs to column c. The array
// comes by reference, which lets the compiler deduce N: a row added to a table needs no count
// changed here. The field is a pointer to member, such as &Stat_Column::Sort, applied with
// row.*field.
template <typename Row, size_t N, typename Field>
std::vector<QString> Texts_Of(const Row (&rows)[N], Field field)
{
    std::vector<QString> texts;
    texts.reserve(N);
    for (const Row &row : rows)
        texts.push_back(QString::fromLatin1(row.*field));
    return texts;
}

} // namespace

// Builds the lists from the two tables and assigns them whole to the globals; nothing is appended
// to what a global already holds, so a second call gives the same result.
void Setup_Player_Grid_Columns()
{
    using namespace Global_Module;
    std::vector<int64_t> statWidths;
    for (const Stat_Column &c : Stat_Columns)
        statWidths.push_back(c.Width);
    EditorColDefaults_Stats = statWidths;

    // Copies 45 widths although Player_Columns has 14 rows, so the length of this list is no bound
    // for PlayerGridHeaders or PlayerSortCol.
    EditorColDefaults_Player = std::vector<int64_t>(std::begin(Player_Widths), std::end(Player_Widths));

    std::vector<std::pair<int64_t, QString>> titles;
    // Titles are keyed from 1, one above the column number: column 12, val$, has its title under
    // key 13.
    for (size_t c = 0; c < std::size(Stat_Columns); ++c)
        titles.emplace_back(int64_t(c) + 1, QString::fromLatin1(Stat_Columns[c].Chart_Title));
    StatGridColumns = Lookup_Dictionary<int64_t, QString>::Of(titles);

    StatGridHeaders = Texts_Of(Stat_Columns, &Stat_Column::Heading);

    // The blank entry put in front gives the chart fields the same offset as the title keys: adp,
    // column 10, has VBD at entry 11, while StatSortCol below has it at entry 10.
    std::vector<QString> fields = Texts_Of(Stat_Columns, &Stat_Column::Chart_Field);
    fields.insert(fields.begin(), QString()); // field of column c is entry c + 1
    StatChartFields = fields;

    StatSortCol = Texts_Of(Stat_Columns, &Stat_Column::Sort);
    PlayerGridHeaders = Texts_Of(Player_Columns, &Player_Column::Heading);
    PlayerSortCol = Texts_Of(Player_Columns, &Player_Column::Sort);
}

Grid_Font_Metrics Draft_Needs_Grid_Metrics(int64_t draftGridFontSize)
{
    // Fixed amounts are added to the font size for the two measures after the font name: size 9
    // gives 16 and 20.
    return {QStringLiteral("System"), draftGridFontSize + 7, draftGridFontSize + 11};
}

} // namespace Setup_Module
