// The logic's bindings under node: every entry point reached with plain
// JavaScript values, faults handed back as Errors with the logic's message.
// The tests' module, which has the page's bindings and those only tests reach.
//   node web/tests/bindings.test.mjs build-web/tests/torvelin-tests.js
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { test } from "node:test";

import { loadTorvelin } from "./load.mjs";

const torvelin = await loadTorvelin(resolve(process.argv[2]));
const games = torvelin.games();
// A number each game takes, inside its range.
const numberFor = (game) => String(game.start.lowest + Math.floor((game.start.highest - game.start.lowest) / 3));
const blanks = (puzzle) => puzzle.cells.map((c) => (c.given ? c.solution : ""));

test("the table reaches the page with its French texts whole", () => {
  // The six first under the names their links carry; any game after them.
  assert.deepEqual(
    games.slice(0, 6).map((g) => g.name),
    ["carre3", "carre4", "carre5", "carre6", "croises", "grille"],
  );
  assert.deepEqual(games.map((g) => g.chooserButton), games.map((_, i) => i + 1));
  assert.equal(new Set(games.map((g) => g.name)).size, games.length);
  assert.equal(games.find((g) => g.name === "croises")?.caption, "Calculs croisés");
  assert.equal(games.find((g) => g.name === "grille")?.caption, "Grille chiffrée");
  for (const g of games) assert.ok(g.start.lowest <= g.start.highest && g.rule.length > 0, g.name);
});

test("a seed gives its puzzle back, also for a game that seeds before it draws", () => {
  for (const game of games) {
    const n = numberFor(game);
    assert.deepEqual(torvelin.newPuzzle(game.name, n, 2026), torvelin.newPuzzle(game.name, n, 2026), game.name);
  }
  const drawn = new Set([1, 2, 3, 4, 5].map((seed) => JSON.stringify(torvelin.newPuzzle("carre5", "200", seed))));
  assert.ok(drawn.size > 1, "five seeds, one square");
});

test("the check and the hint work on the puzzle as the page holds it", () => {
  for (const game of games) {
    const puzzle = torvelin.newPuzzle(game.name, numberFor(game), 11);
    const solved = puzzle.cells.map((c) => c.solution);
    assert.equal(torvelin.solves(puzzle, solved), true, game.name);
    assert.equal(torvelin.solves(puzzle, blanks(puzzle)), false, game.name);
    const wrong = [...solved];
    const blank = puzzle.cells.findIndex((c) => !c.given && c.kind === "number");
    wrong[blank] = String(Number(wrong[blank]) + 1);
    assert.equal(torvelin.solves(puzzle, wrong), false, game.name);

    const hint = torvelin.hint(puzzle, blanks(puzzle));
    assert.ok(hint.text.length > 0 && torvelin.takesEntry(puzzle, hint.button), `${game.name}: ${hint.text}`);
    assert.equal(torvelin.hint(puzzle, solved).button, 0, game.name);
  }
});

test("cells are named and moved between as on the desktop", () => {
  const session = torvelin.newSession("carre3", 3);
  session.answerPrompt(session.start().ask.id, "100");
  const puzzle = torvelin.dealtPuzzle(session.state().link);
  const blank = puzzle.cells.find((c) => !c.given);
  const named = () => session.state().cells[blank.button - 1].name;
  assert.equal(named(), `ligne ${blank.row}, colonne ${blank.col}, à remplir, vide`);
  session.answerPrompt(session.press(blank.button, null).ask.id, "42");
  assert.match(named(), /, 42$/);
  assert.equal(session.state().description, "Carré magique 3 × 3, chaque ligne et chaque colonne font 100");
  session.delete();
  assert.equal(torvelin.moveFrom(puzzle, 1, "right", false), 2);
  assert.equal(torvelin.moveFrom(puzzle, 1, "up", false), 0, "the grid's edge keeps the focus");
  assert.equal(torvelin.cellCaption("  12\t"), "12");
});

test("a crossed grid for no grid's number leaves every cell empty", () => {
  // The logic catches its own conversion fault here: only with exceptions
  // built in does that catch run.
  const puzzle = torvelin.newPuzzle("croises", "abc", 1);
  assert.ok(puzzle.cells.length > 0);
  assert.ok(puzzle.cells.every((c) => c.kind !== "number" || c.solution === ""));
});

