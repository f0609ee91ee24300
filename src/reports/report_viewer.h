#pragma once

#include "reports/bks_shorts.h"

#include <QtWidgets/QWidget>
#include <cstdint>
#include <memory>

class QScrollBar;

namespace BKS_Shorts {

// The paged preview: shows one page of its document at its scale, 20 pixels
// in from its top-left corner, over a grey backdrop. The scroll bars handed
// to it are placed along its right and bottom edges and kept in step with the
// page and the visible area; a bar shows only while the page is larger than
// what the preview can show in that direction, so an empty preview has none.
class Viewer : public QWidget {
    Q_OBJECT

public:
    explicit Viewer(QWidget *parent = nullptr);

    const std::shared_ptr<const Document> &GetDocument() const { return document_; }
    // Shows the document from its first page (none empties the preview);
    // setting the document already shown changes nothing.
    void SetDocument(std::shared_ptr<const Document> document);
    // Screen pixels per page point; the scale already set changes nothing.
    void SetScale(double scale);

    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();

    void SetVerticalScrollbar(QScrollBar *bar);
    void SetHorizontalScrollbar(QScrollBar *bar);
    QScrollBar *VerticalScrollbar() const { return vBar_; }
    QScrollBar *HorizontalScrollbar() const { return hBar_; }

    // The page shown, counted from 0, and the scale, as the layout sets them.
    int64_t CurrentPage = 0;
    double Scale = 0;

    // Margin in pixels around the page.
    static constexpr int Inset = 20;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void GoTo(int64_t page);
    void Update_Scrollbars();

    std::shared_ptr<const Document> document_;
    QScrollBar *vBar_ = nullptr;
    QScrollBar *hBar_ = nullptr;
};

} // namespace BKS_Shorts
