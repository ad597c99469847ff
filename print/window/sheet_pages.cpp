#include "print/window/sheet_pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <langinfo.h>
#include <algorithm>
#include <clocale>

#include "print/logic/page_layout.h"
#include "print/logic/paper_text.h"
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

// The pages of one part (the puzzles, or the key) in a printable area.
int pagesPerPart(const Sheet& sheet, double width, double height) {
    const app::Puzzle& first = sheet.puzzles.front().puzzle;
    return pagesFor(planPage(frameOf(width, height).body, first.rows, first.cols),
                    static_cast<int>(sheet.puzzles.size()));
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

struct Part {
    bool key;
    int firstPage;  // of the whole document, from 0
};

class SheetPainter {
public:
    SheetPainter(const Sheet& sheet, bool key, QPainter& painter, double dotsPerMm, double width, double height)
        : sheet_(sheet),
          key_(key),
          w_(painter, dotsPerMm),
          frame_(frameOf(width, height)),
          rows_(sheet.puzzles.front().puzzle.rows),
          cols_(sheet.puzzles.front().puzzle.cols),
          plan_(planPage(frame_.body, rows_, cols_)),
          pagesPerPart_(pagesPerPart(sheet, width, height)),
          info_(app::gameInfo(sheet.request.game)) {
        cellFont_ = fittedCellFont();
    }

    int pageCount() const { return pagesPerPart_ * (key_ ? 2 : 1); }

    void paintPage(int page) {
        const bool key = page >= pagesPerPart_;
        const int inPart = page % pagesPerPart_;
        header(key);
        footer(page);
        const int per = plan_.perPage();
        const int first = inPart * per;
        const int last = std::min<int>(first + per, static_cast<int>(sheet_.puzzles.size()));
        for (int i = first; i < last; ++i) puzzle(sheet_.puzzles[static_cast<std::size_t>(i)], i, key);
    }

private:
    QFont fittedCellFont() const {
        std::size_t widest = 0;
        QString longest = QStringLiteral("0");
        for (const SheetPuzzle& s : sheet_.puzzles)
            for (const app::PuzzleCell& c : s.puzzle.cells)
                if (c.solution.size() > widest) {
                    widest = c.solution.size();
                    longest = ui::text(c.solution);
                }
        // Digits up to 40 % of the cell's height, less if the widest text needs it.
        double points = plan_.cell * 0.4 * kPointsPerMm / 0.72;
        QFont f = sheetFont(points, true);
        const double wide = w_.width(longest, f);
        if (wide > plan_.cell * kTextShare) points *= plan_.cell * kTextShare / wide;
        return sheetFont(points);
    }

    void header(bool key) {
        const Rect& h = frame_.header;
        const QString caption = ui::text(info_.caption());
        w_.text({h.x, h.y, h.width, 9}, key ? QStringLiteral("Corrigé — ") + caption : caption, sheetFont(16, true),
                Qt::AlignLeft | Qt::AlignTop);
        const Rect below{h.x, h.y + 10, h.width, 13};
        if (key) {
            w_.text(below, QStringLiteral("Les nombres à trouver sont écrits en gras."), sheetFont(10),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        } else {
            w_.text(below, ui::text(paperRule(app::rule(info_).message)), sheetFont(10),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
            // Nom : ______________   Date : __________
            const QFont f = sheetFont(11);
            const double y = h.y + 25, base = y + 6;
            const QString nom = QStringLiteral("Nom :"), date = QStringLiteral("Date :");
            const double dateX = h.x + h.width * 0.62;
            w_.text({h.x, y, 20, 7}, nom, f, Qt::AlignLeft | Qt::AlignBottom);
            w_.line(h.x + w_.width(nom, f) + 2, base, dateX - 6, base, kThin);
            w_.text({dateX, y, 20, 7}, date, f, Qt::AlignLeft | Qt::AlignBottom);
            w_.line(dateX + w_.width(date, f) + 2, base, h.right(), base, kThin);
        }
        w_.line(h.x, h.bottom(), h.right(), h.bottom(), kThin);
    }

    void footer(int page) {
        const Rect& f = frame_.footer;
        const QFont font = sheetFont(9);
        w_.text(f, QStringLiteral("Code : ") + QString::fromStdString(sheet_.code), font,
                Qt::AlignLeft | Qt::AlignBottom);
        w_.text(f, QStringLiteral("Page %1 / %2").arg(page + 1).arg(pageCount()), font,
                Qt::AlignRight | Qt::AlignBottom);
    }

    QString madeFor(const app::Puzzle& p) const {
        const QString n = QString::fromStdString(p.number);
        return numberFixesPuzzle(p.game) ? QStringLiteral("Grille n° ") + n : QStringLiteral("Nombre : ") + n;
    }

    void puzzle(const SheetPuzzle& s, int index, bool key) {
        const Placement at = place(plan_, frame_.body, index, rows_, cols_);
        const QFont bold = sheetFont(11, true);
        const QString number = QStringLiteral("%1.").arg(s.index);
        w_.text(at.label, number, bold, Qt::AlignLeft | Qt::AlignVCenter);
        Rect rest = at.label;
        rest.x += w_.width(number, bold) + 2.5;
        w_.text(rest, madeFor(s.puzzle), sheetFont(11), Qt::AlignLeft | Qt::AlignVCenter);

        const app::Puzzle& p = s.puzzle;
        const bool whole = static_cast<int>(p.cells.size()) == p.rows * p.cols;
        std::vector<const app::PuzzleCell*> byPlace(static_cast<std::size_t>(p.rows * p.cols), nullptr);
        for (const app::PuzzleCell& c : p.cells)
            byPlace[static_cast<std::size_t>((c.row - 1) * p.cols + c.col - 1)] = &c;

        QFont filled = cellFont_;
        filled.setBold(true);
        for (const app::PuzzleCell& c : p.cells) {
            const Rect r = cellRect(at, plan_.cell, c.row, c.col);
            // A grid with holes outlines each cell as its edge.
            w_.box(r, whole ? kThin : (kThin + kThick) / 2);
            if (c.given)
                w_.text(r, ui::text(c.solution), cellFont_, Qt::AlignCenter);
            else if (key)
                w_.text(r, ui::text(c.solution), filled, Qt::AlignCenter);
        }
        // The multiplication table's border numbers are set off from the products.
        for (const app::PuzzleCell& c : p.cells) {
            const Rect r = cellRect(at, plan_.cell, c.row, c.col);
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
                const Rect r = cellRect(at, plan_.cell, row, col);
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
    bool key_;
    PageWriter w_;
    Frame frame_;
    int rows_, cols_;
    PagePlan plan_;
    int pagesPerPart_;
    const app::GameInfo& info_;
    QFont cellFont_;
};

}  // namespace

QPageSize localePaper() {
#ifdef _NL_PAPER_WIDTH
    std::setlocale(LC_PAPER, "");
    const auto widthMm = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto heightMm = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    if (widthMm == 216 && heightMm == 279) return QPageSize(QPageSize::Letter);
    if (widthMm > 0 && heightMm > 0) return QPageSize(QPageSize::A4);
#endif
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

QString sheetFamily() { return QStringLiteral("Liberation Sans"); }

int sheetPageCount(const Sheet& sheet, bool key, const QPageLayout& layout) {
    if (sheet.puzzles.empty()) return 0;
    QPageLayout withMargins = layout;
    withMargins.setUnits(QPageLayout::Millimeter);
    withMargins.setMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    const QRectF area = withMargins.paintRect(QPageLayout::Millimeter);
    return pagesPerPart(sheet, area.width(), area.height()) * (key ? 2 : 1);
}

bool paintSheet(const Sheet& sheet, bool key, QPagedPaintDevice& device, const PrintChoice& choice) {
    if (sheet.puzzles.empty()) return false;
    device.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const std::vector<int> order = printOrder(sheetPageCount(sheet, key, device.pageLayout()), choice);
    if (order.empty()) return false;
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    SheetPainter pages(sheet, key, painter, device.logicalDpiX() / 25.4, area.width(), area.height());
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

QByteArray sheetPdf(const Sheet& sheet, bool key, const QPageLayout& layout, int resolution,
                    const PrintChoice& choice) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    writer.setResolution(resolution);
    writer.setCreator(QStringLiteral("Torvélin"));
    writer.setTitle(ui::text(app::gameInfo(sheet.request.game).caption()) + QStringLiteral(" — ") +
                    QString::fromStdString(sheet.code));
    if (!paintSheet(sheet, key, writer, choice)) return {};
    return bytes;
}

}  // namespace print
