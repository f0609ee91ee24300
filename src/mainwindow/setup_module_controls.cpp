/*
 * Adjusts two groups of main-window controls, taking sizes and fonts from layout constants and the
 * saved settings. Both routines work directly on the window returned by Main_Form::Instance(), so
 * it must exist before either one runs.
 */
#include "mainwindow/setup_module_controls.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_header.h"
#include "data/setup_tables.h"
#include "mainwindow/main_form.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <stdexcept>

namespace Setup_Module {

void Resize_Controls()
{
    Main_Form *form = Main_Form::Instance();
    // The flag boxes are addressed from 1, so element 0 is left alone.
    for (int index = 1; index <= 12; ++index) {
        QWidget &box = form->Ui().Editor.User_Flag[index];
        box.resize(box.width(), Layout::Placed::User_Flag_Height);
    }
}

void Init_Draft_Needs_Grid()
{
    // The settings are dereferenced just below for the font size, so a missing object is turned
    // into an exception first.
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    const Grid_Font_Metrics metrics =
        Draft_Needs_Grid_Metrics(Variables_Module::Program_Settings->DraftGridFontSize);
    Main_Form *form = Main_Form::Instance();
    auto &grid = *form->Ui().Draft.Draft_Needs_Grid;
    grid.SetTextFont(metrics.Font_Name);
    grid.SetTextSize(Layout::Font_Points(double(metrics.Text_Size)));
    grid.SetDefaultRowHeight(int(metrics.Row_Height));
    form->Ui().Draft.Draft_Needs_Header->update();
}

} // namespace Setup_Module
