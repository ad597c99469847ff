#include "ui/report.h"

#include <QString>

#include <exception>

#include "ui/dialogs.h"

namespace ui {

namespace {

void report(const QString& message) noexcept {
    try {
        dialogs().showError(message);
    } catch (...) {
        // The report itself must never throw into the event loop.
    }
}

}  // namespace

bool guarded(const std::function<void()>& handler) noexcept {
    try {
        handler();
        return true;
    } catch (const std::exception& fault) {
        report(QString::fromUtf8(fault.what()));
    } catch (...) {
        report(QStringLiteral("Erreur inattendue"));
    }
    return false;
}

}  // namespace ui
