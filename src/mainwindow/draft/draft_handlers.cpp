/*
 * Joins the draft value board's events to the functions that handle them. Handlers builds a table
 * that pairs a handler name with a lambda, and the lambda turns the general layout event into a
 * typed call: Board_Of supplies the board, and the event's fields supply coordinates, row, column
 * or text. Where a handler gives a boolean answer the lambda passes it on; where it gives none the
 * lambda answers false.
 */
#include "mainwindow/draft/draft_screen.h"

#include "controls/list_box_draft_value.h"

namespace Draft_Screen {

namespace {

// The result of As is dereferenced unchecked, so these entries may be bound only to a
// ListBoxDraftValue.
ListBoxDraftValue &Board_Of(const Layout::Event &e)
{
    return *e.As<ListBoxDraftValue>();
}

} // namespace

Screen_Handlers Handlers()
{
    using Layout::Event;
    return {
        {QStringLiteral("Draft_Value_Grid_Open"),
         [](Event &e) {
             Draft_Value_Grid_Open(Board_Of(e));
             return false;
         }},
        {QStringLiteral("Draft_Value_Grid_MouseDown"),
         [](Event &e) { return Draft_Value_Grid_MouseDown(Board_Of(e), e.X, e.Y); }},
        {QStringLiteral("Draft_Value_Grid_DoubleClick"),
         [](Event &e) {
             Draft_Value_Grid_DoubleClick(Board_Of(e), e.X, e.Y);
             return false;
         }},
        {QStringLiteral("Draft_Value_Grid_CompareRows"),
         [](Event &e) {
             // Result is dereferenced before the call, so the event must carry a result slot when
             // a comparison is raised.
             return Draft_Value_Grid_CompareRows(Board_Of(e), e.Row, e.Row2, e.Column, *e.Result);
         }},
        {QStringLiteral("Draft_Value_Grid_CellBackgroundPaint"),
         [](Event &e) {
             // Cell_Graphics must be set too, here and for the text paint.
             return Draft_Value_Grid_CellBackgroundPaint(Board_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Draft_Value_Grid_CellTextPaint"),
         [](Event &e) {
             return Draft_Value_Grid_CellTextPaint(Board_Of(e), *e.Cell_Graphics, e.Row, e.Column, e.X, e.Y);
         }},
        {QStringLiteral("Draft_Value_Grid_KeyDown"),
         [](Event &e) { return Draft_Value_Grid_KeyDown(Board_Of(e), e.Text); }},
        {QStringLiteral("Draft_Value_Grid_KeyUp"),
         [](Event &e) {
             Draft_Value_Grid_KeyUp(Board_Of(e), e.Text);
             return false;
         }},
        {QStringLiteral("Draft_Value_Grid_CellClick"),
         [](Event &e) { return Draft_Value_Grid_CellClick(Board_Of(e), e.Row, e.Column); }},
        {QStringLiteral("Draft_Value_Grid_GotFocus"),
         [](Event &e) {
             Draft_Value_Grid_GotFocus(Board_Of(e));
             return false;
         }},
        {QStringLiteral("Draft_Value_Grid_MouseMove"),
         [](Event &e) {
             Draft_Value_Grid_MouseMove(Board_Of(e), e.X, e.Y);
             return false;
         }},
    };
}

} // namespace Draft_Screen
