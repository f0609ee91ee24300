// A season valued in memory: the rows the passes measure are read in one
// statement, every pass of the league's method runs over them, and the
// season is written back in one go, only where a figure changed. The
// statement-by-statement passes of the other files stay the routines of their
// names; this is the driver's way through them and gives the same figures:
// every measure and term follows its statement's arithmetic, in the order
// SQLite evaluates it, with each spliced figure read back from its text.
#include "engine/value_module_season.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "engine/inflation.h"
#include "engine/sql_filters.h"
#include "engine/value_module.h"
#include "engine/value_module_internal.h"
#include "engine/value_module_season_cells.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <unordered_set>
#include <vector>

namespace Value_Module::Detail {

namespace {

// A figure as a statement sees it: NULL when absent or divided by zero.
using Num = std::optional<double>;

Num Div(Num a, Num b)
{
    if (!a || !b || *b == 0.0)
        return std::nullopt;
    return *a / *b;
}
Num Mul(Num a, Num b)
{
    return a && b ? Num(*a * *b) : std::nullopt;
}
Num Sub(Num a, Num b)
{
    return a && b ? Num(*a - *b) : std::nullopt;
}
Num Add(Num a, Num b)
{
    return a && b ? Num(*a + *b) : std::nullopt;
}

// The number a statement reads from a spliced text such as "(12.5)".
double Read(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    if (begin != end && *begin == '(')
        ++begin;
    if (end != begin && *(end - 1) == ')')
        --end;
    double value = 0.0;
    std::from_chars(begin, end, value);
    return value;
}
double Fixed_Read(double value)
{
    return Read(Fixed(value));
}
double Number_Read(double value)
{
    return std::isfinite(value) ? value : 0.0;
}
double Number_Read(float value)
{
    return Read(Sql_Text::Number(value));
}

// numer * 1.0 / denom as a statement computes it from the two figures it
// reads: NULL when either is, when the divisor is 0 or the result not a number.
Num Ratio(Num numer, Num denom)
{
    const Num ratio = Div(Mul(numer, 1.0), denom);
    return ratio && !std::isnan(*ratio) ? ratio : std::nullopt;
}

struct Row {
    int64_t Index = 0;
    bool Pool = false;    // the league's player pool (filter 37)
    bool Marked = false;  // an NBA or free-agent player (filter 55)
    bool Counted = false; // Status 0 to 3
    Num FGA;
    int64_t Lead = 0;
    std::array<bool, 4> Group{}; // position groups 1 to 3
    std::array<Num, ValueParamClass::Max_Categories + 1> Numer{}, Denom{}, Ratio{};
    double Value = 0, Raw = 0, Points = 0, VBD = 0, Inflated = 0;
    int64_t Flag = 0, Rank = 0;
    // As read, so that only what changed is written.
    double Value0 = 0, Raw0 = 0, Points0 = 0, VBD0 = 0, Inflated0 = 0;
    int64_t Flag0 = 0, Rank0 = 0;
    bool Changed = false; // some figure differs from what is stored
};

// A cell read as a statement reads a figure: NULL stays absent.
Num Number(sqlite3_value *cell)
{
    return sqlite3_value_type(cell) == SQLITE_NULL ? Num() : Num(sqlite3_value_double(cell));
}

// A category's numerator or denominator: a column of the season's query, or
// the figure its formula is when it is a whole number on its own (absent when
// the category has none).
struct Source {
    int Column = -1;
    Num Constant;
    Num Read(sqlite3_value **cells) const { return Column >= 0 ? Number(cells[Column]) : Constant; }
};

using Test = std::function<bool(sqlite3_value **)>;

// The season's query: one call of quellix_season_row a row, handed plain
// columns, each expression once; a call takes all of a row's cells at once,
// where reading them from the statement would cost a call or two a cell. A
// condition the rows are sorted by is worked out from its cells where its
// text is the one known here; any other text SQLite tests, in a cell of its
// own.
struct Query {
    QStringList Columns;
    QString From;
    int Index = 0, Player = 0, Figures = 0, FGA = 0, Lead = 0;
    Test Pool, Marked, Counted;
    std::array<Test, 4> Group;
    std::array<Source, ValueParamClass::Max_Categories + 1> Numer, Denom;
    std::vector<int> Numbers; // the columns compared with number literals here

    int Add(const QString &expression)
    {
        const qsizetype at = Columns.indexOf(expression);
        if (at >= 0)
            return int(at);
        Columns.append(expression);
        return int(Columns.size() - 1);
    }
    int Number_Column(const QString &name)
    {
        const int column = Add(name);
        Numbers.push_back(column);
        return column;
    }
    Test In_Sql(const QString &condition)
    {
        const int column =
            Add(QStringLiteral("CASE WHEN ") + condition + QStringLiteral(" THEN 1 ELSE 0 END"));
        return [column](sqlite3_value **cells) { return sqlite3_value_int64(cells[column]) != 0; };
    }
    Source Term(const Category_Expression &formula)
    {
        if (formula.Is_Empty())
            return {};
        const QString text = formula.Sql();
        if (const auto whole = Season_Cells::Whole_Numbers(text); whole && whole->size() == 1)
            return {-1, Num(double(whole->front()))};
        return {Add(Paren(text)), std::nullopt};
    }
    QString Sql() const
    {
        return QStringLiteral("SELECT quellix_season_row(") + Columns.join(QStringLiteral(", ")) +
               QStringLiteral(")") + From + QStringLiteral(" ORDER BY StatIndex");
    }
    // The columns compared here as they are declared: a column declared as
    // text compares as text, which turns the literals into text, so the
    // conditions on it are left to SQLite.
    QString Declared_Sql() const
    {
        QStringList names;
        for (int column : Numbers)
            names << Columns[column];
        return QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + From;
    }
    // Nothing when the columns cannot be found.
    std::optional<bool> Compares_As_Numbers(sqlite3 *handle) const
    {
        const QByteArray sql = Declared_Sql().toUtf8();
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK || !st) {
            sqlite3_finalize(st);
            return std::nullopt;
        }
        bool numbers = true;
        for (int k = 0; k < int(Numbers.size()); ++k)
            numbers = numbers && Season_Cells::Compares_As_Number(sqlite3_column_decltype(st, k));
        sqlite3_finalize(st);
        return numbers;
    }
};

class Season;
// The season being read by Load, and the one whose changed rows are being
// written by Walk_Write.
Season *Reading = nullptr;
Season *Walking = nullptr;
// Gives the connection quellix_season_row and quellix_season_figure, once;
// false when it cannot.
bool Give_Season_Functions(sqlite3 *handle);

class Season {
public:
    Season(Db::Database &db, int64_t year)
        : db_(db), year_(year), s_(Season_Slot(year)), n_(Get_Number_Players()),
          table_(Sql_Text::Season_Table(year))
    {
    }

