/*
 * Cuts the UTF-8 bytes of an XML document into start, end and text tokens. Names, values and text
 * are views into the caller's buffer, which must stay alive and unchanged while they are in use.
 * The constructor checks the encoding of the whole input once; Next() then moves p_ forward and
 * passes tags to Start_Tag and End_Tag and skips what Markup accepts. The tag methods keep depth_,
 * open_ and prefixes_ in step, so nesting and prefixes are checked as tags go by. A null p_
 * records failure for good: after one Unsure, Next() gives nothing else.
 */
#include "io/xml_scanner.h"

#include <cstring>

namespace {

bool Is_Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Names are ASCII only, so a name with other letters ends in Unsure. The colon is left out because
// Read_Name treats it apart.
bool Name_Start(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool Name_Char(char c)
{
    return Name_Start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Tells which codes a numeric reference may name. Zero, the surrogates D800 to DFFF, and FFFE and
// FFFF fall into the gaps, so "&#0;" is refused.
bool Xml_Char(uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a code that Xml_Char has passed. For example 0x20AC takes the three-byte branch and
// gives E2 82 AC.
void Put_Utf8(uint32_t c, QByteArray &out)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// One entity or character reference at `p` (on the '&'): moves past its ';'
// and appends what it stands for to `out` when given. False for anything a
// reader would refuse.
bool Entity(const char *&p, const char *end, QByteArray *out)
{
    const char *semi = static_cast<const char *>(std::memchr(p, ';', size_t(end - p)));
    // The longest reference without leading zeros, "&#x10FFFF;", has its ';' nine bytes after the
    // '&'. The limit leaves room for a few zeros and refuses longer forms.
    if (!semi || semi - p > 12)
        return false;
    const QByteArrayView name(p + 1, semi - p - 1);
    char plain = 0;
    if (name == "lt")
        plain = '<';
    else if (name == "gt")
        plain = '>';
    else if (name == "amp")
        plain = '&';
    else if (name == "quot")
        plain = '"';
    else if (name == "apos")
        plain = '\'';
    if (plain) {
        if (out)
            out->append(plain);
        p = semi + 1;
        return true;
    }
    // From here on p is still on the '&' whenever false is returned; Attribute_Text relies on that
    // to step over it.
    if (name.size() < 2 || name[0] != '#')
        return false;
    const bool hex = name[1] == 'x';
    qsizetype i = hex ? 2 : 1;
    if (i >= name.size())
        return false;
    uint32_t code = 0;
    for (; i < name.size(); ++i) {
        const char c = name[i];
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = uint32_t(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            digit = uint32_t(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            digit = uint32_t(c - 'A' + 10);
        else
            return false;
        code = code * (hex ? 16 : 10) + digit;
        // Checked after each digit, so code never exceeds 0x10FFFF before the next multiplication
        // and cannot overflow 32 bits.
        if (code > 0x10FFFF)
            return false;
    }
    if (!Xml_Char(code))
        return false;
    if (out)
        Put_Utf8(code, *out);
    p = semi + 1;
    return true;
}

// Well-formed UTF-8 without surrogates, overlong forms or the two non-characters
// U+FFFE and U+FFFF, which a reader refuses.
bool Valid_Utf8(const unsigned char *p, const unsigned char *end)
{
    while (p < end) {
        // Runs of plain ASCII are passed eight bytes at a time.
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            // A set high bit in one of the eight bytes means non-ASCII; the code below then takes
            // a single character before the fast loop is tried again.
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more;
        uint32_t code;
        // C0 and C1 could only start overlong forms, and F5 upwards would lie beyond 10FFFF, so
        // neither counts as a lead byte.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The sequence needs `more` bytes after the lead byte; one cut off by the end of the data
        // is refused before p[k] is read.
        if (end - p <= more)
            return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[k] & 0x3F);
        }
        if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) || code >= 0xFFFE)) ||
            (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        p += more + 1;
    }
    return true;
}

// Line ends as a reader hands them on: "\r\n" and a lone "\r" become "\n".
void Append_Lines(const char *from, const char *to, QByteArray &out)
{
    // Text without a carriage return is copied in one go.
    if (!std::memchr(from, '\r', size_t(to - from))) {
        out.append(from, to - from);
        return;
    }
    for (const char *p = from; p < to; ++p) {
        if (*p != '\r') {
            out.append(*p);
            continue;
        }
        out.append('\n');
        if (p + 1 < to && p[1] == '\n')
            ++p;
    }
}

} // namespace

Xml_Scanner::Xml_Scanner(const QByteArray &data)
    : begin_(data.constData()), p_(data.constData()), end_(data.constData() + data.size())
{
    // begin_ moves past the byte order mark as well, because Markup accepts an XML declaration
    // only at begin_.
    if (data.startsWith("\xEF\xBB\xBF"))
        begin_ = p_ = p_ + 3;
    if (!Valid_Utf8(reinterpret_cast<const unsigned char *>(p_),
                    reinterpret_cast<const unsigned char *>(end_)))
        p_ = nullptr; // every call answers Unsure
    attrs_.reserve(16);
    open_.reserve(16);
}

Xml_Scanner::Token Xml_Scanner::Unsure()
{
    p_ = nullptr;
    return Token::Unsure;
}

Xml_Scanner::Token Xml_Scanner::Next()
{
    if (!p_)
        return Token::Unsure;
    // A self-closing tag such as "<a/>" yields Start and then, on the next call, this End. local_
    // is untouched in between, so Name() still answers "a". The clean-up matches that of End_Tag.
    if (pendingEnd_) {
        pendingEnd_ = false;
        open_.pop_back();
        while (!prefixes_.empty() && prefixes_.back().Depth == depth_)
            prefixes_.pop_back();
        --depth_;
        return Token::End;
    }
    for (;;) {
        // Running out of bytes is a proper end only when a root was seen and closed; empty input
        // therefore gives Unsure.
        if (p_ >= end_)
            return depth_ == 0 && rootSeen_ ? Token::Done : Unsure();
        if (*p_ != '<') {
            const char *next = static_cast<const char *>(std::memchr(p_, '<', size_t(end_ - p_)));
            if (!next)
                next = end_;
            if (depth_ == 0) {
                for (const char *q = p_; q < next; ++q) {
                    if (!Is_Blank(*q))
                        return Unsure();
                }
                p_ = next;
                continue;
            }
            if (!Text_Ok(p_, next, false))
                return Unsure();
            // Text ends at the next '<', so a comment or CDATA section inside an element splits
            // its content into several Text tokens, which the caller has to join.
            text_ = QByteArrayView(p_, next - p_);
            cdata_ = false;
            p_ = next;
            return Token::Text;
        }
        if (end_ - p_ < 2)
            return Unsure();
        if (p_[1] == '/')
            return End_Tag();
        // Tested before the general '!' case, since Markup refuses everything with '!' but
        // comments.
        if (p_[1] == '!' && end_ - p_ >= 9 && std::memcmp(p_, "<![CDATA[", 9) == 0) {
            if (depth_ == 0)
                return Unsure();
            const QByteArrayView rest(p_ + 9, end_ - p_ - 9);
            const qsizetype close = rest.indexOf(QByteArrayView("]]>"));
            if (close < 0)
                return Unsure();
            for (qsizetype i = 0; i < close; ++i) {
                const unsigned char c = static_cast<unsigned char>(rest[i]);
                if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    return Unsure();
            }
            text_ = rest.first(close);
            cdata_ = true;
            p_ = rest.data() + close + 3;
            return Token::Text;
        }
        if (p_[1] == '!' || p_[1] == '?') {
            if (!Markup())
                return Unsure();
            continue;
        }
        return Start_Tag();
    }
}

// Splits "x:row" into the qualified name "x:row" and the local name "row". On false p_ may have
// stopped inside the name, so callers must give up.
bool Xml_Scanner::Read_Name(QByteArrayView &qualified, QByteArrayView &local)
{
    const char *start = p_;
    if (p_ >= end_ || !Name_Start(*p_))
        return false;
    while (p_ < end_ && Name_Char(*p_))
        ++p_;
    const char *localStart = start;
    if (p_ < end_ && *p_ == ':') {
        localStart = ++p_;
        if (p_ >= end_ || !Name_Start(*p_))
            return false;
        while (p_ < end_ && Name_Char(*p_))
            ++p_;
        if (p_ < end_ && *p_ == ':')
            return false;
    }
    // A name runs into a character that cannot follow it (non-ASCII among them).
    if (p_ < end_ && !Is_Blank(*p_) && *p_ != '>' && *p_ != '/' && *p_ != '=' && *p_ != '?')
        return false;
    qualified = QByteArrayView(start, p_ - start);
    local = QByteArrayView(localStart, p_ - localStart);
    return true;
}

// The prefixes "xml" and "xmlns" need no declaration; without the latter, an attribute like
// "xmlns:r" would itself count as undeclared.
bool Xml_Scanner::Declared(QByteArrayView qualified) const
{
    const qsizetype colon = qualified.indexOf(':');
    if (colon < 0)
        return true;
    const QByteArrayView prefix = qualified.first(colon);
    if (prefix == "xml" || prefix == "xmlns")
        return true;
    for (const Prefix &p : prefixes_) {
        if (p.Name == prefix)
            return true;
    }
    return false;
}

bool Xml_Scanner::Text_Ok(const char *from, const char *to, bool attribute) const
{
    for (const char *p = from; p < to;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '&') {
            // Entity moves p past the reference. It searches only up to `to`, so a reference
            // cannot run on into the following tag or past the closing quote.
            if (!Entity(p, to, nullptr))
                return false;
            continue;
        }
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        if (attribute && c == '<')
            return false;
        // XML forbids "]]>" in plain character data, though it may stand in an attribute value.
        if (!attribute && c == ']' && to - p >= 3 && p[1] == ']' && p[2] == '>')
            return false;
        ++p;
    }
    return true;
}

