#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the draft screen's cheat sheet and gridded view ask of the player
// database, and the rules by which they lay players out: the one statement of
// each view, the statistic each display mode shows and how its text is
// written, the status code and name line of a player cell, the position
// groups of a player and the tier bands of the gridded view. Statements hold
// only numbers and the program's own texts; every setting comes from the
// shared League_Info, Program_Settings and the draft screen's flag selection.
namespace Draft_Cheat_Queries {

// The statistic a display mode (League_Info.Draft_Display_Flag) shows.
struct Display_Mode {
    QString Stat;      // the expression selected as MyStat
    QString Order;     // the ORDER BY column
    QString Direction; // " DESC", " ASC" or empty
    // How a value text is written: a number pattern, or the ADP as round and pick.
    QString Mask;
    bool Round_And_Pick = false;
    // The pattern the first row's MyStat is measured in for the value area's
    // width; empty: a fixed sample (Fixed_Sample) or no measuring at all.
    QString Sample_Mask;
    std::optional<double> Fixed_Sample;
    bool Measured = true;
    // RAW picks its pattern from the first row's value.
    bool Raw = false;
};

// The display mode the draft screen opens on for a league whose file holds
// `stored`: a category league has no fantasy points to show, so it opens on
// the dollar value where its file holds the points mode (as new pick-draft
// leagues were once given). The file keeps what it holds.
int64_t Opening_Display_Flag(int64_t stored, int64_t valuationMethod);

// The mode of the cheat sheet (gridded false) or of the gridded view, which
// has no statistic of its own for the two ADP modes and shows the lowest
// dollar values first in them.
Display_Mode Mode_Of(int64_t displayFlag, bool gridded);

// The whole statement of the view, in sheet order.
QString Statement(bool gridded);

// The RAW pattern chosen from the first (largest) RAW of the sheet.
QString Raw_Pattern(float first);

// An ADP as round and pick ("2.03"), "--.--" for a player without one.
QString Round_And_Pick(double adp, int64_t teams);

// The status code of a player cell: his roster status while he can still be
// drafted (0, 3, 8, 99); 999 when the target team owns him; -999 otherwise.
int64_t Status_Code(int64_t keeper, int64_t owner, int64_t targetTeam);
// True for the status codes of a player who can still be drafted.
bool Is_Draftable(int64_t statusCode);

// The position groups 1 to 5 of a position text, one per code, in order: the
// two characters starting at 0, 3, 6, ...; a code not known is group 3.
std::vector<int> Position_Groups(const QString &position);

// The name line: the name, the NBA team code and the short positions of a
// player with several, as the league's switches ask.
QString Name_Line(const QString &name, int64_t nbaTeam, const QString &position, const QString &shortPos);

// The tier bands of the gridded view. Thresholds are League_Info.Tiers
// (element 0 the top, 1 to 8 falling); the bands are 0 to 8. Players are
// placed in sheet order; each group fills its own rows from its band's first
// row, and a band that holds nobody between two that do gets one empty row.
class Band_Layout {
public:
    // Starts in the band of the first row's statistic.
    Band_Layout(const std::array<float, 10> &tiers, double firstStat);
    // The row of the player's cell in the group (1 to 5).
    int Place(double stat, int group);
    // Rows the grid needs so far.
    int Rows() const;
    // The first row of each band entered after the first; 0 for none.
    const std::array<int, 9> &Band_Starts() const { return starts_; }

private:
    std::array<float, 10> tiers_;
    std::array<int, 5> next_{};
    std::array<int, 9> starts_{};
    int band_ = -1;
};

// The colour tier (1 to 8) of a dollar value, 0 below the last threshold.
int Tier_Of(float value, const std::array<float, 10> &tiers);

} // namespace Draft_Cheat_Queries