    // False when the rows cannot be read as this pass reads them (a formula
    // or a column the statements would refuse, a statistics row of no
    // player): the driver then takes the statement-by-statement way, which
    // says what is wrong as it always has.
    bool Load()
    {
        if (!Give_Season_Functions(db_.Handle()))
            return false;
        query_ = Plan(false);
        if (!query_.Numbers.empty()) {
            const std::optional<bool> numbers = query_.Compares_As_Numbers(db_.Handle());
            if (!numbers)
                return false;
            if (!*numbers)
                query_ = Plan(true);
        }
        categories_ = size_t(std::max(Active_Categories(), 0));
        Db::Statement st = db_.Prepare(query_.Sql());
        if (!st.IsValid())
            return false;
        // Room for as many rows as the largest season read so far: a row is
        // large, and moving the rows read whenever the vector grows cost more
        // than reading them.
        static size_t most = 1024;
        rows_.reserve(most);
        orphan_ = false;
        Reading = this;
        while (st.Step()) {
        }
        Reading = nullptr;
        if (db_.Error() || orphan_)
            return false;
        most = std::max(most, rows_.size());
        // The rows come in the order of their keys, the order the passes
        // break ties in; should SQLite ever hand them over otherwise, they
        // are put in it.
        const auto by_index = [](const Row &a, const Row &b) { return a.Index < b.Index; };
        if (!std::is_sorted(rows_.begin(), rows_.end(), by_index))
            std::sort(rows_.begin(), rows_.end(), by_index);
        return true;
    }

    // quellix_season_row: one row of the season's query, its cells in the
    // query's columns. A row of no player stops the reading: the season then
    // goes the statements' way.
    void Take(sqlite3_value **cells)
    {
        if (orphan_)
            return;
        const Query &q = query_;
        if (sqlite3_value_type(cells[q.Player]) == SQLITE_NULL) {
            orphan_ = true;
            return;
        }
        Row &r = rows_.emplace_back();
        r.Index = sqlite3_value_int64(cells[q.Index]);
        r.Pool = q.Pool(cells);
        r.Marked = q.Marked(cells);
        r.Counted = q.Counted(cells);
        r.FGA = Number(cells[q.FGA]);
        r.Lead = sqlite3_value_type(cells[q.Lead]) == SQLITE_NULL ? -1 : sqlite3_value_int64(cells[q.Lead]);
        for (size_t g = 1; g <= 3; ++g)
            r.Group[g] = q.Group[g](cells);
        sqlite3_value **figures = cells + q.Figures;
        r.Value = r.Value0 = sqlite3_value_double(figures[0]);
        r.Raw = r.Raw0 = sqlite3_value_double(figures[1]);
        r.Points = r.Points0 = sqlite3_value_double(figures[2]);
        r.VBD = r.VBD0 = sqlite3_value_double(figures[3]);
        r.Inflated = r.Inflated0 = sqlite3_value_double(figures[4]);
        r.Flag = r.Flag0 = sqlite3_value_int64(figures[5]);
        r.Rank = r.Rank0 = sqlite3_value_int64(figures[6]);
        for (size_t i = 1; i <= categories_; ++i) {
            const Num numer = q.Numer[i].Read(cells), denom = q.Denom[i].Read(cells);
            r.Numer[i] = numer;
            r.Denom[i] = denom;
            r.Ratio[i] = Ratio(numer, denom);
        }
    }

    // ---------------------------------------------------------- raw passes

