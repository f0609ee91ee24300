/*
 * Puts up the new-league wizard as a modal dialog and turns its controls into the answers held in
 * Variables_Module::New_League. Instance() builds the single form from the layout records, and
 * Handler_For ties the record events to the methods here. The pages keep their state in the
 * controls until Create checks the name and Setup_New_League reads them in one go. Save_League
 * carries the outcome: Event_Close sets it to false unless created_ was set first.
 */
#include "dialogs/add_league_form.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_plus.h"
#include "data/league_class.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "dialogs/league_name_field.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "dialogs/dialog_host.h"

#include <QtCore/QPointer>
#include <stdexcept>

Add_League_Form *Add_League_Form::instance_ = nullptr;

namespace {

using Layout::Answer;
using Layout::Event;
using Layout::Method;

// Default slot counts of the twelve roster positions, in Position_Titles order.
constexpr int Default_Counts[12] = {1, 1, 1, 1, 1, 1, 2, 0, 0, 2, 4, 0};
// Rows closing a group of positions: guards, forwards, centre, utility.
constexpr int Group_Ends[] = {2, 5, 6, 9};

// Page numbers as the tab panel's Value counts them, from 0. The layout records number the same
// pages from 1, so the positions page is 6 there and 5 here.
constexpr int Name_Page = 0;
constexpr int Positions_Page = 5;

void Set_Text_Size(QWidget &control, double size)
{
    QFont font = control.font();
    font.setPointSizeF(Layout::Font_Points(size));
    control.setFont(font);
}

// New_League must already point at an object when the wizard opens, and must still do so in
// Event_Close.
NewLeagueClass &Answers()
{
    return *Variables_Module::New_League;
}

} // namespace

Add_League_Form::Add_League_Form()
    : Layout_Dialog(QStringLiteral("  Create New League"), QSize(460, 436), Dialogs::Main_Window().Window())
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

Add_League_Form::~Add_League_Form()
{
    // A closed form is deleted later, when a new one may already be registered. Without the test
    // the old form's destructor would wipe the new form's pointer.
    if (instance_ == this)
        instance_ = nullptr;
}

Add_League_Form &Add_League_Form::Instance()
{
    if (!instance_) {
        auto *form = new Add_League_Form();
        // Registered before Build, so code that calls Instance() or Exists() during the build
        // meets this form and does not start a second one.
        instance_ = form;
        try {
            form->Build(Add_League_Form_Records());
        } catch (...) {
            // The destructor clears instance_, so after a failed build the next call starts again
            // and does not return a half-built form.
            delete form;
            throw;
        }
    }
    return *instance_;
}

bool Add_League_Form::Exists()
{
    return instance_ != nullptr;
}

void Add_League_Form::Show_Modal()
{
    // The result of exec() is dropped because the outcome lies in New_League. The form deletes
    // itself through Event_Close, so there is nothing to free here.
    QPointer<Add_League_Form> form = &Instance();
    form->exec();
}

