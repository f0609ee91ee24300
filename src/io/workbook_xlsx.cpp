// The Office Open XML reader behind Workbook::Load (minizip, a byte scanner for
// worksheets and shared strings, and QXmlStreamReader for the rest).
#include "io/workbook.h"

#include "io/xml_scanner.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamReader>
#include <charconv>
#include <cstring>
#include <functional>

namespace Workbook_Readers {

namespace {

constexpr int Max_Rows = Workbook::Max_Rows;
constexpr int Max_Cols = Workbook::Max_Cols;

struct Relation {
    QString Type;
    QString Target; // a part name inside the package
};

// The package of one workbook: its parts, read under the limits, and the first
// problem met, phrased for the user.
class Package {
public:
    Package(const QString &path, const Unpack_Limits &limits)
        : zip_(path, limits), file_(QFileInfo(path).fileName()), limits_(limits)
    {
        if (zip_.Too_Many_Entries())
            Fail(QStringLiteral("The workbook \"%1\" was refused: it holds more than %2 parts.")
                     .arg(file_, QString::number(limits.Entries)));
        else if (!zip_.Is_Open())
            Fail(QStringLiteral(
                     "The workbook \"%1\" could not be read: it is not an Office Open XML workbook, "
                     "or it is damaged.")
                     .arg(file_));
    }

    bool Failed() const { return !error_.isEmpty(); }
    const QString &Error() const { return error_; }
    bool Has(const QString &part) const { return Index(part) >= 0; }

    // Walks the XML of a part token by token; `visit` sees each token after
    // the reader has moved to it. False (with the error set) for a missing,
    // oversized or broken part and for one that declares a document type.
    // `precheck` sees the part's text before it is parsed and may refuse it
    // (after calling Fail), which spares parsing a part too large to read.
    bool Walk(const QString &part, const std::function<void(QXmlStreamReader &)> &visit,
              const std::function<bool(const QByteArray &)> &precheck = {})
    {
        QByteArray data;
        if (!Read(part, data))
            return false;
        if (precheck && !precheck(data))
            return false;
        return Parse(part, data, visit);
    }

    // The unpacked text of a part; false (with the error set) for a missing,
    // oversized or broken part.
    bool Read(const QString &part, QByteArray &data)
    {
        if (Failed())
            return false;
        const int index = Index(part);
        if (index < 0)
            return Fail(Broken(part, QStringLiteral("it is missing")));
        switch (zip_.Read(index, data)) {
        case Zip_Reader::Status::Ok:
            break;
        case Zip_Reader::Status::Too_Large:
            return Fail(QStringLiteral("The workbook \"%1\" was refused: its part \"%2\" unpacks to more "
                                       "than %3.")
                            .arg(file_, part, limits_.Entry_Text()));
        case Zip_Reader::Status::Total_Too_Large:
            return Fail(QStringLiteral("The workbook \"%1\" was refused: its parts unpack to more than %2 "
                                       "in all (with the part \"%3\").")
                            .arg(file_, limits_.Total_Text(), part));
        default:
            return Fail(Broken(part, QStringLiteral("it cannot be unpacked")));
        }
        return true;
    }

    // Walks an unpacked part's XML as Walk does.
    bool Parse(const QString &part, const QByteArray &data,
               const std::function<void(QXmlStreamReader &)> &visit)
    {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::DTD)
                return Fail(
                    QStringLiteral("The workbook \"%1\" was refused: its part \"%2\" holds a document "
                                   "type declaration.")
                        .arg(file_, part));
            visit(xml);
        }
        if (xml.hasError())
            return Fail(Broken(part, xml.errorString()));
        return true;
    }

    bool Fail(const QString &message)
    {
        if (error_.isEmpty())
            error_ = message;
        return false;
    }

    // A workbook beyond the bounds of what the import reads.
    QString Too_Large(const QString &why) const
    {
        return QStringLiteral("The workbook \"%1\" was refused: %2, more than the import reads.")
            .arg(file_, why);
    }