    bool Raw_PVM()
    {
        if (!Check_Categories(year_, Ratio_Uses_Denominator))
            return false;
        double threshold = 0.0;
        for (int i = 1; i <= Active_Categories(); ++i) {
            const int64_t type = BCAT->Type[i];
            const int64_t direction = BCAT->Direction[i];
            if (type == 1 && direction == 1) {
                BCAT->Base[s_][i] = Base(Numer(i), n_, direction);
            } else if (type == 1 && direction == -1) {
                threshold = Base(FGA(), n_, 1);
                BCAT->Base[s_][i] = Base(Numer(i), n_, -1);
            } else if (type == 2) {
                // The statement pass measures the ratios in Value: IFNULL(ratio, 0.0).
                std::vector<Num> ratio(rows_.size());
                for (size_t k = 0; k < rows_.size(); ++k)
                    ratio[k] = rows_[k].Ratio[size_t(i)].value_or(0.0);
                const double base = Percentile(ratio, 85, direction);
                BCAT->Base[s_][i] = base;
                const double level = Number_Read(float(base));
                auto above = [&](const std::function<Num(const Row &)> &f) {
                    double total = 0.0;
                    for (size_t k = 0; k < rows_.size(); ++k) {
                        const Num v = f(rows_[k]);
                        if (rows_[k].Pool && *ratio[k] >= level && v)
                            total += *v;
                    }
                    return total;
                };
                BCAT->Numer_Total[i] = float(above([i](const Row &r) { return r.Numer[size_t(i)]; }));
                BCAT->Denom_Total[i] = float(above([i](const Row &r) { return r.Denom[size_t(i)]; }));
            }
        }
        PVM_Constants();
        const double thr = Number_Read(float(threshold));
        Set_Values([&](int i, int64_t type, int64_t d) -> Term {
            const Num base = Fixed_Read(BCAT->Base[s_][i]);
            const Num constant = Fixed_Read(BCAT->Constant[s_][i]);
            const size_t k = size_t(i);
            if (type == 1 && d == 1)
                return [=](const Row &r) {
                    return Mul(Mul(Mul(Sub(r.Numer[k], base), double(d)), r.Denom[k]), constant);
                };
            if (type == 1 && d == -1)
                return [=](const Row &r) {
                    return r.FGA && *r.FGA >= thr ? Mul(Sub(base, r.Numer[k]), constant) : Num(0.0);
                };
            if (type == 2)
                return [=](const Row &r) {
                    return Mul(Mul(Mul(Sub(r.Ratio[k], base), double(d)), r.Denom[k]), constant);
                };
            return Term();
        });
        for (Row &r : rows_)
            r.Raw = r.Value * 100.0;
        return true;
    }

    bool Raw_SGP()
    {
        if (!Check_Categories(year_, [](int64_t type, int64_t) { return type == 2; }))
            return false;
        double threshold = 0.0;
        for (int i = 1; i <= Active_Categories(); ++i) {
            if (BCAT->Type[i] == 1 && BCAT->Direction[i] == -1) {
                threshold = Base(FGA(), n_, 1);
                BCAT->Base[s_][i] = Base(Numer(i), 9999, -1);
            } else if (BCAT->Type[i] == 2) {
                BCAT->Denom_Total[i] = BCAT->SGP_Total[i];
                BCAT->Numer_Total[i] = BCAT->SGP_Mean[i] * BCAT->SGP_Total[i];
            }
        }
        const double thr = Fixed_Read(threshold);
        Set_Values([&](int i, int64_t type, int64_t d) -> Term {
            const Num points = Fixed_Read(BCAT->SGP_Denom[i]);
            const size_t k = size_t(i);
            if (type == 1 && d == 1)
                return [=](const Row &r) { return Div(r.Numer[k], points); };
            if (type == 1 && d == -1) {
                const Num base = Fixed_Read(BCAT->Base[s_][i]);
                return [=](const Row &r) {
                    return r.FGA && *r.FGA >= thr ? Div(Sub(base, r.Numer[k]), points) : Num(0.0);
                };
            }
            if (type == 2 && (d == 1 || d == -1)) {
                // The player joins an average team; his worth is the change of its ratio.
                const Num numer = Fixed_Read(BCAT->Numer_Total[i]);
                const Num denom = Fixed_Read(BCAT->Denom_Total[i]);
                const Num mean = Fixed_Read(BCAT->SGP_Mean[i]);
                return [=](const Row &r) {
                    const Num ratio = Div(Add(numer, Mul(r.Numer[k], 1.0)), Add(denom, r.Denom[k]));
                    return Div(d == 1 ? Sub(ratio, mean) : Sub(mean, ratio), points);
                };
            }
            return Term();
        });
        for (Row &r : rows_)
            r.Raw = r.Value;
        return true;
    }

    bool Raw_Z_Score()
    {
        if (!Check_Categories(year_, Ratio_Uses_Denominator))
            return false;
        const double threshold = Base(FGA(), n_, 1);
        const int64_t offset = int64_t(double(n_) * 1.25);
        Attempts_Bases attempts{};
        for (int i = 1; i <= Active_Categories(); ++i) {
            const int64_t type = BCAT->Type[i];
            const int64_t direction = BCAT->Direction[i];
            if (type == 1 && direction == 1) {
                const auto stat = Numer(i);
                const double base = Base(stat, n_, direction);
                const double mean =
                    Mean(stat, Read(QStringLiteral("(") +
                                    QString::number(std::isfinite(base) ? base : 0.0, 'f', 5) +
                                    QStringLiteral(")")));
                BCAT->Base[s_][i] = base;
                BCAT->Z_Mean[s_][i] = mean;
                BCAT->Z_Stdev[i] = Spread_Of(stat, Number_Read(base), Number_Read(mean));
            } else if (type == 1 && direction == -1) {
                Inverse_Category(i, Number_Read(threshold));
            } else if (type == 2) {
                attempts[size_t(i)] = Base(Denom(i), n_, 1);
                const double cut = Qualitative(i, offset);
                const double reference = Qualitative(i, n_);
                BCAT->Z_Mean[s_][i] = reference;
                BCAT->Z_Stdev[i] = Qualitative_Spread(i, Number_Read(cut), Number_Read(reference));
            }
        }
        const double thr = Number_Read(threshold);
        Set_Values([&](int i, int64_t type, int64_t d) -> Term {
            const Num mean = Fixed_Read(BCAT->Z_Mean[s_][i]);
            const Num spread = Fixed_Read(BCAT->Z_Stdev[i]);
            const size_t k = size_t(i);
            if (type == 1 && d == 1)
                return [=](const Row &r) {
                    return Div(Mul(Mul(Sub(r.Numer[k], mean), double(d)), r.Denom[k]), spread);
                };
            if (type == 1 && d == -1)
                return [=](const Row &r) {
                    return r.FGA && *r.FGA >= thr ? Div(Sub(mean, r.Numer[k]), spread) : Num(0.0);
                };
            if (type == 2) {
                // A ratio counts in proportion to the volume behind it.
                const Num tries = Number_Read(attempts[k]);
                return [=](const Row &r) {
                    return Div(Mul(Mul(Sub(r.Ratio[k], mean), double(d)), Div(Mul(r.Denom[k], 1.0), tries)),
                               spread);
                };
            }
            return Term();
        });
        return true;
    }

