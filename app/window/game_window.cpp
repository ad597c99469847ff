#include "app/window/game_window.h"

#include <QEvent>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "about/window/copyright.h"
#include "app/logic/menus.h"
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

// The base form is built before layout_ exists, so it asks gameInfo for the layout itself. The
// session gets no random source and so deals from the program's own.
GameWindow::GameWindow(Game game)
    : ui::Form(gameInfo(game).layout().form), game_(game), layout_(gameInfo(game).layout()), session_(game) {}

void GameWindow::buildControls() {
    if (layout_.blackBackground) {
        QPalette pal = client()->palette();
        pal.setColor(QPalette::Window, Qt::black);
        client()->setPalette(pal);
    }

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"));
    Timer1->onTimer([this] { Timer1Timer(); });

    buildMenuBar(gameMenus(info(), layouts::Edge::Desktop),
                 [this](const layouts::MenuItem& item, QAction* action) { return menuHandler(item, action); });
    Fichier1 = menuNamed("Fichier1");
    Info1 = menuNamed("Info1");
    Affichage1 = menuNamed("Affichage1");

    cellPanel = makePanel(client(), layout_.cellPanel);
    cellPanel->setAccessibleName(ui::text(app::kGridName));
    QWidget* cellParent = cellPanel;
    if (layout_.hasInnerPanel) cellParent = makePanel(cellPanel, layout_.innerPanel);
    for (const layouts::Cell& c : layout_.cells) {
        auto* button = makeButton(cellParent, {"", c.rect, c.caption, c.font, c.style});
        button->setObjectName(QStringLiteral("BitBtn%1").arg(c.button));
        button->setMarksFocus(true);
        cells_[c.button] = button;
        onClick(button, [this, n = c.button] { cellClick(n); });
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
    intro->hide();
    Timer1->setInterval(tickerScrolls_ ? 200 : 0);
    showSession();
}

void GameWindow::showSession(bool inPlace) {
    // The shared variables are the window's view of its session.
    const Board& board = session_.board();
    nombre = board.number;
    cases = board.values;
    if (info().start.drawsVariante) variante = board.variant;
    compteur = session_.tickerPosition();
    texte1 = session_.ticker().texte1;
    texte2 = session_.ticker().texte2;
    texte = session_.ticker().texte;
    affichcases();
    tickerPanel->setCaption(ui::text(session_.tickerCaption()));
    fitNumbers();
    tickerPanel->setAccessibleName(QString::fromStdString(tickerName(game_, board.number)));
    refreshCells();
    const std::optional<Puzzle>& puzzle = session_.puzzle();
    const QString description = puzzle ? QString::fromStdString(windowDescription(*puzzle)) : QString();
    if (puzzle) describeOnOpening(description);
    // A game starts with the keyboard on its first cell to fill.
    cell(session_.firstCell())->setFocus(Qt::OtherFocusReason);
    // After the focus: a reader would cut the notice short to read the cell.
    if (inPlace && puzzle) {
        if (!notice_) notice_ = new ui::Notice(client());
        notice_->say(description);
    }
}

void GameWindow::describeOnOpening(const QString& description) {
    // A screen reader reads a window's title and description each time the
    // window is activated again: after every prompt, message and hint. The
    // title and task are said as the game opens; once the window first gives
    // the keyboard away its description goes and its accessible name is a
    // blank (an empty one is the title again), so that Orca says « cadre »
    // alone; the title bar keeps its text, and "Règle du jeu" says the task again.
    struct UntilLeft final : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::WindowDeactivate) {
                static_cast<QWidget*>(watched)->setAccessibleDescription(QString());
                static_cast<QWidget*>(watched)->setAccessibleName(QStringLiteral(" "));
            }
            return false;
        }
    };
    if (!describer_) {
        describer_ = new UntilLeft(this);
        installEventFilter(describer_);
    }
    setAccessibleDescription(description);
    setAccessibleName(QString());
}

void GameWindow::FormClose() {
    // Closing a game that is not on screen (through the accessibility
    // interface) leaves the running game, its ticker and the chooser alone.
    if (!isVisible()) return;
    // The interval set in FormShow goes back to 0, so the ticker rests while the window is closed.
    Timer1->setInterval(0);
    session_.close();
    tickerPanel->setCaption(QString());
    compteur = 0;
    intro->Show();
    // Back in the chooser, on the button of the game just played.
    intro->gameButton(game_)->setFocus(Qt::OtherFocusReason);
}

