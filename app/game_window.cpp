/*
 * Runs one game window from its showing to the verdict. The constructor builds the menus, cells,
 * ticker and check button from the game's layout. FormShow hides the chooser, starts the ticker
 * and has the puzzle built, and FormClose stops the ticker and brings the chooser back. The
 * chooser sets nombre and compteur before it shows the window, and a replay goes through the
 * chooser's own button, so it passes the same prompt and checks as a first start.
 */
#include "app/game_window.h"

#include <QMenu>
#include <QMenuBar>

#include "about/copyright.h"
#include "app/intro.h"
#include "app/shared.h"
#include "app/windows.h"
#include "ui/dialogs.h"
#include "ui/runtime.h"

namespace app {

GameWindow::GameWindow(Game game)
    : ui::Form(ui::layouts::gameWindow(game).form), game_(game), layout_(ui::layouts::gameWindow(game)) {
    if (layout_.blackBackground) {
        QPalette pal = client()->palette();
        pal.setColor(QPalette::Window, Qt::black);
        client()->setPalette(pal);
    }

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"));
    Timer1->onTimer([this] { Timer1Timer(); });

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    Fichier1 = addMenu(QStringLiteral("Fichier1"), QStringLiteral("Fichier"));
    Quiter1 = addItem(Fichier1, QStringLiteral("Quiter1"), QStringLiteral("Nouveau"), [this] { Quiter1Click(); });
    Quiter2 = addItem(Fichier1, QStringLiteral("Quiter2"), QStringLiteral("Quitter"), [this] { Quiter2Click(); });
    Info1 = addMenu(QStringLiteral("Info1"), QStringLiteral("Info"));
    APROPOSDE1 =
        addItem(Info1, QStringLiteral("APROPOSDE1"), QStringLiteral("A propos..."), [this] { APROPOSDE1Click(); });

    cellPanel = makePanel(client(), layout_.cellPanel);
    QWidget* cellParent = cellPanel;
    if (layout_.hasInnerPanel) cellParent = makePanel(cellPanel, layout_.innerPanel);
    for (const ui::layouts::Cell& c : layout_.cells) {
        auto* button = makeButton(cellParent, {"", c.rect, c.caption, c.font, c.style});
        button->setObjectName(QStringLiteral("BitBtn%1").arg(c.button));
        button->setAccessibleDescription(QStringLiteral("ligne %1, colonne %2").arg(c.row).arg(c.col));
        // Keyed by the button number the layout gives, not by the position in layout_.cells, so
        // the layout may list its cells in any order.
        cells_[c.button] = button;
    }

    tickerPanel = makePanel(client(), layout_.ticker);
    verifPanel = makePanel(client(), layout_.verifPanel);
    verifButton = makeButton(verifPanel, layout_.verifButton);
    if (layout_.verifIsDefault) setDefaultButton(verifButton);

    if (layout_.hasMarker) {
        markerHolder = makeButton(client(), layout_.markerHolder);
        markerHolder->setGlyph(ui::Picture(layout_.marker));
        emptyHolder = makeButton(client(), layout_.emptyHolder);
        // Without a focus policy the two holders are skipped by Tab and by clicks; they serve as
        // stores for the glyphs that cellEntry copies.
        markerHolder->setFocusPolicy(Qt::NoFocus);
        emptyHolder->setFocusPolicy(Qt::NoFocus);
    }
}

void GameWindow::FormShow() {
    prepareShow();
    intro->hide();
    Timer1->setInterval(200);
    // tickerTexts reads nombre, so the moment of buildPuzzle matters: whatever it changes in
    // nombre reaches the ticker for Crossed, but not for the other games, whose texts are already
    // made.
    const bool buildFirst = game_ == Game::Crossed;
    if (buildFirst) buildPuzzle();
    const TickerTexts t = tickerTexts(game_, nombre);
    texte1 = t.texte1;
    texte2 = t.texte2;
    texte = t.texte;
    if (!buildFirst) buildPuzzle();
}

void GameWindow::FormClose() {
    // Closing a game that is not on screen (through the accessibility
    // interface) leaves the running game, its ticker and the chooser alone.
    if (!isVisible()) return;
    Timer1->setInterval(0);
    tickerPanel->setCaption(QString());
    compteur = 0;
    intro->Show();
}

void GameWindow::Timer1Timer() {
    std::string caption = tickerPanel->caption().toStdString();
    tickerStep(compteur, caption, texte, texte2, constants().resetCount);
    tickerPanel->setCaption(QString::fromStdString(caption));
}

void GameWindow::Quiter1Click() {
    // The window has to be closed before the click, because the chooser's startGame returns at
    // once while a game window is visible.
    Close();
    intro->gameButton(constants().replayButton)->click();
}

void GameWindow::Quiter2Click() { Close(); }

void GameWindow::APROPOSDE1Click() { copyright->Show(); }

void GameWindow::onCell(int button, std::function<void()> handler) { onClick(cell(button), std::move(handler)); }

void GameWindow::cellEntry(ui::BitBtn* target) {
    const bool marker = markerHolder != nullptr;
    if (marker) target->setGlyph(markerHolder->glyph());
    // The destructor puts the empty glyph back on every way out of cellEntry, an exception from
    // the prompt included. Where the layout has no marker, empty is null and the glyph stays
    // untouched.
    struct Restore {
        ui::BitBtn* target;
        ui::BitBtn* empty;
        ~Restore() {
            if (empty) target->setGlyph(empty->glyph());
        }
    } restore{target, marker ? emptyHolder : nullptr};
    const QString typed =
        ui::dialogs().inputBox(ui::text(constants().promptCaption), ui::text(constants().promptText), QString());
    // The caption is set while the marker is still on the cell; restore goes out of scope after
    // this line.
    target->setCaption(QString::fromStdString(rt::cut(typed.toStdString())));
}

void GameWindow::verdict(bool solved) {
    if (!solved) {
        ui::dialogs().showMessage(QString::fromStdString(failureMessage(game_, nombre)));
        return;
    }
    const ui::ModalResult answer =
        ui::dialogs().messageDlg(ui::text(kBravo), ui::MsgType::Warning, ui::mbYes | ui::mbNo);
    // Both answers close the window, which shows the chooser again; a Yes then starts the next
    // game from there, once no game window is in its way.
    Close();
    if (answer == ui::ModalResult::Yes) intro->gameButton(constants().replayButton)->click();
}

}  // namespace app
