// The Excel 97-2003 reader behind Workbook::Load. freexl reads the file in a
// child process (quellix-xls-reader, built beside the program) under limits on
// memory and time, and hands the cells back over a pipe: a crash, a limit or
// an answer that does not parse becomes a message, and the program goes on.
#include "io/workbook.h"
#include "io/xls_reader_status.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <cstring>

namespace Workbook_Readers {

// When not empty, this path replaces the default one in Reader_Path.
QString Xls_Reader_Program;

namespace {

using namespace Xls_Reader_Status;

constexpr int Reader_Memory_MB = 256;
// Handed to the child as an argument, like the memory limit; this side does not measure either.
constexpr int Reader_Cpu_Seconds = 5;
// Enforced by Load_Xls itself, so it also ends a child that hangs without using processor time.
constexpr int Reader_Wall_Seconds = 10;
// The cells of the largest workbook the bounds let through, numbers and texts
// together, with room to spare.
constexpr qint64 Max_Answer_Bytes = qint64(256) << 20;

QString Reader_Path()
{
    if (!Xls_Reader_Program.isEmpty())
        return Xls_Reader_Program;
    // applicationDirPath needs an application object; without one the current folder is used.
    const QString folder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(folder).filePath(QStringLiteral("quellix-xls-reader"));
}

// Reads the reader's answer strictly: every record complete, every row and
// column within the sheet, the end mark last. False for anything else.
class Answer {
public:
    // Only references are kept, so the data and the bounds must outlive this object.
    Answer(const QByteArray &data, const Workbook::Bounds &bounds) : data_(data), bounds_(bounds) {}

    // After the magic come records led by one kind byte: 'S' with a name opens a sheet, 'N' and
    // 'T' with row, column and value add a cell to the sheet opened last, 'E' ends the answer.
    // Sheets are filled as records arrive, so a false return can leave some behind; Load_Xls
    // clears them.
    bool Parse(std::vector<Workbook::Sheet> &sheets)
    {
        static const QByteArray magic("QXLS1\n");
        if (!data_.startsWith(magic))
            return false;
        at_ = magic.size();
        while (at_ < data_.size()) {
            const char kind = data_[at_++];
            // Bytes after the end mark make the answer invalid, just as a missing mark does.
            if (kind == 'E')
                return at_ == data_.size();
            if (kind == 'S') {
                QString name;
                if (!Text(name))
                    return false;
                // Tested before the sheet is added: with a bound of 3, the fourth 'S' fails. The
                // flag lets Load_Xls tell this from a malformed answer.
                if (int(sheets.size()) >= bounds_.Sheets) {
                    tooManySheets_ = true;
                    return false;
                }
                sheets.emplace_back(name);
                continue;
            }
            quint32 row = 0;
            quint16 col = 0;
            // The order matters: a cell needs an open sheet and a known kind before its row and
            // column are taken. The row is compared unsigned, so a huge value fails here instead
            // of turning negative in int(row) below.
            if (sheets.empty() || (kind != 'N' && kind != 'T') || !Take(row) || !Take(col) ||
                row >= quint32(Workbook::Max_Rows) || col >= Workbook::Max_Cols)
                return false;
            Workbook::Cell cell;
            if (kind == 'N') {
                cell.Type = Workbook::Cell_Type::Number;
                if (!Take(cell.Number))
                    return false;
            } else {
                cell.Type = Workbook::Cell_Type::Text;
                if (!Text(cell.Text))
                    return false;
            }
            // Counted over all sheets together, not for each one.
            if (++cells_ > bounds_.Cells)
                return false;
            sheets.back().Put(int(row), int(col), cell);
        }
        return false; // no end mark
    }

private:
    // Copies the next bytes as they lie, so the child must write the same sizes and byte order.
    // memcpy is needed because a value can start at an unaligned position.
    template <class T> bool Take(T &value)
    {
        if (data_.size() - at_ < qsizetype(sizeof value))
            return false;
        std::memcpy(&value, data_.constData() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    // A text is a 4-byte length and that many bytes of UTF-8: "abc" takes 7 bytes. The length is
    // checked against what is left before anything is read.
    bool Text(QString &text)
    {
        quint32 length = 0;
        if (!Take(length) || quint64(data_.size() - at_) < length)
            return false;
        text = QString::fromUtf8(data_.constData() + at_, qsizetype(length));
        at_ += length;
        return true;
    }

public:
    bool tooManySheets_ = false;

private:
    const QByteArray &data_;
    const Workbook::Bounds &bounds_;
    qsizetype at_ = 0;
    int64_t cells_ = 0;
};

} // namespace

// Checks the file, runs the child while collecting its output, then judges in turn the limits, the
// way it ended, its exit code and the answer itself. Each step relies on the ones before it having
// passed.
bool Load_Xls(const QString &path, const Unpack_Limits &limits, const Workbook::Bounds &bounds,
              std::vector<Workbook::Sheet> &sheets, QString &error)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A missing file has size 0, so it passes here and is caught by isFile below.
    if (info.size() > limits.Entry_Bytes) {
        error = QStringLiteral("The workbook \"%1\" was refused: it is larger than %2.")
                    .arg(name, limits.Entry_Text());
        return false;
    }
    if (!info.isFile()) {
        error = QStringLiteral("The workbook \"%1\" could not be read: it is not an Excel 97-2003 workbook, "
                               "or it is damaged.")
                    .arg(name);
        return false;
    }

