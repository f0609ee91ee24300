// The fixed vocabulary arrays: positions, player statuses, default contracts,
// roster phase defaults, column-width grid names and roster flag lists.
#include "data/setup_tables.h"

#include "app/global_module.h"

namespace Setup_Module {

// Has its four elements from the start, so indexes 0 to 3 exist, as empty texts, before
// Setup_Arrays fills them.
std::vector<QString> Defaults_Roster_Flags(4);

namespace {

using Texts = std::vector<QString>;

// Where two declarations of an array disagree on its bound the larger one
// stands, so an array may be longer than its contents; the rest stays empty.
Texts Padded(Texts texts, size_t size)
{
    // Only ever lengthens: a list that already has more than size entries is returned whole, not
    // cut.
    if (texts.size() < size)
        texts.resize(size);
    return texts;
}

Texts Of(std::initializer_list<const char *> items)
{
    Texts texts;
    texts.reserve(items.size());
    for (const char *item : items)
        texts.push_back(QString::fromUtf8(item));
    return texts;
}

} // namespace

// Nothing is assigned when this is called; each lambda fills its array when Run_Table_Steps calls
// Build. In most of these text arrays index 0 is an empty entry, so the real values count from 1.
std::vector<Table_Step> Array_Steps()
{
    using namespace Global_Module;
    return {
        {QStringLiteral("Position_Short"),
         [] {
             // Counts from 1, while Position_Stamp below holds the same codes from 0: "SF" is
             // index 3 here and index 2 there. An index for one array must not be used for the
             // other.
             Position_Short = Of({"", "PG", "SG", "SF", "PF", "CT"});
         }},
        {QStringLiteral("Position_Stamp"),
         [] {
             Position_Stamp = Of({"PG", "SG", "SF", "PF", "CT"});
         }},
        {QStringLiteral("Position_Scope"),
         [] {
             // Nine texts padded to ten, so index 9 exists and is empty.
             Position_Scope = Padded(Of({"PG", "G", "SG", "SF", "F", "PF", "CT", "All", "All Players"}), 10);
         }},
        {QStringLiteral("Position_Titles"),
         [] {
             // Runs in the same order as the filled part of Draft_Needs_Title: index 8 is
             // "Guard/Forward" here and "G/F" there. Insert or move an entry in both.
             Position_Titles = Of({"", "Point Guard", "Guard", "Shooting Guard", "Small Forward", "Forward",
                                   "Power Forward", "Center", "Guard/Forward", "Forward/Center", "Utility",
                                   "Bench", "Reserve"});
         }},
        {QStringLiteral("Draft_Header"),
         [] {
             Draft_Header =
                 Of({"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"});
         }},
        {QStringLiteral("Draft_Needs_Title"),
         [] {
             // Thirteen texts padded to 18, which leaves indexes 13 to 17 empty.
             Draft_Needs_Title =
                 Padded(Of({"", "PG", "G", "SG", "SF", "F", "PF", "CT", "G/F", "F/C", "UT", "BN", "RS"}), 18);
         }},
        {QStringLiteral("Status"),
         [] {
             Status = Of({"", "SUS", "INACT", "IA-82", "DEV", "COL", "OUT", "RET"});
         }},
        {QStringLiteral("Contract_Defaults"),
         [] {
             // Parallel to Contract_Notes: the letter and its note share an index, such as 7 for
             // "N" and "No Contract". Both lists have 13 entries and must change together.
             Contract_Defaults = Of({"", "A", "B", "C", "D", "E", "F", "N", "O", "M", "T", "R", "U"});
         }},
        {QStringLiteral("Contract_Notes"),
         [] {
             Contract_Notes =
                 Of({"", "Year 1", "Year 2", "Year 3", "1Y Contract", "2Y Contract", "3Y Contract",
                     "No Contract", "Option Year", "10-Day Contract", "Topper", "Reserve", "Extra"});
         }},
        {QStringLiteral("Defaults_Phase"),
         [] {
             // The Defaults_ lists for phase, roster flags, status, salary and contract have four
             // entries each, so one index from 0 to 3 fits them all.
             Defaults_Phase = Of({"", "Active", "Bench", "Reserve"});
         }},
        {QStringLiteral("Defaults_Roster_Flags"),
         [] {
             Defaults_Roster_Flags = Of({"", "Target", "Shop", "Extend"});
         }},
        {QStringLiteral("Defaults_Status"),
         [] {
             Defaults_Status = {0, 2, 5, 7};
         }},
        {QStringLiteral("Defaults_Salary"),
         [] {
             Defaults_Salary = {0.0, -1.0, -1.0, -1.0};
         }},
        {QStringLiteral("Defaults_Contract"),
         [] {
             Defaults_Contract = {0, 1, 1, 1};
         }},
        {QStringLiteral("MetaData_Grids"),
         [] {
             MetaData_Grids =
                 Of({"", "Editor_Stats", "Editor_Players", "Draft_Stats", "Draft_All", "Draft_Value"});
         }},
    };
}

// The result of the run is dropped, so a caller cannot tell from here whether a step failed; the
// arrays after a failed step keep their earlier contents.
void Setup_Arrays()
{
    Run_Table_Steps(Array_Steps(), QStringLiteral("Setup_Module.Setup_Arrays"));
}

} // namespace Setup_Module
