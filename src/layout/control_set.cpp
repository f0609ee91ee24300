/*
 * Turns layout records into live widgets and keeps them reachable by name. Each control gets one
 * entry in entries_, in creation order, and byName_ maps its name and index to the position of
 * that entry, so lookups stay right when the vector grows. Create_Control registers a control
 * first, then places, configures and binds it through the same lookups that callers use. A parent
 * is searched only among controls already registered, so its record has to come before those of
 * its children.
 */
#include "layout/control_set.h"

#include "app/app.h"
#include "layout/anchors.h"
#include "layout/layout_controls.h"
#include "layout/layout_kinds.h"
#include "layout/layout_properties.h"
#include "layout/layout_settings.h"
#include "layout/window_splitter.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace Layout {

Control_Set::Control_Set(QWidget *content, QSize designSize, Resolver resolver)
    : content_(content), design_(designSize), resolver_(std::move(resolver))
{
    Mark_Content(content);
}

void Control_Set::Create(std::span<const Record> records)
{
    // Equal batches may follow each other and gaps are allowed: 1, 1, 3 passes, while 1, 3, 2
    // throws at the third record with the first two controls already made.
    int batch = records.empty() ? 0 : records.front().Batch;
    for (const Record &r : records) {
        if (r.Batch < batch)
            throw Failure(QStringLiteral("%1 lies in batch %2 after batch %3")
                              .arg(QString::fromUtf8(r.Name))
                              .arg(r.Batch)
                              .arg(batch));
        batch = r.Batch;
        Create_Control(r);
    }
}

QWidget *Control_Set::Create_Control(const Record &record)
{
    const QString name = QString::fromUtf8(record.Name);
    const bool member = record.Index != No_Index;
    // This reference into byName_ is used until the insert below, so a maker must not add other
    // controls to this set.
    auto &slots = byName_[name];
    // A name belongs either to one plain control or to an array. With member 0 of a name present,
    // member 1 is accepted, but a second member 0 or a plain control of that name throws.
    if (slots.contains(record.Index) || (member && slots.contains(No_Index)) || (!member && !slots.isEmpty()))
        throw Failure(QStringLiteral("%1 is already in the window").arg(name));

    // 1. Create it; 2. add it under its name (an array member under name and index).
    QWidget *control = maker_ ? maker_(record, content_) : nullptr;
    if (!control)
        control = Create_Of_Kind(record.Type, content_);
    if (!control)
        throw Failure(QStringLiteral("%1: no control of kind %2").arg(name, Kind_Name(record.Type)));
    control->setObjectName(name);
    if (member)
        control->setProperty("Index", record.Index);
    // The entry keeps the record's address, so the record table must outlive the use of Source.
    // From here on the control stays registered even if a later step throws.
    entries_.push_back({control, record.Type, name, record.Index,
                        QRect(record.Left, record.Top, record.Width, record.Height), &record});
    slots.insert(record.Index, entries_.size() - 1);

    // 3. Find it again and apply its record.
    QWidget *found = member ? Find(name, record.Index) : Find(name);
    Place(record, found);
    // Shown only once its events are bound, so that a control made in a window
    // already on screen does not open before its Open handler is there.
    bool visible = true;
    auto apply = [&](const Setting &setting) {
        if (setting.Name() == QLatin1String("Visible"))
            visible = setting.Flag();
        else
            Apply_Setting(found, record.Type, setting);
    };
    // A Baseline setting is expanded where it stands: settings written after it override the
    // kind's baseline, those before it are overridden. One inside the baseline text itself is not
    // expanded again.
    for (const Setting &s : Parse_Settings(QString::fromUtf8(record.Settings))) {
        if (s.Name() != QLatin1String("Baseline")) {
            apply(s);
            continue;
        }
        for (const Setting &b : Parse_Settings(Baseline(record.Type)))
            apply(b);
    }
    // A control of the window's own class keeps what its maker gave it unless
    // its record names a caption.
    const QString caption = QString::fromUtf8(record.Caption);
    if (record.Type != Kind::Own || !caption.isEmpty())
        Apply_Caption(found, record.Type, caption);

    // 4. Bind its events.
    Bind(record);
    found->setVisible(visible);
    return found;
}

