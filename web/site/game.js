// A game's window, the front end of its session in the logic: it draws the
// session's cells and ticker, hands every press, key and menu to the session
// and opens what the session asks for. No rule, check, hint or name is
// decided here.
import { showAbout } from "./about.js";
import { highContrast, onContrastChange } from "./contrast.js";
import { message, prompt, dialogOpen } from "./dialogs.js";
import { button, panel, setCaption, windowOf } from "./draw.js";
import { faceNames, loadFaces } from "./fonts.js";
import { menubar } from "./menus.js";

/** @typedef {import("./types").Torvelin} Torvelin */
/** @typedef {import("./types").Game} Game */
/** @typedef {import("./types").Step} Step */
/** @typedef {import("./types").Request} Request */
/** @typedef {import("./types").DrawnCell} DrawnCell */

// The keys the logic names, by the page's names of them; any other is typed.
const keyNames = {
  ArrowUp: "up", ArrowDown: "down", ArrowLeft: "left", ArrowRight: "right",
  Enter: "enter", " ": "space", Backspace: "backspace", Delete: "delete",
};

/**
 * An attribute set to a value, or removed where there is none.
 * @param {Element} element
 * @param {string} name
 * @param {string | number | null} value
 */
function setOrRemove(element, name, value) {
  if (value === null) element.removeAttribute(name);
  else element.setAttribute(name, String(value));
}

export class GameWindow {
  /**
   * onStart, onClose: the window shows, closes; othersShown: whether another
   * game is on screen; say: a notice for a screen reader.
   * @param {Torvelin} torvelin
   * @param {Game} game
   * @param {{onStart: (w: GameWindow) => void, onClose: (w: GameWindow) => void, othersShown: () => boolean,
   *          say: (notice: string) => void}} hooks
   */
  constructor(torvelin, game, { onStart, onClose, othersShown, say }) {
    this.torvelin = torvelin;
    this.game = game;
    this.onStart = onStart;
    this.onClose = onClose;
    this.othersShown = othersShown;
    this.say = say;
    this.session = torvelin.newSession(game.name, null);
    this.layout = torvelin.gameLayout(game.name);
    this.built = false;
    this.shown = false;
    // Still where the system asks for reduced motion, until the player sets
    // it going through « Affichage › Défilement du bandeau ».
    this.tickerScrolls = !matchMedia("(prefers-reduced-motion: reduce)").matches;
  }

  /**
   * The ticker scrolling every 200 ms, or still where it is.
   * @param {boolean} on
   */
  scrollTicker(on) {
    this.tickerScrolls = on;
    clearInterval(this.timer);
    if (on && this.shown) this.timer = setInterval(() => (this.ticker.caption.textContent = this.session.tick()), 200);
  }

  /** @param {HTMLElement} parent */
  build(parent) {
    const { layout } = this;
    // Its faces load as it opens, while its start prompt is up.
    this.faces = loadFaces(faceNames(layout));
    const bar = menubar(layout.menuBar, {
      newGame: () => this.drive(this.session.newGame()),
      close: () => this.close(),
      about: () => showAbout(this.torvelin),
      hint: () => this.drive(this.session.hint()),
      gameRule: () => this.drive(this.session.rule()),
      tickerScrolls: () => this.scrollTicker(!this.tickerScrolls),
    }, { tickerScrolls: () => this.tickerScrolls });
    const { element, client } = windowOf(layout.form, bar);
    this.element = element;
    // A window played by keys: a screen reader passes every key through to it
    // and says each cell as it takes the focus, after a prompt as well.
    element.setAttribute("role", "application");
    element.hidden = true;
    if (layout.blackBackground) client.classList.add("black");

    const cellPanel = panel(layout.cellPanel);
    let parentOfCells = cellPanel;
    if (layout.innerPanel) {
      // The crossed grid's black panel, seen through the holes between its cells.
      parentOfCells = panel(layout.innerPanel);
      parentOfCells.classList.add("holes");
      cellPanel.append(parentOfCells);
    }
    const grid = document.createElement("div");
    grid.setAttribute("role", "grid");
    grid.setAttribute("aria-label", this.torvelin.texts().grid);
    grid.className = "row";
    this.description = document.createElement("p");
    this.description.className = "unseen";
    this.description.id = `${layout.form.name}-description`;
    const rows = new Map();
    this.cells = new Map();
    for (const spec of layout.cells) {
      if (!rows.has(spec.row)) {
        const row = document.createElement("div");
        row.setAttribute("role", "row");
        row.className = "row";
        rows.set(spec.row, row);
      }
      const cell = button(spec, "div");
      cell.setAttribute("role", "gridcell");
      cell.dataset.name = `BitBtn${spec.button}`;
      cell.tabIndex = -1;
      cell.dataset.weight = cell.style.fontWeight;
      cell.addEventListener("click", () => this.press(spec.button, null));
      cell.addEventListener("keydown", (e) => this.key(spec.button, e));
      rows.get(spec.row).append(cell);
      this.cells.set(spec.button, cell);
    }
    [...rows.keys()].sort((a, b) => a - b).forEach((r) => grid.append(rows.get(r)));
    parentOfCells.append(grid, this.description);
    this.grid = grid;

    this.ticker = panel(layout.ticker);
    this.ticker.setAttribute("role", "marquee");
    const verifPanel = panel(layout.verifPanel);
    this.verif = button(layout.verifButton);
    this.verif.dataset.name = layout.verifButton.name;
    if (layout.verifIsDefault) this.verif.classList.add("default");
    this.verif.addEventListener("click", () => this.drive(this.session.check()));
    verifPanel.append(this.verif);
    client.append(cellPanel, this.ticker, verifPanel);

    element.addEventListener("keydown", (e) => {
      if (e.key === "Enter" && layout.verifIsDefault && !/** @type {Element} */ (e.target).closest("button, [role=gridcell], dialog")) {
        e.preventDefault();
        this.verif.click();
      }
    });
    parent.append(element);
    // High contrast as the logic draws it: given cells and cells to fill.
    this.looks = { given: this.torvelin.highContrastLook(true), toFill: this.torvelin.highContrastLook(false) };
    onContrastChange(() => this.shown && this.drawCells());
    this.built = true;
  }

