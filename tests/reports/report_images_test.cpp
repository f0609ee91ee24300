/*
 * Guards the look of five reports by drawing the first page of each and comparing it, pixel by
 * pixel, with a stored picture. SetUp replaces the shared fixture's plain figures with fuller
 * ones, so that names, statistics, money and rosters all show up in the drawing. Compare either
 * writes the picture or checks against it, depending on an environment variable.
 */
#include "report_fixture.h"

#include "data/league_class.h"
#include "reports/rpt_cheat_sheet.h"
#include "reports/rpt_players.h"
#include "reports/rpt_rosters.h"
#include "reports/rpt_totals.h"
#include "reports/rpt_trade.h"

#include <QtCore/QDir>

namespace {

// The first page of each report drawn at one pixel a point, against the
// reference image kept in tests/reports/images. Set QUELLIX_WRITE_REPORT_IMAGES
// to write the references afresh (then look at them before keeping them).
class Report_Images : public Report_Test {
protected:
    int players() const override { return 40; }
    void SetUp() override
    {
        Report_Test::SetUp();
        Sql("UPDATE Players SET PlayerName = 'Ann Lee-Smith', Age = '24', Status = 1 WHERE PlayerIndex = 3");
        // The divisors are written as decimals to keep the fractions: player 1 gets MPG 30.1 and
        // PPG 24.75.
        Sql("UPDATE bstats2021 SET GP = '70', MPG = 30 + StatIndex / 10.0, PPG = 25 - StatIndex / 4.0, "
            "RPG = 6.5, APG = 4.25, PTS = 900 - 5 * StatIndex, REB = 300, AST = 200, STL = 60, BLK = 30, "
            "FGP = 0.45, Value = 50 - StatIndex, Inflated = 55 - StatIndex / 2.0");
        // Players 1 to 4 go to teams 1 to 4 in slot 7, players 5 to 8 to the same teams in slot 8.
        // Player 5, for one, lands on team 1 at a salary of 15.
        for (int i = 1; i <= 8; ++i)
            Place(i, (i - 1) % 4 + 1, 7 + (i - 1) / 4, 2, 10 + i);
    }

    void Compare(const char *name, const Reports::Pages &pages)
    {
        ASSERT_FALSE(pages.empty()) << name;
        const QImage image = Page_Probe::Render(*pages.front(), 1.0).convertToFormat(QImage::Format_RGB32);
        const QString path =
            QStringLiteral(QUELLIX_REPORTS_TEST_DIR "/images/%1.png").arg(QLatin1String(name));
        // Writing mode returns before the comparison, so such a run says nothing about the layout.
        if (qEnvironmentVariableIsSet("QUELLIX_WRITE_REPORT_IMAGES")) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            ASSERT_TRUE(image.save(path));
            return;
        }
        const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << path.toStdString();
        // The loop reads both images at the same coordinates, so the sizes have to agree first.
        ASSERT_EQ(reference.size(), image.size());
        // Anti-aliasing may shift an edge by a shade; a changed layout moves
        // whole glyphs and lines.
        int64_t different = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // The three channel differences are added up: a grey that shifts by 32 gives 96
                // and passes, one that shifts by 33 gives 99 and counts.
                const QColor a = image.pixelColor(x, y), b = reference.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) >
                    96)
                    ++different;
            }
        // One pixel in 2000 may differ: 242 of the 484704 on a letter page.
        EXPECT_LE(different, int64_t(image.width()) * image.height() / 2000) << name;
    }
};

TEST_F(Report_Images, FirstPagesMatchTheirReferences)
{
    Compare("players", rptPlayers().CreateItemReport(Shared(), true));
    Compare("cheat_sheet", rptCheatSheet().CreateItemReport(Shared(), true));
    Compare("trade", rptTrade().CreateItemReport(Shared(), true));
    Compare("totals", rptTotals().CreateItemReport(Shared(), true));
    // The rosters are drawn in landscape. The call comes last because the four reports above use
    // the portrait setting from SetUp.
    Print(0, 1, 2);
    Compare("rosters", rptRosters().CreateItemReport(Shared(), true));
}

} // namespace