    bool Raw_FPTS()
    {
        if (!Check_Categories(year_, [](int64_t, int64_t) { return false; }))
            return false;
        const int n = Active_Categories();
        for (Row &r : rows_) {
            Num sum;
            for (int i = 1; i <= n; ++i) {
                const Num term =
                    Mul(Mul(r.Numer[size_t(i)], Number_Read(BCAT->Scoring[i])), double(BCAT->Direction[i]));
                sum = sum ? *sum + term.value_or(0.0) : term.value_or(0.0);
            }
            r.Points = sum.value_or(0.0) + 0.0;
            r.Raw = r.Value;
        }
        return true;
    }

    void Marginal_FPTS()
    {
        LeagueClass &league = *Global_Module::League_Info;
        Calculate_VBD_Depths(year_);
        for (int64_t p = 1; p <= 5; ++p) {
            const int64_t depth = league.VBD_Depth[size_t(p)] >= 1 ? league.VBD_Depth[size_t(p)] : 999;
            std::vector<double> points;
            for (const Row &r : rows_)
                if (r.Lead == p && r.Pool && r.Points > -999)
                    points.push_back(r.Points);
            const double base = Nth(points, depth, true);
            const double level = Number_Read(float(base));
            for (Row &r : rows_) {
                r.Flag = r.Lead == p ? 1 : 0;
                if (r.Flag == 1)
                    r.VBD = r.Points - level;
            }
        }
    }

    void Points_To_Value()
    {
        for (Row &r : rows_)
            r.Value = r.Points;
    }

    // ---------------------------------------------------------- dollars

    void Fudge()
    {
        const auto &factor = Global_Module::League_Info->Fudge_Factor;
        if (std::all_of(factor.begin() + 1, factor.begin() + 6, [](int64_t f) { return f == 100; }))
            return;
        for (Row &r : rows_)
            r.Flag = r.Lead >= 1 && r.Lead <= 5 ? r.Lead : 0;
        for (int64_t p = 1; p <= 5; ++p) {
            const double by = Number_Read(double(factor[size_t(p)]) / 100.0);
            for (Row &r : rows_)
                if (r.Flag == p)
                    r.Value = r.Value * by;
        }
    }

    void Regular()
    {
        const size_t s = size_t(s_);
        const double base = Pool_Base();
        Base_Category[0] = base;
        Bottom_Stat_Percent[0][s] = float(base);
        const double level = Fixed_Read(double(Bottom_Stat_Percent[0][s]));
        for (Row &r : rows_)
            r.Value = r.Value - level;
        Finish();
    }

    void Scarcity()
    {
        const size_t s = size_t(s_);
        for (Row &r : rows_)
            r.Flag = 4;
        // Claimed from group 3 down, so a player eligible for several groups
        // ends in the lowest of them.
        for (int64_t g = 3; g >= 1; --g)
            for (Row *r : Group_List(g, false))
                r->Flag = g;
        std::array<std::vector<double>, 5> lists;
        for (int64_t g = 1; g <= 4; ++g)
            for (const Row *r : Group_List(g, true))
                lists[size_t(g)].push_back(r->Value);
        Group_Levels levels = Replacement_Levels(lists, n_);
        auto &level = levels.Level;
        auto &has_level = levels.Has_Level;
        if (!levels.Complete()) {
            const double pool_base = Pool_Base();
            for (size_t g = 1; g <= 4; ++g)
                if (!has_level[g])
                    level[g] = float(pool_base + 0.000001);
        }
        for (size_t g = 1; g <= 4; ++g) {
            Bottom_Stat_Percent[g][s] = level[g];
            Base_Category[g] = double(level[g]) - 0.000001;
            const double by = Number_Read(Base_Category[g]);
            for (Row &r : rows_)
                if (r.Flag == int64_t(g))
                    r.Value = r.Value - by;
        }
        Finish();
    }

    // ---------------------------------------------------------- tail

    // The values of the players on a roster, where the inflation factor
    // reads them; the other rows wait for Write_Season, which writes every
    // figure of a row with one statement. Without a roster table to read
    // every changed value is written here (the factor then says what is
    // wrong). False on a database error.
    bool Write_Rostered_Values()
    {
        std::optional<std::unordered_set<int64_t>> rostered;
        {
            Db::Statement st = db_.Prepare(QStringLiteral("SELECT DISTINCT Player_Index FROM Rosters"));
            if (st.IsValid()) {
                rostered.emplace();
                while (st.Step())
                    rostered->insert(st.Int(0));
            }
            if (db_.Error()) {
                rostered.reset();
                db_.ClearError();
            }
        }
        return Write(
            QStringLiteral(" SET Value = ?, RAW = ?, POINTS = ?, VBD = ?, MyFlag = ? WHERE StatIndex = ?"),
            [&rostered](Row &r) {
                if (rostered && !rostered->contains(r.Index))
                    return false;
                const bool changed = r.Value != r.Value0 || r.Raw != r.Raw0 || r.Points != r.Points0 ||
                                     r.VBD != r.VBD0 || r.Flag != r.Flag0;
                r.Value0 = r.Value, r.Raw0 = r.Raw, r.Points0 = r.Points, r.VBD0 = r.VBD, r.Flag0 = r.Flag;
                return changed;
            },
            [](Db::Statement &st, const Row &r) {
                st.Bind(1, r.Value).Bind(2, r.Raw).Bind(3, r.Points).Bind(4, r.VBD).Bind(5, qint64(r.Flag));
                return 6;
            });
    }