// Finds a handler by exact name, the control's name joined to the event's, such as btnSave_Action.
// Controls of one set share a handler and are told apart by e.Index. A name missing from the table
// yields an empty handler.
Layout::Handler Add_League_Form::Handler_For(const QString &method)
{
    // Controls whose opening sets their text size.
    const auto text_size = [](double size) {
        return Method(QString(), [size](Event &e) { Set_Text_Size(*e.Control, size); });
    };
    // Radio buttons of a page placed in columns of `rows` from (72, 82).
    const auto column_of = [this](int rows) {
        return Method(QString(), [this, rows](Event &e) {
            Set_Text_Size(*e.Control, 12);
            // Fills a column from the top, then starts the next one 72 to the right. With 9 rows,
            // index 13 gives column 1 and row 4, hence (144, 162). This replaces the place the
            // record gave but keeps the width.
            Place(*e.Control, 72 + 72 * (e.Index / rows), 82 + 20 * (e.Index % rows), e.Control->width(), 16);
        });
    };
    const std::pair<const char *, Layout::Handler> table[] = {
        {"SetupTabPanel_Change", Method(QString(), [this](Event &) { SetupTabPanel_Change(); })},
        {"txtLeagueName_Open", Method(QString(),
                                      [](Event &e) {
                                          Set_Text_Size(*e.Control, 12);
                                          League_Name_Field::Filter_Pasted_Text(*e.As<QLineEdit>());
                                      })},
        {"txtLeagueName_KeyDown",
         Answer(QString(), [this](Event &e) { return txtLeagueName_KeyDown(e.Text); })},
        {"lblLeagueName_Open", text_size(12)},
        {"txtBudget_Open", text_size(12)},
        {"lblBudget_Open", text_size(11)},
        {"lblNote_Open", Method(QString(),
                                [](Event &e) {
                                    auto &note = *e.As<QLabel>();
                                    QFont font = note.font();
                                    font.setBold(false);
                                    font.setPointSizeF(Layout::Font_Points(12));
                                    note.setFont(font);
                                    note.setText(
                                        QStringLiteral("IMPORTANT!!  Click NEXT and visit each of the 6 "
                                                       "tabs and set your League Configuration properly."));
                                })},
        {"btnSave_Open", Method(QString(), [](Event &e) { e.Control->resize(e.Control->width(), 22); })},
        {"btnSave_Action", Method(QString(), [this](Event &e) { btnSave_Action(e.Index); })},
        {"optNumberTeams_Open", column_of(9)},
        {"optNBAPool_Open", column_of(4)},
        {"optScoringSystem_Open", column_of(4)},
        {"optDraftFormat_Open", column_of(5)},
        {"optDraftFormat_Action", Method(QString(), [this](Event &e) { optDraftFormat_Action(e.Index); })},
        {"lboxPositions_Open", Method(QString(),
                                      [](Event &e) {
                                          auto &grid = *e.As<ListBoxPlus>();
                                          // Return, Backspace, the left and right arrows, forward delete,
                                          // Escape.
                                          const QChar edit[] = {QChar(13), QChar(8),   QChar(28),
                                                                QChar(29), QChar(127), QChar(27)};
                                          grid.ValidEditChars = QString(edit, 6);
                                          grid.FocusColor = Colour(0x1B84E5);
                                          grid.AltColor = Colour(0xEEF2F8);
                                          grid.SetColumnCount(2);
                                          grid.LeftVisibleColumn = 1;
                                          grid.RightVisibleColumn = 1;
                                          grid.ColumnFormat[1] = QStringLiteral("#0");
                                          grid.xColumn = 1;
                                          grid.SetTextFont(QStringLiteral("System"));
                                          grid.SetTextSize(Layout::Font_Points(12));
                                          grid.resize(160, 290);
                                      })},
        {"lboxPositions_CellAction",
         Method(QString(), [this](Event &e) { lboxPositions_CellAction(e.Row, e.Column); })},
        {"lboxPositions_MouseDown",
         Answer(QString(), [this](Event &e) { return lboxPositions_MouseDown(e.X, e.Y); })},
    };
    for (const auto &[name, handler] : table)
        if (method == QLatin1String(name))
            return handler;
    return {};
}

void Add_League_Form::Place(QWidget &control, int left, int top, int width, int height)
{
    // The control's parent has coordinates of its own: if its corner lies at (20, 40) in the
    // window, (72, 82) becomes (52, 42). mapFrom requires this form to be an ancestor of that
    // parent.
    const QPoint at = control.parentWidget()->mapFrom(this, QPoint(left, top));
    control.setGeometry(at.x(), at.y(), width, height);
}

// ------------------------------------------------------------ open and close

void Add_League_Form::Take_Handles()
{
    pages_ = &Need<Layout::TabPanel>(QStringLiteral("SetupTabPanel"));
    leagueName_ = &Need<QLineEdit>(QStringLiteral("txtLeagueName"));
    budget_ = &Need<QLineEdit>(QStringLiteral("txtBudget"));
    positions_ = &Need<ListBoxPlus>(QStringLiteral("lboxPositions"));
    create_ = &Need<QPushButton>(QStringLiteral("btnSave"), 2);
    // The array's size decides how many members are looked up, and slot i holds the control with
    // index i. Setup_New_League turns slot numbers into answers and depends on that match.
    const auto members = [this](const char *set, auto &array) {
        for (size_t i = 0; i < array.size(); ++i)
            array[i] = &Need<QRadioButton>(QString::fromLatin1(set), int(i));
    };
    members("optNumberTeams", teams_);
    members("optDraftFormat", formats_);
    members("optScoringSystem", scoring_);
    members("optNBAPool", pools_);
}