Xml_Scanner::Token Xml_Scanner::Start_Tag()
{
    // A second root element is refused.
    if (depth_ == 0 && rootSeen_)
        return Unsure();
    ++p_;
    QByteArrayView qualified, local;
    if (!Read_Name(qualified, local))
        return Unsure();
    attrs_.clear();
    bool selfClosing = false;
    for (;;) {
        const char *before = p_;
        while (p_ < end_ && Is_Blank(*p_))
            ++p_;
        if (p_ >= end_)
            return Unsure();
        if (*p_ == '>') {
            ++p_;
            break;
        }
        if (*p_ == '/') {
            if (end_ - p_ < 2 || p_[1] != '>')
                return Unsure();
            p_ += 2;
            selfClosing = true;
            break;
        }
        if (p_ == before) // attributes are set apart by blanks
            return Unsure();
        QByteArrayView name, attrLocal;
        if (!Read_Name(name, attrLocal))
            return Unsure();
        while (p_ < end_ && Is_Blank(*p_))
            ++p_;
        if (p_ >= end_ || *p_ != '=')
            return Unsure();
        ++p_;
        while (p_ < end_ && Is_Blank(*p_))
            ++p_;
        if (p_ >= end_ || (*p_ != '"' && *p_ != '\''))
            return Unsure();
        const char quote = *p_++;
        // Only the same quote closes the value, so "it's" may stand in double quotes.
        const char *close = static_cast<const char *>(std::memchr(p_, quote, size_t(end_ - p_)));
        if (!close || !Text_Ok(p_, close, true))
            return Unsure();
        for (const Attr &a : attrs_) {
            if (a.Name == name)
                return Unsure();
        }
        // Bounds the duplicate search above, which compares each new attribute with all earlier
        // ones.
        if (attrs_.size() >= 64)
            return Unsure();
        attrs_.push_back({name, QByteArrayView(p_, close - p_)});
        p_ = close + 1;
    }
    // The depth goes up first, so prefixes declared here are stored under this element's own
    // depth, by which they are later removed.
    ++depth_;
    rootSeen_ = true;
    open_.push_back(qualified);
    // All declarations are collected before any name is checked, because an element may use a
    // prefix that it declares itself, as in "<x:a xmlns:x="u">".
    for (const Attr &a : attrs_) {
        if (a.Name.startsWith("xmlns:")) {
            if (a.Value.isEmpty())
                return Unsure();
            prefixes_.push_back({a.Name.sliced(6), depth_});
        }
    }
    if (!Declared(qualified))
        return Unsure();
    for (const Attr &a : attrs_) {
        if (!Declared(a.Name))
            return Unsure();
    }
    local_ = local;
    pendingEnd_ = selfClosing;
    return Token::Start;
}

