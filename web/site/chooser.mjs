// The chooser: its game buttons from the table of games, where the chooser's
// layout puts them, with their pictures; its menus; and one game at a time.
import { message } from "./dialogs.mjs";
import { button, panel, windowOf } from "./draw.mjs";
import { GameWindow } from "./game.mjs";
import { menubar } from "./menus.mjs";
import { openSheetDialog } from "./sheet_dialog.mjs";

export function chooser(torvelin, parent, say) {
  const layout = torvelin.chooserLayout();
  const games = new Map(torvelin.games().map((g) => [g.name, g]));
  const windows = new Map();
  const buttons = new Map();
  let current = null;

  const start = (game, how) => {
    if (!current) windowOfGame(game)[how]();
  };
  const bar = menubar([
    { name: "Fichier1", text: "&Fichier",
      items: [
        ...layout.levels.map((l) => ({ name: l.item, text: l.menuText, action: () => start(l.game, "startLevel") })),
        { name: "Imprimerdesfiches1", text: "&Imprimer des fiches...", action: () => openSheetDialog(torvelin) },
      ] },
    { name: "Rgledesjeux1", text: "&Règle des jeux",
      items: layout.rules.map((r) => ({ name: r.item, text: r.menuText, action: () => message("information", r.message) })) },
  ]);
  const { element, client } = windowOf(layout.form, bar);
  const frame = panel(layout.panel);
  client.append(frame);

  const windowOfGame = (name) => {
    if (!windows.has(name)) {
      const w = new GameWindow(torvelin, games.get(name), {
        onStart: (shown) => {
          current = shown;
          element.hidden = true;
          shown.show();
        },
        onClose: (closed) => {
          if (current !== closed) return;
          current = null;
          element.hidden = false;
          buttons.get(closed.game.name).focus();
        },
        othersShown: () => current !== null,
        say,
      });
      w.build(parent);
      windows.set(name, w);
    }
    return windows.get(name);
  };

  for (const b of [...layout.buttons].sort((x, y) => x.tabOrder - y.tabOrder)) {
    const element = button(b.button);
    element.textContent = "";
    const glyph = document.createElement("img");
    glyph.src = b.glyph;
    glyph.alt = "";
    glyph.width = b.glyphWidth;
    glyph.height = b.glyphHeight;
    if (b.spacing >= 0) element.style.setProperty("--spacing", `${b.spacing}px`);
    element.append(glyph, b.button.caption);
    element.dataset.game = b.game;
    element.addEventListener("click", () => start(b.game, "start"));
    frame.append(element);
    buttons.set(b.game, element);
  }
  parent.append(element);
  return { element, windows, current: () => current };
}