    QProcess reader;
    // Standard error must stay out of the answer: it carries the sheet number for Damaged_Sheet.
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.start(Reader_Path(),
                 {info.absoluteFilePath(), QString::number(Reader_Memory_MB),
                  QString::number(Reader_Cpu_Seconds), QString::number(bounds.Cells)},
                 QIODevice::ReadOnly);
    if (!reader.waitForStarted()) {
        error = QStringLiteral("The workbook \"%1\" could not be read: the reader of Excel 97-2003 workbooks "
                               "(quellix-xls-reader) could not be started.")
                    .arg(name);
        return false;
    }
    QByteArray answer;
    bool tooLong = false;
    bool tooLarge = false;
    const QDeadlineTimer deadline{std::chrono::seconds(Reader_Wall_Seconds)};
    while (reader.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            tooLong = true;
            break;
        }
        // Waits at most 100 ms at a time, so that the deadline and the child's state are looked at
        // again even when no output comes.
        reader.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 100)));
        answer += reader.readAllStandardOutput();
        // Tested as the output grows, so an endless answer is cut off before the child ends.
        if (answer.size() > Max_Answer_Bytes) {
            tooLarge = true;
            break;
        }
    }
    if (tooLong || tooLarge) {
        reader.kill();
        reader.waitForFinished();
    }
    // A child that ended before the loop was entered has its whole answer still waiting here.
    answer += reader.readAllStandardOutput();

    // Shared by the failures from here on: sets the message, drops sheets already parsed and
    // returns false for the caller to pass on.
    const auto refuse = [&](const QString &why) {
        error = QStringLiteral("The workbook \"%1\" ").arg(name) + why;
        sheets.clear();
        return false;
    };
    // The two limits come before the exit status, because a killed child also counts as crashed
    // and would be reported as damaged.
    if (tooLong)
        return refuse(
            QStringLiteral("was refused: reading it took longer than %1 seconds.").arg(Reader_Wall_Seconds));
    if (tooLarge)
        return refuse(QStringLiteral("was refused: it holds more than the import reads."));
    if (reader.exitStatus() != QProcess::NormalExit)
        return refuse(QStringLiteral("could not be read: it is damaged, and reading it was stopped."));
    switch (reader.exitCode()) {
    case Ok:
        break;
    case Not_A_Workbook:
        return refuse(
            QStringLiteral("could not be read: it is not an Excel 97-2003 workbook, or it is damaged."));
    case Protected:
        return refuse(QStringLiteral("is protected by a password and cannot be read."));
    // The child writes the sheet's number to standard error; toInt gives 0 if the text is not a
    // number.
    case Damaged_Sheet:
        return refuse(QStringLiteral("could not be read: its sheet %1 is damaged.")
                          .arg(QString::fromLatin1(reader.readAllStandardError()).trimmed().toInt()));
    case Too_Many_Cells:
        return refuse(QStringLiteral("was refused: it holds more than %1 cells with values, more than the "
                                     "import reads.")
                          .arg(bounds.Cells));
    case No_Memory:
        return refuse(
            QStringLiteral("was refused: reading it needs more than %1 MB of memory.").arg(Reader_Memory_MB));
    default:
        return refuse(QStringLiteral("could not be read: it is damaged."));
    }
    // Reached only with exit code Ok, yet the answer is still checked in full.
    Answer parsed(answer, bounds);
    if (parsed.Parse(sheets))
        return true;
    // Means something only after Parse has failed; other parse failures share the general message
    // below.
    if (parsed.tooManySheets_)
        return refuse(QStringLiteral("was refused: it has more than %1 sheets, more than the import reads.")
                          .arg(bounds.Sheets));
    return refuse(QStringLiteral("could not be read: its reader gave an answer that cannot be used."));
}

} // namespace Workbook_Readers