Xml_Scanner::Token Xml_Scanner::End_Tag()
{
    p_ += 2;
    QByteArrayView qualified, local;
    if (!Read_Name(qualified, local))
        return Unsure();
    while (p_ < end_ && Is_Blank(*p_))
        ++p_;
    // The names are compared as written, so "</y:a>" does not close "<x:a>" even though the local
    // names agree.
    if (p_ >= end_ || *p_ != '>' || open_.empty() || open_.back() != qualified)
        return Unsure();
    ++p_;
    local_ = local;
    open_.pop_back();
    // Must run before depth_ drops. When a child at depth 2 closes, its declarations go and those
    // of the root at depth 1 stay.
    while (!prefixes_.empty() && prefixes_.back().Depth == depth_)
        prefixes_.pop_back();
    --depth_;
    return Token::End;
}

bool Xml_Scanner::Markup()
{
    const QByteArrayView rest(p_, end_ - p_);
    const auto plain = [](QByteArrayView body) {
        for (const char ch : body) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
        }
        return true;
    };
    if (rest.startsWith("<!--")) {
        // The first "--" after the opening must belong to "-->", so "<!-- a--b -->" is refused.
        const qsizetype dashes = rest.indexOf(QByteArrayView("--"), 4);
        if (dashes < 0 || dashes + 2 >= rest.size() || rest[dashes + 2] != '>' ||
            !plain(rest.sliced(4, dashes - 4)))
            return false;
        p_ += dashes + 3;
        return true;
    }
    if (!rest.startsWith("<?"))
        return false; // a document type or another declaration
    const qsizetype close = rest.indexOf(QByteArrayView("?>"), 2);
    if (close < 0 || !plain(rest.sliced(2, close - 2)))
        return false;
    // Read_Name moves p_ into the instruction, while `close` counts from its '<'; the start is
    // kept for the final jump.
    const char *start = p_;
    p_ += 2;
    QByteArrayView target, local;
    if (!Read_Name(target, local))
        return false;
    if (target.compare(QByteArrayView("xml"), Qt::CaseInsensitive) == 0) {
        // The declaration, only at the very start, and only for UTF-8.
        if (start != begin_ || target != "xml")
            return false;
        const QByteArrayView declaration = rest.first(close);
        const qsizetype at = declaration.indexOf(QByteArrayView("encoding"));
        // A declaration without an encoding is accepted, as XML then defaults to UTF-8.
        if (at >= 0) {
            qsizetype i = at + 8;
            while (i < declaration.size() && (Is_Blank(declaration[i]) || declaration[i] == '='))
                ++i;
            if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
                return false;
            const char quote = declaration[i];
            const qsizetype last = declaration.indexOf(quote, i + 1);
            if (last < 0 || declaration.sliced(i + 1, last - i - 1)
                                    .compare(QByteArrayView("UTF-8"), Qt::CaseInsensitive) != 0)
                return false;
        }
    }
    p_ = start + close + 2;
    return true;
}

