// The spreadsheet readers on large and on shipped-size workbooks: a sheet of
// 100,000 rows in the transactions layout (8 columns: name, team, status, id,
// and figures) read and turned into import rows, with the process's peak
// memory; and the shipped projections workbook written as an
// Excel 97-2003 file and read through the child reader, whose start is the
// cost of reading .xls files in isolation.
#include "bench_main.h"

#include "io/workbook.h"
#include "io/workbook_rows.h"
#include "io/zip_reader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <sys/resource.h>
#include <xlsxwriter.h>

namespace {

// Counts data rows only. Write_Large adds a header above them, so the sheet holds 100,001 rows,
// while the import readers are expected to give 100,000.
constexpr int Large_Rows = 100000;

// Linux gives ru_maxrss in kilobytes, so dividing by 1024 makes megabytes. It is a high-water mark
// of the whole process and never falls: a benchmark's figure also covers writing its workbook and
// whatever ran before it in the same process.
double Peak_Memory_MB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

bool Write_Large(const QString &path)
{
    // In constant-memory mode the library keeps only the current row and flushes it once a later
    // one starts. Cells must therefore be written row by row from the top, as the loop below does;
    // going back to an earlier row would lose the cell.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Offense");
    for (lxw_row_t r = 0; r <= Large_Rows; ++r) {
        if (r == 0) {
            for (lxw_col_t c = 0; c < 8; ++c)
                worksheet_write_string(sheet, 0, c, QByteArray("H").append(QByteArray::number(c)).constData(),
                                       nullptr);
            continue;
        }
        worksheet_write_string(
            sheet, r, 0, QByteArray("Player ").append(QByteArray::number(r)).append(", Some").constData(),
            nullptr);
        worksheet_write_string(sheet, r, 1, "BOS", nullptr);
        worksheet_write_number(sheet, r, 2, double(r % 11), nullptr);
        // Gives every row its own id, from 1600001 to 1700000.
        worksheet_write_number(sheet, r, 3, 1600000 + r, nullptr);
        // Quarter steps from 0 to 224.75, so that whole and fractional figures both occur: row 1,
        // column 4 gives 11 / 4 = 2.75, and row 128, column 4 wraps round to 0.
        for (lxw_col_t c = 4; c < 7; ++c)
            worksheet_write_number(sheet, r, c, double((r * 7 + c) % 900) / 4.0, nullptr);
        worksheet_write_string(sheet, r, 7, "Day-to-day", nullptr);
    }
    // The library puts the .xlsx file together on closing, so a full disk or a bad path may show
    // only here.
    return workbook_close(book) == LXW_NO_ERROR;
}

// The large sheet written into dir; empty, with the run failed, when it cannot be.
QString Large_Workbook(const QTemporaryDir &dir, benchmark::State &state)
{
    const QString path = dir.filePath(QStringLiteral("large.xlsx"));
    if (Write_Large(path))
        return path;
    state.SkipWithError("the large workbook could not be written");
    return QString();
}

// The workbook is written before the loop and stays out of the timing. Each iteration starts with
// a new Workbook and an empty row list, and freeing both is part of the measured time.
void BM_Read_Large_Sheet(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = Large_Workbook(dir, state);
    if (path.isEmpty())
        return;
    size_t read = 0;
    std::string failure; // outlives the run: the library may keep the pointer
    for (auto _ : state) {
        Workbook book;
        std::vector<Workbook_Rows::Row> rows;
        QString error;
        // Read runs only on a loaded book. When Load fails, error is still empty, so the joined
        // text below serves both failures.
        if (!book.Load(path) || !Workbook_Rows::Read(book, Workbook_Rows::Transactions_Layout, rows, error)) {
            failure = QString(book.Error_Message() + error).toStdString();
            state.SkipWithError(failure.c_str());
            // SkipWithError does not leave a range-for loop by itself, hence the break.
            break;
        }
        read = rows.size();
    }
    // A run that has already failed keeps its own error; the count is compared only after a
    // complete one.
    if (!state.error_occurred() && read != size_t(Large_Rows))
        state.SkipWithError("the large workbook did not give every row");
    state.counters["rows"] = double(read);
    state.counters["peak_mb"] = Peak_Memory_MB();
}
// A fixed iteration count keeps the library from choosing its own number of passes over so large a
// sheet.
BENCHMARK(BM_Read_Large_Sheet)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iterations(3));