    // Every figure of the season by the league's factor: values, inflated
    // values and the pool's ranks by value, one statement a changed row.
    bool Write_Season()
    {
        const double factor =
            Number_Read(std::round(double(Global_Module::League_Info->Inflation_Total) * 1.0e7) / 1.0e7);
        std::vector<Row *> pool;
        for (Row &r : rows_) {
            r.Inflated = r.Value > 0.0 ? factor * r.Value : r.Value;
            r.Rank = 999;
            if (r.Pool)
                pool.push_back(&r);
        }
        std::sort(pool.begin(), pool.end(), [](const Row *a, const Row *b) {
            return a->Value != b->Value ? a->Value > b->Value : a->Index < b->Index;
        });
        for (size_t k = 0; k < pool.size(); ++k)
            pool[k]->Rank = int64_t(k + 1);
        size_t changed = 0;
        for (Row &r : rows_) {
            r.Changed = r.Value != r.Value0 || r.Raw != r.Raw0 || r.Points != r.Points0 || r.VBD != r.VBD0 ||
                        r.Flag != r.Flag0 || r.Inflated != r.Inflated0 || r.Rank != r.Rank0;
            changed += r.Changed ? 1 : 0;
        }
        // A few rows are looked up one by one; more in one walk through the
        // table, which spares each row its look-up and its eight parameters.
        if (changed * 16 >= rows_.size())
            if (const std::optional<bool> walked = Walk_Write())
                return *walked;
        return Write(
            QStringLiteral(" SET Value = ?, RAW = ?, POINTS = ?, VBD = ?, MyFlag = ?, Inflated = ?, RANK = ? "
                           "WHERE StatIndex = ?"),
            [](Row &r) { return r.Changed; },
            [](Db::Statement &st, const Row &r) {
                st.Bind(1, r.Value).Bind(2, r.Raw).Bind(3, r.Points).Bind(4, r.VBD).Bind(5, qint64(r.Flag));
                st.Bind(6, r.Inflated).Bind(7, qint64(r.Rank));
                return 8;
            });
    }

    // The changed rows in one UPDATE that walks the season table, each row's
    // figures handed to it by Season_Figure. Nothing when the function cannot
    // be given to the connection; false when the update failed.
    std::optional<bool> Walk_Write()
    {
        if (!Give_Season_Functions(db_.Handle()))
            return std::nullopt;
        static const QString set = []() -> QString {
            const char *columns[] = {"Value", "RAW", "POINTS", "VBD", "MyFlag", "Inflated", "RANK"};
            QString text = QStringLiteral(" SET ");
            for (int k = 0; k < 7; ++k)
                text += QLatin1String(k ? ", " : "") + QLatin1String(columns[k]) +
                        QStringLiteral(" = quellix_season_figure(StatIndex, %1)").arg(k + 1);
            return text + QStringLiteral(" WHERE quellix_season_figure(StatIndex, 0)");
        }();
        Db::Statement st = db_.Prepare(QStringLiteral("UPDATE ") + table_ + set);
        if (!st.IsValid())
            return false;
        last_ = 0;
        Walking = this;
        const bool done = st.Execute();
        Walking = nullptr;
        return done;
    }

    // The figure `k` of row `index` for the walk: 0 whether it changed, then
    // the figures in the order of the UPDATE's columns. False for a row not
    // read or a figure of no such number.
    bool Figure(sqlite3_context *context, int64_t index, int k)
    {
        const Row *r = Find(index);
        if (!r)
            return false;
        switch (k) {
        case 0:
            sqlite3_result_int(context, r->Changed ? 1 : 0);
            return true;
        case 1:
            sqlite3_result_double(context, r->Value);
            return true;
        case 2:
            sqlite3_result_double(context, r->Raw);
            return true;
        case 3:
            sqlite3_result_double(context, r->Points);
            return true;
        case 4:
            sqlite3_result_double(context, r->VBD);
            return true;
        case 5:
            sqlite3_result_int64(context, r->Flag);
            return true;
        case 6:
            sqlite3_result_double(context, r->Inflated);
            return true;
        case 7:
            sqlite3_result_int64(context, r->Rank);
            return true;
        default:
            return false;
        }
    }

