#include "mainwindow/main_form.h"
#include "data/league_class.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/statusbar/status_bar.h"
#include "mainwindow/main_form_ui.h"

#include <cmath>

namespace {

struct Status_Part {
    int64_t Width;
    const char *Text;
    int64_t Alignment; // 0 left, 2 right
};

// Parts 0 and 1 read as one label and its value; the last part fills the bar.
const Status_Part Status_Parts[] = {
    {110, "Inflation: ", 2},
    {50, "0.0%", 0},
    {80, "", 2},
    {50, "", 0},
    {80, "", 2},
    {50, "", 0},
    {110, "", 2},
    {160, "", 0},
    {0, "", 0},
};

// The inflation figure has no widest form (the factor has no upper bound, and
// the improved method's none below either): its part keeps its designed width
// and widens for a figure that needs more, so that it is always read whole.
constexpr int64_t Inflation_Part = 1;

void Show_Inflation(StatusBar &bar, const QString &figure)
{
    bar.SetText(figure, Inflation_Part, 0);
    bar.FitPartToText(Inflation_Part, Status_Parts[Inflation_Part].Width);
}

} // namespace

void Main_Form::Status_Bar_Open(StatusBar &bar)
{
    int64_t part = 0;
    for (const Status_Part &p : Status_Parts) {
        bar.AppendPart(p.Width, false);
        bar.SetText(QString::fromLatin1(p.Text), part++, p.Alignment);
    }
    bar.Style = 4;
    bar.ShowSeparators = false;
    bar.update();
}

// A click on the bar has no effect.
void Main_Form::Status_Bar_ClickedPart(int64_t part)
{
    Q_UNUSED(part);
}

QString Main_Form::Inflation_Text(double inflationTotal)
{
    const double percent = std::round((inflationTotal - 1.0) * 1000.0) / 10.0;
    // A figure that rounds to nothing carries no sign.
    return QString::number(percent == 0.0 ? 0.0 : percent, 'f', 1) + QLatin1Char('%');
}

void Main_Form::Update_Status_Bar()
{
    try {
        StatusBar &bar = *Ui().Frame.Status_Bar;
        Show_Inflation(bar, Inflation_Text(double(Global_Module::League_Info->Inflation_Total)));
        bar.SetText(QString(), 3, 0);
        bar.SetText(QString(), 7, 0);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Update_Status_Bar"));
    }
}

void Main_Form::Clear_Status_Bar()
{
    StatusBar &bar = *Ui().Frame.Status_Bar;
    Show_Inflation(bar, QString());
    for (const int64_t part : {3, 7})
        bar.SetText(QString(), part, 0);
}