test("faults come back as Errors with the logic's message, and the module goes on", () => {
  assert.throws(() => torvelin.newPuzzle("carre3", "abc", 1), { message: "'abc' n'est pas une valeur entière correcte" });
  assert.throws(() => torvelin.newPuzzle("carre7", "100", 1), { message: "unknown game: 'carre7'" });
  assert.throws(() => torvelin.newPuzzle("carre3", "100", -1), Error);
  assert.throws(() => torvelin.newPuzzle("carre3", "100", 1.5), Error);
  const puzzle = torvelin.newPuzzle("carre4", "100", 1);
  assert.throws(() => torvelin.solves({ ...puzzle, board: { ...puzzle.board, values: [1, 2] } }, []), Error);
  assert.throws(() => torvelin.solves(puzzle, "not an array"), Error);
  assert.throws(() => torvelin.moveFrom(puzzle, 1, "north", false), Error);
  for (let i = 0; i < 2000; ++i) assert.throws(() => torvelin.gameLayout("none"), { message: "unknown game: 'none'" });
  assert.equal(torvelin.solves(puzzle, puzzle.cells.map((c) => c.solution)), true);
});

test("a fault frees what its call took", () => {
  // 400 faults on a 20 kB text: a call left without freeing its arguments
  // would grow the module's memory by tens of megabytes.
  const heap = torvelin.HEAP8.length;
  const long = "7".repeat(20000) + "x";
  for (let i = 0; i < 400; ++i) assert.throws(() => torvelin.newPuzzle("carre3", long, 1), Error);
  assert.equal(torvelin.HEAP8.length, heap);
});

// A request as readCode gives it back: every choice spelled out.
const whole = ({ further = [], pupils = 1, large = false, earlier = false, title = "", textPoints = 0,
  easyReading = false, twoSided = false, ...first }) => ({
  level: 0,
  tables: [],
  tablesOnBothEdges: false,
  ...first,
  further: further.map((s) => ({ level: 0, tables: [], tablesOnBothEdges: false, ...s })),
  pupils,
  large,
  earlier,
  title,
  textPoints,
  easyReading,
  twoSided,
});

test("a sheet's code gives its request back with all its choices, and a request that no dialog makes has no code", () => {
  for (const request of [
    { game: "carre4", numbers: [100], count: 6, seed: 12345 },
    { game: "croises", numbers: [1, 5, 14], count: 3, seed: 0 },
    { game: "grille", numbers: [90], count: 1, seed: 2 ** 20 - 1 },
    { game: "carre4", numbers: [34], count: 3, level: 3, seed: 7, pupils: 25, large: true },
    { game: "grille", numbers: [9], count: 1, seed: 3, title: "Évaluation du 12 mars", textPoints: 14, easyReading: true,
      twoSided: true },
    { game: "croises", numbers: [], count: 4, level: 2, seed: 8 },
    {
      game: "carre3", numbers: [50], count: 2, seed: 12 * 1024 + 34,
      further: [
        { game: "croises", numbers: [7], count: 1 },
        { game: "grille", numbers: [], count: 2, tables: [6, 7, 8] },
      ],
    },
  ]) {
    const code = torvelin.sheetCode(request);
    assert.deepEqual(torvelin.readCode(code), { request: whole(request), newer: false }, code);
    assert.deepEqual(torvelin.readCode(` ${code.toLowerCase()} `).request, whole(request), "as a teacher may type it");
    assert.equal(torvelin.sheetCode(whole(request)), code, "the same request spelled out");
  }
  assert.deepEqual(torvelin.readCode("not a code"), { request: null, newer: false });
  for (const wrong of [
    { game: "carre3", numbers: [9], count: 1, seed: 0 },
    { game: "carre3", numbers: [100, 200], count: 1, seed: 0 },
    { game: "croises", numbers: [5, 1], count: 2, seed: 0 },
    { game: "croises", numbers: [1, 2], count: 3, seed: 0 },
    { game: "carre3", numbers: [100], count: 0, seed: 0 },
    { game: "carre3", numbers: [100], count: 1, seed: 2 ** 20 },
    { game: "carre3", numbers: [100.5], count: 1, seed: 0 },
    { game: "carre3", numbers: [2 ** 32 - 100], count: 1, seed: 0 },
    { game: "carre3", numbers: [100], count: 1, seed: -1 },
    { game: "carre3", numbers: [100], count: 1, seed: 0, level: 4 },
    { game: "carre3", numbers: [100], count: 1, seed: 0, tables: [6] },
    { game: "grille", numbers: [], count: 1, seed: 0, tables: [0, 4] },
    { game: "carre3", numbers: [100], count: 1, seed: 0, pupils: 41 },
    { game: "carre3", numbers: [100], count: 1, seed: 0, large: "oui" },
    { game: "carre3", numbers: [100], count: 1, seed: 0, further: Array(6).fill({ game: "grille", numbers: [9], count: 1 }) },
  ])
    assert.throws(() => torvelin.sheetCode(wrong), Error, JSON.stringify(wrong));
});

