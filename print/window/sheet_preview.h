// « Aperçu » of « Imprimer des fiches... »: the sheet's pages one under the
// other, on the printer's paper, as they will print. Only the pages in view
// are drawn, each from the logic's display list when it comes into view, and
// a few kept: a sheet of tens of thousands of pages opens at once, and takes
// no more memory than one of a few.
#pragma once

#include <QDialog>
#include <QPageLayout>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <utility>

#include "print/logic/sheet.h"
#include "print/logic/sheet_drawing.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace print {

class PageView;

class SheetPreview : public QDialog {
public:
    // The sheet (which outlives the preview) as printed on paper of this
    // layout (its margins aside). pageSetup, when given, is offered as
    // « Mise en page... » and gives the paper chosen, or nothing.
    SheetPreview(std::shared_ptr<const Sheet> sheet, Printed printed, int onlyVersion, const QPageLayout& paper,
                 QWidget* parent = nullptr);
    ~SheetPreview() override;

    void offerPageSetup(std::function<std::optional<QPageLayout>()> pageSetup);

    std::size_t pageCount() const { return drawing_->pageCount(); }
    // The page at the top of the view, from 0.
    std::size_t currentPage() const;
    void showPage(std::size_t page);
    // How many pages have been drawn from their display lists, and how many
    // are kept drawn.
    std::size_t pagesDrawn() const { return drawn_; }
    std::size_t pagesKept() const { return kept_.size(); }
    // The page's marks, drawn now or kept from before.
    const DrawnPage& page(std::size_t index);
    // The paper's size and where the printable area starts, in millimetres.
    QSizeF paperSize() const { return paperMm_; }
    QPointF areaOrigin() const { return originMm_; }

    QPushButton* previousButton;
    QPushButton* nextButton;
    QSpinBox* pageNumber;
    QLabel* pageTotal;
    QPushButton* zoomOut;
    QPushButton* zoomIn;
    QPushButton* fitWidth;
    QPushButton* pageSetupButton;
    QPushButton* printButton;
    QPushButton* closeButton;

    // « Imprimer... » was pressed: the preview closed to print.
    bool printAsked() const { return printAsked_; }

private:
    void setPaper(const QPageLayout& paper);
    void pageShown();

    std::shared_ptr<const Sheet> sheet_;
    Printed printed_;
    int onlyVersion_;
    std::unique_ptr<SheetDrawing> drawing_;
    QSizeF paperMm_;
    QPointF originMm_;
    // The pages drawn last, the latest first.
    std::list<std::pair<std::size_t, DrawnPage>> kept_;
    std::size_t drawn_ = 0;
    PageView* view_;
    std::function<std::optional<QPageLayout>()> pageSetup_;
    bool printAsked_ = false;
};

}  // namespace print
