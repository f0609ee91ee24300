#pragma once

#include "app/colour.h"

#include <QtCore/QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Layout {

// A record that cannot be applied: an unknown kind, property, event, parent or
// value. Creation stops at the control it names.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString &what) : std::runtime_error(what.toStdString()) {}
};

// One "Name=value" pair of a record's settings. The accessors convert the value
// to the type the property needs and fail for a value of another form.
class Setting {
public:
    Setting(QString name, QString value, bool quoted)
        : name_(std::move(name)), value_(std::move(value)), quoted_(quoted)
    {
    }

    const QString &Name() const { return name_; }
    QString Text() const { return value_; }
    int64_t Integer() const;
    double Real() const;
    bool Flag() const;
    Colour Color() const;

private:
    [[noreturn]] void Refuse(const char *wanted) const;

    QString name_;
    QString value_;
    bool quoted_;
};

// The pairs of a settings text in their order; a malformed text fails.
std::vector<Setting> Parse_Settings(const QString &text);

// The control names of an events text ("Open, Action") in their order.
QStringList Parse_Events(const QString &text);

} // namespace Layout
