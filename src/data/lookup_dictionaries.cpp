// The lookup dictionaries behind hotkeys, statuses, positions, display modes,
// toolbar items, picks-board colours, team logos and team codes.
#include "data/setup_tables.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/reference_pictures.h"

namespace Setup_Module {

namespace {

using Codes = Lookup_Dictionary<int64_t, int64_t>;
using Names = Lookup_Dictionary<QString, int64_t>;

// Meant for the plain ASCII literals of these tables: fromLatin1 takes each byte as one character,
// so a key with other letters could not be written here in UTF-8.
QString T(const char *text)
{
    return QString::fromLatin1(text);
}

// Names::Of folds the letter case of the keys, so "PG" and "pg" in one list count as a duplicate
// and throw std::logic_error. No dictionary is returned then, and the assignment in the calling
// step does not happen.
Names Names_Of(std::initializer_list<std::pair<const char *, int64_t>> pairs)
{
    std::vector<Names::Pair> list;
    for (const auto &p : pairs)
        list.emplace_back(T(p.first), p.second);
    return Names::Of(list);
}

// Both cases of each letter map to the same value.
Codes Letters_Of(std::initializer_list<std::pair<char, int64_t>> pairs)
{
    std::vector<Codes::Pair> list;
    for (const auto &p : pairs) {
        list.emplace_back(int64_t(p.first), p.second);
        // Adds 32, the distance between the two cases in ASCII: 'U' is stored as 85 and 117. This
        // works for capitals only; a digit would claim a letter's code, as '0' (48) plus 32 is 'P'
        // (80), so tables with digits go straight to Codes::Of.
        list.emplace_back(int64_t(p.first) + ('a' - 'A'), p.second);
    }
    return Codes::Of(list);
}

Lookup_Dictionary<int64_t, QImage> Team_Logos(int scale)
{
    std::vector<std::pair<int64_t, QImage>> list;
    // Both ends count, which gives 32 entries with the keys 0 to 31. Every picture is fetched
    // while the dictionary is built, so a later lookup only hands out a stored image.
    for (int64_t i = 0; i <= 31; ++i)
        list.emplace_back(i, Reference_Pictures::Team_Logo(i, scale));
    return Lookup_Dictionary<int64_t, QImage>::Of(list);
}

} // namespace

// Only lists the steps; a dictionary is filled when its lambda runs. Each lambda builds the whole
// table first and assigns it last, so a build that throws leaves the global as it was. At start-up
// that is the absent state, in which lookups throw Absent_Dictionary.
std::vector<Table_Step> Dictionary_Steps()
{
    using namespace Global_Module;
    return {
        {QStringLiteral("Key_to_Status"),
         [] {
             // 'B' and 'D' share status 2, so the table cannot be turned round to find the one key
             // of a status. The ten letters become 20 keys.
             Key_to_Status = Letters_Of({{'U', 0},
                                         {'K', 1},
                                         {'B', 2},
                                         {'D', 2},
                                         {'T', 3},
                                         {'N', 4},
                                         {'R', 5},
                                         {'P', 6},
                                         {'F', 7},
                                         {'A', 8}});
         }},
        {QStringLiteral("Key_to_Roster_Flag"),
         [] {
             // Number keys are not case-folded: the small 'c' gives 0 just as '0' does, while 'C'
             // (67) is no key and yields the caller's default.
             Key_to_Roster_Flag = Codes::Of({{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'c', 0}});
         }},
        {QStringLiteral("Key_to_Flag"),
         [] {
             std::vector<Codes::Pair> list;
             // The character code is '0' plus the digit's value, so '7' (55) gives 7.
             for (int64_t n = 1; n <= 9; ++n)
                 list.emplace_back('0' + n, n);
             // The digit 0 stands for 10, because the value 0 belongs to the two erasing keys
             // below.
             list.emplace_back('0', 10);
             list.emplace_back(127, 0); // Delete
             list.emplace_back(8, 0);   // Backspace
             Key_to_Flag = Codes::Of(list);
         }},
        {QStringLiteral("Status_to_Flag"),
         [] {
             // Codes 0, 5, 6 and 7 are listed although they carry no letter, so Has_Key holds for
             // the whole range 0 to 7. Another code gets the caller's default from Value and
             // std::out_of_range from At.
             Status_to_Flag = Lookup_Dictionary<int64_t, QString>::Of({{0, QString()},
                                                                       {1, T("L")},
                                                                       {2, T("K")},
                                                                       {3, T("K")},
                                                                       {4, T("M")},
                                                                       {5, QString()},
                                                                       {6, QString()},
                                                                       {7, QString()}});
         }},
        {QStringLiteral("PlayerStatusDict"),
         [] {
             // Matching ignores case but not punctuation: "ia-82" finds 3, "IA 82" does not.
             PlayerStatusDict = Names_Of({{"", 0},
                                          {"SUS", 1},
                                          {"INACT", 2},
                                          {"IA-82", 3},
                                          {"DEV", 4},
                                          {"COL", 5},
                                          {"OUT", 6},
                                          {"RET", 7}});
         }},
        {QStringLiteral("Position_Order"),
         [] {
             // Counts from 0, whereas Position_Mark counts from 1: "SF" is 2 here and 3 there, so
             // the two cannot be swapped. As 0 is a real place here, a reader passing 0 as its
             // default cannot tell an unknown position from "PG".
             Position_Order = Names_Of({{"PG", 0}, {"SG", 1}, {"SF", 2}, {"PF", 3}, {"CT", 4}});
         }},
        {QStringLiteral("Position_Mark"),
         [] {
             // 0 is left free, so a default of 0 stays distinct from all five positions.
             Position_Mark = Names_Of({{"PG", 1}, {"SG", 2}, {"SF", 3}, {"PF", 4}, {"CT", 5}});
         }},
        {QStringLiteral("Draft_Display_Mode"),
         [] {
             // Keys are folded, so a new mode whose name differs from another only in letter case
             // would make the build throw.
             Draft_Display_Mode = Names_Of({{"trueValue", 1},
                                            {"infValue", 2},
                                            {"adp", 3},
                                            {"adpPick", 4},
                                            {"fpts", 5},
                                            {"vbd", 6},
                                            {"rankMode", 7},
                                            {"depth", 8},
                                            {"raw", 9}});
         }},
        {QStringLiteral("Position_Flag_Order"),
         [] {
             // The whole text has to match: "All Players" (0) and "All" (8) are separate entries,
             // and "G" does not also catch "PG" or "SG".
             Position_Flag_Order = Names_Of({{"All Players", 0},
                                             {"PG", 1},
                                             {"G", 2},
                                             {"SG", 3},
                                             {"SF", 4},
                                             {"F", 5},
                                             {"PF", 6},
                                             {"CT", 7},
                                             {"All", 8}});
         }},
        {QStringLiteral("Screen_To_Icon"),
         [] {
             // The pairs follow no formula, and 10 has no entry: Value gives the caller's default
             // for it and At throws. Icon 0 belongs to screen 2, so a default of 0 would look like
             // that screen's icon.
             Screen_To_Icon = Codes::Of({{0, 2},
                                         {1, 4},
                                         {2, 0},
                                         {3, 5},
                                         {4, 8},
                                         {5, 10},
                                         {6, 3},
                                         {7, 6},
                                         {8, 12},
                                         {9, 9},
                                         {11, 11},
                                         {12, 13},
                                         {13, 14}});
         }},
        {QStringLiteral("PicksGridColors"),
         [] {
             const Colour grey(0xC0C0C0), yellow(0xFCFCCC), blue(0xCCCCF0), green(0xCCF0CC), tan(0xECC89C),
                 sky(0xD2F0FF);
             // Apart from 0, a digit and its doubled form share a colour: 2 and 22 are both blue.
             // Changing one of them alone would split the pair.
             Variables_Module::PicksGridColors = Lookup_Dictionary<int64_t, Colour>::Of({{0, grey},
                                                                                         {1, yellow},
                                                                                         {11, yellow},
                                                                                         {2, blue},
                                                                                         {22, blue},
                                                                                         {3, green},
                                                                                         {33, green},
                                                                                         {4, tan},
                                                                                         {44, tan},
                                                                                         {5, sky},
                                                                                         {55, sky}});
         }},
        {QStringLiteral("NBA_Team_Logos"), [] { NBA_Team_Logos = Team_Logos(1); }},
        {QStringLiteral("NBA_Team_Logos_HiRes"), [] { NBA_Team_Logos_HiRes = Team_Logos(2); }},
        {QStringLiteral("NBA_Index"),
         [] {
             std::vector<Names::Pair> list;
             list.emplace_back(T("NBA"), 0);
             const auto &rows = NBA_Team_Rows();
             // Starts at 1 because the "NBA" entry above already takes 0; from there on a team's
             // value is its place in the rows.
             for (size_t i = 1; i < rows.size(); ++i)
                 list.emplace_back(T(rows[i].City_Short), int64_t(i));
             // The other codes in common use for the same teams.
             const std::pair<const char *, int64_t> aliases[] = {
                 {"CHR", 3}, {"MIL", 9},  {"BRK", 10}, {"BRO", 10}, {"NY", 11},  {"WSH", 15}, {"GS", 18},
                 {"NO", 24}, {"NOP", 24}, {"OKC", 25}, {"PHX", 26}, {"SAN", 29}, {"SA", 29},  {"UTA", 30}};
             // The alias numbers are tied to the row order, so moving a row means changing its
             // aliases too. Two aliases may share a value, as "BRK" and "BRO" do, but one that
             // repeats a City_Short would be a duplicate key and make the build throw.
             for (const auto &alias : aliases)
                 list.emplace_back(T(alias.first), alias.second);
             NBA_Index = Names::Of(list);
         }},
    };
}

void Setup_Dictionaries()
{
    // Has to run before the first lookup, since the dictionaries are absent until their steps have
    // stored them.
    Run_Table_Steps(Dictionary_Steps(), QStringLiteral("Setup_Module.Setup_Dictionaries"));
}

} // namespace Setup_Module
