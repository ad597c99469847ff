/*
 * Lays a sheet out for one paper and scrolls through its pages without storing their positions:
 * the view works each one out from page index, zoom and scroll value. The scroll bar is the sole
 * record of the current page; the page buttons and the page number move it through scrollTo, and
 * the shown callback then brings those controls up to date. While painting, the view asks the
 * dialog for each page in sight, which is drawn or taken from a short list of recent ones. A new
 * paper replaces the layout, empties that list and resizes the scroll range before any scrolling.
 */
#include "print/window/sheet_preview.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "print/logic/page_layout.h"
#include "print/window/sheet_pages.h"
#include "ui/report.h"

namespace print {

namespace {

// The pages drawn last that are kept, for a view going back and forth.
constexpr std::size_t kPagesKept = 12;
// Around each page, in pixels.
constexpr int kGap = 16;
// The zoom's steps and bounds, in pixels per millimetre.
constexpr double kZoomStep = 1.25, kLeastZoom = 0.5, kMostZoom = 12;

}  // namespace

// The pages one under the other on grey, each painted when it is in view.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(SheetPreview& preview) : QAbstractScrollArea(&preview), preview_(preview) {
        setObjectName(QStringLiteral("pages"));
        setAccessibleName(QStringLiteral("Pages de la fiche"));
        setFocusPolicy(Qt::StrongFocus);
        // Qt no longer clears the viewport before a paint event, so paint() has to cover all of
        // it, which its grey fill does first.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        verticalScrollBar()->setSingleStep(40);
        horizontalScrollBar()->setSingleStep(40);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emitShown(); });
    }

    // Empty until the dialog sets it, after its first setPaper; emitShown skips it until then.
    std::function<void()> shown;

    double zoom() const { return zoom_; }
    // The page at the top is read before zoom_ changes, since the same scroll value stands for
    // another page under another stride. The view then goes to the start of that page, and later
    // resizes keep this zoom.
    void setZoom(double pixelsPerMm) {
        const std::size_t at = pageAtTop();
        zoom_ = std::clamp(pixelsPerMm, kLeastZoom, kMostZoom);
        fitting_ = false;
        relayout();
        scrollTo(at);
    }
    void fitWidth() {
        const std::size_t at = pageAtTop();
        fitting_ = true;
        // A gap stays free on both sides: a viewport 662 pixels wide and paper 210 mm wide give
        // (662 - 32) / 210 = 3 pixels per millimetre.
        zoom_ = std::clamp((viewport()->width() - 2.0 * kGap) / preview_.paperSize().width(), kLeastZoom, kMostZoom);
        relayout();
        scrollTo(at);
    }
    // After a change of the pages or of their paper.
    void relayout() {
        const QSize page = pageSize();
        // Counted in 64 bits, because many pages at a high zoom can exceed the int a scroll bar
        // takes; the range is capped below at half of int's maximum.
        const qint64 height = static_cast<qint64>(preview_.pageCount()) * stride() + kGap;
        const int most = std::numeric_limits<int>::max() / 2;
        verticalScrollBar()->setRange(
            0, static_cast<int>(std::min<qint64>(most, std::max<qint64>(0, height - viewport()->height()))));
        verticalScrollBar()->setPageStep(viewport()->height());
        horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * kGap - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        viewport()->update();
    }
    std::size_t pageAtTop() const {
        if (preview_.pageCount() == 0) return 0;
        // A page becomes current once its top is within a third of a stride below the viewport's
        // top. With a stride of 907, a scroll value of 604 still gives page 0 (906 / 907), and 605
        // gives page 1.
        const qint64 y = verticalScrollBar()->value() + stride() / 3;
        return std::min(preview_.pageCount() - 1, static_cast<std::size_t>(y / stride()));
    }
    void scrollTo(std::size_t page) {
        verticalScrollBar()->setValue(
            static_cast<int>(std::min<qint64>(verticalScrollBar()->maximum(), static_cast<qint64>(page) * stride())));
        // The scroll bar signals only a changed value, so this call also refreshes the controls
        // when the position stays the same but the page count may not.
        emitShown();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        if (fitting_)
            fitWidth();
        else
            relayout();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Home) return scrollTo(0);
        if (event->key() == Qt::Key_End) return scrollTo(preview_.pageCount() == 0 ? 0 : preview_.pageCount() - 1);
        QAbstractScrollArea::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        ui::guarded([this] { paint(); });
    }