// Values stay readable through later text and end tokens, since only a start tag clears attrs_.
bool Xml_Scanner::Attribute(QByteArrayView name, QByteArrayView &value) const
{
    for (const Attr &a : attrs_) {
        if (a.Name == name) {
            value = a.Value;
            return true;
        }
    }
    return false;
}

void Xml_Scanner::Append_Text(QByteArray &out) const
{
    const char *p = text_.data();
    const char *end = p + text_.size();
    if (cdata_) {
        Append_Lines(p, end, out);
        return;
    }
    while (p < end) {
        const char *amp = static_cast<const char *>(std::memchr(p, '&', size_t(end - p)));
        const char *stop = amp ? amp : end;
        // Only raw bytes pass through Append_Lines. A carriage return written as "&#13;" comes
        // from Entity and is kept as it is.
        Append_Lines(p, stop, out);
        p = stop;
        if (amp)
            Entity(p, end, &out); // checked when the text was scanned
    }
}

QByteArray Xml_Scanner::Attribute_Text(QByteArrayView raw)
{
    QByteArray out;
    const char *p = raw.data();
    const char *end = p + raw.size();
    while (p < end) {
        const char c = *p;
        if (c == '&') {
            // An '&' that begins no valid reference is dropped and the rest kept: "a&b" gives
            // "ab".
            if (!Entity(p, end, &out))
                ++p;
            continue;
        }
        // Skips the first half of "\r\n", so that the pair becomes one blank instead of two.
        if (c == '\r' && p + 1 < end && p[1] == '\n') {
            ++p;
            continue;
        }
        out.append(c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
        ++p;
    }
    return out;
}
