/*
 * Loads the French catalogue from Qt's own translations directory; after a failed load, the next
 * call tries again.
 */
#include "ui/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace ui {

bool translateQtIntoFrench() {
    // Becomes null when the application object deletes its child translator, so no dangling
    // pointer remains.
    static QPointer<QTranslator> installed;
    if (installed) return true;
    auto* french = new QTranslator(QCoreApplication::instance());
    if (!french->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete french;
        return false;
    }
    QCoreApplication::installTranslator(french);
    installed = french;
    return true;
}

}  // namespace ui
