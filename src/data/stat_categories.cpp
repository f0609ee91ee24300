// The 46 statistical categories a league can score: the template that a new
// league's Stat_Categories rows are copied from.
#include "data/setup_tables.h"

namespace Setup_Module {

// Index 46 is kept (empty) so that the arrays keep the bound they have before
// start-up fills them.
constexpr size_t Category_Array_Size = 47;

// These eight arrays are parallel: one index describes one category in all of them. Index 9, for
// example, holds "fg%", "FGM", "FGA" and the target 0.47. They have their full size from the
// start, with empty texts and zeros until Setup_Categories runs.
std::vector<QString> Stat_Category_Names(Category_Array_Size);
std::vector<QString> Stat_Category_Numer(Category_Array_Size);
// Holds the text "1" for a plain count, so a numerator and a denominator are present for each of
// the 46 categories.
std::vector<QString> Stat_Category_Denom(Category_Array_Size);
std::vector<QString> Stat_Category_Description(Category_Array_Size);
std::vector<double> Stat_Category_Target(Category_Array_Size);
std::vector<double> Stat_Category_SGP_Denom(Category_Array_Size);
// Zero for each category whose denominator is "1". Code that divides by this value or by the mean
// has to tell the two kinds apart first.
std::vector<double> Stat_Category_SGP_Total(Category_Array_Size);
std::vector<double> Stat_Category_SGP_Mean(Category_Array_Size);

namespace {

// One row of the template. Keeping a category's eight values together here stops the parallel
// arrays from drifting apart, since Texts and Numbers derive them all from these rows.
struct Category {
    const char *Name;
    // A statistics column or an expression over several, such as "(FGM-TPM)" for two-pointers
    // made. Expressions carry their own parentheses, so they can be placed inside a larger formula
    // without changing the order of evaluation.
    const char *Numer;
    const char *Denom;
    const char *Description;
    // On the scale of the category's own formula. For "afg%", 5 field goals with 2 threes in 10
    // attempts give ((5 + 2 * 0.5) * 100) / 10 = 60, so its target is 53.3, while "fg%" would give
    // 0.5 and has the target 0.47.
    double Target;
    double SGP_Denom;
    double SGP_Total; // ratio categories only: total of the denominator statistic
    double SGP_Mean;  // ratio categories only: mean of the ratio
};

// "fg%" is a fraction while "afg%" is scaled to percent, hence their goals.
constexpr Category Categories[] = {
    {"pts", "PTS", "1", "Points Scored", 14000, 491.3, 0, 0},
    {"ast", "AST", "1", "Assists", 3400, 112.7, 0, 0},
    {"reb", "REB", "1", "Rebounds", 4500, 182.1, 0, 0},
    {"stl", "STL", "1", "Steals", 680, 28.4, 0, 0},
    {"blk", "BLK", "1", "Blocks", 400, 22.3, 0, 0},
    {"trn", "TRN", "1", "Turnovers", 1800, 57.9, 0, 0},
    {"pf", "PF", "1", "Personal Fouls", 1600, 64, 0, 0},
    {"fga", "FGA", "1", "Field Goal Attempts", 11000, 364.2, 0, 0},
    {"fgm", "FGM", "1", "Field Goals Made", 5100, 176.4, 0, 0},
    {"fg%", "FGM", "FGA", "Field Goal Percentage", 0.47, 0.019, 9000, 0.41},
    {"fta", "FTA", "1", "Free Throw Attempts", 3200, 112.5, 0, 0},
    {"ftm", "FTM", "1", "Free Throw Made", 2600, 86.4, 0, 0},
    {"ft%", "FTM", "FTA", "Free Throw Percentage", 0.805, 0.031, 2500, 0.73},
    {"3pa", "TPA", "1", "3 Point Attempts", 3600, 109.9, 0, 0},
    {"3pm", "TPM", "1", "3 Pointers Made", 1400, 40.1, 0, 0},
    {"3p%", "TPM", "TPA", "3 Point Percentage", 0.389, 0.015, 3000, 0.32},
    {"2pt", "(FGM-TPM)", "1", "Two Pointers Made", 3750, 136.4, 0, 0},
    {"drb", "DRB", "1", "Defensive Rebounds", 3600, 151.9, 0, 0},
    {"orb", "(REB-DRB)", "1", "Offensive Rebounds", 850, 37.9, 0, 0},
    {"rpg", "REB", "GP", "Rebounds Per Game", 6.2, 0.296, 650, 4.8},
    {"apg", "AST", "GP", "Assists Per Game", 4.7, 0.188, 650, 3.2},
    {"spg", "STL", "GP", "Steals Per Game", 1.1, 0.048, 650, 0.8},
    {"bpg", "BLK", "GP", "Blocks Per Game", 0.5, 0.032, 650, 0.6},
    {"tpg", "TRN", "GP", "Turnovers Per Game", 2.6, 0.102, 650, 1.6},
    {"fpg", "PF", "GP", "Fouls Per Game", 2.2, 0.104, 650, 1.7},
    {"ppg", "PTS", "GP", "Points Per Game", 20, 0.788, 650, 13.4},
    {"par", "(PTS+AST+REB)", "1", "Points + Assists + Rebounds", 22000, 805.1, 0, 0},
    {"a/to", "AST", "TRN", "Assits to Turnover Ratio", 1.8, 0.076, 1300, 1.3},
    {"3pg", "TPM", "GP", "3 Pointers Per Game", 2, 0.056, 650, 1.1},
    {"drg", "DRB", "GP", "Defensive Rebounds Per Game", 5, 0.24, 650, 4.1},
    {"org", "(REB-DRB)", "GP", "Offensive Rebounds Per Game", 1.2, 0.055, 650, 1.1},
    {"min", "MINUTES", "1", "Minutes", 22000, 837.1, 0, 0},
    {"mpg", "MINUTES", "GP", "Minutes Per Game", 30, 1.324, 650, 21.4},
    {"gp", "GP", "1", "Games Played", 720, 25.3, 0, 0},
    {"xfg", "(FGA-FGM)", "1", "Field Goals Missed", 5800, 186.8, 0, 0},
    {"xft", "(FTA-FTM)", "1", "Free Throws Missed", 625, 26.3, 0, 0},
    {"x3p", "(TPA-TPM)", "1", "Three Pointers Missed", 2200, 60.4, 0, 0},
    {"afg%", "((FGM+(TPM*0.5))*100)", "FGA", "Adjusted Field Goal Percentage", 53.3, 2.16, 9000, 35.1},
    // Placeholders for the categories a league defines itself.
    {"cust1", "FGA", "1", "Custom 1", 250, 80, 0, 0},
    {"cust2", "FGA", "1", "Custom 2", 250, 80, 0, 0},
    {"cust3", "FGA", "1", "Custom 3", 250, 80, 0, 0},
    {"cust4", "FGA", "1", "Custom 4", 250, 80, 0, 0},
    {"cust5", "FGA", "1", "Custom 5", 250, 80, 0, 0},
    {"cust6", "FGA", "1", "Custom 6", 250, 80, 0, 0},
    {"cust7", "FGA", "1", "Custom 7", 250, 80, 0, 0},
    {"cust8", "FGA", "1", "Custom 8", 250, 80, 0, 0},
};
// Ties the row count to the array size of 47: the loops below write indexes 0 to 45 and leave 46
// empty. A new category needs this number and Category_Array_Size raised together, and a new row
// in the middle shifts the index of all those after it.
static_assert(std::size(Categories) == 46);

// Takes a pointer to a member, so one function serves the four text columns:
// Texts(&Category::Denom) collects the Denom of each row in table order. The result is a new
// vector, and the global array stays untouched until the calling step assigns it.
template <typename Field> std::vector<QString> Texts(Field field)
{
    std::vector<QString> texts(Category_Array_Size);
    for (size_t i = 0; i < std::size(Categories); ++i)
        texts[i] = QString::fromLatin1(Categories[i].*field);
    return texts;
}

// The counterpart of Texts for the four numeric columns; the spare last element stays 0.
template <typename Field> std::vector<double> Numbers(Field field)
{
    std::vector<double> numbers(Category_Array_Size);
    for (size_t i = 0; i < std::size(Categories); ++i)
        numbers[i] = Categories[i].*field;
    return numbers;
}

} // namespace

// Each step replaces one whole array with a vector of the same size, so running the steps again
// gives the same result. No step reads what another has built; their order matters only for which
// arrays are already filled if one of them throws.
std::vector<Table_Step> Category_Steps()
{
    return {
        {QStringLiteral("Stat_Category_Names"), [] { Stat_Category_Names = Texts(&Category::Name); }},
        {QStringLiteral("Stat_Category_Numer"), [] { Stat_Category_Numer = Texts(&Category::Numer); }},
        {QStringLiteral("Stat_Category_Denom"), [] { Stat_Category_Denom = Texts(&Category::Denom); }},
        {QStringLiteral("Stat_Category_Target"), [] { Stat_Category_Target = Numbers(&Category::Target); }},
        {QStringLiteral("Stat_Category_Description"),
         [] { Stat_Category_Description = Texts(&Category::Description); }},
        {QStringLiteral("Stat_Category_SGP_Denom"),
         [] { Stat_Category_SGP_Denom = Numbers(&Category::SGP_Denom); }},
        {QStringLiteral("Stat_Category_SGP_Total"),
         [] { Stat_Category_SGP_Total = Numbers(&Category::SGP_Total); }},
        {QStringLiteral("Stat_Category_SGP_Mean"),
         [] { Stat_Category_SGP_Mean = Numbers(&Category::SGP_Mean); }},
    };
}

// After a failure some of the parallel arrays may be filled and others still blank. The result of
// the run is not passed on, so the caller learns nothing of it from this call.
void Setup_Categories()
{
    Run_Table_Steps(Category_Steps(), QStringLiteral("Setup_Module.Setup_Categories"));
}

} // namespace Setup_Module
