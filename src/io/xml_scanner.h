#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <cstdint>
#include <vector>

// A pull scanner over the UTF-8 text of one XML part, for the parts a
// worksheet import reads in bulk: it walks the bytes directly and hands out
// names, raw attribute values and text without building strings.
//
// It checks what a conforming reader would refuse (unbalanced or crossed
// tags, undeclared prefixes, unknown entities, bad characters, text outside
// the root, broken UTF-8) but knows only the plain subset of XML that
// spreadsheet writers produce. Anything outside that subset (a document type,
// another encoding, a processing instruction naming "xml" after the start)
// makes it answer Unsure: the caller then reads the part with a full XML
// reader, whose verdict and message stand. Unsure therefore never means the
// part is wrong, only that this scanner does not vouch for it.
class Xml_Scanner {
public:
    enum class Token { Start, End, Text, Done, Unsure };

    explicit Xml_Scanner(const QByteArray &data);

    Token Next();

    // The current start or end element's local name (any prefix left off).
    QByteArrayView Name() const { return local_; }
    // The raw value of the current start element's attribute of that exact
    // (unprefixed) name; false when it has none.
    bool Attribute(QByteArrayView name, QByteArrayView &value) const;
    // The current text token (character data or a CDATA section) decoded
    // into UTF-8 and appended to `out`; line ends become "\n".
    void Append_Text(QByteArray &out) const;

    // A raw attribute value decoded as a reader would give it: entities
    // replaced, tabs and line ends turned into blanks.
    static QByteArray Attribute_Text(QByteArrayView raw);

private:
    struct Attr {
        QByteArrayView Name, Value;
    };
    struct Prefix {
        QByteArrayView Name;
        int Depth;
    };

    Token Unsure();
    Token Start_Tag();
    Token End_Tag();
    bool Markup(); // comment or processing instruction; false when unsure
    bool Read_Name(QByteArrayView &qualified, QByteArrayView &local);
    bool Declared(QByteArrayView qualified) const;
    bool Text_Ok(const char *from, const char *to, bool attribute) const;

    const char *begin_;
    const char *p_;
    const char *end_;
    int depth_ = 0;
    bool rootSeen_ = false;
    bool pendingEnd_ = false;
    bool cdata_ = false;
    QByteArrayView local_;
    QByteArrayView text_;
    std::vector<Attr> attrs_;
    std::vector<QByteArrayView> open_;
    std::vector<Prefix> prefixes_;
};
