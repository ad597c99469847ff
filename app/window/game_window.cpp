#include "app/window/game_window.h"

#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <climits>
#include <optional>

#include "about/window/copyright.h"
#include "app/logic/grid_moves.h"
#include "app/logic/shared.h"
#include "app/logic/speech.h"
#include "app/window/grid_keys.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "layout/contrast.h"
#include "rt/runtime.h"
#include "ui/contrast.h"
#include "ui/dialogs.h"

namespace app {

namespace {

// The puzzle on screen; none when the shared state holds no puzzle the
// game can build (a grid bound whose products overflow), whose cells then
// keep what they said.
std::optional<Puzzle> shownPuzzle(Game game) {
    try {
        return puzzleOf(game, currentBoard());
    } catch (const rt::Fault&) {
        return std::nullopt;
    }
}

}  // namespace

GameWindow::GameWindow(Game game)
    : ui::Form(gameInfo(game).layout().form), game_(game), layout_(gameInfo(game).layout()) {}

void GameWindow::buildControls() {
    if (layout_.blackBackground) {
        QPalette pal = client()->palette();
        pal.setColor(QPalette::Window, Qt::black);
        client()->setPalette(pal);
    }

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"));
    Timer1->onTimer([this] { Timer1Timer(); });

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    Fichier1 = addMenu(QStringLiteral("Fichier1"), QStringLiteral("&Fichier"));
    Quiter1 = addItem(Fichier1, QStringLiteral("Quiter1"), QStringLiteral("&Nouveau"), [this] { Quiter1Click(); });
    Quiter2 = addItem(Fichier1, QStringLiteral("Quiter2"), QStringLiteral("&Quitter"), [this] { Quiter2Click(); });
    Info1 = addMenu(QStringLiteral("Info1"), QStringLiteral("&Info"));
    APROPOSDE1 =
        addItem(Info1, QStringLiteral("APROPOSDE1"), QStringLiteral("&A propos..."), [this] { APROPOSDE1Click(); });
    Indice1 = addItem(Info1, QStringLiteral("Indice1"), QStringLiteral("&Indice"), [this] { Indice1Click(); });
    setShortcut(Indice1, QKeySequence(Qt::CTRL | Qt::Key_I));
    Regle1 = addItem(Info1, QStringLiteral("Regle1"), QStringLiteral("&Règle du jeu"), [this] { Regle1Click(); });

    cellPanel = makePanel(client(), layout_.cellPanel);
    cellPanel->setAccessibleName(QStringLiteral("Grille"));
    QWidget* cellParent = cellPanel;
    if (layout_.hasInnerPanel) cellParent = makePanel(cellPanel, layout_.innerPanel);
    for (const layouts::Cell& c : layout_.cells) {
        auto* button = makeButton(cellParent, {"", c.rect, c.caption, c.font, c.style});
        button->setObjectName(QStringLiteral("BitBtn%1").arg(c.button));
        button->setMarksFocus(true);
        cells_[c.button] = button;
    }
    new GridKeys(*this);

    tickerPanel = makePanel(client(), layout_.ticker);
    verifPanel = makePanel(client(), layout_.verifPanel);
    verifButton = makeButton(verifPanel, layout_.verifButton);
    if (layout_.verifIsDefault) setDefaultButton(verifButton);
    onClick(verifButton, [this] { check(); });

    if (layout_.hasMarker) {
        markerHolder = makeButton(client(), layout_.markerHolder);
        markerHolder->setGlyph(ui::Picture(layout_.marker));
        emptyHolder = makeButton(client(), layout_.emptyHolder);
        markerHolder->setFocusPolicy(Qt::NoFocus);
        emptyHolder->setFocusPolicy(Qt::NoFocus);
        ui::keepUnseen(markerHolder);
        ui::keepUnseen(emptyHolder);
    }
}

void GameWindow::FormShow() {
    prepareShow();
    intro->hide();
    Timer1->setInterval(200);
    const bool buildFirst = info().buildsBeforeTicker;
    if (buildFirst) buildPuzzle();
    const TickerTexts t = tickerTexts(game_, nombre);
    texte1 = t.texte1;
    texte2 = t.texte2;
    texte = t.texte;
    if (!buildFirst) buildPuzzle();
    fitNumbers();
    tickerPanel->setAccessibleName(QString::fromStdString(tickerName(game_, nombre)));
    refreshCells();
    if (const std::optional<Puzzle> puzzle = shownPuzzle(game_)) {
        describeOnOpening(QString::fromStdString(windowDescription(*puzzle)));
        focusFirstCellToFill(*puzzle);
    }
}

void GameWindow::describeOnOpening(const QString& description) {
    // A screen reader reads a window's description each time the window is
    // activated again: after every prompt and message. The task is said as
    // the game opens, and the description goes once the window first gives
    // the keyboard away; "Règle du jeu" says the task again.
    struct UntilLeft final : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::WindowDeactivate)
                static_cast<QWidget*>(watched)->setAccessibleDescription(QString());
            return false;
        }
    };
    if (!describer_) {
        describer_ = new UntilLeft(this);
        installEventFilter(describer_);
    }
    setAccessibleDescription(description);
}