    QString Broken(const QString &part, const QString &why) const
    {
        return QStringLiteral("The workbook \"%1\" could not be read: its part \"%2\" is damaged (%3).")
            .arg(file_, part, why);
    }

private:
    // Part names are compared exactly first, then without regard to case, as
    // some writers vary the case of the standard names.
    int Index(const QString &part) const
    {
        const int exact = zip_.Find(part);
        if (exact >= 0)
            return exact;
        const auto &entries = zip_.Entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Name.compare(part, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }

    Zip_Reader zip_;
    QString file_;
    Unpack_Limits limits_;
    QString error_;
};

bool Is_Start(const QXmlStreamReader &xml, QLatin1String name)
{
    return xml.isStartElement() && xml.name() == name;
}

// The relationships of a part, keyed by their id; targets are resolved against
// the part's folder, and a target that leaves the package is dropped.
QHash<QString, Relation> Read_Relations(Package &package, const QString &part)
{
    QHash<QString, Relation> relations;
    const QString folder = QFileInfo(part).path();
    const QString relsPart = (folder == QLatin1String(".") ? QString() : folder + QLatin1Char('/')) +
                             QStringLiteral("_rels/") + QFileInfo(part).fileName() + QStringLiteral(".rels");
    if (!package.Has(relsPart))
        return relations;
    package.Walk(relsPart, [&](QXmlStreamReader &xml) {
        if (!Is_Start(xml, QLatin1String("Relationship")))
            return;
        const auto a = xml.attributes();
        if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            return;
        QString target = a.value(QLatin1String("Target")).toString();
        if (target.startsWith(QLatin1Char('/')))
            target = target.mid(1);
        else if (folder != QLatin1String("."))
            target = folder + QLatin1Char('/') + target;
        target = QDir::cleanPath(target);
        if (target.isEmpty() || target.startsWith(QLatin1String("..")))
            return;
        relations.insert(a.value(QLatin1String("Id")).toString(),
                         {a.value(QLatin1String("Type")).toString(), target});
    });
    return relations;
}

QString Target_Of_Type(const QHash<QString, Relation> &relations, QLatin1String typeEnd)
{
    for (const Relation &r : relations) {
        if (r.Type.endsWith(typeEnd))
            return r.Target;
    }
    return QString();
}

// The text of a rich or plain string (<si> or <is>): every <t>, phonetic runs left out.
QString Read_String_Item(QXmlStreamReader &xml)
{
    // <si> or <is>: told apart once, not copied for every item.
    const QLatin1String end = xml.name() == QLatin1String("si") ? QLatin1String("si") : QLatin1String("is");
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == end)
            break;
        if (Is_Start(xml, QLatin1String("rPh")))
            xml.skipCurrentElement();
        else if (Is_Start(xml, QLatin1String("t")))
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return text;
}

// The rows and cells a worksheet declares, counted in its text before it is
// parsed: parsing millions of empty elements takes longer than reading the
// import's largest sheet. Element names may carry a namespace prefix.
struct Declared {
    int64_t Rows = 0;
    int64_t Cells = 0;
};

Declared Count_Declared(const QByteArray &xml)
{
    Declared declared;
    const char *p = xml.constData();
    const char *end = p + xml.size();
    auto nameChar = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '_' || ch == '-' || ch == '.';
    };
    while ((p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)))) != nullptr) {
        const char *name = ++p;
        const char *q = p;
        while (q < end && nameChar(*q))
            ++q;
        if (q < end && *q == ':') { // a prefix: the local name follows
            name = ++q;
            while (q < end && nameChar(*q))
                ++q;
        }
        if (q < end && *q != ' ' && *q != '/' && *q != '>' && *q != '\t' && *q != '\n' && *q != '\r')
            continue;
        const qsizetype length = q - name;
        if (length == 1 && name[0] == 'c')
            ++declared.Cells;
        else if (length == 3 && std::memcmp(name, "row", 3) == 0)
            ++declared.Rows;
    }
    return declared;
}

// "AB12" as zero-based row 11 and column 27; false for anything else.
bool Parse_Reference(QStringView ref, int &row, int &col)
{
    int c = 0, r = 0, i = 0;
    for (; i < ref.size() && ref[i].isLetter() && i < 3; ++i)
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
    const int letters = i;
    for (; i < ref.size() && ref[i].isDigit() && r <= Max_Rows; ++i)
        r = r * 10 + (ref[i].unicode() - '0');
    if (letters == 0 || i != ref.size() || i == letters || c < 1 || c > Max_Cols || r < 1 || r > Max_Rows)
        return false;
    row = r - 1;
    col = c - 1;
    return true;
}