void Add_League_Form::Event_Open()
{
    const int left = Dialogs::Main_Window_Left();
    move(left + 558, 205);
    Setup_lboxPositions_Grid();
    League_Name_Field::Select_Whole(*leagueName_);
}

// The name offered is selected when the wizard opens, so that typing replaces it.
void Add_League_Form::Event_Shown()
{
    if (pages_->Value() == Name_Page)
        League_Name_Field::Select_Whole(*leagueName_);
}

void Add_League_Form::Caret_At_End()
{
    League_Name_Field::Caret_At_End(*leagueName_);
}

void Add_League_Form::Event_Close()
{
    // Only a Create that passed its checks asks for the league.
    if (!created_)
        Answers().Save_League = false;
    Variables_Module::EraseX = x();
    Variables_Module::EraseY = y();
    Variables_Module::EraseW = width();
    Variables_Module::EraseH = height();
    // Cleared now and not left to the destructor, so a wizard opened before the deferred deletion
    // gets a fresh form.
    if (instance_ == this)
        instance_ = nullptr;
    // Closing can start inside one of the form's own handlers, such as btnSave_Action, so deletion
    // waits for the event loop.
    deleteLater();
}

// -------------------------------------------------------------- navigation

void Add_League_Form::Show_Page(int page)
{
    pages_->SetValue(page);
}

void Add_League_Form::SetupTabPanel_Change()
{
    // Create starts disabled in its record, and arriving at the positions page is what enables it.
    // Pages 1 to 4 change nothing here.
    const int page = pages_->Value();
    if (page == Name_Page) {
        Caret_At_End();
    } else if (page == Positions_Page) {
        ListBoxPlus &grid = *positions_;
        grid.setFocus();
        grid.SetListIndex(0);
        grid.xColumn = 1;
        // Create stays enabled from now on.
        create_->setEnabled(true);
    }
}

bool Add_League_Form::txtLeagueName_KeyDown(const QString &key)
{
    return !League_Name_Field::Accepts_Key(ListBox::Key_Code(key));
}

void Add_League_Form::optDraftFormat_Action(int index)
{
    // Index 0 is Auction. For the other formats the field is disabled but keeps its text, and
    // Setup_New_League still reads it, so a snake draft with 100 in the field stores a budget of
    // 100.
    budget_->setEnabled(index == 0);
}

