#pragma once

#include "app/port.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"
#include "support/fixed_sources.h"
#include "support/loaded_league.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <memory>

class ListBox;
class ListBoxPlus;
class ProgramSettingsClass;

// The main window with the program's screens, and a league loaded as the
// league screen loads one: the league load, then the settings screen's set-up
// and fills in their order, and the load's end (Initializing cleared).
class Setup_Screen_Test : public Test_Support::Loaded_League {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes and loads a league of the answers (see Loaded_League::Make_League).
    void Open_League(const NewLeagueClass &answers, const std::function<void(Db::Database &)> &change = {});
    // The league load as the league screen runs it, on a league already made.
    void Load_Into_Screens(const QString &name);

    template <class T> T &Get(const char *name) { return form->Need<T>(QString::fromLatin1(name)); }
    template <class T> T &Get(const char *name, int index)
    {
        return form->Need<T>(QString::fromLatin1(name), index);
    }

    // Shows a page of the setup screen as its toolbar does.
    void Show_Page(const char *key);

    // Types text into a cell of a grid as the user would: the cell chosen,
    // Return opens the edit field, its old text is erased, the text is typed
    // key by key and Return ends the edit.
    static void Type_Into_Cell(ListBoxPlus &grid, int row, int column, const QString &text);
    // Ends an edit of a cell with a text the keys could not type (as a pasted
    // or stored text would stand in the field).
    static void Put_Into_Cell(ListBoxPlus &grid, int row, int column, const QString &text);
    // Clicks a cell in its middle; a check box (at the cell's left) in the box.
    static void Click_Cell(ListBox &grid, int row, int column);
    static void Click_Check(ListBox &grid, int row, int column);

    // One value of the league file, read on a connection of its own.
    QVariant Stored(const QString &sql) const;
    // Makes every change of a table's rows fail (a trigger on the shared connection).
    static void Refuse_Updates(const QString &table);

    QStringList Messages() const { return Texts(); }
    static ProgramSettingsClass &Program_Settings();

    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    Quellix_Screens screens;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> installed;
    Main_Form *form = nullptr;
    QString league;
};