private:
    QSize pageSize() const {
        return {static_cast<int>(std::lround(preview_.paperSize().width() * zoom_)),
                static_cast<int>(std::lround(preview_.paperSize().height() * zoom_))};
    }
    qint64 stride() const { return pageSize().height() + kGap; }
    void emitShown() {
        if (shown) shown();
    }

    void paint() {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
        if (preview_.pageCount() == 0) return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QSize size = pageSize();
        const qint64 top = verticalScrollBar()->value();
        // A page narrower than the viewport is centred; a wider one starts one gap in and moves
        // with the horizontal scroll bar.
        const int left = std::max(kGap, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
        // Starts at the first page that can reach into view: with a stride of 907 and top at 2000,
        // 1984 / 907 gives page 2, whose y is 16 + 1814 - 2000 = -170. The loop ends at the first
        // page below the viewport.
        for (auto i = static_cast<std::size_t>(std::max<qint64>(0, (top - kGap) / stride())); i < preview_.pageCount();
             ++i) {
            const qint64 y = kGap + static_cast<qint64>(i) * stride() - top;
            if (y >= viewport()->height()) break;
            const QRect sheet(left, static_cast<int>(y), size.width(), size.height());
            painter.fillRect(sheet.translated(3, 3), QColor(0x50, 0x50, 0x50));
            painter.fillRect(sheet, Qt::white);
            painter.save();
            // paintPage expects its origin at the printable area, not at the paper's corner. The
            // save and restore around it keep this shift from adding up from page to page.
            painter.translate(sheet.topLeft() + preview_.areaOrigin() * zoom_);
            paintPage(painter, preview_.page(i), zoom_);
            painter.restore();
        }
    }

    SheetPreview& preview_;
    double zoom_ = 3;
    // True while the zoom follows the window's width: from the start, and again after fitWidth,
    // until setZoom is called.
    bool fitting_ = true;
};