  // The chooser's press: the start prompt, unless a game is on screen.
  start() {
    return this.drive(this.session.start());
  }

  // Fichier's « Grille au hasard... »: the level prompt, then a new puzzle.
  startLevel() {
    return this.drive(this.session.startLevel());
  }

  /**
   * @param {number} cell
   * @param {string | null} typed
   */
  press(cell, typed) {
    return this.drive(this.session.press(cell, typed));
  }

  // A key on a cell: what it does is the session's; the page only carries
  // the step out, and keys are idle under a dialog.
  /**
   * @param {number} cell
   * @param {KeyboardEvent} e
   */
  key(cell, e) {
    if (dialogOpen()) return;
    const name = keyNames[e.key] ?? "typed";
    const step = this.session.key(cell, {
      name, text: name === "typed" ? e.key : "",
      ctrl: e.ctrlKey, shift: e.shiftKey, alt: e.altKey, meta: e.metaKey, repeat: e.repeat,
    });
    if (step.taken) e.preventDefault();
    this.drive(step);
    if (step.notice) this.say(step.notice);
  }

  /** @param {number} button */
  focusCell(button) {
    for (const [n, c] of this.cells) c.tabIndex = n === button ? 0 : -1;
    this.cells.get(button)?.focus();
  }

  // Every cell's caption, colour and spoken name as the session holds them.
  drawCells() {
    const state = this.session.state();
    // Every number of the grid at the logic's one size, at which the widest
    // the game can show fits its cell.
    for (const c of this.cells.values()) c.style.fontSize = `${state.numberSize}px`;
    state.cells.forEach((view, i) => this.drawCell(i + 1, view));
    // The puzzle's rows and columns, holes counted, so that a screen reader
    // says the place the cell's name says, not its place among the cells.
    setOrRemove(this.grid, "aria-rowcount", state.rows);
    setOrRemove(this.grid, "aria-colcount", state.cols);
    this.ticker.caption.textContent = state.ticker;
  }

  /**
   * A cell as the session draws it: a cell of the puzzle has a kind and a name.
   * @param {number} button
   * @param {DrawnCell} view
   */
  drawCell(button, view) {
    const c = this.cells.get(button);
    if (!c) return;
    setCaption(c, view.caption);
    // The cell's name says what it holds: its caption is not read besides.
    c.querySelector(":scope > .caption")?.setAttribute("aria-hidden", "true");
    const look = view.kind && highContrast() ? this.looks[view.given ? "given" : "toFill"] : null;
    c.style.color = look ? look.colour : view.colour;
    c.style.fontWeight = look ? (look.bold ? "bold" : "normal") : c.dataset.weight;
    setOrRemove(c, "aria-label", view.name);
    setOrRemove(c, "aria-rowindex", view.row);
    // Its row's as well, which a screen reader may count by.
    if (view.row !== null) c.parentElement?.setAttribute("aria-rowindex", String(view.row));
    setOrRemove(c, "aria-colindex", view.col);
  }

