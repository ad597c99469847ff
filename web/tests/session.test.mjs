// A game's session through the page's module, as the page drives it: each
// call's step, the prompts answered by their ids, the state drawn from, and
// never an answer in it. The solutions come from the tests' module, for the
// link of the deal on the board.
//   TORVELIN_TESTS_MODULE=build-web/tests/torvelin-tests.js node web/tests/session.test.mjs build-web/site/torvelin.js
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { test } from "node:test";

import { loadTestsModule, loadTorvelin } from "./load.mjs";

const torvelin = await loadTorvelin(resolve(process.argv[2]));
const tests = await loadTestsModule();
// The puzzle on a session's board, with its solutions.
const dealt = (session) => tests.dealtPuzzle(session.state().link);

// Runs f on a new session, which goes once f is done.
const withSession = (game, seed, f) => {
  const session = torvelin.newSession(game, seed);
  try {
    return f(session);
  } finally {
    session.delete();
  }
};

// Starts a game for the number and fills every blank cell with its solution.
const startAndSolve = (session, number) => {
  const prompt = session.start().ask;
  assert.equal(prompt.kind, "startPrompt");
  assert.equal(session.answerPrompt(prompt.id, number).started, true);
  const puzzle = dealt(session);
  for (const cell of puzzle.cells.filter((c) => !c.given)) {
    const entry = session.press(cell.button, null).ask;
    assert.equal(entry.kind, "cellPrompt", `cell ${cell.button}`);
    assert.equal(session.answerPrompt(entry.id, cell.solution).changedCell, cell.button);
  }
  return puzzle;
};

