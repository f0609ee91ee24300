#include "dialogs/find_player_window.h"

#include "app/handler_guard.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "dialogs/find_player_list.h"
#include "engine/engine_support.h"
#include "engine/player_search.h"
#include "dialogs/dialog_host.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <cmath>

// What sets the three dialogs apart.
struct Find_Player_Window::Design {
    const char *Window;
    const char *Grid;
    int List_Height;
    const char *Cancel_Caption;
    int Cancel_Left;
    const char *Find_Caption;
    int Find_Left;
    // The main window's grid the dialog places itself against, and the share
    // of the width it leaves that lies left of the dialog.
    const char *Placed_Against;
    double Share;
};

const Find_Player_Window::Design &Find_Player_Window::Design_Of(Kind kind)
{
    static const Design designs[] = {
        {"Locate_Draft", "Locate_Draft_Grid", 226, "Close", 108, "Go To", 207, "Draft_Cheat_Grid", 0.4},
        {"Locate_Picks", "Locate_Picks_Grid", 210, "Cancel", 44, "Find", 168, "Picks_Grid", 0.4},
        {"Locate_Roster", "Locate_Roster_Grid", 210, "Cancel", 44, "Find", 168, "League_Roster_Grid", 0.5},
    };
    return designs[int(kind)];
}

Find_Player_Window::Find_Player_Window(Kind kind, QWidget *parent)
    : Modal_Dialog(parent), kind_(kind), design_(Design_Of(kind))
{
    setObjectName(QString::fromLatin1(design_.Window));
    setWindowTitle(QStringLiteral("Find Player   (Type Last Name, then RETURN)"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(288, 282);

    list_ = new ListBox(this);
    list_->setObjectName(QString::fromLatin1(design_.Grid));
    list_->setGeometry(8, 8, 272, design_.List_Height);
    list_->SetDefaultRowHeight(16);
    Find_Player_List::Set_Up(*list_, 4, QStringLiteral("1, 125, 40, *"), false);

    auto button = [this](const char *name, const char *caption, int left) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 248, 73, 24);
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        QFont plain = b->font();
        plain.setBold(false);
        b->setFont(plain);
        return b;
    };
    cancel_ = button("btnCancel", design_.Cancel_Caption, design_.Cancel_Left);
    find_ = button("btnFind", design_.Find_Caption, design_.Find_Left);

    const QString window = QString::fromLatin1(design_.Window);
    list_->Events.KeyDown = [this](const QString &key) { return List_KeyDown(key); };
    list_->Events.KeyUp = [this](const QString &key) { List_KeyUp(key); };
    list_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        const bool edge = column >= 1 && column <= 3;
        return Find_Player_List::Paint_Background(
            *list_, g, row, edge ? Find_Player_List::Edge::Line : Find_Player_List::Edge::None);
    };
    list_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int, int, int) {
        return Find_Player_List::Paint_Text(*list_, g, row);
    };
    Handler_Guard::Connect(find_, &QPushButton::clicked, this, window + QStringLiteral(".btnFind.Action"),
                           [this] {
                               Record_Selection();
                               done(Accepted);
                           });
    Handler_Guard::Connect(cancel_, &QPushButton::clicked, this, window + QStringLiteral(".btnCancel.Action"),
                           [this] {
                               Engine_Support::League().Selected_Index = -1;
                               done(Rejected);
                           });

    Event_Open();
}

// The list may still raise events as it goes; none reaches the window then.
Find_Player_Window::~Find_Player_Window()
{
    list_->Events = {};
}

void Find_Player_Window::Show_Modal(Kind kind)
{
    QWidget *parent =
        Dialogs::Main_Window().Window() ? Dialogs::Main_Window().Window() : QApplication::activeWindow();
    Find_Player_Window window(kind, parent);
    window.exec();
}

void Find_Player_Window::Event_Open()
{
    Place();
    if (kind_ == Kind::Draft)
        Engine_Support::League().Selected_Pos_Column = 0;
    strSearch_.clear();
    Refill();
    list_->setFocus();
}

void Find_Player_Window::Place()
{
    QWidget *form = Dialogs::Main_Window().Window();
    if (!form)
        return;
    const QWidget *grid = Dialogs::Main_Window().Pane(QString::fromLatin1(design_.Placed_Against));
    const int gridWidth = grid ? grid->width() : 0;
    const int left = int(std::trunc(form->x() + design_.Share * (gridWidth - width())));
    // The draft board's dialog stands at a fixed height; the others 200 pixels
    // below their grid's top inside the main window.
    const int top = kind_ == Kind::Draft ? 300 : (grid ? grid->mapTo(form, QPoint(0, 0)).y() : 0) + 200;
    move(left, top);
}

void Find_Player_Window::Fill(const QString &search)
{
    const QString where =
        QString::fromLatin1(design_.Window) + QStringLiteral(".Fill_") + QString::fromLatin1(design_.Grid);
    Handler_Guard::Run(where, [&] {
        const QString statement = kind_ == Kind::Draft ? Player_Search::Locate_Draft_Statement()
                                                       : Player_Search::Locate_Rostered_Statement();
        const auto found = Player_Search::Run(statement, search);
        if (!found)
            return;
        Find_Player_List::Fill_Rows(*list_, *found);
        Find_Player_List::Set_Headings(*list_, search);
    });
}

void Find_Player_Window::Refill()
{
    Fill(strSearch_);
    Find_Player_List::Select_First(*list_);
}

bool Find_Player_Window::Record_Selection()
{
    const int row = list_->ListIndex();
    if (list_->ListCount() == 0 || row < 0)
        return false;
    LeagueClass &league = Engine_Support::League();
    league.Selected_Index = Find_Player_List::Selected_Player(*list_);
    if (kind_ == Kind::Draft)
        league.Selected_Pos_Column = Player_Search::Position_Column(list_->Cell(row, 3));
    return true;
}

bool Find_Player_Window::List_KeyDown(const QString &key)
{
    const QString where = QString::fromLatin1(design_.Window) + QLatin1Char('.') +
                          QString::fromLatin1(design_.Grid) + QStringLiteral(".KeyDown");
    return Handler_Guard::Run(
        where,
        [&] {
            const int code = ListBox::Key_Code(key);
            switch (code) {
            case ListBox::KeyReturn:
                // The dialog closes when Return is released.
                Record_Selection();
                return true;
            default:
                return Find_Player_List::Type_Ahead(
                    code, strSearch_, [this] { Refill(); },
                    [this] {
                        Engine_Support::League().Selected_Index = -1;
                        done(Rejected);
                        return true;
                    });
            }
        },
        false);
}

void Find_Player_Window::List_KeyUp(const QString &key)
{
    if (ListBox::Key_Code(key) == ListBox::KeyReturn)
        done(Accepted);
}

void Find_Player_Window::done(int result)
{
    if (!closed_) {
        closed_ = true;
        Find_Player_List::Leave_Erase_Area(*this);
    }
    Modal_Dialog::done(result);
}
