// A sheet's pages drawn with QPainter: the puzzles, then, when asked for,
// the answer key from a new page. Everything is drawn as lines and text, in
// black on white, so it prints crisp at any resolution.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include "print/logic/sheet.h"

class QPagedPaintDevice;

namespace print {

// The paper of the locale (LC_PAPER): Letter where it is the custom, else A4.
QPageSize localePaper();

// The face every sheet is written in.
QString sheetFamily();

// Draws the sheet on a printer or a PDF writer, with the page size it has
// and margins of kMargin; false when the device cannot be painted on.
bool paintSheet(const Sheet& sheet, bool key, QPagedPaintDevice& device);

// The sheet as a PDF document on the paper given.
QByteArray sheetPdf(const Sheet& sheet, bool key, const QPageSize& paper);
// Writes it to a file, replacing it whole or leaving it as it was; false when
// the file cannot be written.
bool writeSheetPdf(const Sheet& sheet, bool key, const QPageSize& paper, const QString& path);

}  // namespace print