bool Parse_Number(const QString &text, double &value)
{
    const QByteArray latin = text.trimmed().toLatin1();
    const char *end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, value);
    return ec == std::errc() && ptr == end && !latin.isEmpty();
}

Workbook::Cell Make_Cell(QStringView type, const QString &value, bool hasValue, const QString &inlineText,
                         const QStringList &shared)
{
    using Type = Workbook::Cell_Type;
    Workbook::Cell cell;
    if (type == QLatin1String("inlineStr")) {
        cell.Type = Type::Text;
        cell.Text = inlineText;
    } else if (!hasValue) {
        cell.Type = Type::Blank;
    } else if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = value.trimmed().toInt(&ok);
        if (ok && index >= 0 && index < shared.size()) {
            cell.Type = Type::Text;
            cell.Text = shared[index];
        } else {
            cell.Type = Type::Error;
        }
    } else if (type == QLatin1String("str") || type == QLatin1String("d")) {
        cell.Type = Type::Text;
        cell.Text = value;
    } else if (type == QLatin1String("b")) {
        cell.Type = Type::Boolean;
        cell.Number = value.trimmed() == QLatin1String("1") ? 1.0 : 0.0;
    } else if (type == QLatin1String("e")) {
        cell.Type = Type::Error;
    } else {
        cell.Type = Parse_Number(value, cell.Number) ? Type::Number : Type::Error;
    }
    return cell;
}

// Where a sheet's reading stands, whichever way its XML is walked.
struct Sheet_State {
    int Row = -1;
    int Next_Col = 0;
    bool Bad = false;
    bool Too_Many = false;
    bool Wide = false;
    bool Stopped() const { return Bad || Too_Many || Wide; }
};

// A <row>'s number: `ok` false when it has none; a number outside the sheet
// marks the sheet bad.
void Start_Row(Sheet_State &state, bool ok, int r)
{
    // Checked before it is counted from 0: a number as low as an int goes
    // would overflow.
    if (ok && (r < 1 || r > Max_Rows)) {
        state.Bad = true;
        return;
    }
    state.Row = ok ? r - 1 : state.Row + 1;
    state.Next_Col = 0;
    state.Bad = state.Row < 0 || state.Row >= Max_Rows;
}

// A cell read at (r, c): kept when it holds something and the bounds allow.
void Keep_Cell(Sheet_State &state, Workbook::Sheet &sheet, const Workbook::Bounds &bounds, int64_t &cells,
               int r, int c, const Workbook::Cell &cell)
{
    if (cell.Type != Workbook::Cell_Type::Blank) {
        if (c >= bounds.Columns)
            state.Wide = true;
        else if (++cells > bounds.Cells)
            state.Too_Many = true;
        else
            sheet.Put(r, c, cell);
    }
    state.Row = r;
    state.Next_Col = c + 1;
}

// ---------------------------------------------------------------- the scanner
// Worksheets and shared strings walked byte by byte: the common forms are
// read here without building strings for markup; for anything the scanner
// does not vouch for, the part is read again with QXmlStreamReader below,
// whose verdict and messages stand.

bool All_Digits(QByteArrayView text, qsizetype most)
{
    if (text.isEmpty() || text.size() > most)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

int Digits_Value(QByteArrayView text)
{
    int value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}

bool Plain_Ascii(QByteArrayView text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '&' || c == '\t' || c == '\n' || c == '\r')
            return false;
    }
    return true;
}

// An attribute value as the full reader hands it on.
QString Attribute_String(QByteArrayView raw)
{
    return QString::fromUtf8(Xml_Scanner::Attribute_Text(raw));
}