test("a game of each kind is won through its session", () => {
  for (const game of torvelin.games()) {
    withSession(game.name, 7, (session) => {
      const number = String(game.start.lowest + 1);
      const puzzle = startAndSolve(session, number);
      const state = session.state();
      assert.deepEqual(
        state.cells.slice(0, puzzle.cells.length).map((c) => c.caption),
        puzzle.cells.map((c) => c.solution),
        game.name,
      );
      assert.match(state.cells[0].colour, /^#[0-9a-f]{6}$/);
      const bravo = session.check().ask;
      assert.deepEqual([bravo.kind, bravo.text], ["question", tests.bravo()], game.name);
      assert.equal(session.answerMessage(bravo.id, false).over, true, game.name);
      assert.equal(session.state().playing, false);
    });
  }
});

// Every key of a value, nested ones too.
const keysOf = (value) =>
  value !== null && typeof value === "object"
    ? Object.entries(value).flatMap(([k, v]) => [k, ...keysOf(v)])
    : [];

test("the page is sent no answer: a cell says what it holds and how to name it, never what it should hold", () => {
  for (const game of torvelin.games()) {
    withSession(game.name, 7, (session) => {
      session.answerPrompt(session.start().ask.id, String(game.start.lowest + 1));
      const state = session.state();
      const keys = new Set(keysOf(state));
      for (const hidden of ["solution", "board", "values", "puzzle"]) assert.ok(!keys.has(hidden), `${game.name}: ${hidden}`);
      // What the page has instead: each cell of the puzzle with its kind, given or not, and its name.
      const puzzle = dealt(session);
      for (const cell of puzzle.cells) {
        const drawn = state.cells[cell.button - 1];
        assert.deepEqual([drawn.kind, drawn.given], [cell.kind, cell.given], `${game.name}: cell ${cell.button}`);
        assert.equal(typeof drawn.name, "string");
        if (!cell.given) assert.equal(drawn.caption, "", `${game.name}: cell ${cell.button} is blank`);
      }
    });
  }
});

test("a seed gives its game back, one deal after another", () => {
  const deals = (seed) =>
    withSession("carre5", seed, (session) => {
      const first = startAndSolve(session, "200");
      const again = session.newGame().ask;
      session.answerPrompt(again.id, "200");
      return [first, dealt(session)];
    });
  assert.deepEqual(deals(42), deals(42));
  assert.notDeepEqual(deals(42)[0], deals(43)[0]);
});

test("a wrong number asks again, and a fault of the logic comes back as a request", () => {
  withSession("grille", 1, (session) => {
    const first = session.start().ask;
    const again = session.answerPrompt(first.id, "500").ask;
    assert.equal(again.kind, "startPrompt");
    assert.notEqual(again.notice, "");
    const fault = session.answerPrompt(again.id, "abc").ask;
    assert.deepEqual([fault.kind, fault.text], ["fault", "'abc' n'est pas une valeur entière correcte"]);
    assert.equal(session.answerPrompt(fault.id + 99, "12").ask.kind, "none", "an answer to no open request");
  });
  assert.throws(() => torvelin.newSession("carre9", 1), { message: "unknown game: 'carre9'" });
  assert.throws(() => torvelin.newSession("carre3", -2), Error);
});

test("the hint names a cell to fill and hands the keyboard to it once read", () => {
  withSession("carre4", 3, (session) => {
    const prompt = session.start().ask;
    session.answerPrompt(prompt.id, "100");
    const hint = session.hint().ask;
    assert.equal(hint.kind, "information");
    const focus = session.answerMessage(hint.id, false).focus;
    const cell = session.state().cells[focus - 1];
    assert.deepEqual([cell.kind, cell.given], ["number", false]);
  });
});

test("a deal's link deals it again in another session, and its seed serves that deal alone", () => {
  const solutions = (session) => dealt(session).cells.map((c) => c.solution);
  withSession("carre6", null, (first) => {
    startAndSolve(first, "200");
    const { link } = first.state();
    assert.deepEqual([link.game, link.number, link.level, typeof link.seed], ["carre6", "200", 0, "number"]);
    withSession("carre6", null, (again) => {
      // Asked while a prompt is open, the link deals nothing, and the next
      // deal draws a seed of its own.
      const prompt = again.start().ask;
      assert.equal(again.dealLink(link).started, false);
      again.answerPrompt(prompt.id, "200");
      assert.notEqual(again.state().link.seed, link.seed);
      assert.equal(again.newGame().ask.kind, "startPrompt");
      again.withdraw(again.state().open.id);
      assert.equal(again.dealLink(link).started, true);
      assert.deepEqual(solutions(again), solutions(first));
      assert.deepEqual(again.state().link, link);
    });
  });
  withSession("carre3", null, (session) => {
    assert.throws(() => session.dealLink(torvelin.readLink("carre4", "100", null, null)), Error, "a link of another game");
  });
});

test("a key on a cell comes back as the logic's step, named as the page names it", () => {
  withSession("carre3", 5, (session) => {
    const prompt = session.start().ask;
    session.answerPrompt(prompt.id, "100");
    const puzzle = dealt(session);
    const blank = session.firstCell();
    assert.equal(blank, puzzle.cells.find((c) => !c.given).button, "the game starts on its first cell to fill");
    const given = puzzle.cells.find((c) => c.given).button;
    const corner = puzzle.cells.find((c) => c.row === 1 && c.col === 1).button;
    const right = puzzle.cells.find((c) => c.row === 1 && c.col === 2).button;
    const none = { id: 0, kind: "none" };
    // [cell, key, what the step says]; a prompt opened is cancelled before the next key.
    const cases = [
      [corner, { name: "right" }, { focus: right, notice: "", taken: true, ask: none }],
      [corner, { name: "up" }, { focus: 0, notice: "bord de la grille", taken: true, ask: none }],
      [corner, { name: "left", ctrl: true, repeat: true }, { focus: 0, notice: "bord de la grille", taken: true }],
      [corner, { name: "up", shift: true }, { focus: 0, notice: "", taken: false, ask: none }],
      [corner, { name: "down", alt: true }, { taken: false }],
      [corner, { name: "down", meta: true }, { taken: false }],
      [blank, { name: "enter" }, { taken: true, ask: { kind: "cellPrompt", cell: blank, typed: null } }],
      [blank, { name: "space", shift: true }, { taken: true, ask: { kind: "cellPrompt", typed: null } }],
      [blank, { name: "backspace" }, { taken: true, ask: { kind: "cellPrompt", typed: null } }],
      [blank, { name: "delete" }, { taken: true, ask: { kind: "cellPrompt", typed: null } }],
      [blank, { name: "enter", repeat: true }, { taken: true, ask: none }],
      [blank, { name: "enter", ctrl: true }, { taken: false, ask: none }],
      [blank, { name: "typed", text: "7" }, { taken: true, notice: "", ask: { kind: "cellPrompt", typed: "7" } }],
      [blank, { name: "typed", text: "+", shift: true }, { taken: true, ask: { kind: "cellPrompt", typed: "+" } }],
      [blank, { name: "typed", text: "7", ctrl: true }, { taken: false, ask: none }],
      [blank, { name: "typed", text: "a" }, { taken: false, ask: none }],
      [blank, { name: "typed", text: "Shift" }, { taken: false, ask: none }],
      [given, { name: "typed", text: "7" }, { taken: true, notice: "case donnée, on n'y écrit pas", ask: none }],
      [given, { name: "enter" }, { taken: true, notice: "", ask: none }],
    ];
    for (const [cell, key, expected] of cases) {
      const step = session.key(cell, key);
      const what = `${JSON.stringify(key)} on cell ${cell}`;
      for (const [field, value] of Object.entries(expected)) {
        if (field === "ask") {
          for (const [f, v] of Object.entries(value)) assert.equal(step.ask[f], v, `${what}: ask.${f}`);
          if (value.kind === "none") assert.deepEqual(step.ask, none, `${what}: no empty request sent`);
        } else {
          assert.equal(step[field], value, `${what}: ${field}`);
        }
      }
      if (step.ask.kind === "cellPrompt") session.answerPrompt(step.ask.id, null);
    }
    assert.throws(() => session.key(blank, { name: "north" }), { message: "unknown key: 'north'" });
  });
});