void GameWindow::focusFirstCellToFill(const Puzzle& puzzle) {
    for (const PuzzleCell& c : puzzle.cells) {
        if (!takesEntry(puzzle, c.button)) continue;
        cell(c.button)->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void GameWindow::FormClose() {
    // Closing a game that is not on screen (through the accessibility
    // interface) leaves the running game, its ticker and the chooser alone.
    if (!isVisible()) return;
    Timer1->setInterval(0);
    tickerPanel->setCaption(QString());
    compteur = 0;
    intro->Show();
    // Back in the chooser, on the button of the game just played.
    intro->gameButton(game_)->setFocus(Qt::OtherFocusReason);
}

void GameWindow::fitNumbers() {
    const int digits = info().widestNumber(currentBoard());
    int size = INT_MAX;
    for (const layouts::Cell& c : layout_.cells) {
        ui::BitBtn* b = cells_.at(c.button);
        const QFont base = ui::font(c.font, scale());
        b->setFont(base);
        size = std::min(size, b->fittingPixelSize(ui::widestNumber(base, digits)));
    }
    for (const auto& [button, b] : cells_) b->setPixelSize(size);
}

void GameWindow::Timer1Timer() {
    std::string caption = tickerPanel->caption().toStdString();
    tickerStep(compteur, caption, texte, texte2, constants().resetCount);
    tickerPanel->setCaption(QString::fromStdString(caption));
}

void GameWindow::Quiter1Click() {
    Close();
    intro->gameButton(game_)->click();
}

void GameWindow::Quiter2Click() { Close(); }

void GameWindow::APROPOSDE1Click() { copyright->Show(); }

void GameWindow::Indice1Click() {
    const Hint hint = info().hint(currentBoard(), captions());
    ui::dialogs().messageDlg(ui::text(hint.text), ui::MsgType::Information, ui::mbOK, ui::text(hint.said()));
    if (hint.button == 0) return;
    // Without a window manager nothing hands the keyboard back once the
    // message has closed; the window takes it, so the cell has the focus.
    activateWindow();
    cell(hint.button)->setFocus(Qt::ShortcutFocusReason);
}

void GameWindow::Regle1Click() {
    ui::dialogs().messageDlg(ui::text(rule(info()).message), ui::MsgType::Information, ui::mbOK);
}

void GameWindow::onCell(int button, std::function<void()> handler) { onClick(cell(button), std::move(handler)); }

int GameWindow::buttonOf(const QObject* widget) const {
    for (const auto& [button, c] : cells_)
        if (c == widget) return button;
    return 0;
}

void GameWindow::keyEntry(int button, const std::optional<QString>& typed) {
    if (takesEntry(puzzleOf(game_, currentBoard()), button)) cellEntry(cell(button), typed);
}

void GameWindow::cellEntry(ui::BitBtn* target, const std::optional<QString>& typed) {
    const bool marker = markerHolder != nullptr;
    if (marker) target->setGlyph(markerHolder->glyph());
    struct Restore {
        ui::BitBtn* target;
        ui::BitBtn* empty;
        ~Restore() {
            if (empty) target->setGlyph(empty->glyph());
        }
    } restore{target, marker ? emptyHolder : nullptr};
    ui::PromptHint hint;
    hint.typed = typed;
    hint.window = frameGeometry();
    hint.keep = QRect(target->mapToGlobal(QPoint(0, 0)), target->size());
    const QString entered =
        ui::dialogs().inputBox(ui::text(constants().promptCaption), ui::text(constants().promptText), QString(), hint);
    target->setCaption(QString::fromStdString(cellCaption(entered.toStdString())));
    refreshCell(target);
}

void GameWindow::verdict(bool solved) {
    if (!solved) {
        ui::dialogs().showMessage(QString::fromStdString(failureMessage(game_, nombre)));
        return;
    }
    const ui::ModalResult answer =
        ui::dialogs().messageDlg(ui::text(kBravo), ui::MsgType::Warning, ui::mbYes | ui::mbNo);
    Close();
    if (answer == ui::ModalResult::Yes) intro->gameButton(game_)->click();
}

void GameWindow::showCells(std::span<const layouts::CellView> views) {
    int n = 0;
    for (const layouts::CellView& v : views) {
        ui::BitBtn* c = cell(++n);
        c->setFontColour(v.colour);
        c->setCaption(ui::text(v.caption));
    }
}

const std::map<int, ui::BitBtn*>& GameWindow::cells() const {
    // Asking for the cells of a window never shown builds it.
    const_cast<GameWindow*>(this)->ensureBuilt();
    return cells_;
}

std::vector<std::string> GameWindow::captions() const {
    std::vector<std::string> all;
    all.reserve(cells_.size());
    for (const auto& [button, c] : cells_) all.push_back(c->caption().toStdString());
    return all;
}

void GameWindow::refreshCell(int button, ui::BitBtn* c, const Puzzle& puzzle) {
    for (const PuzzleCell& cell : puzzle.cells) {
        if (cell.button != button) continue;
        c->setSpokenName(QString::fromStdString(cellName(puzzle, cell, c->caption().toStdString())));
        if (ui::highContrast()) {
            const layouts::CellLook look = layouts::highContrastLook(cell.given);
            c->setFontColour(look.colour);
            c->setStrong(look.bold);
        }
        return;
    }
}

void GameWindow::refreshCell(ui::BitBtn* target) {
    const std::optional<Puzzle> puzzle = shownPuzzle(game_);
    if (!puzzle) return;
    for (const auto& [button, c] : cells_)
        if (c == target) refreshCell(button, c, *puzzle);
}

void GameWindow::refreshCells() {
    const std::optional<Puzzle> puzzle = shownPuzzle(game_);
    if (!puzzle) return;
    for (const auto& [button, c] : cells_) refreshCell(button, c, *puzzle);
}

}  // namespace app
