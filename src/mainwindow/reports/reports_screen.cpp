// The reports screen: its options, the preview's building and fitting, the
// print options bar and the Print button.
#include "mainwindow/reports/reports_screen.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "layout/layout_controls.h"
#include "layout/layout_events.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"
#include "reports/report_builder.h"
#include "reports/report_options.h"
#include "reports/report_printing.h"

#include <stdexcept>

namespace Reports_Screen {

// Runs the reports page, from the choices in the options bar to the preview and the printer. A
// choice is written to the program settings, then Rebuild has the document built, gives it to the
// viewer and sets the page count in the bar. The page's own check boxes and radio buttons are not
// copied to the settings; Read_Options reads them when the report code asks, through the source
// that ctlViewer_Open installs. The viewer's document serves paging and printing alike, and it is
// null while no report is chosen.
std::function<std::unique_ptr<Reports::Print_Dialogs>()> Make_Print_Dialogs = [] {
    // Each press of Print calls this function for a new set of dialogs; assigning another function
    // to the variable replaces the platform's dialogs.
    return std::make_unique<Reports::Platform_Print_Dialogs>();
};

namespace {

Main_Form &Form()
{
    return *Main_Form::Instance();
}

ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

Layout::BKS_ShortsViewer &Viewer()
{
    return *Form().Ui().Reports.ctlViewer;
}

ZnScopeBar &Bar()
{
    return *Form().Ui().Reports.PrintOptions;
}

// The report options as the controls of the page show them.
Reports::Report_Options Read_Options()
{
    // The report code calls this through Options_Source, so it cannot count on the window being
    // there; throwing avoids using a null form.
    if (!Main_Form::Exists())
        throw std::runtime_error("no main window");
    const Main_Form &form = *Main_Form::Instance();
    Reports::Report_Options o;
    o.Include_Keepers = form.Ui().Reports.optKeeper[0].isChecked();
    for (int i = 0; i < 5; ++i)
        o.Status[size_t(i)] = form.Ui().Reports.chkStatus[i].isChecked();
    // Value is the index of the checked button and stays 0 if none is checked.
    o.Value = 0;
    for (int i = 0; i < 4; ++i)
        if (form.Ui().Reports.optValue[i].isChecked())
            o.Value = i;
    return o;
}

// The order matters: the bar's title is made from the page count of the document that the first
// call puts into the viewer.
void Rebuild()
{
    Create_Print_Report(Settings().PrintReport);
    Update_PrintOptions_Bar();
}

// Group names and item titles are also the keys that PrintOptions_SelectedItem compares, so a
// changed text here has to be changed there and in Report_Choices too.
void PrintOptions_Open(ZnScopeBar &bar)
{
    bar.SetSmartResize(false);
    const auto group = [&bar](const QString &name, const QString &title, const QStringList &items) {
        bar.AppendGroup(name, 0, title);
        for (const QString &item : items)
            bar.AppendItem(name, std::make_shared<ZnScopeBarItem>(item));
    };
    group(QStringLiteral("Report"), QStringLiteral("  Select Report: "),
          {QStringLiteral("None"), QStringLiteral("Projections"), QStringLiteral("Rosters"),
           QStringLiteral("Cheat Sheet")});
    group(QStringLiteral("PaperSize"), QStringLiteral("Paper Size: "),
          {QStringLiteral("8.5 x 11"), QStringLiteral("8.5 x 14")});
    group(QStringLiteral("Orientation"), QStringLiteral("Orientation: "),
          {QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    group(QStringLiteral("FontSize"), QStringLiteral("Font Size: "),
          {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
           QStringLiteral("11"), QStringLiteral("12")});
    // The title is a placeholder until the first report is built; Update_PrintOptions_Bar then
    // replaces it, while the group's name stays "Paging".
    group(QStringLiteral("Paging"), QStringLiteral("Page x / y   "),
          {QStringLiteral("First"), QStringLiteral("Prev"), QStringLiteral("Next"), QStringLiteral("Last")});
    // Paging items are momentary: none stays selected.
    bar.SetItemSelected(QStringLiteral("First"), QStringLiteral("Paging"), false);
    bar.SetItemSelected(QStringLiteral("9"), QStringLiteral("FontSize"), true);
    // Covers the four groups from Report to FontSize and leaves out Paging, the fifth.
    for (int i = 0; i < 4; ++i)
        bar.CollapseGroup(i);
}

void ctlViewer_Open()
{
    Layout::BKS_ShortsViewer &viewer = Viewer();
    viewer.SetVerticalScrollbar(Form().Ui().Reports.vScroll);
    viewer.SetHorizontalScrollbar(Form().Ui().Reports.hScroll);
    Reports::Options_Source = Read_Options;
}

void Option_Group_Open(QWidget *control)
{
    // Controls of another kind are passed over without an error.
    if (auto *rect = qobject_cast<Layout::RoundRectangle *>(control)) {
        rect->SetBorderColor(Colour(0x808080));
        rect->SetFillColor(Colour(0xF0F0F0));
    }
}

void Option_Open(QWidget *control)
{
    QFont font;
    font.setFamily(Layout::Font_Family(QStringLiteral("Arial")));
    font.setPointSizeF(Layout::Font_Points(12));
    control->setFont(font);
}

// Ties a title in the bar to what choosing it sets. The titles are compared as text, so they must
// match the items of the Report group exactly.
struct Report_Choice {
    const char *Title;
    // The value given to the ReportOptions panel, which decides the page of options it shows;
    // several reports share a page.
    int Options_Page;
    // Stored as PrintReport and handed to Build_Document. It is not the item's place in the bar:
    // "Rosters" is the third item and has code 3, "Cheat Sheet" the fourth and has code 4, but
    // "None" is 0.
    int64_t Code;
    int64_t Orientation; // -1: unchanged
};

constexpr Report_Choice Report_Choices[] = {
    {"None", 0, 0, -1},       {"Projections", 1, 1, 0}, {"Rosters", 0, 3, 1},
    {"Cheat Sheet", 1, 4, 0}, {"Trade", 0, 5, 0},       {"Totals", 0, 6, 0},
};

} // namespace

QString Paging_Title(int64_t page, int64_t count)
{
    // The viewer counts pages from 0 and the title from 1: page 0 of 12 reads "Page 1 / 12".
    return QStringLiteral("Page %1 / %2   ").arg(page + 1).arg(count);
}

void Create_Print_Report(int64_t type)
{
    Layout::BKS_ShortsViewer &viewer = Viewer();
    // Code 0 is "None": clearing the document empties the preview and makes paging do nothing.
    if (type == 0) {
        viewer.SetDocument(nullptr);
        return;
    }
    const std::shared_ptr<const BKS_Shorts::Document> document =
        Reports::Build_Document(type, *Variables_Module::BasketballDB);
    viewer.SetDocument(document);
    double scale = 1;
    // Without a page, or with a page of no height, there is nothing to fit and the scale stays 1.
    // The page count must be tested first, since page 0 is read next.
    if (document->PageCount() > 0 && document->GetPage(0).Height() > 0) {
        const BKS_Shorts::Page &first = document->GetPage(0);
        // The smaller ratio lets the whole first page fit with 40 pixels to spare each way. In a
        // viewer of 840 by 640, a page of 612 by 792 gives 1.31 and 0.76, so 0.76 is used. The
        // first page sets the scale for the whole document.
        scale = std::min(double(viewer.width() - 40) / first.Width(),
                         double(viewer.height() - 40) / first.Height());
    }
    viewer.SetScale(scale);
}

void Update_PrintOptions_Bar()
{
    Layout::BKS_ShortsViewer &viewer = Viewer();
    if (!viewer.GetDocument())
        return;
    // A new document starts at its first page; this has to come before CurrentPage is read for the
    // title.
    viewer.FirstPage();
    Bar().RenameGroup(QStringLiteral("Paging"),
                      Paging_Title(viewer.CurrentPage, viewer.GetDocument()->PageCount()));
}

// Handles a choice in any group of the bar. Report, paper, orientation and font choices change a
// setting and end in Rebuild; paging returns before it.
void PrintOptions_SelectedItem(const QString &title, const QString &group)
{
    ProgramSettingsClass &s = Settings();
    if (group == QLatin1String("Report")) {
        auto &panel = *Form().Ui().Reports.ReportOptions;
        for (const Report_Choice &choice : Report_Choices) {
            if (title != QLatin1String(choice.Title))
                continue;
            panel.SetValue(choice.Options_Page);
            s.PrintReport = choice.Code;
            // A report with an orientation of its own overrides the user's: "Rosters" sets 1,
            // landscape. The bar is then marked to match, because the user did not press that
            // item. With -1 both stay as they are.
            if (choice.Orientation >= 0) {
                s.PrintOrientation = choice.Orientation;
                Bar().SetItemSelected(choice.Orientation == 1 ? QStringLiteral("Landscape")
                                                              : QStringLiteral("Portrait"),
                                      QStringLiteral("Orientation"), true);
            }
        }
        panel.update();
    } else if (group == QLatin1String("PaperSize")) {
        if (title == QLatin1String("8.5 x 11"))
            s.PrintPaperSize = 0;
        else if (title == QLatin1String("8.5 x 14"))
            s.PrintPaperSize = 1;
    } else if (group == QLatin1String("Orientation")) {
        if (title == QLatin1String("Portrait"))
            s.PrintOrientation = 0;
        else if (title == QLatin1String("Landscape"))
            s.PrintOrientation = 1;
    } else if (group == QLatin1String("FontSize")) {
        bool ok = false;
        const int64_t size = int64_t(title.toDouble(&ok));
        // The setting counts from the smallest size offered, so "9" is stored as 2. A title that
        // is not a number leaves the old size.
        if (ok)
            s.PrintFontSize = size - 7;
    } else if (group == QLatin1String("Paging")) {
        // Paging items act like buttons, so the pressed one is released at once, even if there is
        // no document to page through.
        Bar().SetItemSelected(title, group, false);
        Layout::BKS_ShortsViewer &viewer = Viewer();
        if (!viewer.GetDocument())
            return;
        if (title == QLatin1String("First"))
            viewer.FirstPage();
        else if (title == QLatin1String("Last"))
            viewer.LastPage();
        else if (title == QLatin1String("Prev"))
            viewer.PreviousPage();
        else if (title == QLatin1String("Next"))
            viewer.NextPage();
        Bar().RenameGroup(group, Paging_Title(viewer.CurrentPage, viewer.GetDocument()->PageCount()));
        // Paging must not reach Rebuild, which would build the report again and go back to its
        // first page.
        return;
    }
    Rebuild();
}

// Prints the very document the preview shows, without building it again. Print_Document only
// borrows the document and the dialogs, and the dialogs are destroyed when this method ends.
void bbPrint_Action()
{
    const std::unique_ptr<Reports::Print_Dialogs> dialogs = Make_Print_Dialogs();
    Reports::Print_Document(Viewer().GetDocument().get(), Settings().PrintPaperSize,
                            Settings().PrintOrientation, *dialogs);
}

Screen_Handlers Handlers()
{
    using Layout::Event;
    using Layout::Method;
    // These handlers catch nothing: a failure reaches the unhandled-error message.
    const QString unhandled;
    // One handler serves all three kinds of option control, as it needs no details of the event:
    // the new state is read from the controls during the build.
    const auto rebuild = Method(unhandled, [](Event &) { Rebuild(); });
    return {
        {QStringLiteral("PrintOptions_Open"),
         Method(unhandled, [](Event &e) { PrintOptions_Open(*e.As<ZnScopeBar>()); })},
        {QStringLiteral("PrintOptions_SelectedItem"), Method(unhandled,
                                                             [](Event &e) {
                                                                 // The event can come without an item, and then there
                                                                 // is no title to act on. Its Text carries the name
                                                                 // of the group.
                                                                 if (e.Item)
                                                                     PrintOptions_SelectedItem(e.Item->Title,
                                                                                               e.Text);
                                                             })},
        {QStringLiteral("ctlViewer_Open"), Method(unhandled, [](Event &) { ctlViewer_Open(); })},
        {QStringLiteral("grpRectKeepers_Open"),
         Method(unhandled, [](Event &e) { Option_Group_Open(e.Control); })},
        {QStringLiteral("grpRectPlayers_Open"),
         Method(unhandled, [](Event &e) { Option_Group_Open(e.Control); })},
        {QStringLiteral("grpRectValue_Open"),
         Method(unhandled, [](Event &e) { Option_Group_Open(e.Control); })},
        {QStringLiteral("optKeeper_Open"), Method(unhandled, [](Event &e) { Option_Open(e.Control); })},
        {QStringLiteral("chkStatus_Open"), Method(unhandled, [](Event &e) { Option_Open(e.Control); })},
        {QStringLiteral("optValue_Open"), Method(unhandled, [](Event &e) { Option_Open(e.Control); })},
        {QStringLiteral("optKeeper_Action"), rebuild},
        {QStringLiteral("optValue_Action"), rebuild},
        {QStringLiteral("chkStatus_Action"), rebuild},
        {QStringLiteral("bbPrint_Action"), Method(unhandled, [](Event &) { bbPrint_Action(); })},
    };
}

} // namespace Reports_Screen
