#include "app/window/grid_keys.h"

#include <QKeyEvent>

#include "app/logic/grid_moves.h"
#include "app/logic/session.h"
#include "app/window/game_window.h"
#include "ui/accessible.h"
#include "ui/dialogs.h"
#include "ui/report.h"

namespace app {

namespace {

// A key as the logic names it.
Key keyOf(const QKeyEvent& event) {
    Key key;
    switch (event.key()) {
    case Qt::Key_Up: key.name = Key::Name::Up; break;
    case Qt::Key_Down: key.name = Key::Name::Down; break;
    case Qt::Key_Left: key.name = Key::Name::Left; break;
    case Qt::Key_Right: key.name = Key::Name::Right; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key.name = Key::Name::Enter; break;
    case Qt::Key_Space: key.name = Key::Name::Space; break;
    case Qt::Key_Backspace: key.name = Key::Name::Backspace; break;
    case Qt::Key_Delete: key.name = Key::Name::Delete; break;
    default: key.text = event.text().toStdString(); break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    key.ctrl = mods.testFlag(Qt::ControlModifier);
    key.shift = mods.testFlag(Qt::ShiftModifier);
    key.alt = mods.testFlag(Qt::AltModifier);
    key.meta = mods.testFlag(Qt::MetaModifier);
    key.repeat = event.isAutoRepeat();
    return key;
}

}  // namespace

GridKeys::GridKeys(GameWindow& window) : QObject(&window), window_(window), notice_(new ui::Notice(window.client())) {
    for (const auto& [button, cell] : window.cells()) cell->installEventFilter(this);
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool focusOut = event->type() == QEvent::FocusOut;
    if (!focusOut && event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const int button = window_.buttonOf(watched);
    if (button == 0) return false;
    // A notice is said once: it goes with the next key or as the focus leaves.
    if (focusOut || event->type() == QEvent::KeyPress) silence(static_cast<QWidget*>(watched));
    if (focusOut) return false;
    // A key sent to a cell under a modal dialog (only a program can) opens
    // no prompt: a second one would be refused and read as a cancel.
    if (ui::modalOpen()) return true;
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        // The press opened the prompt already; a button would click again.
        return key->key() == Qt::Key_Space;
    }
    bool mine = false;
    ui::guarded([&] { mine = handle(button, *key); });
    return mine;
}

bool GridKeys::handle(int button, const QKeyEvent& key) {
    const Step step = window_.session().key(button, keyOf(key));
    if (!step.notice.empty()) {
        if (step.focus)
            describe(window_.cell(step.focus), step.notice);
        else
            say(step.notice);
    }
    window_.drive(step);
    return step.taken;
}

void GridKeys::say(std::string_view notice) {
    if (!notice.empty()) notice_->say(QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size())));
}

void GridKeys::describe(QWidget* cell, std::string_view notice) {
    // A screen reader reads a control's description as the control takes
    // the focus.
    cell->setAccessibleDescription(QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size())));
}

void GridKeys::silence(QWidget* cell) {
    if (!cell->accessibleDescription().isEmpty()) cell->setAccessibleDescription(QString());
}

}  // namespace app
