#include "print/window/sheet_pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <langinfo.h>
#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cstdint>

#include "print/logic/page_layout.h"
#include "print/logic/paper_text.h"
#include "print/logic/sheet_plan.h"
#include "ui/dialogs.h"

namespace print {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// Lines, in millimetres: the cells, the outline of a grid, the border of the
// multiplication table, the write-on lines of the header.
constexpr double kThin = 0.25;
constexpr double kThick = 0.6;
// The widest text of a cell takes at most this share of it.
constexpr double kTextShare = 0.62;

QFont sheetFont(double points, bool bold = false) {
    QFont f(sheetFamily());
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

bool isBorder(app::CellKind kind) { return kind == app::CellKind::Factor || kind == app::CellKind::Corner; }

// Draws in millimetres from the top left of the printable area.
class PageWriter {
public:
    PageWriter(QPainter& painter, double dotsPerMm) : p_(painter), u_(dotsPerMm) {}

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
    void line(double x1, double y1, double x2, double y2, double width) {
        pen(width);
        p_.drawLine(at(x1, y1), at(x2, y2));
    }
    void box(const Rect& r, double width) {
        pen(width);
        p_.drawRect(at(r));
    }
    void text(const Rect& r, const QString& s, const QFont& font, int flags) {
        p_.setFont(font);
        p_.setPen(Qt::black);
        p_.drawText(at(r), flags, s);
    }
    // Width in millimetres of a text in a font.
    double width(const QString& s, const QFont& font) const {
        return QFontMetricsF(font, p_.device()).horizontalAdvance(s) / u_;
    }

private:
    QPainter& p_;
    double u_;
};

class SheetPainter {
public:
    SheetPainter(const Sheet& sheet, Printed printed, int onlyVersion, QPainter& painter, double dotsPerMm,
                 double width, double height)
        : sheet_(sheet),
          sections_(sectionsOf(sheet.request)),
          w_(painter, dotsPerMm),
          layout_(layOut(sheet, printed, onlyVersion, width, height)) {
        for (std::size_t s = 0; s < sections_.size(); ++s) cellFonts_.push_back(fittedCellFont(static_cast<int>(s)));
    }

    int pageCount() const { return static_cast<int>(layout_.pages.size()); }

    void paintPage(int page) {
        const SheetPage& at = layout_.pages[static_cast<std::size_t>(page)];
        header(at);
        footer(at);
        for (std::size_t i = at.first; i < at.last; ++i) puzzle(sheet_.puzzles[i], static_cast<int>(i - at.first), at);
    }

private:
    const PrintSize& size() const { return layout_.size; }
    const app::GameInfo& infoOf(int section) const {
        return app::gameInfo(sections_[static_cast<std::size_t>(section)].game);
    }

    // One size for the numbers of a section over all its versions, fitted to
    // the widest text any of them has.
    QFont fittedCellFont(int section) const {
        std::size_t widest = 0;
        QString longest = QStringLiteral("0");
        const SheetPuzzle* first = nullptr;
        for (const SheetPuzzle& s : sheet_.puzzles) {
            if (s.section != section) continue;
            if (!first) first = &s;
            for (const app::PuzzleCell& c : s.puzzle.cells)
                if (c.solution.size() > widest) {
                    widest = c.solution.size();
                    longest = ui::text(c.solution);
                }
        }
        const double cell = planPage(layout_.frame.body, first->puzzle.rows, first->puzzle.cols, size()).cell;
        // Digits up to 40 % of the cell's height, less if the widest text needs it.
        double points = cell * 0.4 * kPointsPerMm / 0.72;
        QFont f = sheetFont(points, true);
        const double wide = w_.width(longest, f);
        if (wide > cell * kTextShare) points *= cell * kTextShare / wide;
        return sheetFont(points);
    }

    void header(const SheetPage& page) {
        const Rect& h = layout_.frame.header;
        const PrintSize& z = size();
        const double titleHeight = z.titlePoints / kPointsPerMm * 1.4;
        const QString caption = ui::text(infoOf(page.section).caption());
        const QFont titleFont = sheetFont(z.titlePoints, true);
        w_.text({h.x, h.y, h.width, titleHeight}, page.key ? QStringLiteral("Corrigé — ") + caption : caption,
                titleFont, Qt::AlignLeft | Qt::AlignTop);
        // Each pupil's version, told on every page of it and of its key.
        if (sheet_.request.pupils > 1)
            w_.text({h.x, h.y, h.width, titleHeight},
                    QStringLiteral("Fiche %1 / %2").arg(page.version).arg(sheet_.request.pupils), titleFont,
                    Qt::AlignRight | Qt::AlignTop);
        const double ruleTop = h.y + titleHeight + 1;
        const double nameHeight = z.textPoints / kPointsPerMm * 1.6;
        const double nameTop = h.bottom() - nameHeight - 2;
        const Rect below{h.x, ruleTop, h.width, nameTop - ruleTop - 1};
        if (page.key) {
            w_.text(below, QStringLiteral("Les nombres à trouver sont écrits en gras."), sheetFont(z.rulePoints),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        } else {
            w_.text(below, ui::text(paperRule(app::rule(infoOf(page.section)).paper)), sheetFont(z.rulePoints),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
            // Nom : ______________   Date : __________
            const QFont f = sheetFont(z.textPoints);
            const double base = nameTop + nameHeight - 1;
            const QString nom = QStringLiteral("Nom :"), date = QStringLiteral("Date :");
            const double dateX = h.x + h.width * 0.62;
            w_.text({h.x, nameTop, 40, nameHeight}, nom, f, Qt::AlignLeft | Qt::AlignBottom);
            w_.line(h.x + w_.width(nom, f) + 2, base, dateX - 6, base, kThin);
            w_.text({dateX, nameTop, 40, nameHeight}, date, f, Qt::AlignLeft | Qt::AlignBottom);
            w_.line(dateX + w_.width(date, f) + 2, base, h.right(), base, kThin);
        }
        w_.line(h.x, h.bottom(), h.right(), h.bottom(), kThin);
    }

    void footer(const SheetPage& page) {
        const Rect& f = layout_.frame.footer;
        const QFont font = sheetFont(9);
        w_.text(f, QStringLiteral("Code : ") + QString::fromStdString(sheet_.code), font,
                Qt::AlignLeft | Qt::AlignBottom);
        w_.text(f, QStringLiteral("Page %1 / %2").arg(page.number).arg(page.of), font,
                Qt::AlignRight | Qt::AlignBottom);
    }

    void puzzle(const SheetPuzzle& s, int onPage, const SheetPage& page) {
        const bool key = page.key;
        const app::Puzzle& grid = s.puzzle;
        const Placement at = place(page.plan, layout_.frame.body, onPage, grid.rows, grid.cols);
        const QFont bold = sheetFont(size().textPoints, true);
        const QString number = QStringLiteral("%1.").arg(s.index);
        w_.text(at.label, number, bold, Qt::AlignLeft | Qt::AlignVCenter);
        Rect rest = at.label;
        rest.x += w_.width(number, bold) + 2.5;
        w_.text(rest, ui::text(puzzleLabel(sections_[static_cast<std::size_t>(s.section)], grid)),
                sheetFont(size().textPoints), Qt::AlignLeft | Qt::AlignVCenter);
        cells(grid, at, page.plan.cell, cellFonts_[static_cast<std::size_t>(s.section)], key);
    }

    // A grid's cells, lines and hatches.
    void cells(const app::Puzzle& p, const Placement& at, double side, const QFont& cellFont, bool key) {
        const bool whole = static_cast<int>(p.cells.size()) == p.rows * p.cols;
        std::vector<const app::PuzzleCell*> byPlace(static_cast<std::size_t>(p.rows * p.cols), nullptr);
        for (const app::PuzzleCell& c : p.cells)
            byPlace[static_cast<std::size_t>((c.row - 1) * p.cols + c.col - 1)] = &c;

        QFont filled = cellFont;
        filled.setBold(true);
        for (const app::PuzzleCell& c : p.cells) {
            const Rect r = cellRect(at, side, c.row, c.col);
            // A grid with holes outlines each cell as its edge.
            w_.box(r, whole ? kThin : (kThin + kThick) / 2);
            if (c.given || key) w_.text(r, ui::text(paperNotation(c)), c.given ? cellFont : filled, Qt::AlignCenter);
        }
        // The multiplication table's border numbers are set off from the products.
        for (const app::PuzzleCell& c : p.cells) {
            const Rect r = cellRect(at, side, c.row, c.col);
            const auto neighbour = [&](int row, int col) -> const app::PuzzleCell* {
                if (row > p.rows || col > p.cols) return nullptr;
                return byPlace[static_cast<std::size_t>((row - 1) * p.cols + col - 1)];
            };
            if (const auto* right = neighbour(c.row, c.col + 1); right && isBorder(right->kind) != isBorder(c.kind))
                w_.line(r.right(), r.y, r.right(), r.bottom(), kThick);
            if (const auto* down = neighbour(c.row + 1, c.col); down && isBorder(down->kind) != isBorder(c.kind))
                w_.line(r.x, r.bottom(), r.right(), r.bottom(), kThick);
        }
        if (whole) {
            w_.box(at.grid, kThick);
            return;
        }
        // A place with no cell is hatched, so that it does not read as a cell to fill.
        for (int row = 1; row <= p.rows; ++row)
            for (int col = 1; col <= p.cols; ++col) {
                if (byPlace[static_cast<std::size_t>((row - 1) * p.cols + col - 1)]) continue;
                const Rect r = cellRect(at, side, row, col);
                constexpr int kHatches = 4;
                for (int i = 1; i < 2 * kHatches; ++i) {
                    const double t = r.width * i / kHatches;  // along the two edges from the top left
                    const double x1 = r.x + std::min(t, r.width), y1 = r.y + std::max(0.0, t - r.width);
                    const double x2 = r.x + std::max(0.0, t - r.height), y2 = r.y + std::min(t, r.height);
                    w_.line(x1, y1, x2, y2, kThin);
                }
            }
    }

    const Sheet& sheet_;
    std::vector<SheetSection> sections_;
    PageWriter w_;
    SheetLayout layout_;
    std::vector<QFont> cellFonts_;  // by section
};

}  // namespace

QPageSize localePaper() {
#ifdef __GLIBC__
    // glibc tells the paper of LC_PAPER in millimetres; read from the
    // environment without touching the program's own locale.
    if (const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr))) {
        const auto widthMm = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
        const auto heightMm = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
        freelocale(paper);
        if (widthMm == 216 && heightMm == 279) return QPageSize(QPageSize::Letter);
        if (widthMm > 0 && heightMm > 0) return QPageSize(QPageSize::A4);
    }
#endif
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

QString sheetFamily() { return QStringLiteral("Liberation Sans"); }

namespace {

// The printable area of a page layout, with the sheet's margins.
QRectF printableArea(const QPageLayout& layout) {
    QPageLayout withMargins = layout;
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

bool paintSheet(const Sheet& sheet, Printed printed, QPagedPaintDevice& device, const PrintChoice& choice,
                int onlyVersion) {
    if (sheet.puzzles.empty()) return false;
    device.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const std::vector<int> order = printOrder(sheetPageCount(sheet, printed, device.pageLayout(), onlyVersion), choice);
    if (order.empty()) return false;
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    SheetPainter pages(sheet, printed, onlyVersion, painter, device.logicalDpiX() / 25.4, area.width(), area.height());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && !device.newPage()) return false;
        pages.paintPage(order[i]);
    }
    return painter.end();
}

PrintChoice choiceOf(const QPrinter& printer) {
    PrintChoice choice;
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

QByteArray sheetPdf(const Sheet& sheet, Printed printed, const QPageLayout& layout, int resolution,
                    const PrintChoice& choice, int onlyVersion) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    writer.setResolution(resolution);
    writer.setCreator(QStringLiteral("Torvélin"));
    writer.setTitle(ui::text(app::gameInfo(sheet.request.game).caption()) + QStringLiteral(" — ") +
                    QString::fromStdString(sheet.code));
    if (!paintSheet(sheet, printed, writer, choice, onlyVersion)) return {};
    return bytes;
}

}  // namespace print
