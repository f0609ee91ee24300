#pragma once

#include "app/outcome.h"
#include "engine/value_param_class.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <memory>

// The player valuation engine: every player of a season gets a value by the
// open league's valuation method. All work runs on Variables_Module::BasketballDB
// against the season table bstats<year>; the per-category work figures go to BCAT.
//
// Every writing pass keeps its statements in one transaction: a failed statement
// rolls the whole pass back and shows "DB Error in Value_Module.<routine>", so a
// season is either revalued by a pass or left exactly as it was. A writing
// pass answers Done when it wrote its result and Failed otherwise, after one
// message: "DB Error in Value_Module.<pass>" for a pass rolled back, "Error in
// Value_Module.<pass>" for a season or league not there or any other failure,
// or (the raw passes of the category methods) the category formula missing.
namespace Value_Module {

// The open league's per-category valuation parameters; made at start-up.
extern std::unique_ptr<ValueParamClass> BCAT;

// Work arrays of the dollar conversions: [position group][season slot].
// Group 0 is the whole pool, 1 to 4 the position groups of the scarcity pass.
extern std::array<double, 6> Base_Category;
extern std::array<std::array<float, 6>, 6> Bottom_Stat_Percent;
extern std::array<std::array<double, 6>, 6> Total_Stat_Percent;

// ---------------------------------------------------------------- driver
// Revalues the season `year` (Current_Year - 4 .. Current_Year) for the open
// league: the raw pass of its method, position factors, dollars, then the
// inflation factor, inflated values and ranks.
void Calculate_Player_Values(int64_t year);
// RANK 1, 2, ... over the league's pool by Value; 999 for everybody else.
Outcome Update_Rankings(int64_t year);
// Roster places league-wide that the valuation fills (the replacement depth).
int64_t Get_Number_Players();

// ---------------------------------------------------------------- dollars
Outcome Fudge_Players(int64_t year);
Outcome Calculate_Regular_Values(int64_t year);
// Value of the n-th best qualifying pool player less 0.000001; 0 when none.
double Base_Percent(const QString &filter, int64_t n, const QString &table, int64_t year);
// The stars-and-scrubs exponent for a setting of -40 .. 40.
double Get_SAS_STR_Factor(int64_t setting, float power);

// ---------------------------------------------------------------- percent of statistic
Outcome Calc_Raw_PVM(int64_t year);
Outcome Calculate_Initial_Percents(float threshold, int64_t year);
QString Initial_Percents_Statement(float threshold, int64_t year);

// ---------------------------------------------------------------- category measures
// The expressions handed to these routines are program texts or category
// formulas that Check_Category_Expression has passed. A database error gives 0
// without a message, any other failure "Error in Value_Module.<routine>" and
// 0. The valuation passes use their forms that tell a refused query from a
// figure (value_module_internal.h).
double Calc_Stat_Base(const QString &Stat_Expression, int64_t Season_Year, const QString &Pool_Filter,
                      const QString &Table_Prefix, int64_t Base_Depth, int64_t Sort_Direction);
double Calc_Stat_Base_Qualitative(int64_t Category_Index, int64_t Season_Year, const QString &Pool_Filter,
                                  const QString &Table_Prefix, int64_t Row_Offset);
double Calculate_Percentile(const QString &Stat_Expression, int64_t Season_Year, const QString &Pool_Filter,
                            const QString &Table_Prefix, int64_t Percentile, int64_t Sort_Direction);
float Calculate_Total_Above_Base(const QString &Table_Prefix, const QString &Stat_Expression,
                                 int64_t Season_Year, const QString &Pool_Filter, float Base_Value);

// Constant(s, c) of every category 1..Number_Categories; false after a failure.
bool Calculate_PVM_Constants(const QString &Pool_Filter, int64_t Number_Players, int64_t Season_Year,
                             int64_t Number_Categories);
QString PVM_Constants_Statement(const QString &Pool_Filter, int64_t Season_Year, int64_t Number_Categories);

// ---------------------------------------------------------------- standings gain points
Outcome Calc_Raw_SGP(int64_t year);
QString SGP_Statement(int64_t year, double threshold);

// ---------------------------------------------------------------- z-score
using Attempts_Bases = ValueParamClass::PerCategory<double>;
Outcome Calc_Raw_Z_Score(int64_t year);
Outcome Calculate_Initial_Z_Scores(double threshold, int64_t year, const Attempts_Bases &attempts);
QString Initial_Z_Scores_Statement(double threshold, int64_t year, const Attempts_Bases &attempts);

double Calc_Stat_Mean(const QString &expression, int64_t year, const QString &pool, const QString &prefix,
                      int64_t n, int64_t direction, double base);
double Calc_Stat_Stdev(const QString &expression, int64_t year, const QString &pool, const QString &prefix,
                       int64_t n, int64_t direction, double base, double mean);
double Calc_Stat_Stdev_Qualitative(int64_t category, int64_t year, const QString &pool, const QString &prefix,
                                   int64_t n, double threshold, double reference);

// ---------------------------------------------------------------- position scarcity
Outcome Calculate_Scarcity_Values(int64_t year);
QString Return_Position_String(const QString &filter, const QString &clause, int64_t limit, int64_t year);
// The SQL condition on Players.Position of position group 1..4.
QString Position_Group_Clause(int64_t group);

// ---------------------------------------------------------------- fantasy points
Outcome Calc_Raw_FPTS(int64_t year);
QString FPTS_Statement(int64_t year);
void Calculate_VBD_Depths(int64_t year);
double Calculate_VBD_Base(int64_t year, int64_t depth, int64_t position);
Outcome Calc_Marginal_FPTS(int64_t position, float base, int64_t year);
Outcome Points_to_Value(int64_t year);

// ---------------------------------------------------------------- category formulas
// A category formula may hold only column names of the season table (`columns`,
// compared case-blind), unsigned numbers, + - * /, parentheses and blanks, and
// must be a complete arithmetic expression. On refusal `reason` says why.
bool Check_Category_Expression(const QString &expression, const QStringList &columns,
                               QString *reason = nullptr);

} // namespace Value_Module