// Parse_Reference on the bytes of a plain ASCII reference.
bool Scan_Reference(QByteArrayView raw, int &row, int &col)
{
    if (!Plain_Ascii(raw))
        return Parse_Reference(Attribute_String(raw), row, col);
    const auto letter = [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); };
    int c = 0, r = 0;
    qsizetype i = 0;
    for (; i < raw.size() && letter(raw[i]) && i < 3; ++i)
        c = c * 26 + ((raw[i] & ~0x20) - 'A' + 1);
    const qsizetype letters = i;
    for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '9' && r <= Max_Rows; ++i)
        r = r * 10 + (raw[i] - '0');
    if (letters == 0 || i != raw.size() || i == letters || c < 1 || c > Max_Cols || r < 1 || r > Max_Rows)
        return false;
    row = r - 1;
    col = c - 1;
    return true;
}

// The text of an element whose start was just read: its character data up to
// its end. False (unsure) when it holds elements.
bool Scan_Text(Xml_Scanner &x, QByteArray &out)
{
    for (;;) {
        switch (x.Next()) {
        case Xml_Scanner::Token::Text:
            x.Append_Text(out);
            break;
        case Xml_Scanner::Token::End:
            return true;
        default:
            return false;
        }
    }
}

// Walks what the element whose start was just read holds, up to its end.
// `start` sees each element that begins within: it answers Descend to walk
// into it, Read when it has read the element itself, or Unsure.
enum class Step { Descend, Read, Unsure };

template <typename On_Start> bool Walk_Element(Xml_Scanner &x, On_Start &&start)
{
    for (int depth = 1;;) {
        switch (x.Next()) {
        case Xml_Scanner::Token::Start: {
            const Step step = start();
            if (step == Step::Unsure)
                return false;
            if (step == Step::Descend)
                ++depth;
            break;
        }
        case Xml_Scanner::Token::End:
            if (--depth == 0)
                return true;
            break;
        case Xml_Scanner::Token::Text:
            break;
        default:
            return false;
        }
    }
}

Step Read_If(bool read)
{
    return read ? Step::Read : Step::Unsure;
}

// Passes over the element whose start was just read, with all it holds.
bool Skip(Xml_Scanner &x)
{
    return Walk_Element(x, [] { return Step::Descend; });
}

// The text of an <si> or <is> whose start was just read: every <t>, phonetic
// runs left out.
bool Scan_Item(Xml_Scanner &x, QByteArrayView item, QByteArray &out)
{
    return Walk_Element(x, [&] {
        if (x.Name() == item)
            return Step::Unsure; // an item within an item: left to the full reader
        if (x.Name() == "rPh")
            return Read_If(Skip(x));
        if (x.Name() == "t")
            return Read_If(Scan_Text(x, out));
        return Step::Descend;
    });
}

bool Scan_Shared_Strings(const QByteArray &data, QStringList &shared)
{
    Xml_Scanner x(data);
    QByteArray text;
    for (;;) {
        switch (x.Next()) {
        case Xml_Scanner::Token::Done:
            return true;
        case Xml_Scanner::Token::Unsure:
            return false;
        case Xml_Scanner::Token::Start:
            if (x.Name() == "si") {
                text.clear();
                if (!Scan_Item(x, "si", text))
                    return false;
                shared << QString::fromUtf8(text);
            }
            break;
        default:
            break;
        }
    }
}

// A cell from its type attribute and contents, as Make_Cell makes it; the
// common forms without a detour through QString.
Workbook::Cell Scan_Cell(QByteArrayView typeRaw, const QByteArray &value, bool hasValue, bool hasInline,
                         const QByteArray &inlineText, const QStringList &shared)
{
    using Type = Workbook::Cell_Type;
    if (!Plain_Ascii(typeRaw) || !Plain_Ascii(value)) {
        return Make_Cell(Attribute_String(typeRaw), QString::fromUtf8(value), hasValue,
                         hasInline ? QString::fromUtf8(inlineText) : QString(), shared);
    }
    Workbook::Cell cell;
    if (typeRaw == "inlineStr") {
        cell.Type = Type::Text;
        cell.Text = QString::fromUtf8(inlineText);
    } else if (!hasValue) {
        cell.Type = Type::Blank;
    } else if (typeRaw == "s") {
        if (!All_Digits(value, 9))
            return Make_Cell(QStringLiteral("s"), QString::fromLatin1(value), true, QString(), shared);
        const int index = Digits_Value(value);
        if (index < shared.size()) {
            cell.Type = Type::Text;
            cell.Text = shared[index];
        } else {
            cell.Type = Type::Error;
        }
    } else if (typeRaw == "str" || typeRaw == "d") {
        cell.Type = Type::Text;
        cell.Text = QString::fromLatin1(value);
    } else if (typeRaw == "b") {
        cell.Type = Type::Boolean;
        cell.Number = QLatin1String(value).trimmed() == QLatin1String("1") ? 1.0 : 0.0;
    } else if (typeRaw == "e") {
        cell.Type = Type::Error;
    } else {
        const char *from = value.constData();
        const char *to = from + value.size();
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (from < to && space(*from))
            ++from;
        while (to > from && space(to[-1]))
            --to;
        const auto [ptr, ec] = std::from_chars(from, to, cell.Number);
        cell.Type = from != to && ec == std::errc() && ptr == to ? Type::Number : Type::Error;
    }
    return cell;
}

