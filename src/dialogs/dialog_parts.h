#pragma once

#include "app/variables_module.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QWidget>

// Small pieces the option, tier and text windows share.
namespace Dialog_Parts {

// Leaves the window's frame in Variables_Module::EraseX .. EraseH, for its
// opener to repaint once it has closed.
inline void Record_Erased_Area(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    Variables_Module::EraseX = frame.left();
    Variables_Module::EraseY = frame.top();
    Variables_Module::EraseW = frame.width();
    Variables_Module::EraseH = frame.height();
}

// The editor of a grid's number cells: the characters the pattern allows, up
// to a number of them.
class Number_Delegate final : public QStyledItemDelegate {
public:
    Number_Delegate(const QString &pattern, int maxLength, Qt::Alignment alignment, QObject *parent)
        : QStyledItemDelegate(parent), pattern_(pattern), maxLength_(maxLength), alignment_(alignment)
    {
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setMaxLength(maxLength_);
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern_), editor));
        editor->setAlignment(alignment_);
        return editor;
    }

private:
    QString pattern_;
    int maxLength_;
    Qt::Alignment alignment_;
};

} // namespace Dialog_Parts