// The worksheet scanner alone: the same sheet unpacked and its cells kept,
// without turning them into import rows.
void BM_Scan_Large_Sheet(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = Large_Workbook(dir, state);
    if (path.isEmpty())
        return;
    int lastRow = 0;
    std::string failure;
    for (auto _ : state) {
        Workbook book;
        // A book without sheets counts as a failure too, which keeps the index 0 below in range.
        if (!book.Load(path) || book.Sheets().empty()) {
            failure = book.Error_Message().toStdString();
            state.SkipWithError(failure.c_str());
            break;
        }
        lastRow = book.Sheets()[0].Last_Row();
    }
    // The header is row 0 and the last data row is row 100,000, so Last_Row is expected to be one
    // past it: 100,001.
    if (!state.error_occurred() && lastRow != Large_Rows + 1)
        state.SkipWithError("the large workbook did not give every row");
    state.counters["peak_mb"] = Peak_Memory_MB();
}
BENCHMARK(BM_Scan_Large_Sheet)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iterations(3));

// The shipped workbook's cells as a python3-xlwt script.
QString Xls_Script(const Workbook::Sheet &sheet)
{
    // The lines use a variable wb that the caller's opening lines must have created.
    QString script = QStringLiteral("s = wb.add_sheet('Offense')\n");
    for (const int r : sheet.Rows()) {
        for (int c = sheet.First_Col(); c < sheet.Last_Col(); ++c) {
            // A number's text goes in bare, as a Python literal. Text is quoted, with backslashes
            // doubled before quotes are escaped; the other order would double the escaping
            // backslash and end the string early. O'Neal in row 2, column 3 becomes s.write(2, 3,
            // u'O\'Neal'). The cell's text is the last arg, so a "%1" inside it is not filled in.
            // Cells of other types get no line.
            if (sheet.Type(r, c) == Workbook::Cell_Type::Number)
                script += QStringLiteral("s.write(%1, %2, %3)\n").arg(r).arg(c).arg(sheet.Text(r, c));
            else if (sheet.Type(r, c) == Workbook::Cell_Type::Text)
                script += QStringLiteral("s.write(%1, %2, %3)\n")
                              .arg(r)
                              .arg(c)
                              .arg(QStringLiteral("u'") +
                                   QString(sheet.Text(r, c))
                                       .replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                                       .replace(QLatin1Char('\''), QStringLiteral("\\'")) +
                                   QLatin1Char('\''));
        }
    }
    return script;
}

// The preparation is a chain of files in one temporary folder: archive entry to .xlsx, its first
// sheet to a Python script, the script's output to .xls. Only loading the .xls and turning it into
// rows is timed. Each broken link skips the benchmark with its own message.
void BM_Read_Shipped_Size_Xls(benchmark::State &state)
{
    QTemporaryDir dir;
    // The workbook the shipped projections archive holds.
    Zip_Reader archive(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("resources/2021-05-16 Projections.zip")));
    QByteArray bytes;
    if (!archive.Is_Open() || archive.Entries().empty() || archive.Read(0, bytes) != Zip_Reader::Status::Ok) {
        state.SkipWithError("the shipped archive was not read");
        return;
    }
    const QString source = dir.filePath(QStringLiteral("shipped.xlsx"));
    QFile file(source);
    // Comparing the size also catches a short write.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the shipped workbook could not be written");
        return;
    }
    // Closing flushes QFile's buffer, so that Load finds the whole workbook on disk.
    file.close();
    Workbook shipped;
    if (!shipped.Load(source) || shipped.Sheets().empty()) {
        state.SkipWithError("the shipped workbook was not read");
        return;
    }
    const QString path = dir.filePath(QStringLiteral("shipped.xls"));
    QFile script(dir.filePath(QStringLiteral("write.py")));
    if (!script.open(QIODevice::WriteOnly)) {
        state.SkipWithError("the script could not be written");
        return;
    }
    // Python 3 reads its source as UTF-8 by default, so accented names survive. The target path
    // arrives as sys.argv[1], the argument after the script's name.
    script.write((QStringLiteral("import sys, xlwt\nwb = xlwt.Workbook()\n") +
                  Xls_Script(shipped.Sheets()[0]) + QStringLiteral("wb.save(sys.argv[1])\n"))
                     .toUtf8());
    script.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script.fileName(), path}); // where python3-xlwt lives
    // Also fails when Python cannot be started or needs more than 60 seconds.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        // Static, so the text is still there after this function has returned.
        static std::string failure;
        failure = "python3-xlwt could not write the workbook: " + python.readAllStandardError().toStdString();
        state.SkipWithError(failure.c_str());
        return;
    }
    size_t read = 0;
    for (auto _ : state) {
        Workbook book;
        std::vector<Workbook_Rows::Row> rows;
        QString error;
        if (!book.Load(path) || !Workbook_Rows::Read(book, Workbook_Rows::Statistics_Layout, rows, error)) {
            state.SkipWithError("the .xls workbook was not read");
            break;
        }
        read = rows.size();
    }
    state.counters["rows"] = double(read);
}
BENCHMARK(BM_Read_Shipped_Size_Xls)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iterations(20));

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
