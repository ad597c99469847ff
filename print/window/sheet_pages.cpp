#include "print/window/sheet_pages.h"

#include <QIODevice>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <langinfo.h>
#include <locale.h>
#include <clocale>
#include <cstdint>
#include <functional>
#include <variant>

#include "app/logic/texts.h"
#include "print/logic/page_layout.h"
#include "print/logic/sheet_drawing.h"
#include "print/logic/sheet_face.h"
#include "print/logic/sheet_plan.h"
#include "ui/dialogs.h"

namespace print {

namespace {

QFont sheetFont(double points, bool bold, Face face) {
    QFont f(ui::text(face == Face::Easy ? kEasyFamily : kSheetFamily));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    // The easy-reading face glyph by glyph, as the logic measures it: no
    // ligature joins its letters, no kerning moves them.
    if (face == Face::Easy) f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

int qtAlignment(const DrawnText& t) {
    // Both tables are indexed by enumerator value, so the enumerators must keep the order left,
    // centre, right and top, centre, bottom.
    constexpr Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return static_cast<int>(across[static_cast<int>(t.across)] | down[static_cast<int>(t.down)]) |
           (t.wrap ? Qt::TextWordWrap : 0);
}

// Paints a page's marks, given in millimetres from the top left of the
// printable area. Qt sets the texts itself in their boxes, as the logic
// set them with the same face's widths.
class PagePainter {
public:
    PagePainter(QPainter& painter, double dotsPerMm) : p_(painter), u_(dotsPerMm) {}

    void paint(const DrawnPage& page) {
        // Overload resolution picks the draw() for each kind of mark, so a new kind needs its own
        // overload here. Later marks go over earlier ones.
        for (const Mark& m : page.marks) std::visit([this](const auto& mark) { draw(mark); }, m);
    }

private:
    QRectF at(const Rect& r) const { return {r.x * u_, r.y * u_, r.width * u_, r.height * u_}; }
    QPointF at(double x, double y) const { return {x * u_, y * u_}; }

    void pen(double width) {
        QPen pen(Qt::black);
        pen.setWidthF(width * u_);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }
    void draw(const DrawnLine& l) {
        pen(l.width);
        p_.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
    }
    void draw(const DrawnBox& b) {
        if (b.filled) {
            p_.fillRect(at(b.rect), Qt::black);
            return;
        }
        pen(b.width);
        p_.drawRect(at(b.rect));
    }
    void draw(const DrawnText& t) {
        p_.setFont(sheetFont(t.points, t.bold, t.face));
        p_.setPen(Qt::black);
        // The easy-reading face on the logic's lines: Qt would place its
        // lines by other heights of the face than the ones the logic reads.
        if (t.face == Face::Easy) {
            for (const SetLine& l : t.lines) {
                const double width = textWidth(l.text, t.points, t.bold, t.face);
                const double x = t.across == Align::Start    ? l.x
                                 : t.across == Align::Centre ? l.x - width / 2
                                                             : l.x - width;
                p_.drawText(at(x, l.baseline), ui::text(l.text));
            }
            return;
        }
        p_.drawText(at(t.box), qtAlignment(t), ui::text(t.text));
    }

    QPainter& p_;
    double u_;
};

}  // namespace

void paintPage(QPainter& painter, const DrawnPage& page, double dotsPerMm) {
    PagePainter(painter, dotsPerMm).paint(page);
}

QPageSize localePaper() {
#ifdef __GLIBC__
    // glibc tells the paper of LC_PAPER in millimetres; read from the
    // environment without touching the program's own locale.
    if (const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr))) {
        // For these items glibc returns the number itself in place of a pointer to text, so the
        // result is cast and must not be dereferenced.
        const auto widthMm = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
        const auto heightMm = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
        freelocale(paper);
        // Letter is 215.9 by 279.4 mm, which rounds to 216 by 279. Any other valid size, A3
        // included, gives A4.
        if (widthMm == 216 && heightMm == 279) return QPageSize(QPageSize::Letter);
        if (widthMm > 0 && heightMm > 0) return QPageSize(QPageSize::A4);
    }
#endif
    // Reached without glibc, when the locale cannot be made, or when it gives no positive size.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

QString sheetFamily() { return ui::text(kSheetFamily); }

namespace {

// The printable area of a page layout, with the sheet's margins.
QRectF printableArea(const QPageLayout& layout) {
    QPageLayout withMargins = layout;
    // The units come first because setMargins reads its numbers in the layout's current units. The
    // caller's layout is untouched, this being a copy.
    withMargins.setUnits(QPageLayout::Millimeter);
    withMargins.setMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    return withMargins.paintRect(QPageLayout::Millimeter);
}

}  // namespace

int sheetPageCount(const Sheet& sheet, Printed printed, const QPageLayout& layout, int onlyVersion) {
    if (sheet.puzzles.empty()) return 0;
    const QRectF area = printableArea(layout);
    return static_cast<int>(layOut(sheet, printed, onlyVersion, area.width(), area.height()).pages.size());
}

namespace {

// Paints the chosen pages one after the other, each drawn as it comes, while
// going() says to go on after each.
bool paintPages(const Sheet& sheet, Printed printed, QPagedPaintDevice& device, const PrintChoice& choice,
                int onlyVersion, const std::function<bool()>& going) {
    if (sheet.puzzles.empty()) return false;
    device.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const SheetDrawing drawing(sheet, printed, onlyVersion, area.width(), area.height());
    const std::vector<int> order = printOrder(static_cast<int>(drawing.pageCount()), choice);
    if (order.empty()) return false;
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    PagePainter paint(painter, device.logicalDpiX() / 25.4);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && !device.newPage()) return false;
        paint.paint(drawing.page(static_cast<std::size_t>(order[i])));
        if (!going()) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

// A device that hands what is written to it on, unbuffered, until the
// first write that fails.
class HandedOn : public QIODevice {
public:
    explicit HandedOn(const std::function<bool(std::string_view)>& to) : to_(to) {}

