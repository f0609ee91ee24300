#pragma once

#include "dialogs/layout_dialog.h"

class LeagueClass;
class ListBox;
class ListBoxGraphics;
class ListBoxRoster;

// The commissioner board: a floating window above the main window that shows
// every team of the open league side by side, as rosters by slot with budget
// rows or as picks by round (Program_Settings.Commish_Picks). Its options
// strip chooses the text size and the view. It is open exactly while
// Program_Settings.Commish_Open is true; the screens refresh it through
// Fill_Commish_Grid (and Setup_Commish_Grid first when the league's shape
// changed) only while it is, since Instance() makes and opens a board.
class Commish_Window final : public Layout_Dialog {
    Q_OBJECT

public:
    // The open board; with none open, a new one is made and shown.
    static Commish_Window &Instance();
    static bool Exists();
    // The "Commissioner" command: opens the board, or brings the open one to
    // the front without rebuilding it.
    static void Show_Board();
    // Closes the open board, if any.
    static void Close_Board();
    ~Commish_Window() override;

    // Refills the grid for the current view, in the shape the last set-up gave it.
    void Fill_Commish_Grid();
    // Rebuilds the grid's shape for the current view; a fill must follow.
    void Setup_Commish_Grid();

    ListBoxRoster &Commish_Grid() const;
    ListBox &Commish_Options_Grid() const;

    // The strip's click on a column, as the user's click runs it.
    void Commish_Options_Grid_CellClick(int column);

protected:
    Layout::Handler Handler_For(const QString &method) override;
    void Take_Handles() override;
    void Event_Open() override;
    void Event_Close() override;

private:
    Commish_Window();

    void Initialize_Commish_Grid();
    void Commish_Clear_Grid();
    void Clear_And_Post_Budget(const LeagueClass &league);
    void Setup_Commish_Picks();
    void Fill_Commish_Picks();
    void Setup_Commish_Rosters();
    void Fill_Commish_Rosters();
    void Commish_Post_Budget_Info();
    int64_t Calc_Commish_Salary_Width();
    // The caption column's width: "Budget" in the grid's font, plus 14.
    int64_t Caption_Width() const;
    void Set_Text_Size(double points);
    void Shape_Grid(int64_t rows, int64_t columns);
    void Draw_Team_Lines();

    void Commish_Options_Grid_Open();
    bool Commish_Options_Grid_CellBackgroundPaint(ListBoxGraphics &g, int column) const;
    void Commish_Options_Grid_MouseMove(int x, int y);
    bool Commish_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const;
    bool Commish_Grid_CellTextPaint(ListBoxGraphics &g, int row, int column, int x, int y) const;

    // The text size the strip chose, as the layouts measure type: a point is a pixel.
    double textSize_ = 12;
    ListBoxRoster *grid_ = nullptr;
    ListBox *options_ = nullptr;
    static Commish_Window *instance_;
};
