/*
 * Ties the grid's event names to the handler functions of the cheat sheet. Each entry takes the
 * grid out of the event and hands on what its handler needs: the graphics and cell, the pointer
 * position or the key. Painting, mouse-down and key-down pass back the handler's own answer, while
 * the handlers without a result answer false.
 */
#include "mainwindow/draft/draft_cheat.h"

#include "controls/list_box_draft_cheat.h"

namespace Draft_Screen {

namespace {

// The sender must be the cheat grid, since the result is dereferenced untested.
ListBoxDraftCheat &Grid_Of(const Layout::Event &e)
{
    return *e.As<ListBoxDraftCheat>();
}

} // namespace

Screen_Handlers Cheat_Handlers()
{
    using Layout::Event;
    return {
        {QStringLiteral("Draft_Cheat_Grid_Open"),
         [](Event &e) {
             Draft_Cheat_Grid_Open(Grid_Of(e));
             return false;
         }},
        {QStringLiteral("Draft_Cheat_Grid_CellBackgroundPaint"),
         [](Event &e) {
             // Cell_Graphics has to be set in the event, so this entry and the text one below fit
             // paint events alone.
             return Draft_Cheat_Grid_CellBackgroundPaint(Grid_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Draft_Cheat_Grid_CellTextPaint"),
         [](Event &e) {
             return Draft_Cheat_Grid_CellTextPaint(Grid_Of(e), *e.Cell_Graphics, e.Row, e.Column, e.X, e.Y);
         }},
        {QStringLiteral("Draft_Cheat_Grid_MouseDown"),
         [](Event &e) { return Draft_Cheat_Grid_MouseDown(Grid_Of(e), e.X, e.Y); }},
        {QStringLiteral("Draft_Cheat_Grid_MouseUp"),
         [](Event &e) {
             Draft_Cheat_Grid_MouseUp(Grid_Of(e));
             return false;
         }},
        // No drag is made from the sheet.
        {QStringLiteral("Draft_Cheat_Grid_MouseDrag"), [](Event &) { return false; }},
        {QStringLiteral("Draft_Cheat_Grid_DoubleClick"),
         [](Event &e) {
             Draft_Cheat_Grid_DoubleClick(Grid_Of(e), e.X, e.Y);
             return false;
         }},
        {QStringLiteral("Draft_Cheat_Grid_KeyDown"),
         [](Event &e) { return Draft_Cheat_Grid_KeyDown(Grid_Of(e), e.Text); }},
        {QStringLiteral("Draft_Cheat_Grid_KeyUp"),
         [](Event &e) {
             Draft_Cheat_Grid_KeyUp(Grid_Of(e), e.Text);
             return false;
         }},
    };
}

} // namespace Draft_Screen
