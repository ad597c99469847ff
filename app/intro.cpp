#include "app/intro.h"

#include <QMenuBar>

#include <algorithm>

#include "about/copyright.h"
#include "app/chooser.h"
#include "app/game_window.h"
#include "app/random_source.h"
#include "app/shared.h"
#include "app/windows.h"
#include "ui/dialogs.h"
#include "ui/layouts.h"
#include "ui/runtime.h"

namespace app {

Tintro::Tintro() : ui::Form(ui::layouts::chooser().form) {
    const auto& layout = ui::layouts::chooser();
    setMainWindow(true);

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    Fichier1 = addMenu(QStringLiteral("Fichier1"), QStringLiteral("Fichier"));
    Quiter2 = addItem(Fichier1, QStringLiteral("Quiter2"), QStringLiteral("Quitter"), [this] { Quiter2Click(); });
    Info1 = addMenu(QStringLiteral("Info1"), QStringLiteral("Info"));
    APROPOSDE1 =
        addItem(Info1, QStringLiteral("APROPOSDE1"), QStringLiteral("A propos..."), [this] { APROPOSDE1Click(); });
    Rgledesjeux1 = addMenu(QStringLiteral("Rgledesjeux1"), QStringLiteral("Règle des jeux"));
    Carrmagique1 = addItem(Rgledesjeux1, QStringLiteral("Carrmagique1"), QStringLiteral("Carré magique"),
                           [this] { Carrmagique1Click(); });
    Calculscroiss1 = addItem(Rgledesjeux1, QStringLiteral("Calculscroiss1"), QStringLiteral("Calculs croisés"),
                             [this] { Calculscroiss1Click(); });
    Grillechiffe1 = addItem(Rgledesjeux1, QStringLiteral("Grillechiffe1"), QStringLiteral("Grille chiffrée"),
                            [this] { Grillechiffe1Click(); });

    Panel1 = makePanel(client(), layout.panel);

    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        const auto& spec = layout.buttons[i];
        ui::BitBtn* b = makeButton(Panel1, spec.button);
        b->setGlyph(ui::Picture(spec.glyph));
        b->setSpacing(spec.spacing);
        // Every game button is a default button: Enter presses the focused one.
        b->setAutoDefault(true);
        b->setFocusPolicy(Qt::StrongFocus);
        buttons_[i] = b;
        const int n = static_cast<int>(i) + 1;
        onClick(b, [this, n] { startGame(n); });
    }
    BitBtn1 = buttons_[0];
    BitBtn2 = buttons_[1];
    BitBtn3 = buttons_[2];
    BitBtn4 = buttons_[3];
    BitBtn5 = buttons_[4];
    BitBtn6 = buttons_[5];

    std::array<ui::BitBtn*, 6> byTab{};
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        byTab[static_cast<std::size_t>(layout.buttons[i].tabOrder - 1)] = buttons_[i];
    for (std::size_t i = 1; i < byTab.size(); ++i) setTabOrder(byTab[i - 1], byTab[i]);
    byTab.front()->setFocus(Qt::OtherFocusReason);
}

namespace {

// Whether a game window is on screen.
bool gameShown() {
    for (int n = 1; n <= 6; ++n)
        if (gameWindowOf(n)->isVisible()) return true;
    return false;
}

}  // namespace

void Tintro::startGame(int button) {
    // One game at a time, however the start was asked for: a hidden
    // chooser's button still acts through the accessibility interface, and
    // the prompt below may be left open while another start runs.
    if (gameShown()) return;
    const GameStart& start = gameStart(button);
    // An out-of-range value asks again, with the default text, until the
    // player cancels, types a non-number or types an accepted value.
    for (;;) {
        QString edited = ui::text(start.defaultText);
        const bool ok = ui::dialogs().inputQuery(ui::text(kStartCaption), ui::text(start.prompt), edited);
        if (gameShown()) return;  // started meanwhile; the shared state is that game's
        nombre = std::string(start.defaultText);
        reponse = ok;
        if (!reponse) return;
        nombre = rt::cut(edited.toStdString());
        const std::int32_t v = rt::strToInt(nombre);
        if (v >= start.lowest && v <= start.highest) break;
    }
    if (start.drawsVariante) {
        random().seed();
        variante = rt::to16(random().draw(5) + 1);
    }
    compteur = 0;
    gameWindowOf(button)->Show();
}

void Tintro::rule(int n) { ui::dialogs().messageDlg(ui::text(ruleMessage(n)), ui::MsgType::Information, ui::mbOK); }

void Tintro::Quiter2Click() { Close(); }

void Tintro::APROPOSDE1Click() { copyright->Show(); }

}  // namespace app