// "Box" names a plain control and "Box$2" member 2 of an array. Text after the dollar that is no
// number gives nullptr, which Place reports as a missing parent.
const Control_Set::Entry *Control_Set::Find_Entry(const QString &parentText) const
{
    const qsizetype dollar = parentText.indexOf(QLatin1Char('$'));
    if (dollar < 0)
        return Entry_Of(Find(parentText));
    bool ok = false;
    const int index = parentText.mid(dollar + 1).toInt(&ok);
    return ok ? Entry_Of(Find(parentText.left(dollar), index)) : nullptr;
}

void Control_Set::Place(const Record &record, QWidget *control)
{
    const QString parentText = QString::fromUtf8(record.Parent);
    QWidget *parent = content_;
    QRect parentDesign(QPoint(0, 0), design_);
    if (!parentText.isEmpty()) {
        const Entry *p = Find_Entry(parentText);
        if (!p)
            throw Failure(QStringLiteral("%1: no parent %2").arg(QString::fromUtf8(record.Name), parentText));
        parent = p->Control;
        // The designed rectangle, not the current geometry: record coordinates belong to the
        // designed size, even if the parent has been resized since.
        parentDesign = p->Design;
        if (auto *panel = qobject_cast<PagePanel *>(parent)) {
            // Records count pages from 1 and the panel from 0, so page 1 becomes Page(0) and page
            // 0 fails. The panel's own record must already have set its page count.
            parent = panel->Page(record.Page - 1);
            if (!parent)
                throw Failure(QStringLiteral("%1: %2 has no page %3")
                                  .arg(QString::fromUtf8(record.Name), parentText)
                                  .arg(record.Page - 1));
        }
    }
    // Window coordinates become parent coordinates: a control at (120, 80) in a parent designed at
    // (100, 50) lands at (20, 30).
    const QRect inParent(record.Left - parentDesign.left(), record.Top - parentDesign.top(), record.Width,
                         record.Height);
    control->setParent(parent);
    control->setGeometry(inParent);
    Anchors::Attach(control, Anchors_From_Text(QString::fromUtf8(record.Anchors)), inParent,
                    parentDesign.size());
}

void Control_Set::Bind(const Record &record)
{
    const QString name = QString::fromUtf8(record.Name);
    for (const QString &event : Parse_Events(QString::fromUtf8(record.Events))) {
        QWidget *found = record.Index != No_Index ? Find(name, record.Index) : Find(name);
        // Array members share one method name; the index passed to Bind_Event tells them apart.
        const Handler handler = resolver_ ? resolver_(name + QLatin1Char('_') + event) : Handler();
        Bind_Event(found, record.Type, event, record.Index, handler);
    }
}

void Control_Set::Open_All()
{
    for (const Entry &e : entries_) {
        try {
            Open_Control(e.Control, e.Type);
        } catch (...) {
            App::UnhandledException();
        }
    }
}

void Control_Set::Close_All()
{
    // An exception is caught per control, so those after it still get their close.
    for (const Entry &e : entries_) {
        try {
            Close_Control(e.Control);
        } catch (...) {
            App::UnhandledException();
        }
    }
}

QWidget *Control_Set::Find(const QString &name) const
{
    return Find(name, No_Index);
}

QWidget *Control_Set::Find(const QString &name, int index) const
{
    // constFind adds nothing, so asking for an unknown name leaves byName_ unchanged.
    const auto it = byName_.constFind(name);
    if (it == byName_.cend())
        return nullptr;
    const auto slot = it->constFind(index);
    return slot == it->cend() ? nullptr : entries_[*slot].Control;
}

// The result points into entries_ and holds only until another control is created.
const Control_Set::Entry *Control_Set::Entry_Of(const QWidget *control) const
{
    if (!control)
        return nullptr;
    for (const Entry &e : entries_)
        if (e.Control == control)
            return &e;
    return nullptr;
}

std::vector<int> Control_Set::Indexes(const QString &name) const
{
    std::vector<int> indexes;
    const auto it = byName_.constFind(name);
    if (it == byName_.cend())
        return indexes;
    for (auto slot = it->cbegin(); slot != it->cend(); ++slot)
        if (slot.key() != No_Index)
            indexes.push_back(slot.key());
    // Hash order is arbitrary, so the indexes are sorted here.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

} // namespace Layout
