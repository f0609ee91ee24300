/*
 * Lets the user pick one player's salary and contract, with the league record as both input and
 * output. The constructor builds the widgets and handlers, then hands Event_Open to Open;
 * Event_Open fills the two grids and sizes the window from them. SalaryRow, SalaryCol and
 * ContractRow are the shared state: setup and mouse handlers set them, and the paint handlers read
 * them to colour the marks. Because a release in a grid stores its choice straight away, Apply has
 * just the typed salary left to store, and Cancel has to overwrite what was already written.
 */
#include "dialogs/select_salary_contract.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/text_width.h"
#include "controls/list_box_graphics.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <stdexcept>

namespace {

// Equal as single-precision values, allowing one unit in the last place.
bool Same_Amount(float a, float b)
{
    // nextafter steps one representable float from a towards b, so this holds when b is a itself
    // or its direct neighbour. An amount multiplied up from the bid increment can land one step
    // away from the same price read from text, and a plain comparison would then leave the preset
    // salary unmarked.
    return a == b || std::nextafter(a, b) == b;
}

} // namespace

Select_Salary_Contract::Select_Salary_Contract(QPoint pointer, QWidget *parent)
    : Popup_Picker(QStringLiteral("Select_Salary_Contract"), pointer, QSize(450, 226), parent)
{
    Make_Title(3, 18, false, QStringLiteral("Player"), false);
    Title_Strip()->resize(width() - 9, 18);
    Title_Label()->setIndent(4);
    salary_ = Make_Grid(QStringLiteral("Salary_Grid"), QStringLiteral("System"), 19);
    salary_->SetColumnCount(10);
    salary_->SetHasBorder(true);
    salary_->SetTabStop(false);
    salary_->SetMouseCursor(Qt::PointingHandCursor);
    contract_ = Make_Grid(QStringLiteral("Contract_Select_Grid"), QStringLiteral("Arial"), 19);
    contract_->SetColumnCount(1);
    contract_->SetHasBorder(true);
    contract_->SetTabStop(false);
    contract_->SetMouseCursor(Qt::PointingHandCursor);
    typed_ = new QLineEdit(this);
    typed_->setObjectName(QStringLiteral("txtSalary"));
    typed_->setAlignment(Qt::AlignRight);
    save_ = Make_Button(QStringLiteral("btnSave"), QStringLiteral("Apply"), QStringLiteral("Arial"), 24);
    cancel_ = Make_Button(QStringLiteral("btnCancel"), QStringLiteral("Cancel"), QStringLiteral("Arial"), 24);
    setTabOrder(typed_, save_);
    setTabOrder(save_, cancel_);

    for (ListBox *grid : {salary_, contract_}) {
        grid->Events.MouseEnter = [grid] { grid->SetMouseCursor(Qt::PointingHandCursor); };
        // The marks stay when the pointer leaves.
        grid->Events.MouseExit = [grid] { grid->SetMouseCursor(Qt::ArrowCursor); };
        grid->Events.MouseDown = [](int, int) { return true; };
        // The grids take no keys of their own, but Escape must still reach
        // the window, which holds the focus in a grid from the moment it opens.
        grid->Events.KeyDown = [](const QString &key) {
            return ListBox::Key_Code(key) != ListBox::KeyEscape;
        };
    }
    // The second flag is true along the marked row, so the rest of that row is painted with a fill
    // of its own and the amount is easier to follow across the grid.
    salary_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        return Paint_Cell(g, row == SalaryRow && column == SalaryCol, row == SalaryRow);
    };
    salary_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int column, int, int) {
        const bool marked = row == SalaryRow && column == SalaryCol;
        g.ForeColor = marked ? White : Black;
        g.Bold = marked;
        return false;
    };
    // Row and column change together or not at all. A pointer outside the cells leaves the
    // previous mark standing.
    auto markSalary = [this](int x, int y) {
        const int row = salary_->RowFromXY(x, y);
        const int column = salary_->ColumnFromXY(x, y);
        if (row >= 0 && column >= 0) {
            SalaryRow = row;
            SalaryCol = column;
        }
    };
    salary_->Events.MouseDrag = [this, markSalary](int x, int y) {
        markSalary(x, y);
        salary_->InvalidateCell(-1, -1);
    };
    // A release off the cells stores the amount that was marked before, since markSalary leaves
    // the mark alone there.
    salary_->Events.MouseUp = [this, markSalary](int x, int y) {
        markSalary(x, y);
        // With no cell marked there is no amount to take.
        if (SalaryRow < 0 || SalaryCol < 0)
            return;
        // The amount is read back from the cell's text, so the stored salary is the figure as
        // Bid_Format shows it, not the unrounded product.
        Engine_Support::League().Selected_Salary =
            float(Sql_Text::Leading_Number(salary_->Cell(SalaryRow, SalaryCol)));
        salary_->InvalidateCell(-1, -1);
    };

    contract_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int) {
        return Paint_Cell(g, row == ContractRow, true);
    };
    contract_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int, int, int) {
        g.ForeColor = row == ContractRow ? White : Black;
        g.Bold = false;
        return false;
    };
    contract_->Events.MouseDrag = [this](int x, int y) {
        const int row = contract_->RowFromXY(x, y);
        if (row >= 0)
            ContractRow = row;
        contract_->InvalidateCell(-1, -1);
    };
    contract_->Events.MouseUp = [this](int x, int y) {
        const int row = contract_->RowFromXY(x, y);
        if (row >= 0)
            ContractRow = row;
        // Rows count from 0 and contracts from 1: the top row stores 1 and the bottom row, 11,
        // stores 12.
        Engine_Support::League().Selected_Contract = ContractRow + 1;
        contract_->InvalidateCell(-1, -1);
    };

    connect(save_, &QPushButton::clicked, this, [this] {
        // A field whose mask shows only its point holds no amount.
        const QString text = typed_->text().trimmed();
        // Without a digit the salary stays as a grid release or the opener left it, so Apply can
        // confirm a new contract alone. An unconditional write would replace that salary with
        // whatever an empty field parses to.
        if (text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            Engine_Support::League().Selected_Salary = float(Sql_Text::Leading_Number(text));
        done(Accepted);
    });
    Escape_Presses(cancel_);
    // Both values are overwritten, because a release in either grid may already have stored a
    // choice.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        Engine_Support::League().Selected_Salary = -1.0f;
        Engine_Support::League().Selected_Contract = -1;
        done(Rejected);
    });

    // In a Qt input mask "9" is a digit that may be left out, so the field takes one more leading
    // digit than Bid_Mask allows for.
    typed_->setInputMask(QStringLiteral("9") + Engine_Support::League().Bid_Mask);
    Open([this] { Event_Open(); });
}

