#include "ui/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace ui {

bool translateQtIntoFrench() {
    static QPointer<QTranslator> installed;
    if (installed) return true;
    auto* french = new QTranslator(QCoreApplication::instance());
    if (!french->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete french;
        return false;
    }
    QCoreApplication::installTranslator(french);
    // Ours, for what Qt's lacks: installed after it, it is asked first, and
    // holds none of the texts Qt's translates.
    auto* extra = new QTranslator(french);
    if (extra->load(QStringLiteral(":/translations/qt_extra_fr.qm")))
        QCoreApplication::installTranslator(extra);
    else
        delete extra;
    installed = french;
    return true;
}

}  // namespace ui