  show() {
    if (!this.built) throw new Error("the window is not built");
    const state = this.session.state();
    this.shown = true;
    this.element.hidden = false;
    this.drawCells();
    this.ticker.setAttribute("aria-label", state.tickerName);
    this.description.textContent = state.description;
    this.scrollTicker(this.tickerScrolls);
    this.describeOnOpening(this.session.firstCell());
    this.focusCell(this.session.firstCell());
  }

  // The task, said once as the game opens, as the desktop's window says it:
  // the first cell's description until that cell first loses the focus.
  // A screen reader reads no description of a grid (a table), and one said
  // as a notice would cut the cell's name short.
  /** @param {number} button */
  describeOnOpening(button) {
    const c = this.cells.get(button);
    if (!c) return;
    c.setAttribute("aria-describedby", this.description.id);
    c.addEventListener("focusout", () => c.removeAttribute("aria-describedby"), { once: true });
  }

  close() {
    if (!this.shown) return;
    clearInterval(this.timer);
    this.session.close();
    this.ticker.caption.textContent = "";
    this.shown = false;
    this.element.hidden = true;
    this.onClose(this);
  }

  // The player's entries, kept for the tab as the session writes them, so
  // that a reload, Back or a discarded tab deals the address's puzzle with
  // them. Where the browser keeps nothing (storage turned off, full), a
  // reload deals the puzzle empty, as without them.
  get entriesKey() {
    return `torvelin.entries.${this.game.name}`;
  }

  keepEntries() {
    try {
      sessionStorage.setItem(this.entriesKey, this.session.savedEntries());
    } catch {
      // Nothing kept: see above.
    }
  }

  // The entries kept, put back by the session if they are of the puzzle
  // just dealt; it refuses any others.
  takeBackEntries() {
    let saved;
    try {
      saved = sessionStorage.getItem(this.entriesKey);
    } catch {
      return;
    }
    if (saved) this.session.restoreEntries(saved);
  }

  /**
   * Carries the session's steps out until none asks anything more.
   * @param {Step} step
   */
  async drive(step) {
    for (;;) {
      if (step.over) this.close();
      if (step.started) this.onStart(this);
      if (step.changedCell) {
        const state = this.session.state();
        this.drawCell(step.changedCell, state.cells[step.changedCell - 1]);
      }
      if (step.started || step.changedCell) this.keepEntries();
      if (step.focus) this.focusCell(step.focus);
      if (step.toCheck) this.verif.focus();
      if (step.ask.kind === "none") return;
      step = await this.ask(/** @type {Request} */ (step.ask));
    }
  }

  /**
   * @param {Request} r
   * @returns {Promise<Step>}
   */
  async ask(r) {
    try {
      switch (r.kind) {
        case "startPrompt": {
          if (this.othersShown()) return this.withdrawn(r);
          const text = await prompt({ caption: r.caption, text: r.text, value: r.defaultText, numeric: true, notice: r.notice });
          if (this.othersShown()) return this.withdrawn(r);
          return this.session.answerPrompt(r.id, text);
        }
        case "cellPrompt": {
          const cell = this.session.state().cells[r.cell - 1];
          const marker = this.showMarker(r.cell);
          try {
            const text = await prompt({ caption: r.caption, text: r.text, typed: r.typed, numeric: cell?.kind !== "operation" });
            return this.session.answerPrompt(r.id, text ?? r.defaultText);
          } finally {
            marker?.remove();
          }
        }
        default: {
          // A message: information, failure, question or fault.
          const kind = /** @type {"information" | "failure" | "question" | "fault"} */ (r.kind);
          const yes = await message(kind, r.text, r.spoken);
          return this.session.answerMessage(r.id, yes);
        }
      }
    } finally {
      this.session.withdraw(r.id);
    }
  }

  // A magic square's cell shows the window's marker, left of its caption,
  // while its prompt is open; the picture, or null where the game has none.
  /** @param {number} button */
  showMarker(button) {
    const { marker, markerWidth, markerHeight } = this.layout;
    const c = this.cells.get(button);
    if (!marker || !c) return null;
    const picture = document.createElement("img");
    picture.className = "marker";
    picture.src = marker;
    picture.alt = "";
    picture.width = markerWidth;
    picture.height = markerHeight;
    if (!c.textContent) picture.style.marginRight = "0";
    c.prepend(picture);
    return picture;
  }

  /**
   * @param {Request} r
   * @returns {Step}
   */
  withdrawn(r) {
    this.session.withdraw(r.id);
    return { ask: { id: 0, kind: "none" }, started: false, over: false, changedCell: 0, focus: 0, toCheck: false, notice: "", taken: false };
  }
}