// The order matters: the grids are filled first because their sizes give the window's size, and
// the contract grid, field and buttons are then placed from the window's right and bottom edges.
void Select_Salary_Contract::Event_Open()
{
    const LeagueClass &league = Engine_Support::League();
    Setup_Contract_Grid();
    // A failure while filling the amounts is reported here and the steps below still run, so the
    // contracts, the field and the buttons remain usable.
    try {
        Setup_Salary_Grid();
    } catch (...) {
        Messages::Error(QStringLiteral("Select_Salary_Contract.Setup_Salary_Grid"));
    }
    // Selected_Contract must be a valid index into Contracts by now. The -1 that Cancel writes
    // would turn into a huge size_t, and at() would throw.
    Title_Label()->setText(league.Selected_Player + QStringLiteral("   ") +
                           QString::number(double(league.Selected_Salary)) +
                           league.Contracts.at(size_t(league.Selected_Contract)));
    // With 230 pixels of contract grid the window is 262 high. The salary grid ends at 216 and the
    // field starts at 231, so the field and buttons fit below the amounts and beside the
    // contracts.
    resize(salary_->width() + contract_->width() + 22, contract_->height() + 32);
    Title_Strip()->resize(width() - 9, Title_Strip()->height());
    Title_Label()->resize(Title_Strip()->width(), Title_Label()->height());
    contract_->move(width() - 35, 24);
    typed_->setGeometry(4, height() - 31, 95, 22);
    Place_At_Pointer(size(), 22, 10, 10);
    save_->setGeometry(typed_->width() + 10, height() - 32, 70, 24);
    cancel_->setGeometry(save_->x() + save_->width() + 10, height() - 32, 70, 24);
    salary_->setFocus();
}

void Select_Salary_Contract::Setup_Contract_Grid()
{
    const LeagueClass &league = Engine_Support::League();
    for (int i = 1; i <= 12; ++i) {
        contract_->AddRow(league.Contracts.at(size_t(i)));
        // A preset contract outside 1 to 12 matches no row and leaves ContractRow at -1, which
        // means no mark.
        if (i == league.Selected_Contract)
            ContractRow = i - 1;
    }
    contract_->SetColumnAlignment(0, ListBox::AlignCenter);
    // Twelve rows of 19 pixels and 2 for the border make 230.
    contract_->setGeometry(contract_->x(), 24, 30, 19 * 12 + 2);
}

void Select_Salary_Contract::Setup_Salary_Grid()
{
    const LeagueClass &league = Engine_Support::League();
    for (int r = 0; r < 10; ++r) {
        salary_->AddRow(QStringList());
        for (int c = 0; c < 10; ++c) {
            // The amounts run on from row to row: with an increment of 0.5, row 2 and column 3
            // hold 23 steps, or 11.5. The last cell holds 99 steps, and a preset salary that is
            // not among the amounts leaves the mark at -1.
            const float amount = league.Bid_Increment * float(10 * r + c);
            salary_->SetCell(r, c, List_Box_Common::Format_Number(double(amount), league.Bid_Format));
            if (Same_Amount(amount, league.Selected_Salary)) {
                SalaryRow = r;
                SalaryCol = c;
            }
        }
    }
    salary_->SetColumnWidths(QStringLiteral("*,*,*,*,*,*,*,*,*,*"));
    const int64_t w = Text_Width::Calc_String_Width(league.Bid_Format_Short, salary_->TextFont(),
                                                    int64_t(salary_->TextSize()));
    // Ten columns, each the width of the short bid format plus 11 pixels, and 2 for the border: a
    // text width of 20 gives 312.
    salary_->setGeometry(4, 24, int((w + 11) * 10 + 2), 19 * 10 + 2);
    for (int c = 0; c < 10; ++c)
        salary_->SetColumnAlignment(c, ListBox::AlignRight);
}

// There are three looks: the marked cell gets Hover_Fill, its row mates get White, and a cell
// outside the marked row is passed no fill. The contract grid passes true for rowMarked
// throughout, so its cells are either Hover_Fill or White.
bool Select_Salary_Contract::Paint_Cell(ListBoxGraphics &g, bool marked, bool rowMarked) const
{
    Paint_Outlined_Cell(g, Cell_Line,
                        rowMarked ? std::optional<Colour>(marked ? Hover_Fill : White) : std::nullopt);
    return true;
}
