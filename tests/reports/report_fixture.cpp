/*
 * Sets up the league that the report tests share and reads finished pages back as plain values.
 * SetUp loads the league, gives the players falling values, resets the print settings and connects
 * the report options to the fixture's own member, and TearDown disconnects them. The Page_Probe
 * functions walk a page's top-level items and sort them by type: groups are table rows, loose
 * texts are captions, loose lines are rules and separators.
 */
#include "report_fixture.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/league_class.h"

#include <QtGui/QPainter>

void Report_Test::SetUp()
{
    // The base has to be set up and the league loaded before the first statement runs against its
    // tables.
    Loaded_League::SetUp();
    Load(Make_League(Test_Support::Answers(4)));
    Sql(QStringLiteral("UPDATE bstats%1 SET Value = 1000 - StatIndex, Inflated = 1000 - StatIndex")
            .arg(Global_Module::Current_Year));
    Print(0, 0, 2);
    // The options are fetched through this function, so a test changes the report by assigning to
    // the member before it builds. The function holds a pointer to the fixture, so TearDown has to
    // clear it before the fixture goes.
    Reports::Options_Source = [this] { return options; };
}

void Report_Test::TearDown()
{
    Reports::Options_Source = nullptr;
    Loaded_League::TearDown();
}

void Report_Test::Sql(const QString &statement)
{
    // A failed assertion here leaves this helper but not the test body that called it.
    ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
}

void Report_Test::Place(int64_t player, int64_t team, int64_t slot, int64_t keeper, double salary)
{
    // The lowest Overall with player 0 is the team's next open pick. With none left, MIN gives
    // NULL, no row matches and nothing changes.
    Sql(QStringLiteral(
            "UPDATE Rosters SET Player_Index = %1, Slot = %2, Keeper = %3, Salary = %4, Pick = 1 "
            "WHERE Overall = (SELECT MIN(Overall) FROM Rosters WHERE Player_Index = 0 AND Owner = %5)")
            .arg(player)
            .arg(slot)
            .arg(keeper)
            .arg(salary)
            .arg(team));
}

void Report_Test::Print(int64_t paper, int64_t orientation, int64_t fontSize)
{
    // The values are stored unchecked, which lets a test ask for a paper or orientation that does
    // not exist.
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    s.PrintPaperSize = paper;
    s.PrintOrientation = orientation;
    s.PrintFontSize = fontSize;
}

namespace Page_Probe {

using namespace BKS_Shorts;

std::vector<const GroupItem *> Rows(const Page &page)
{
    // The pointers belong to the page and are valid as long as it lives.
    std::vector<const GroupItem *> rows;
    for (const ItemRef &item : page.Items())
        if (const auto *group = dynamic_cast<const GroupItem *>(item.get()))
            rows.push_back(group);
    return rows;
}

QStringList Cells(const GroupItem &row)
{
    QStringList texts;
    // Empty texts are kept, so an index into the result is the column's number.
    for (const ItemRef &item : row.Children())
        if (const auto *text = dynamic_cast<const TextItem *>(item.get()))
            texts << text->Text;
    return texts;
}

QStringList Captions(const Page &page)
{
    QStringList texts;
    for (const ItemRef &item : page.Items())
        if (const auto *text = dynamic_cast<const TextItem *>(item.get()))
            texts << text->Text;
    return texts;
}

std::vector<Line> Lines(const Page &page)
{
    std::vector<Line> lines;
    // The page's style comes first and the line's own second, so a line that sets no width reports
    // the page's.
    const Style_Chain base = Style_Chain().With(page.Style().get());
    for (const ItemRef &item : page.Items())
        if (const auto *line = dynamic_cast<const LineItem *>(item.get())) {
            const Style_Chain s = base.With(line->Style.get());
            lines.push_back({line->X1, line->Y1, line->X2, line->Y2, s.LineWidth(), s.LineColor()});
        }
    return lines;
}

std::vector<Line> Row_Rules(const Page &page, double bandBottom)
{
    std::vector<Line> rules;
    // Equal y values leave out the vertical separators, and starting at the left margin leaves out
    // lines that begin further in.
    for (const Line &l : Lines(page))
        if (l.Y1 == l.Y2 && l.Y1 >= bandBottom && l.X1 == Reports::Margin)
            rules.push_back(l);
    return rules;
}

QImage Render(const Page &page, double scale)
{
    QImage image(int(page.Width() * scale), int(page.Height() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    GraphicsRenderer renderer(g);
    View view;
    view.Scale = scale;
    page.Render(renderer, view);
    return image;
}

} // namespace Page_Probe
