// A sheet's pages painted with QPainter from the logic's drawing of them
// (sheet_drawing.h): the pupils' pages, then, when asked for, the answer key
// from a new page. Everything is drawn as lines and text, in black on white,
// so it prints crisp at any resolution.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <functional>
#include <string_view>

#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace print {

struct DrawnPage;

// The paper of the locale (LC_PAPER): Letter where it is the custom, else A4.
QPageSize localePaper();

// The face every sheet is written in.
QString sheetFamily();

// The pages the sheet takes on paper of this layout (its margins aside).
int sheetPageCount(const Sheet& sheet, Printed printed, const QPageLayout& layout, int onlyVersion = 0);

// Draws the sheet on a printer or a PDF writer, with the page size it has
// and margins of kMargin, the pages as sheet_plan.h lays them out (one
// pupil's version alone for onlyVersion 1 .. pupils), those chosen in the
// order chosen; false when the device cannot be painted on or no page of the
// sheet is chosen.
bool paintSheet(const Sheet& sheet, Printed printed, QPagedPaintDevice& device, const PrintChoice& choice = {},
                int onlyVersion = 0);

// Paints a page's marks with the painter at its origin, the top left of the
// printable area, at so many device pixels per millimetre.
void paintPage(QPainter& painter, const DrawnPage& page, double dotsPerMm);

// What the print dialog chose for the sheet: its pages, and the copies and
// their order where the printer does not make them itself (a PDF file).
PrintChoice choiceOf(const QPrinter& printer);

// The resolution of the sheets' PDF files, in dots per inch: fine enough
// for any printer.
inline constexpr int kPdfResolution = 1200;

// Writes the sheet as a PDF document on the paper given, at a resolution in
// dots per inch, handing its bytes to `to` as they are written, page after
// page, so that a long sheet is never held whole; false when it could not be
// drawn or `to` said false (it is not called again after that, and the pages
// left are not drawn).
bool writeSheetPdf(const Sheet& sheet, Printed printed, const QPageLayout& layout, int resolution,
                   const PrintChoice& choice, int onlyVersion, const std::function<bool(std::string_view)>& to);
inline bool writeSheetPdf(const Sheet& sheet, Printed printed, const QPageSize& paper, int onlyVersion,
                          const std::function<bool(std::string_view)>& to) {
    return writeSheetPdf(sheet, printed, QPageLayout(paper, QPageLayout::Portrait, QMarginsF()), kPdfResolution, {},
                         onlyVersion, to);
}

// The sheet as a PDF document on the paper given, at a resolution in dots
// per inch; empty when it could not be drawn.
QByteArray sheetPdf(const Sheet& sheet, Printed printed, const QPageLayout& layout, int resolution = kPdfResolution,
                    const PrintChoice& choice = {}, int onlyVersion = 0);
inline QByteArray sheetPdf(const Sheet& sheet, Printed printed, const QPageSize& paper, int onlyVersion = 0) {
    return sheetPdf(sheet, printed, QPageLayout(paper, QPageLayout::Portrait, QMarginsF()), kPdfResolution, {},
                    onlyVersion);
}

}  // namespace print
