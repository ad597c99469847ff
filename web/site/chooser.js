// The chooser: its game buttons from the table of games, where the chooser's
// layout puts them, with their pictures; its menus; and one game at a time.
import { showAbout } from "./about.js";
import { highContrast, setHighContrast } from "./contrast.js";
import { message } from "./dialogs.js";
import { button, panel, setCaption, windowOf } from "./draw.js";
import { faceNames, loadFaces } from "./fonts.js";
import { GameWindow } from "./game.js";
import { menubar } from "./menus.js";
import { openSheetDialog } from "./sheet_dialog.js";

// hooks: shown(game) once a game is dealt on screen, closed(game) once it is gone.
/**
 * @param {import("./types").Torvelin} torvelin
 * @param {HTMLElement} parent
 * @param {(notice: string) => void} say
 * @param {{shown?: (w: GameWindow) => void, closed?: (w: GameWindow) => void}} hooks
 */
export function chooser(torvelin, parent, say, hooks = {}) {
  const layout = torvelin.chooserLayout();
  // Its texts are all in the faces index.html comes with.
  loadFaces(faceNames(layout), { whole: false });
  const games = new Map(torvelin.games().map((g) => [g.name, g]));
  const windows = new Map();
  const buttons = new Map();
  let current = null;

  const start = (game, how) => {
    if (!current) windowOfGame(game)[how]();
  };
  const bar = menubar(layout.menuBar, {
    startLevel: (item) => start(item.game, "startLevel"),
    printSheets: () => openSheetDialog(torvelin),
    about: () => showAbout(torvelin),
    showRule: (item) => message("information", item.message),
    highContrast: () => setHighContrast(!highContrast()),
  }, { highContrast });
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
          hooks.shown?.(shown);
        },
        onClose: (closed) => {
          if (current !== closed) return;
          current = null;
          element.hidden = false;
          buttons.get(closed.game.name).focus();
          hooks.closed?.(closed);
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
    element.append(glyph);
    setCaption(element, b.button.caption);
    element.dataset.game = b.game;
    // Its caption's paint is reported (element timing) to what measures the page.
    element.querySelector(".caption")?.setAttribute("elementtiming", `chooser-${b.game}`);
    element.addEventListener("click", () => start(b.game, "start"));
    frame.append(element);
    buttons.set(b.game, element);
  }
  parent.append(element);
  fitCaptions([...buttons.values()], layout.buttons);
  document.fonts?.addEventListener("loadingdone", () => fitCaptions([...buttons.values()], layout.buttons));
  return { element, windows, current: () => current, gameWindow: windowOfGame };
}

// Every caption at one size, as the desktop draws them: the largest, up to
// the layout's, at which each fits its button beside its picture (the frames
// take 3 pixels a side, the caption 2 more).
const smallest = 7;
function fitCaptions(elements, specs) {
  const context = document.createElement("canvas").getContext("2d");
  let size = Math.min(...specs.map((s) => s.button.font.height));
  for (const [i, spec] of specs.entries()) {
    const style = getComputedStyle(elements.find((e) => e.dataset.game === spec.game) ?? elements[i]);
    const gap = spec.spacing < 0 ? 4 : spec.spacing;
    const room = spec.button.rect.width - 6 - 4 - spec.glyphWidth - gap;
    for (; size > smallest; --size) {
      context.font = `${style.fontWeight} ${size}px ${style.fontFamily}`;
      if (context.measureText(spec.button.caption).width <= room) break;
    }
  }
  for (const e of elements) e.style.fontSize = `${size}px`;
}