SheetPreview::SheetPreview(std::shared_ptr<const Sheet> sheet, Printed printed, int onlyVersion,
                           const QPageLayout& paper, QWidget* parent)
    : QDialog(parent), sheet_(std::move(sheet)), printed_(printed), onlyVersion_(onlyVersion) {
    setObjectName(QStringLiteral("Apercu"));
    const auto button = [this](const QString& text, const char* name, const QString& tip) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Otherwise Enter in the page number field could press one of these buttons, as a dialog's
        // push buttons are auto-default.
        b->setAutoDefault(false);
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    previousButton = button(QStringLiteral("&Précédente"), "precedente", QStringLiteral("la page d'avant"));
    nextButton = button(QStringLiteral("&Suivante"), "suivante", QStringLiteral("la page d'après"));
    pageNumber = new QSpinBox(this);
    pageNumber->setObjectName(QStringLiteral("page"));
    pageNumber->setAccessibleName(QStringLiteral("Page"));
    pageTotal = new QLabel(this);
    pageTotal->setObjectName(QStringLiteral("pages"));
    zoomOut = button(QStringLiteral("Zoom &−"), "reduire", QStringLiteral("les pages plus petites"));
    zoomIn = button(QStringLiteral("Zoom &+"), "agrandir", QStringLiteral("les pages plus grandes"));
    fitWidth =
        button(QStringLiteral("Pleine &largeur"), "largeur", QStringLiteral("une page de la largeur de la fenêtre"));
    pageSetupButton = button(QStringLiteral("&Mise en page..."), "miseEnPage", QStringLiteral("le papier et son sens"));
    pageSetupButton->hide();
    printButton = button(QStringLiteral("&Imprimer..."), "imprimer", QString());
    closeButton = button(QStringLiteral("Fermer"), "fermer", QString());

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{previousButton, pageNumber, pageTotal, nextButton, zoomOut,
                                                      zoomIn, fitWidth, pageSetupButton})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(closeButton);
    view_ = new PageView(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
    resize(820, 900);

    // Needs the page controls and view_ to exist, and creates drawing_, which pageCount()
    // dereferences; nothing may ask for the page count earlier.
    setPaper(paper);
    view_->shown = [this] { pageShown(); };
    pageShown();
    // Page 0 is handled apart because the index is unsigned: 0 - 1 would wrap round, and showPage
    // would clamp it to the last page.
    connect(previousButton, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { showPage(currentPage() == 0 ? 0 : currentPage() - 1); }); });
    connect(nextButton, &QPushButton::clicked, this, [this] { ui::guarded([this] { showPage(currentPage() + 1); }); });
    connect(pageNumber, &QSpinBox::valueChanged, this, [this](int n) {
        ui::guarded([this, n] {
            if (static_cast<std::size_t>(n) != currentPage() + 1)
                showPage(static_cast<std::size_t>(std::max(n, 1) - 1));
        });
    });
    connect(zoomOut, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { view_->setZoom(view_->zoom() / kZoomStep); }); });
    connect(zoomIn, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { view_->setZoom(view_->zoom() * kZoomStep); }); });
    connect(fitWidth, &QPushButton::clicked, this, [this] { ui::guarded([this] { view_->fitWidth(); }); });
    connect(pageSetupButton, &QPushButton::clicked, this, [this] {
        ui::guarded([this] {
            if (!pageSetup_) return;
            if (const auto paper = pageSetup_()) setPaper(*paper);
        });
    });
    connect(printButton, &QPushButton::clicked, this, [this] {
        // Set before accept(), whose signals may already lead a listener to read printAsked().
        printAsked_ = true;
        accept();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    view_->setFocus(Qt::OtherFocusReason);
}

// The view is a child widget that Qt deletes after this object's own members are gone, so PageView
// must not use preview_ while being destroyed.
SheetPreview::~SheetPreview() = default;

void SheetPreview::offerPageSetup(std::function<std::optional<QPageLayout>()> pageSetup) {
    pageSetup_ = std::move(pageSetup);
    pageSetupButton->setVisible(static_cast<bool>(pageSetup_));
}

void SheetPreview::setPaper(const QPageLayout& paper) {
    // Read while the old layout still stands; on the first call there is none, and currentPage()
    // would dereference a null drawing_.
    const std::size_t at = drawing_ ? currentPage() : 0;
    QPageLayout withMargins = paper;
    // The unit is set first so that kMargin is taken in millimetres.
    withMargins.setUnits(QPageLayout::Millimeter);
    withMargins.setMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    const QRectF area = withMargins.paintRect(QPageLayout::Millimeter);
    paperMm_ = withMargins.fullRect(QPageLayout::Millimeter).size();
    originMm_ = area.topLeft();
    drawing_ = std::make_unique<SheetDrawing>(*sheet_, printed_, onlyVersion_, area.width(), area.height());
    // Kept pages are found by index alone, so those of the old paper would otherwise be shown as
    // pages of the new one.
    kept_.clear();
    const int pages = static_cast<int>(drawing_->pageCount());
    {
        // Changing the range can change the value, and its signal would scroll the view before it
        // has been laid out again.
        const QSignalBlocker quiet(pageNumber);
        pageNumber->setRange(pages > 0 ? 1 : 0, pages);
    }
    pageTotal->setText(QStringLiteral("/ %1").arg(QLocale(QLocale::French).toString(pages)));
    view_->relayout();
    // While the view is hidden its width is not final; the resize event on showing does the
    // fitting instead.
    if (view_->isVisible()) view_->fitWidth();
    // The new paper may take fewer pages: from index 9 of 10 pages, a layout of 7 leads to index
    // 6.
    showPage(std::min(at, drawing_->pageCount() == 0 ? 0 : drawing_->pageCount() - 1));
}

std::size_t SheetPreview::currentPage() const { return view_->pageAtTop(); }

void SheetPreview::showPage(std::size_t page) {
    if (pageCount() == 0) return;
    view_->scrollTo(std::min(page, pageCount() - 1));
}

void SheetPreview::pageShown() {
    const QSignalBlocker quiet(pageNumber);
    pageNumber->setValue(static_cast<int>(currentPage()) + 1);
    previousButton->setEnabled(currentPage() > 0);
    // Written as a sum so that zero pages disable the button; pageCount() - 1 would wrap round.
    nextButton->setEnabled(currentPage() + 1 < pageCount());
}

const DrawnPage& SheetPreview::page(std::size_t index) {
    const auto found = std::find_if(kept_.begin(), kept_.end(), [index](const auto& p) { return p.first == index; });
    if (found != kept_.end()) {
        // Splicing moves the entry to the front without copying its marks, so in both branches
        // front() is the page asked for. With pages 0 to 11 kept, drawing page 12 drops the one
        // used longest ago. A returned reference holds until its page is dropped or the paper
        // changes.
        kept_.splice(kept_.begin(), kept_, found);
    } else {
        kept_.emplace_front(index, drawing_->page(index));
        ++drawn_;
        if (kept_.size() > kPagesKept) kept_.pop_back();
    }
    return kept_.front().second;
}

}  // namespace print
