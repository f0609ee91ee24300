#pragma once

#include "layout/layout_events.h"
#include "layout/layout_record.h"

#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace Layout {

// The controls of one window, created from its records and found by name.
//
// Creation runs the batches in ascending order, each record in table order,
// and every control by the same four steps: create it, add it under its name
// (an array member under name and index), find it again and apply its record
// (parent, page, place, anchors, settings, caption), then bind each handled
// event to the window method named by the control's name, "_" and the event.
// A record is applied before any of its events is bound, so nothing a record
// sets reaches a handler. A failure stops creation at that control: the
// controls made before it stay, no later control or batch is made, and the
// failure (Layout::Failure) passes to the caller. Open_All then opens every
// control in creation order, once all exist.
class Control_Set {
public:
    // A window method by its name ("League_List_DoubleClick"); an empty handler
    // for a method the window does not have.
    using Resolver = std::function<Handler(const QString &method)>;
    // The window's own control for a record, child of parent; nullptr for the
    // control of the record's kind. A record of kind Own must get one.
    using Maker = std::function<QWidget *(const Record &record, QWidget *parent)>;

    // content is the widget window coordinates are measured from, at the
    // window's designed size (the size its records are laid out for).
    Control_Set(QWidget *content, QSize designSize, Resolver resolver);

    void Set_Maker(Maker maker) { maker_ = std::move(maker); }
    void Create(std::span<const Record> records);
    QWidget *Create_Control(const Record &record);
    // Raises each control's Open in creation order; a failure of one is
    // reported as unhandled and the next control opens.
    void Open_All();
    // Raises each control's Close as the window closes, in creation order.
    void Close_All();

    // The control of that name (no array member), or nullptr.
    QWidget *Find(const QString &name) const;
    // The member of that array with that index, or nullptr.
    QWidget *Find(const QString &name, int index) const;
    template <class T> T *Find_As(const QString &name) const { return qobject_cast<T *>(Find(name)); }
    template <class T> T *Find_As(const QString &name, int index) const
    {
        return qobject_cast<T *>(Find(name, index));
    }

    struct Entry {
        QWidget *Control;
        Kind Type;
        QString Name;
        int Index;
        QRect Design; // window coordinates at the designed size
        const Record *Source;
    };
    const std::vector<Entry> &Entries() const { return entries_; }
    const Entry *Entry_Of(const QWidget *control) const;
    // The members of an array in index order.
    std::vector<int> Indexes(const QString &name) const;

private:
    const Entry *Find_Entry(const QString &parentText) const;
    void Place(const Record &record, QWidget *control);
    void Bind(const Record &record);

    QWidget *content_;
    QSize design_;
    Resolver resolver_;
    Maker maker_;
    std::vector<Entry> entries_;
    QHash<QString, QHash<int, size_t>> byName_;
};

} // namespace Layout