    // Row `index`, found from the last one: the walk asks for each row's
    // figures in turn and goes through the table in the order of its keys,
    // the order the rows were read in.
    const Row *Find(int64_t index)
    {
        if (last_ < rows_.size() && rows_[last_].Index == index)
            return &rows_[last_];
        if (last_ + 1 < rows_.size() && rows_[last_ + 1].Index == index)
            return &rows_[++last_];
        const auto at = std::lower_bound(rows_.begin(), rows_.end(), index,
                                         [](const Row &r, int64_t i) { return r.Index < i; });
        if (at == rows_.end() || at->Index != index)
            return nullptr;
        last_ = size_t(at - rows_.begin());
        return &*at;
    }

private:
    // The season's query; every condition in SQL when `in_sql`.
    Query Plan(bool in_sql) const
    {
        using namespace Season_Cells;
        Query q;
        q.Index = q.Add(QStringLiteral("StatIndex"));
        q.Player = q.Add(QStringLiteral("Players.PlayerIndex"));
        q.Figures = int(q.Columns.size());
        q.Columns << QStringLiteral("Value") << QStringLiteral("RAW") << QStringLiteral("POINTS")
                  << QStringLiteral("VBD") << QStringLiteral("Inflated") << QStringLiteral("MyFlag")
                  << QStringLiteral("RANK");
        q.FGA = q.Add(QStringLiteral("FGA"));
        q.Lead = q.Add(QStringLiteral("LeadPOS"));

        const QString team = QStringLiteral("NBA") + QString::number(year_);
        const QString &list = Global_Module::g_League_String;
        const QString pool = Global_Module::Filter_NBA_Team(37, year_);
        const std::optional<std::vector<int64_t>> teams = Whole_Numbers(list);
        if (!in_sql && teams &&
            pool == QStringLiteral("(") + team + QStringLiteral(" IN (") + list +
                        QStringLiteral(") OR (LP = 1))")) {
            const int t = q.Number_Column(team), lp = q.Number_Column(QStringLiteral("LP"));
            q.Pool = [t, lp, teams = *teams](sqlite3_value **cells) {
                static constexpr std::array<int64_t, 1> one{1};
                return Is_One_Of(cells[t], teams) || Is_One_Of(cells[lp], one);
            };
        } else {
            q.Pool = q.In_Sql(pool);
        }
        const QString marked = Global_Module::Filter_NBA_Team(55, year_);
        if (!in_sql && marked == QStringLiteral("(") + team + QStringLiteral(" BETWEEN 1 and 31)")) {
            const int t = q.Number_Column(team);
            q.Marked = [t](sqlite3_value **cells) { return Is_Between(cells[t], 1, 31); };
        } else {
            q.Marked = q.In_Sql(marked);
        }
        if (!in_sql) {
            const int status = q.Number_Column(QStringLiteral("Status"));
            q.Counted = [status](sqlite3_value **cells) {
                static constexpr std::array<int64_t, 4> counted{0, 1, 2, 3};
                return Is_One_Of(cells[status], counted);
            };
        } else {
            q.Counted = q.In_Sql(QStringLiteral("Status IN (0,1,2,3)"));
        }
        for (size_t g = 1; g <= 3; ++g) {
            const QString clause = Position_Group_Clause(int64_t(g));
            const Position_Test &test = Position_Groups()[g];
            if (!in_sql && clause == QLatin1String(test.Clause)) {
                const int position = q.Add(QStringLiteral("Position"));
                q.Group[g] = [position, &test](sqlite3_value **cells) { return test.Holds(cells[position]); };
            } else {
                q.Group[g] = q.In_Sql(clause);
            }
        }
        for (int i = 1; i <= Active_Categories(); ++i) {
            q.Numer[size_t(i)] = q.Term(BCAT->Numer[i]);
            q.Denom[size_t(i)] = q.Term(BCAT->Denom[i]);
        }
        q.From = QStringLiteral(" FROM ") + table_ +
                 QStringLiteral(" LEFT JOIN Players ON Players.PlayerIndex = ") + table_ +
                 QStringLiteral(".StatIndex");
        return q;
    }

    using Stat = std::function<Num(const Row &)>;
    using Term = Stat; // a category's term of a value statement

    static Stat Numer(int i)
    {
        return [i](const Row &r) { return r.Numer[size_t(i)]; };
    }
    static Stat Denom(int i)
    {
        return [i](const Row &r) { return r.Denom[size_t(i)]; };
    }
    static Stat FGA()
    {
        return [](const Row &r) { return r.FGA; };
    }

    // The n-th figure in order (the last when fewer), 0 when none.
    static double Nth(std::vector<double> &values, int64_t n, bool descending)
    {
        if (n <= 0 || values.empty())
            return 0.0;
        const size_t k = size_t(std::min<int64_t>(n, int64_t(values.size())) - 1);
        Order(values, k, descending);
        return values[k];
    }
    // The figure at `offset` in order, 0 when there is none.
    static double At(std::vector<double> &values, int64_t offset, bool descending)
    {
        if (offset < 0 || offset >= int64_t(values.size()))
            return 0.0;
        Order(values, size_t(offset), descending);
        return values[size_t(offset)];
    }
    static void Order(std::vector<double> &values, size_t k, bool descending)
    {
        if (descending)
            std::nth_element(values.begin(), values.begin() + ptrdiff_t(k), values.end(), std::greater<>());
        else
            std::nth_element(values.begin(), values.begin() + ptrdiff_t(k), values.end());
    }

    // The qualifying pool players: attempts taken, a figure above -1, statuses 0 to 3.
    static bool Qualifies(const Row &r, const Num &stat)
    {
        return r.FGA && *r.FGA > 0 && r.Pool && stat && *stat > -1 && r.Counted;
    }

    // Calc_Stat_Base: the n-th best qualifying figure.
    double Base(const Stat &stat, int64_t n, int64_t direction) const
    {
        std::vector<double> values;
        for (const Row &r : rows_) {
            const Num v = stat(r);
            if (Qualifies(r, v))
                values.push_back(*v);
        }
        return Nth(values, n, direction != -1);
    }

    // Calc_Stat_Mean over the qualifying players above the base.
    double Mean(const Stat &stat, double base) const
    {
        double sum = 0.0;
        int64_t count = 0;
        for (const Row &r : rows_) {
            const Num v = stat(r);
            if (Qualifies(r, v) && *v > base) {
                sum += *v;
                ++count;
            }
        }
        return count ? sum / double(count) : 0.0;
    }

    // Sum of squared distances from the mean over the sample, over n - 1.
    double Spread_Of(const Stat &stat, double base, double mean) const
    {
        double sum = 0.0;
        for (const Row &r : rows_) {
            const Num v = stat(r);
            if (Qualifies(r, v) && *v > base) {
                const double d = *v - mean;
                sum += d * d;
            }
        }
        return Spread(sum);
    }
    double Spread(double sum) const
    {
        if (n_ <= 1)
            return 0.0;
        const double s = std::sqrt(sum / double(n_ - 1));
        return std::isfinite(s) ? s : 0.0;
    }