void GameWindow::fitNumbers() {
    const int size = info().numberPixels(session_.board(), scale());
    for (const layouts::Cell& c : layout_.cells) {
        ui::BitBtn* b = cells_.at(c.button);
        b->setFont(ui::font(c.font, scale()));
        b->setPixelSize(size);
    }
}

// The position is read after tick, which has just moved it.
void GameWindow::Timer1Timer() {
    tickerPanel->setCaption(ui::text(session_.tick()));
    compteur = session_.tickerPosition();
}

ui::Form::MenuHandler GameWindow::menuHandler(const layouts::MenuItem& item, QAction* action) {
    switch (item.action) {
    case layouts::MenuAction::NewGame: Quiter1 = action; return {[this] { Quiter1Click(); }};
    case layouts::MenuAction::Close: Quiter2 = action; return {[this] { Quiter2Click(); }};
    case layouts::MenuAction::About: APROPOSDE1 = action; return {[this] { APROPOSDE1Click(); }};
    case layouts::MenuAction::Hint: Indice1 = action; return {[this] { Indice1Click(); }};
    case layouts::MenuAction::GameRule: Regle1 = action; return {[this] { Regle1Click(); }};
    case layouts::MenuAction::TickerScrolls:
        Defilement1 = action;
        return {.run = [this] { Defilement1Click(); }, .checked = [this] { return tickerScrolls_; }};
    default: throw std::logic_error("a game window has no item " + std::string(item.name));
    }
}

void GameWindow::Quiter1Click() { drive(session_.newGame()); }

void GameWindow::Quiter2Click() { Close(); }

void GameWindow::APROPOSDE1Click() { copyright->Show(); }

void GameWindow::Indice1Click() { drive(session_.hint()); }

void GameWindow::Regle1Click() { drive(session_.rule()); }

void GameWindow::Defilement1Click() {
    tickerScrolls_ = !tickerScrolls_;
    if (isVisible()) Timer1->setInterval(tickerScrolls_ ? 200 : 0);
}

void GameWindow::startGame() {
    // One game at a time: a hidden chooser's button still acts through the
    // accessibility interface.
    if (gameShown()) return;
    drive(session_.start());
}

// Needs the same guard as startGame: the session knows only its own game, not one running in
// another window.
void GameWindow::startLevel() {
    if (gameShown()) return;
    drive(session_.startLevel());
}

void GameWindow::cellClick(int button) { drive(session_.press(button)); }

void GameWindow::check() { drive(session_.check()); }

int GameWindow::buttonOf(const QObject* widget) const {
    for (const auto& [button, c] : cells_)
        if (c == widget) return button;
    // 0 can stand for "not a cell" because buttons are numbered from 1.
    return 0;
}

void GameWindow::drive(Step step) {
    for (;;) {
        // The game over: "Nouveau" and Yes close the window before the next
        // game's prompt opens, No closes it.
        if (step.over) Close();
        if (step.started) {
            if (isVisible())
                showSession(true);
            else
                Show();
        }
        if (step.changedCell) {
            ui::BitBtn* target = cell(step.changedCell);
            target->setCaption(ui::text(session_.caption(step.changedCell)));
            refreshCell(target);
        }
        if (step.focus) {
            // Without a window manager nothing hands the keyboard back once
            // the message has closed; the window takes it, so the cell has the focus.
            activateWindow();
            cell(step.focus)->setFocus(Qt::ShortcutFocusReason);
        }
        if (step.toCheck) verifButton->setFocus(Qt::ShortcutFocusReason);
        if (step.ask.kind == RequestKind::None) return;
        step = ask(step.ask);
    }
}