// One worksheet part read by the scanner; false when it does not vouch for
// the part (nothing of it then counts).
bool Scan_Sheet(const QByteArray &data, const QStringList &shared, Workbook::Sheet &sheet,
                const Workbook::Bounds &bounds, int64_t &cells, Sheet_State &state)
{
    Xml_Scanner x(data);
    QByteArray value, inlineText;
    for (;;) {
        const Xml_Scanner::Token token = x.Next();
        if (token == Xml_Scanner::Token::Done)
            return true;
        if (token == Xml_Scanner::Token::Unsure)
            return false;
        if (token != Xml_Scanner::Token::Start || state.Stopped())
            continue;
        QByteArrayView raw;
        if (x.Name() == "row") {
            if (!x.Attribute("r", raw)) {
                Start_Row(state, false, 0);
            } else if (All_Digits(raw, 9)) {
                Start_Row(state, true, Digits_Value(raw));
            } else {
                bool ok = false;
                const int r = Attribute_String(raw).toInt(&ok);
                Start_Row(state, ok, r);
            }
            continue;
        }
        if (x.Name() != "c")
            continue;
        QByteArrayView typeRaw;
        x.Attribute("t", typeRaw);
        int r = state.Row, c = state.Next_Col;
        if ((x.Attribute("r", raw) && !Scan_Reference(raw, r, c)) || r < 0 || c >= Max_Cols) {
            state.Bad = true;
            continue;
        }
        bool hasValue = false, hasInline = false;
        value.clear();
        inlineText.clear();
        const bool read = Walk_Element(x, [&] {
            if (x.Name() == "v") {
                value.clear();
                hasValue = true;
                return Read_If(Scan_Text(x, value));
            }
            if (x.Name() == "is") {
                inlineText.clear();
                hasInline = true;
                return Read_If(Scan_Item(x, "is", inlineText));
            }
            return Read_If(Skip(x)); // formulas and extensions
        });
        if (!read)
            return false;
        Keep_Cell(state, sheet, bounds, cells, r, c,
                  Scan_Cell(typeRaw, value, hasValue, hasInline, inlineText, shared));
    }
}