    // Measure_Inverse_Category: worst figure, mean and spread over the players
    // taking at least the threshold's attempts.
    void Inverse_Category(int i, double threshold)
    {
        double base = 0.0, sum = 0.0;
        int64_t count = 0;
        bool any = false;
        auto in_sample = [&](const Row &r) {
            const Num v = r.Numer[size_t(i)];
            return Qualifies(r, v) && *r.FGA >= threshold;
        };
        for (const Row &r : rows_) {
            if (!in_sample(r))
                continue;
            const double v = *r.Numer[size_t(i)];
            base = any ? std::max(base, v) : v;
            any = true;
            sum += v;
            ++count;
        }
        const double mean = count ? sum / double(count) : 0.0;
        double squares = 0.0;
        const double m = Number_Read(mean);
        for (const Row &r : rows_)
            if (in_sample(r)) {
                const double d = *r.Numer[size_t(i)] - m;
                squares += d * d;
            }
        BCAT->Base[s_][i] = base;
        BCAT->Z_Mean[s_][i] = mean;
        const double spread = n_ > 1 ? std::sqrt(squares / double(n_ - 1)) : 0.0;
        BCAT->Z_Stdev[i] = std::isfinite(spread) ? spread : 0.0;
    }

    // The ratio sample of a category: a denominator, a ratio above 0.000001, statuses 0 to 3.
    bool Ratio_Sample(const Row &r, int i) const
    {
        const Num d = r.Denom[size_t(i)];
        const Num q = r.Ratio[size_t(i)];
        return d && *d > 0 && r.Pool && q && *q > 0.000001 && r.Counted;
    }

    // Calc_Stat_Base_Qualitative: the ratio at `offset` in the category's order.
    double Qualitative(int i, int64_t offset) const
    {
        std::vector<double> values;
        for (const Row &r : rows_)
            if (Ratio_Sample(r, i))
                values.push_back(*r.Ratio[size_t(i)]);
        return At(values, std::max<int64_t>(offset, 0), BCAT->Direction[i] != -1);
    }

    double Qualitative_Spread(int i, double threshold, double reference) const
    {
        double sum = 0.0;
        for (const Row &r : rows_)
            if (Ratio_Sample(r, i) && *r.Ratio[size_t(i)] > threshold) {
                const double d = *r.Ratio[size_t(i)] - reference;
                sum += d * d;
            }
        return Spread(sum);
    }

    // Calculate_Percentile over the pool's figures above 0.0001.
    double Percentile(const std::vector<Num> &stat, int64_t percentile, int64_t direction) const
    {
        std::vector<double> values;
        for (size_t k = 0; k < rows_.size(); ++k)
            if (rows_[k].Pool && stat[k] && *stat[k] > 0.0001)
                values.push_back(*stat[k]);
        const int64_t count = int64_t(values.size());
        const int64_t k = int64_t(std::floor(double(count * percentile) * 0.01));
        return At(values, std::max<int64_t>(k - 1, 0), direction == 1);
    }

    // Calculate_PVM_Constants over the whole pool.
    void PVM_Constants()
    {
        const int n = Active_Categories();
        for (int c = 1; c <= n; ++c) {
            const size_t k = size_t(c);
            const int64_t type = BCAT->Type[k];
            const int64_t direction = BCAT->Direction[k];
            const double base_text = Fixed_Read(BCAT->Base[s_][k]);
            double total = 0.0;
            for (const Row &r : rows_) {
                const Num v = r.Numer[k];
                if (!r.Pool || !v)
                    continue;
                if (type == 1 && direction == 1)
                    total += std::fabs(*v);
                else if (type == 1 && direction == -1)
                    total += (base_text - *v) * (*v > 0 ? 1.0 : 0.0) * -1.0;
                else if (type == 2)
                    total += *v;
            }
            const double weight = BCAT->Weight[k];
            const double base = BCAT->Base[s_][k];
            double constant = 0.0;
            if (total >= 0.00001) {
                if (type == 1 && direction == 1)
                    constant = weight / (total - base * double(n_));
                else if (type == 1 && direction == -1)
                    constant = weight / total;
                else if (type == 2 && BCAT->Denom_Total[k] > 0)
                    constant = weight /
                               ((BCAT->Numer_Total[k] / BCAT->Denom_Total[k] - base) * BCAT->Denom_Total[k]);
            }
            BCAT->Constant[s_][k] = std::isfinite(constant) ? constant : 0.0;
        }
    }

    // Value = the sum of the active categories' terms, each 0 when NULL;
    // `term` gives none for a category of no known shape.
    void Set_Values(const std::function<Term(int, int64_t, int64_t)> &term)
    {
        std::vector<Term> terms;
        for (int i = 1; i <= Active_Categories(); ++i)
            if (Term t = term(i, BCAT->Type[i], BCAT->Direction[i]))
                terms.push_back(std::move(t));
        for (Row &r : rows_) {
            std::optional<double> sum;
            for (const Term &t : terms) {
                const double v = t(r).value_or(0.0);
                sum = sum ? *sum + v : v;
            }
            r.Value = sum.value_or(0.0) + 0.0;
        }
    }

    // Base_Percent of the pool: the n-th best value less 0.000001.
    double Pool_Base() const
    {
        std::vector<double> values;
        for (const Row &r : rows_)
            if (r.FGA && *r.FGA > 0 && r.Pool && r.Counted)
                values.push_back(r.Value);
        if (n_ <= 0 || values.empty())
            return 0.0;
        return Nth(values, n_, true) - 0.000001;
    }

    // Return_Position_String: a group's players of statuses 0 to 3 by value,
    // the best 9999.
    std::vector<Row *> Group_List(int64_t g, bool pool)
    {
        std::vector<Row *> list;
        if (g < 1 || g > 3)
            return list;
        for (Row &r : rows_)
            if (r.Group[size_t(g)] && (pool ? r.Pool : r.Marked) && r.Counted)
                list.push_back(&r);
        std::stable_sort(list.begin(), list.end(),
                         [](const Row *a, const Row *b) { return a->Value > b->Value; });
        if (list.size() > 9999)
            list.resize(9999);
        return list;
    }

