#include "dialogs/quellix_pickers.h"

#include "app/variables_module.h"
#include "data/league_class.h"
#include "dialogs/add_league_form.h"
#include "dialogs/rename_league.h"

// The wizard leaves its answers in New_League, as every opener reads them.
bool Quellix_Pickers::New_League(NewLeagueClass &answers)
{
    Add_League_Form::Show_Modal();
    answers = *Variables_Module::New_League;
    return answers.Save_League;
}

QString Quellix_Pickers::Rename_League(const QString &name)
{
    ::Rename_League::Show_Modal(name);
    return Variables_Module::New_League->League_Name;
}