Step GameWindow::ask(const Request& r) {
    // A dialog that throws leaves no request open behind it.
    struct Withdraw {
        Session& session;
        int id;
        // Runs on every way out, including startPrompt's early returns, which would otherwise
        // leave the session waiting and refusing to ask again. After a normal answer a follow-up
        // request may already be open, hence the id.
        ~Withdraw() { session.withdraw(id); }
    } withdraw{session_, r.id};
    const QString text = ui::text(r.text);
    switch (r.kind) {
    case RequestKind::None: return {};
    case RequestKind::StartPrompt: return startPrompt(r);
    case RequestKind::CellPrompt: return cellPrompt(r);
    case RequestKind::Information:
        if (r.spoken.empty())
            ui::dialogs().messageDlg(text, ui::MsgType::Information, ui::mbOK);
        else
            ui::dialogs().messageDlg(text, ui::MsgType::Information, ui::mbOK, ui::text(r.spoken));
        return session_.answerMessage(r.id, false);
    case RequestKind::Failure: ui::dialogs().showMessage(text); return session_.answerMessage(r.id, false);
    case RequestKind::Question: {
        const ui::ModalResult answer = ui::dialogs().messageDlg(text, ui::MsgType::Warning, ui::mbYes | ui::mbNo);
        // No and closing the box both count as false; only Yes starts another game.
        return session_.answerMessage(r.id, answer == ui::ModalResult::Yes);
    }
    case RequestKind::Fault: ui::dialogs().showError(text); return session_.answerMessage(r.id, false);
    }
    return {};
}

Step GameWindow::startPrompt(const Request& r) {
    // One game at a time, however the start was asked for: the prompt may be
    // left open while another start runs, or a game end ask again from a
    // window that is not on screen.
    if (gameShown()) return {};
    // Goes in as the default text and comes out as what the player left in the box.
    QString edited = ui::text(r.defaultText);
    const bool ok = ui::dialogs().inputQuery(ui::text(r.caption), ui::text(r.text), edited, ui::text(r.notice));
    if (gameShown()) return {};  // started meanwhile; the shared state is that game's
    // Cancel is sent as no text, so the session can tell it from OK on an empty box.
    Step step = session_.answerPrompt(r.id, ok ? std::optional(edited.toStdString()) : std::nullopt);
    // Read only after answerPrompt, which settles both. If a game starts, showSession then sets
    // nombre again from the board.
    nombre = session_.number();
    reponse = session_.confirmed();
    return step;
}

// Marks the cell with the marker picture while its prompt is open. Restore puts the empty picture
// back however the function ends, even by an exception; without a marker its pointer is null and
// it does nothing.
Step GameWindow::cellPrompt(const Request& r) {
    ui::BitBtn* target = cell(r.cell);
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
    if (r.typed) hint.typed = QString::fromStdString(*r.typed);
    hint.window = frameGeometry();
    // Converted to screen coordinates, the same as the window's frame above.
    hint.keep = QRect(target->mapToGlobal(QPoint(0, 0)), target->size());
    // Cancel gives back the default text rather than a sign of its own, so the session always
    // receives a text for a cell.
    const QString entered =
        ui::dialogs().inputBox(ui::text(r.caption), ui::text(r.text), ui::text(r.defaultText), hint);
    return session_.answerPrompt(r.id, entered.toStdString());
}

// The session lists its cells by button number from 1, so the first view goes to button 1, the
// second to button 2.
void GameWindow::affichcases() {
    int button = 0;
    for (const layouts::CellView& v : session_.cells()) {
        ui::BitBtn* c = cell(++button);
        c->setFontColour(v.colour);
        c->setCaption(ui::text(v.caption));
    }
}

const std::map<int, ui::BitBtn*>& GameWindow::cells() const {
    // Asking for the cells of a window never shown builds it.
    const_cast<GameWindow*>(this)->ensureBuilt();
    return cells_;
}

// Names the cell for a screen reader from its present caption: a blank one ends in "vide", "5x" in
// a number cell in "5x, pas un nombre". In high contrast it also replaces the colour set by
// affichcases, so it has to run after that.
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

// Finds the button number from the pointer, for callers that hold only the control.
void GameWindow::refreshCell(ui::BitBtn* target) {
    const std::optional<Puzzle>& puzzle = session_.puzzle();
    if (!puzzle) return;
    for (const auto& [button, c] : cells_)
        if (c == target) refreshCell(button, c, *puzzle);
}

void GameWindow::refreshCells() {
    const std::optional<Puzzle>& puzzle = session_.puzzle();
    if (!puzzle) return;
    for (const auto& [button, c] : cells_) refreshCell(button, c, *puzzle);
}

}  // namespace app