test("the dialog's form is the logic's: its edits, its state, its sheet and its refusals cross the edge", () => {
  const texts = torvelin.sheetFormTexts();
  assert.equal(texts.title, "Imprimer des fiches");
  assert.equal(texts.controls.game.label, "Jeu :", "without the desktop's access key");
  assert.equal(texts.controls.addPart.text, "Ajouter");
  assert.equal(texts.controls.version.placeholder, "vide : toutes les fiches");
  assert.deepEqual(texts.papers, ["A4", "Letter"]);

  const form = torvelin.newSheetForm("A4");
  try {
    const controls = () => form.state().controls;
    assert.deepEqual(controls().game.items, torvelin.games().map((g) => g.caption));
    assert.equal(controls().paper.index, 0);
    form.edit("number", "50");
    form.edit("count", "2");
    assert.equal(form.addPart(), "game");
    form.choose("game", torvelin.games().findIndex((g) => g.name === "croises"));
    assert.equal(controls().every.shown, true);
    assert.equal(controls().level.items[0], "aucun : les exercices du jeu, par leur numéro");
    form.edit("number", "7");
    form.edit("pupils", "3");
    form.check("large", true);
    assert.deepEqual(controls().parts.items,
      ["Carré magique 9 cases : 50 ; 2 exercices ; niveau 2", "Calculs croisés : 7 ; 1 exercice"]);
    const asked = form.ask(12 * 1024 + 34);
    const expected = { game: "carre3", numbers: [50], count: 2, seed: 12 * 1024 + 34, pupils: 3, large: true,
      further: [{ game: "croises", numbers: [7], count: 1 }] };
    assert.deepEqual(asked, { request: whole(expected), code: torvelin.sheetCode(expected), version: 0 });
    assert.equal(controls().code.text, asked.code, "the code shown");
    assert.equal(form.state().printed, "compactKey", "a class's key, compact");

    form.edit("number", "40");
    assert.equal(form.ask(0), null);
    assert.deepEqual(form.state().error, { field: "number", part: 1, message: torvelin.games()[4].start.prompt });
    form.clearError();
    assert.equal(form.state().error, null);
    assert.throws(() => form.ask(2 ** 20), Error, "a seed past a code's");
    assert.throws(() => form.edit("jeu", "x"), Error, "no such control");
    assert.throws(() => form.choose("level", 9), Error, "no such item in the box");
    assert.throws(() => form.edit("game", "x"), Error, "the game box is no line edit");
  } finally {
    form.delete();
  }
  assert.throws(() => torvelin.newSheetForm("A5"), Error);

  // A page of squares on A4 and on Letter, and in large print.
  assert.ok(torvelin.puzzlesPerPage("carre3", "A4", false) > torvelin.puzzlesPerPage("carre3", "A4", true));
  assert.ok(torvelin.puzzlesPerPage("carre6", "Letter", false) >= 1);
  assert.throws(() => torvelin.puzzlesPerPage("carre3", "A5", false), Error);
});

test("the faces the layouts name come with their stand-ins", () => {
  const system = torvelin.faces().find((f) => f.layoutName === "System");
  assert.deepEqual(system, { layoutName: "System", family: "Liberation Sans", bold: true });
});

test("contrast ratios are measured by the logic, and a colour that is not #rrggbb is refused", () => {
  for (const [a, b, ratio] of /** @type {[string, string, number][]} */ ([["#000000", "#ffffff", 21], ["#000080", "#c0c0c0", 8.8], ["#FFFF00", "#c0c0c0", 1.69], ["#c0c0c0", "#c0c0c0", 1]]))
    assert.ok(Math.abs(torvelin.contrastRatio(a, b) - ratio) < 0.01, `${a} on ${b}`);
  for (const bad of ["#00080", "000080", "#00008g", "rgb(0, 0, 128)", ""])
    assert.throws(() => torvelin.contrastRatio(bad, "#c0c0c0"), { message: `not a colour: '${bad}'` });
  // The high-contrast look reads at 4.5 : 1 on the cells' face, given and to fill apart by weight.
  const [given, toFill] = [torvelin.highContrastLook(true), torvelin.highContrastLook(false)];
  for (const look of [given, toFill]) assert.ok(torvelin.contrastRatio(look.colour, "#c0c0c0") >= 4.5, look.colour);
  assert.notEqual(given.bold, toFill.bold);
});

test("the About window's layout names its pictures as the site serves them", () => {
  const about = torvelin.aboutLayout();
  assert.deepEqual([about.form.caption, about.open, about.closed], ["A propos...", "butterfly_open.svg", "butterfly_closed.svg"]);
  assert.deepEqual(about.labels.map((l) => l.caption), ["Produit :", "Torvélin", "Version :", "2"]);
  assert.equal(torvelin.gameLayout("carre3").marker, "marker_bolt.svg");
  assert.equal(torvelin.gameLayout("croises").marker, null);
});