void Add_League_Form::btnSave_Action(int index)
{
    try {
        switch (index) {
        case 0:
            Answers().Save_League = false;
            reject();
            break;
        case 1: {
            const int page = pages_->Value();
            // Next goes round: from page 2 it leads to 3, and from page 5 back to 0.
            Show_Page(page >= Positions_Page ? Name_Page : page + 1);
            break;
        }
        case 2:
            Create();
            break;
        default:
            break;
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Add_League_Form.btnSave.Action"));
    }
}

void Add_League_Form::Create()
{
    // The checks and the stored answer use the same trimmed name, so spaces around it do not
    // count: one letter between two spaces has length 1 and is refused.
    const QString name = leagueName_->text().trimmed();
    const QString title = QStringLiteral(" Cannot Create League");
    if (name.size() < 2) {
        Answers().Save_League = false;
        Messages::Show(QStringLiteral("League Name is too short, choose another."), title,
                       Messages::Icon::Caution);
        Show_Page(Name_Page);
        return;
    }
    if (Setup_Module::League_File_Exists(name)) {
        Answers().Save_League = false;
        Messages::Show(QStringLiteral("League Name already in use, choose another."), title,
                       Messages::Icon::Caution);
        Show_Page(Name_Page);
        return;
    }
    // Told here, where the name can still be changed, as Create_League would tell it.
    if (const QString problem = Setup_Module::League_Name_Problem(name); !problem.isEmpty()) {
        Answers().Save_League = false;
        Messages::Show(QStringLiteral("League Name ") + problem + QStringLiteral(", choose another."), title,
                       Messages::Icon::Caution);
        Show_Page(Name_Page);
        return;
    }
    Answers().Save_League = true;
    Answers().League_Name = name;
    // Answers half collected would make a league nobody chose: the wizard
    // stays open and asks for nothing.
    if (!Setup_New_League()) {
        Answers().Save_League = false;
        return;
    }
    // Must come before accept(): closing leads to Event_Close, which would set Save_League back to
    // false if created_ were not yet true.
    created_ = true;
    accept();
}

// --------------------------------------------------------------- positions

void Add_League_Form::Setup_lboxPositions_Grid()
{
    // AddRow appends, so this needs an empty grid; a second call would add twelve more rows while
    // the counts went to the first twelve. Title i, counted from 1, stands in row i - 1.
    ListBoxPlus &grid = *positions_;
    grid.SetHeading(0, QStringLiteral("Position"));
    grid.SetHeading(1, QStringLiteral("#"));
    grid.SetColumnWidths(QStringLiteral("75%, *"));
    grid.SetColumnAlignment(1, 2);
    for (int i = 1; i <= 12; ++i) {
        grid.AddRow(Global_Module::Position_Titles.at(size_t(i)));
        grid.SetCellBorderRight(i - 1, 0, ListBox::LineThinSolid);
    }
    for (int row = 0; row < 12; ++row)
        grid.SetCell(row, 1, QString::number(Default_Counts[row]));
    for (int row : Group_Ends)
        for (int column = 0; column < 2; ++column)
            grid.SetCellBorderBottom(row, column, ListBox::LineThickSolid);
    grid.ColumnLimit[0] = 0;
    grid.ColumnLimit[1] = 2;
    grid.ColumnDataType[0] = 0;
    grid.ColumnDataType[1] = 1;
}

bool Add_League_Form::lboxPositions_MouseDown(int x, int y)
{
    return positions_->ColumnFromXY(x, y) == 0;
}

void Add_League_Form::lboxPositions_CellAction(int row, int column)
{
    ListBoxPlus &grid = *positions_;
    grid.SetCell(row, column, grid.Cell(row, column).trimmed());
}

bool Add_League_Form::Setup_New_League()
{
    NewLeagueClass &answers = Answers();
    try {
        // The answers start afresh because Create may run again after a failure. Number_Active is
        // summed up below and would otherwise include the earlier count.
        answers.Number_Teams = 0;
        answers.Team_Budget = 0.0f;
        answers.Draft_Type = 0;
        answers.NBA_Pool = 0;
        answers.Number_Active = 0;
        answers.Number_Bench = 0;
        answers.Number_Reserve = 0;
        answers.Valuation_Method = 5;
        for (int m = 1; m <= 12; ++m)
            answers.Number_Positions[size_t(m)] = 0;

        answers.Team_Budget = float(Sql_Text::Leading_Number(budget_->text()));
        // The buttons begin at 4 teams, so slot 8, checked at the start, gives 12.
        for (int j = 0; j <= 26; ++j)
            if (teams_[size_t(j)]->isChecked())
                answers.Number_Teams = j + 4;
        for (int k = 0; k <= 4; ++k)
            if (formats_[size_t(k)]->isChecked())
                answers.Draft_Type = k;
        // Scoring stores 0 or 5, not the slot number. With neither button checked, the 5 set above
        // remains.
        if (scoring_[0]->isChecked())
            answers.Valuation_Method = 0;
        else if (scoring_[1]->isChecked())
            answers.Valuation_Method = 5;
        for (int l = 0; l <= 3; ++l)
            if (pools_[size_t(l)]->isChecked())
                answers.NBA_Pool = l;
        ListBoxPlus &grid = *positions_;
        // A short grid counts as a failure before any cell is read. The throw lands in the catch
        // below, so Create gets false and withdraws Save_League.
        if (grid.ListCount() < 12)
            throw std::out_of_range("the positions grid lacks a position");
        for (int m = 1; m <= 12; ++m) {
            const auto count = int64_t(Sql_Text::Leading_Number(grid.Cell(m - 1, 1)));
            answers.Number_Positions[size_t(m)] = count;
            // The first ten positions make up the active roster. The default counts give
            // 1+1+1+1+1+1+2+0+0+2 = 10 active, then 4 bench and 0 reserve.
            if (m <= 10)
                answers.Number_Active += count;
        }
        answers.Number_Bench = answers.Number_Positions[11];
        answers.Number_Reserve = answers.Number_Positions[12];
        return true;
    } catch (...) {
        // New_League may be partly written by now; Save_League, which Create resets on false,
        // tells the caller not to use it.
        Messages::Error(QStringLiteral("Add_League_Form.Setup_New_League"));
        return false;
    }
}
