#include "app/window/grid_keys.h"

#include <QKeyEvent>

#include "app/logic/grid_moves.h"
#include "app/logic/puzzle.h"
#include "app/logic/speech.h"
#include "app/window/game_window.h"
#include "ui/accessible.h"
#include "ui/dialogs.h"
#include "ui/report.h"

namespace app {

namespace {

std::optional<Direction> directionOf(int key) {
    switch (key) {
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Down: return Direction::Down;
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Right: return Direction::Right;
    default: return std::nullopt;
    }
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
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (const auto direction = directionOf(key.key())) {
        if (mods != Qt::NoModifier && mods != Qt::ControlModifier) return false;
        // At the grid's edge the focus stays: the key is the grid's still.
        const std::optional<Puzzle>& puzzle = window_.session().puzzle();
        if (!puzzle) return true;
        const bool toEntry = mods == Qt::ControlModifier;
        const int to = moveFrom(*puzzle, button, *direction, toEntry);
        const std::string notice = moveNotice(*puzzle, button, *direction, toEntry);
        if (to) {
            // Over a black square: said with the cell it lands on.
            if (!notice.empty()) describe(window_.cell(to), notice);
            window_.cell(to)->setFocus(Qt::OtherFocusReason);
        } else {
            say(notice);
        }
        return true;
    }
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (key.isAutoRepeat()) return true;
        window_.keyEntry(button, std::nullopt);
        return true;
    default: break;
    }
    if (opensEntry(key.text().toStdString())) {
        if (!window_.session().takesEntry(button)) say(kGivenCellNotice);
        window_.keyEntry(button, key.text());
        return true;
    }
    return false;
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