    bool failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_ || !to_(std::string_view(data, static_cast<std::size_t>(size)))) {
            failed_ = true;
            return -1;
        }
        return size;
    }

private:
    const std::function<bool(std::string_view)>& to_;
    bool failed_ = false;
};

}  // namespace

bool paintSheet(const Sheet& sheet, Printed printed, QPagedPaintDevice& device, const PrintChoice& choice,
                int onlyVersion) {
    return paintPages(sheet, printed, device, choice, onlyVersion, [] { return true; });
}

PrintChoice choiceOf(const QPrinter& printer) {
    PrintChoice choice;
    // For any other print range the list of ranges stays empty.
    if (printer.printRange() == QPrinter::PageRange)
        for (const QPageRanges::Range& r : printer.pageRanges().toRangeList()) choice.ranges.push_back({r.from, r.to});
    // A printer's queue makes the copies and orders the pages itself; Qt's
    // PDF files leave both to the program.
    if (!printer.supportsMultipleCopies()) {
        choice.copies = printer.copyCount();
        choice.collate = printer.collateCopies();
    }
    choice.lastFirst = printer.outputFormat() == QPrinter::PdfFormat && printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

bool writeSheetPdf(const Sheet& sheet, Printed printed, const QPageLayout& layout, int resolution,
                   const PrintChoice& choice, int onlyVersion, const std::function<bool(std::string_view)>& to) {
    HandedOn device(to);
    device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QPdfWriter writer(&device);
    writer.setPageLayout(layout);
    writer.setResolution(resolution);
    writer.setCreator(ui::text(app::kProgramName));
    writer.setTitle(QString::fromStdString(sheetTitle(sheet)));
    return paintPages(sheet, printed, writer, choice, onlyVersion, [&] { return !device.failed(); }) &&
           !device.failed();
}

QByteArray sheetPdf(const Sheet& sheet, Printed printed, const QPageLayout& layout, int resolution,
                    const PrintChoice& choice, int onlyVersion) {
    QByteArray bytes;
    const bool drawn = writeSheetPdf(sheet, printed, layout, resolution, choice, onlyVersion, [&](std::string_view b) {
        bytes.append(b.data(), static_cast<qsizetype>(b.size()));
        return true;
    });
    return drawn ? bytes : QByteArray();
}

}  // namespace print
