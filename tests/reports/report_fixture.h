#pragma once

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "reports/bks_shorts.h"
#include "reports/report_frame.h"
#include "reports/report_options.h"
#include "support/loaded_league.h"

#include <QtCore/QStringList>
#include <vector>

// A loaded league of numbered players whose true value falls with their
// index (player i is worth 1000 - i), the print settings at their start
// values and the report options at the screen's design state.
class Report_Test : public Test_Support::Loaded_League {
protected:
    int players() const override { return 120; }
    void SetUp() override;
    void TearDown() override;

    void Sql(const QString &statement);
    // The team's first open pick gets the player in that slot.
    void Place(int64_t player, int64_t team, int64_t slot, int64_t keeper = 2, double salary = 5);
    void Print(int64_t paper, int64_t orientation, int64_t fontSize);

    Reports::Report_Options options;
};

// What a page holds, as the tests read it.
namespace Page_Probe {

// The row groups of the page, top to bottom.
std::vector<const BKS_Shorts::GroupItem *> Rows(const BKS_Shorts::Page &page);
// The cell texts of a row.
QStringList Cells(const BKS_Shorts::GroupItem &row);
// The page's own text items (the band's captions).
QStringList Captions(const BKS_Shorts::Page &page);

struct Line {
    double X1, Y1, X2, Y2;
    double Width; // resolved on the page
    QColor Colour;
};
std::vector<Line> Lines(const BKS_Shorts::Page &page);
// Horizontal lines across the table below the band, at their y.
std::vector<Line> Row_Rules(const BKS_Shorts::Page &page, double bandBottom);

// The page drawn at the scale onto a white image.
QImage Render(const BKS_Shorts::Page &page, double scale);

} // namespace Page_Probe
