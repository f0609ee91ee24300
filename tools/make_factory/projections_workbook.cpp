/*
 * Turns one season of the statistics into an Excel workbook with a single sheet, "Offense". The
 * season is looked up first, so a missing one leaves the old file alone. The lines are then sorted
 * by display name, and each becomes a row whose cells follow the order of the header table. Totals
 * are copied as they are, averages and percentages are computed here, and the identifiers come
 * from the data of all seasons. Closing the workbook is what writes the file, so success is known
 * only at the end.
 */
#include "factory.h"
#include "season_totals.h"

#include <QtCore/QFile>
#include <cstdio>
#include <xlsxwriter.h>

namespace Factory {

namespace {

// A player without games or attempts gets 0 instead of a division by zero. Percentages come out as
// fractions: 5 made of 10 tried gives 0.5, not 50.
double Ratio(int numerator, int denominator)
{
    return denominator > 0 ? double(numerator) / denominator : 0.0;
}

// The position in this table is the sheet's column, and the numbers array below follows the same
// order. A column added or moved here has to be added or moved there too, along with the count of
// 32.
const char *Headers[32] = {"NBA ID", "Player", "Team", "Pos", "GP",  "MIN", "MPG", "FGA", "FGM", "FG%", "FTA",
                           "FTM",    "FT%",    "3PA",  "3PM", "3P%", "PTS", "PPG", "REB", "DRB", "ORB", "RPG",
                           "AST",    "APG",    "STL",  "SPG", "BLK", "BPG", "TO",  "TPG", "PF",  "FPG"};

} // namespace

bool Write_Projections_Workbook(const Season_Totals &totals, int season, const QString &path)
{
    const auto it = totals.Lines.find(season);
    if (it == totals.Lines.end()) {
        std::fprintf(stderr, "the statistics lack the season %d\n", season);
        return false;
    }
    QFile::remove(path);
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(file.constData());
    if (!workbook) {
        std::fprintf(stderr, "cannot create %s\n", file.constData());
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Offense");
    for (int c = 0; c < 32; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), Headers[c], nullptr);

    // One player per row, in the order of their names as the program shows them.
    std::vector<const Season_Line *> lines;
    // The pointers lead into the map of totals, which stays unchanged here, so they remain valid
    // through sorting and writing.
    for (const auto &[player, line] : it->second)
        lines.push_back(&line);
    std::sort(lines.begin(), lines.end(), [](const Season_Line *a, const Season_Line *b) {
        return Display_Name(a->Player).compare(Display_Name(b->Player), Qt::CaseInsensitive) < 0;
    });
    // Taken from all seasons, not just this one, so that a player's number agrees with the other
    // seasons' files.
    const QHash<QString, qint64> ids = Player_Identifiers(totals);
    lxw_row_t row = 1;
    for (const Season_Line *l : lines) {
        const QByteArray name = Display_Name(l->Player).toUtf8();
        const QByteArray team = l->Team.toUtf8();
        const QByteArray pos = Position_List(l->Position).toUtf8();
        // The four leading zeros only hold the places of the identifier and the three text
        // columns, so that an index here equals its column. They are never written, as the loop
        // below starts at 4.
        const double numbers[32] = {0,
                                    0,
                                    0,
                                    0,
                                    double(l->G),
                                    double(l->MP),
                                    Ratio(l->MP, l->G),
                                    double(l->FGA),
                                    double(l->FGM),
                                    Ratio(l->FGM, l->FGA),
                                    double(l->FTA),
                                    double(l->FTM),
                                    Ratio(l->FTM, l->FTA),
                                    double(l->TPA),
                                    double(l->TPM),
                                    Ratio(l->TPM, l->TPA),
                                    double(l->PTS),
                                    Ratio(l->PTS, l->G),
                                    double(l->TRB),
                                    double(l->DRB),
                                    double(l->ORB),
                                    Ratio(l->TRB, l->G),
                                    double(l->AST),
                                    Ratio(l->AST, l->G),
                                    double(l->STL),
                                    Ratio(l->STL, l->G),
                                    double(l->BLK),
                                    Ratio(l->BLK, l->G),
                                    double(l->TOV),
                                    Ratio(l->TOV, l->G),
                                    double(l->PF),
                                    Ratio(l->PF, l->G)};
        worksheet_write_number(sheet, row, 0, double(ids.value(l->Player)), nullptr);
        worksheet_write_string(sheet, row, 1, name.constData(), nullptr);
        worksheet_write_string(sheet, row, 2, team.constData(), nullptr);
        worksheet_write_string(sheet, row, 3, pos.constData(), nullptr);
        for (int c = 4; c < 32; ++c)
            worksheet_write_number(sheet, row, lxw_col_t(c), numbers[c], nullptr);
        ++row;
    }
    // Closing writes the file and also frees the workbook, with or without an error, so neither
    // workbook nor sheet may be used afterwards.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        std::fprintf(stderr, "cannot write %s: %s\n", file.constData(), lxw_strerror(error));
        return false;
    }
    return true;
}

} // namespace Factory