// One worksheet part into `sheet`. Cells without a reference follow the one
// before them; rows without a number follow the row before.
// `cells` counts the cells kept over the whole workbook.
bool Read_Sheet(Package &package, const QString &part, const QStringList &shared, Workbook::Sheet &sheet,
                const Workbook::Bounds &bounds, int64_t &cells)
{
    QByteArray data;
    if (!package.Read(part, data))
        return false;
    const Declared declared = Count_Declared(data);
    if (declared.Rows > bounds.Rows)
        return package.Fail(package.Too_Large(QStringLiteral("its sheet \"%1\" has more than %2 rows")
                                                  .arg(sheet.Name(), QString::number(bounds.Rows))));
    if (declared.Cells > bounds.Cells)
        return package.Fail(package.Too_Large(QStringLiteral("its sheet \"%1\" has more than %2 cells")
                                                  .arg(sheet.Name(), QString::number(bounds.Cells))));

    Sheet_State state;
    bool walked = true;
    const int64_t before = cells;
    if (!Scan_Sheet(data, shared, sheet, bounds, cells, state)) {
        sheet = Workbook::Sheet(sheet.Name());
        cells = before;
        state = Sheet_State();
        walked = package.Parse(part, data, [&](QXmlStreamReader &xml) {
            if (state.Stopped())
                return;
            if (Is_Start(xml, QLatin1String("row"))) {
                bool ok = false;
                const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
                Start_Row(state, ok, r);
                return;
            }
            if (!Is_Start(xml, QLatin1String("c")))
                return;
            const auto attributes = xml.attributes();
            const QStringView type = attributes.value(QLatin1String("t"));
            int r = state.Row, c = state.Next_Col;
            if ((attributes.hasAttribute(QLatin1String("r")) &&
                 !Parse_Reference(attributes.value(QLatin1String("r")), r, c)) ||
                r < 0 || c >= Max_Cols) {
                state.Bad = true;
                return;
            }
            QString value, inlineText;
            bool hasValue = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (Is_Start(xml, QLatin1String("v"))) {
                    value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    hasValue = true;
                } else if (Is_Start(xml, QLatin1String("is"))) {
                    inlineText = Read_String_Item(xml);
                } else if (xml.isStartElement()) {
                    xml.skipCurrentElement(); // formulas and extensions
                }
            }
            Keep_Cell(state, sheet, bounds, cells, r, c,
                      Make_Cell(type, value, hasValue, inlineText, shared));
        });
    }
    if (state.Bad)
        return package.Fail(package.Broken(part, QStringLiteral("a cell lies outside the sheet")));
    if (state.Too_Many)
        return package.Fail(
            package.Too_Large(QStringLiteral("it holds more than %1 cells with values").arg(bounds.Cells)));
    if (state.Wide)
        return package.Fail(package.Too_Large(QStringLiteral("its sheet \"%1\" holds values beyond column %2")
                                                  .arg(sheet.Name(), QString::number(bounds.Columns))));
    return walked;
}

} // namespace

bool Load_Xlsx(const QString &path, const Unpack_Limits &limits, const Workbook::Bounds &bounds,
               std::vector<Workbook::Sheet> &sheets, QString &error)
{
    Package package(path, limits);
    // The package's own relationships name the workbook part.
    QString workbookPart =
        Target_Of_Type(Read_Relations(package, QString()), QLatin1String("/officeDocument"));
    if (workbookPart.isEmpty())
        workbookPart = QStringLiteral("xl/workbook.xml");
    const auto relations = Read_Relations(package, workbookPart);

    QStringList shared;
    const QString sharedPart = Target_Of_Type(relations, QLatin1String("/sharedStrings"));
    QByteArray sharedData;
    if (!sharedPart.isEmpty() && package.Has(sharedPart) && package.Read(sharedPart, sharedData) &&
        !Scan_Shared_Strings(sharedData, shared)) {
        shared.clear();
        package.Parse(sharedPart, sharedData, [&](QXmlStreamReader &xml) {
            if (Is_Start(xml, QLatin1String("si")))
                shared << Read_String_Item(xml);
        });
    }
    sharedData = QByteArray();

    struct Listed {
        QString Name, Id;
    };
    std::vector<Listed> listed;
    package.Walk(workbookPart, [&](QXmlStreamReader &xml) {
        if (!Is_Start(xml, QLatin1String("sheet")))
            return;
        Listed sheet{xml.attributes().value(QLatin1String("name")).toString(), QString()};
        for (const QXmlStreamAttribute &a : xml.attributes()) {
            if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                sheet.Id = a.value().toString();
        }
        listed.push_back(sheet);
    });
    if (listed.size() > size_t(bounds.Sheets))
        package.Fail(package.Too_Large(QStringLiteral("it has %1 sheets").arg(listed.size())));
    int64_t cells = 0;
    for (const Listed &l : listed) {
        if (package.Failed())
            break;
        const auto it = relations.constFind(l.Id);
        // Chart sheets and dialog sheets hold no cells.
        if (it == relations.constEnd() || !it->Type.endsWith(QLatin1String("/worksheet")))
            continue;
        Workbook::Sheet sheet(l.Name);
        if (!Read_Sheet(package, it->Target, shared, sheet, bounds, cells))
            break;
        sheets.push_back(std::move(sheet));
    }
    if (package.Failed()) {
        error = package.Error();
        return false;
    }
    return true;
}

} // namespace Workbook_Readers
