/*
 * Writes the window's calls to its screens down as text, and gives each test its own window to
 * drive. The recording overrides format their arguments and pass through one recorder, which
 * stores the text and may then throw, so a test can compare call lists or provoke a failure. The
 * fixture registers these screens before the window is opened, and destroys the window before it
 * withdraws them.
 */
#include "main_form_fixture.h"

#include "app/utility_functions.h"
#include "controls/tb_canvas.h"
#include "mainwindow/display_screens.h"

#include <QtWidgets/QApplication>
#include <stdexcept>

Layout::Handler Recording_Screens::Handler(const QString &method)
{
    // The lookup adds nothing to the map; a name without an entry gives a default-built handler.
    const auto it = Handlers.find(method);
    return it == Handlers.end() ? Layout::Handler() : it->second;
}

void Recording_Screens::Call(const QString &name)
{
    // Stored before the throw, so a call that fails still shows in Calls. The comparison takes the
    // whole text, arguments included: to fail the log grid at row 3, Fail_On must be
    // "Fill_Draft_Log_Grid(3)".
    Calls << name;
    if (name == Fail_On)
        throw std::runtime_error("a screen failed");
}

void Recording_Screens::Setup_Category_Grid(int64_t which)
{
    Call(QStringLiteral("Setup_Category_Grid(%1)").arg(which));
}

void Recording_Screens::Fill_Totals_Grids(bool flag)
{
    Call(QStringLiteral("Fill_Totals_Grids(%1)").arg(flag ? "true" : "false"));
}

void Recording_Screens::Roster_Clear_Grid(int64_t first, int64_t last)
{
    Call(QStringLiteral("Roster_Clear_Grid(%1,%2)").arg(first).arg(last));
}

void Recording_Screens::Fill_Draft_Log_Grid(int64_t row)
{
    Call(QStringLiteral("Fill_Draft_Log_Grid(%1)").arg(row));
}

void Recording_Screens::Fill_Draft_Value_Grid(int64_t sort, bool keep)
{
    Call_Fill(QStringLiteral("Fill_Draft_Value_Grid"), sort, keep);
}

void Recording_Screens::Fill_Draft_Stat_Grid(int64_t sort, bool keep)
{
    Call_Fill(QStringLiteral("Fill_Draft_Stat_Grid"), sort, keep);
}

void Recording_Screens::Fill_Draft_All_Grid(int64_t sort, bool keep)
{
    Call_Fill(QStringLiteral("Fill_Draft_All_Grid"), sort, keep);
}

void Recording_Screens::Call_Fill(const QString &name, int64_t sort, bool keep)
{
    // Sort 2 with keep set gives "Fill_Draft_All_Grid(2,true)" for the third of its callers.
    Call(QStringLiteral("%1(%2,%3)").arg(name).arg(sort).arg(keep ? "true" : "false"));
}

void Recording_Screens::Show_Draft_Detail(int64_t player)
{
    Call(QStringLiteral("Show_Draft_Detail(%1)").arg(player));
}

void Recording_Screens::Search_Draft_Grid(int64_t player, int64_t firstColumn, int64_t lastColumn)
{
    Call(QStringLiteral("Search_Draft_Grid(%1,%2,%3)").arg(player).arg(firstColumn).arg(lastColumn));
}

void Recording_Screens::Create_Print_Report(int64_t kind)
{
    Call(QStringLiteral("Create_Print_Report(%1)").arg(kind));
}

void Recording_Screens::Fill_Category_Grid(int64_t row)
{
    Call(QStringLiteral("Fill_Category_Grid(%1)").arg(row));
}

int64_t Recording_Screens::Calc_Draft_Salary_Width(ListBoxDraftCheat &)
{
    // The grid is not part of the text, and a throw here means no width is returned.
    Call(QStringLiteral("Calc_Draft_Salary_Width"));
    return Salary_Width;
}

int64_t Recording_Screens::Calc_Roster_Salary_Width(ListBoxRoster &)
{
    Call(QStringLiteral("Calc_Roster_Salary_Width"));
    return Salary_Width;
}

void Recording_Screens::Run_Stats_SQL(int64_t direction, int64_t year)
{
    Call(QStringLiteral("Run_Stats_SQL(%1,%2)").arg(direction).arg(year));
}

void Recording_Screens::Show_Editor_Detail(int64_t player)
{
    Call(QStringLiteral("Show_Editor_Detail(%1)").arg(player));
}

QStringList Recording_Screens::Take()
{
    QStringList calls;
    // The swap empties Calls, so a second Take straight after returns an empty list.
    calls.swap(Calls);
    return calls;
}

void MainFormFixture::SetUp()
{
    Test_Support::Start_Application();
    const QVector<QRect> one{QRect(0, 0, 1600, 1000)};
    Use_Screens(one, one);
    registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
}

void MainFormFixture::TearDown()
{
    // The window goes first, while the screens are still registered for any call it makes as it
    // closes.
    Main_Form::Destroy();
    registration.reset();
    Test_Support::Messages().Clear();
}

void MainFormFixture::Use_Screens(const QVector<QRect> &bounds, const QVector<QRect> &available)
{
    displays.Rects = bounds;
    displays.Available = available;
}

Main_Form &MainFormFixture::Open()
{
    Main_Form *form = Main_Form::Instance();
    form->show();
    // Handles the pending show and resize events, so that a test measures a window already laid
    // out.
    QApplication::processEvents();
    return *form;
}

int TBCanvasProbe::Selected(const TBCanvas &toolbar)
{
    return toolbar.isSelected;
}
