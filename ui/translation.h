// Qt's own dialogs (print, print preview, page setup, a line edit's menu)
// in French, whatever the locale: the program speaks French only.
#pragma once

namespace ui {

// Installs Qt's French translation (Debian's qt6-translations-l10n) in the
// running application, once, and after it ours of the texts it lacks
// (ui/qt_extra_fr.ts: the print dialog's CUPS options, the printer's
// properties). False when Qt's is not there: Qt's dialogs then stay in
// English.
bool translateQtIntoFrench();

}  // namespace ui