    // Exponent, pool total and the share of the budget above the floor.
    void Finish()
    {
        const LeagueClass &league = *Global_Module::League_Info;
        const double exponent = Get_SAS_STR_Factor(league.SAS_Factor, 2.05f);
        if (exponent != 1.0)
            for (Row &r : rows_)
                if (r.Value > 0) {
                    const double raised = std::pow(r.Value, exponent);
                    r.Value = std::isfinite(raised) ? raised : r.Value;
                }
        double total = 0.0;
        for (const Row &r : rows_)
            if (r.Pool && r.Value > 0.0 && r.Counted)
                total += r.Value;
        Total_Stat_Percent[0][size_t(s_)] = total;
        const double floor = double(league.Bid_Minimum) - double(league.Bid_Increment) * 0.5;
        const float budget = league.Percent_Spend_Active * league.Budget;
        const double spend = double(budget) - double(n_) * floor;
        if (Fixed(total) == Fixed(0.0)) {
            for (Row &r : rows_)
                r.Value = Fixed_Read(floor);
            return;
        }
        const double t = Fixed_Read(total), sp = Fixed_Read(spend), fl = Fixed_Read(floor);
        for (Row &r : rows_)
            r.Value = (r.Value / t) * sp + fl;
    }

    // One prepared update for the rows `changed` picks; `bind` binds a row's
    // figures and gives the number of its StatIndex parameter.
    bool Write(const QString &set, const std::function<bool(Row &)> &changed,
               const std::function<int(Db::Statement &, const Row &)> &bind)
    {
        Db::Statement st;
        for (Row &r : rows_) {
            if (!changed(r))
                continue;
            if (!st.IsValid()) {
                st = db_.Prepare(QStringLiteral("UPDATE ") + table_ + set);
                if (!st.IsValid())
                    return false;
            }
            st.Reset();
            st.Bind(bind(st, r), qint64(r.Index));
            if (!st.Execute())
                return false;
        }
        return true;
    }

    Db::Database &db_;
    int64_t year_;
    int s_;
    int64_t n_;
    QString table_;
    Query query_;
    size_t categories_ = 0;
    bool orphan_ = false; // a row of no player was read
    std::vector<Row> rows_;
    size_t last_ = 0; // the row Find found last
};

// quellix_season_row(cells...): a row for the season being read.
void Season_Row(sqlite3_context *context, int, sqlite3_value **cells)
{
    if (!Reading) {
        sqlite3_result_error(context, "no season is being read", -1);
        return;
    }
    Reading->Take(cells);
    sqlite3_result_null(context);
}

// quellix_season_figure(StatIndex, k): a figure of the row the walk is on.
// Outside a walk, or for a row the walk did not read, it is an error, so no
// other statement can write through it.
void Season_Figure(sqlite3_context *context, int, sqlite3_value **args)
{
    if (!Walking || sqlite3_value_type(args[0]) != SQLITE_INTEGER ||
        !Walking->Figure(context, sqlite3_value_int64(args[0]), sqlite3_value_int(args[1])))
        sqlite3_result_error(context, "no season figure for this row", -1);
}

// The connections that have the functions; SQLite says when one closes.
std::unordered_set<sqlite3 *> &Given()
{
    static std::unordered_set<sqlite3 *> handles;
    return handles;
}
void Forget_Connection(void *handle)
{
    Given().erase(static_cast<sqlite3 *>(handle));
}

bool Give_Season_Functions(sqlite3 *handle)
{
    if (!handle)
        return false;
    if (Given().contains(handle))
        return true;
    // Direct only: no view, trigger or schema of a file can call them.
    const int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    if (sqlite3_create_function_v2(handle, "quellix_season_row", -1, flags, nullptr, &Season_Row, nullptr,
                                   nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "quellix_season_figure", 2, flags, handle, &Season_Figure, nullptr,
                                   nullptr, &Forget_Connection) != SQLITE_OK)
        return false;
    Given().insert(handle);
    return true;
}

void Convert_To_Dollars(Season &season, bool by_position_group)
{
    season.Fudge();
    if (by_position_group)
        season.Scarcity();
    else
        season.Regular();
}

} // namespace

std::optional<bool> Value_Season_In_Memory(Db::Database &db, int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calculate_Player_Values");
    Season season(db, year);
    if (!season.Load())
        return std::nullopt;
    LeagueClass &league = *Global_Module::League_Info;
    Work_Figures_Guard figures;
    switch (league.Valuation_Method) {
    case 0:
    case 6:
        if (season.Raw_PVM())
            Convert_To_Dollars(season, false);
        break;
    case 1:
        if (season.Raw_SGP())
            Convert_To_Dollars(season, false);
        break;
    case 8:
        if (season.Raw_Z_Score())
            Convert_To_Dollars(season, league.Position_Scarcity_Flag);
        break;
    case 5:
    case 7:
        if (!season.Raw_FPTS())
            break;
        season.Marginal_FPTS();
        if (league.Draft_Type >= 0 && league.Draft_Type <= 4)
            season.Points_To_Value();
        if (Values_Are_Dollars())
            Convert_To_Dollars(season, false);
        break;
    default:
        break;
    }
    // The factor is measured on the current season's stored values, of the
    // rostered players only.
    if (year == Global_Module::Current_Year && Inflation_Reads_Values() && !season.Write_Rostered_Values()) {
        Messages::DB_Error(where);
        return false;
    }
    figures.Keep();
    Calculate_Inflation(Global_Module::Current_Year);
    if (!season.Write_Season()) {
        Messages::DB_Error(where);
        return false;
    }
    return true;
}

} // namespace Value_Module::Detail
