// The games played in headless chromium with the keyboard alone, as a player
// would: the chooser's buttons, the start prompt, the arrows to each cell,
// typing on it, « Vérification », the hint; what a screen reader is given is
// read from the browser's accessibility tree.
//   node web/tests/play.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { siteInBrowser } from "./browser.mjs";
import { loadTestsModule } from "./load.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });
// The logic's answers and texts, which the page has not.
const tests = await loadTestsModule();

async function openPage() {
  const page = await held.chromium.browser.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("console", (m) => (m.type() === "error" ? problems.push(m.text()) : null));
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(held.site.url, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  return { page, problems };
}

const focused = (page) => page.evaluate(() => document.activeElement?.dataset.name ?? document.activeElement?.tagName);
const dialogText = (page) => page.$eval("dialog[open]", (d) => [...d.querySelectorAll("p:not(.unseen)")].map((p) => p.textContent).join("\r"));
const closed = (page) => page.waitForFunction(() => !document.querySelector("dialog"));
const state = (page) => page.evaluate(() => window.torvelinChooser.current().session.state());
// The puzzle on the page's board, with its solutions, dealt again from its link.
const dealt = async (page) => tests.dealtPuzzle((await state(page)).link);

// From the chooser's first button, Tab to the game's and Enter; the number typed
// over the prompt's default.
async function startGame(page, place, number) {
  for (let i = 0; i < place; ++i) await page.keyboard.press("Tab");
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.type(number);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
}

// The arrow keys from one cell of the puzzle to another, found over the logic's moves.
function keysTo(puzzle, from, to) {
  const keys = { up: "ArrowUp", down: "ArrowDown", left: "ArrowLeft", right: "ArrowRight" };
  const paths = new Map([[from, []]]);
  for (const queue = [from]; queue.length; ) {
    const at = queue.shift();
    if (at === to) return paths.get(at);
    for (const [d, key] of /** @type {["up" | "down" | "left" | "right", string][]} */ (Object.entries(keys))) {
      const next = tests.moveFrom(puzzle, at, d, false);
      if (next && !paths.has(next)) {
        paths.set(next, [...paths.get(at), key]);
        queue.push(next);
      }
    }
  }
  return null;
}

// Fichier's first item, for generated grids, by keys: its level prompt open.
async function levelPrompt() {
  const { page } = await openPage();
  await page.focus('[data-name="Fichier1"]');
  await page.keyboard.press("Enter");
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  return page;
}

const buttonOf = (name) => Number(name.replace("BitBtn", ""));

test("a game of each kind is won with the keyboard alone, and its end gives the chooser back", async () => {
  const { page, problems } = await openPage();
  const games = await page.evaluate(() => window.torvelin.games().map((g) => ({ name: g.name, lowest: g.start.lowest })));
  const order = await page.$$eval("button[data-game]", (bs) => bs.map((b) => b.dataset.game));
  const bravo = tests.bravo();
  for (const game of games) {
    await page.focus("button[data-game]");
    await startGame(page, order.indexOf(game.name), String(game.lowest + 3));
    const puzzle = await dealt(page);
    const toFill = puzzle.cells.filter((c) => !c.given);
    assert.equal(await focused(page), `BitBtn${toFill[0].button}`, `${game.name}: the first cell to fill has the focus`);
    for (const cell of toFill) {
      const from = buttonOf(await focused(page));
      const path = keysTo(puzzle, from, cell.button);
      for (const key of path) await page.keyboard.press(key);
      assert.equal(await focused(page), `BitBtn${cell.button}`, game.name);
      await page.keyboard.type(cell.solution.slice(0, 1));
      await page.waitForSelector("dialog[open] input");
      await page.keyboard.type(cell.solution.slice(1));
      await page.keyboard.press("Enter");
      await closed(page);
    }
    assert.deepEqual((await state(page)).cells.slice(0, puzzle.cells.length).map((c) => c.caption), puzzle.cells.map((c) => c.solution));
    await page.keyboard.press("Tab");
    assert.match(await focused(page), /^BitBtn\d+$/, "Tab leaves the grid for « Vérification »");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Vérification");
    await page.keyboard.press("Enter");
    await page.waitForSelector("dialog[open]");
    assert.equal(await dialogText(page), bravo);
    await page.keyboard.press("Tab");  // Non
    await page.keyboard.press("Enter");
    await closed(page);
    assert.equal(await page.evaluate(() => window.torvelinChooser.current()), null, game.name);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.game), game.name);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test("a wrong number asks again, and a wrong check says the game's message", async () => {
  const { page } = await openPage();
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  const first = await page.$eval("dialog[open] input", (i) => [i.value, i.inputMode]);
  await page.keyboard.type("5000");
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  const again = await page.$eval("dialog[open]", (d) => ({
    value: d.querySelector("input").value,
    notice: d.querySelector(".unseen")?.textContent,
  }));
  const game = await page.evaluate(() => window.torvelin.games()[0]);
  assert.deepEqual(first, [game.start.defaultText, "numeric"]);
  assert.deepEqual(again, { value: game.start.defaultText, notice: tests.outOfRangeNotice(game.name) });
  await page.keyboard.type("100");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
  await page.keyboard.type("1");
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.press("Enter");
  await closed(page);
  await page.keyboard.press("Tab");
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open]");
  const expected = tests.failureMessage(game.name, "100");
  assert.equal(await dialogText(page), expected);
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const find = (node, role) => (node.role === role ? node : (node.children ?? []).map((c) => find(c, role)).find(Boolean));
  // A dialog within the game's window, whose text is said with the button
  // that has the keyboard, once: no alert dialog, which was said twice.
  assert.ok(find(tree, "dialog") && !find(tree, "alertdialog"), "the message is a dialog");
  assert.equal(await page.evaluate(() => document.querySelector("dialog[open]").closest('[role="application"]') !== null), true);
  const focused = await page.accessibility.snapshot({ root: await page.evaluateHandle(() => document.activeElement) });
  assert.equal(focused.description.replace(/\s+/g, " "), expected.replace(/\s+/g, " "));
  await page.keyboard.press("Enter");
  await closed(page);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Vérification", "the focus is back");
  await page.close();
});

test("the hint names the next calculation and hands the keyboard to its cell", async () => {
  const { page } = await openPage();
  await startGame(page, 1, "100");
  const expected = tests.hint(await dealt(page), (await state(page)).cells.map((c) => c.caption));
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyI");
  await page.keyboard.up("Control");
  await page.waitForSelector("dialog[open]");
  assert.equal(await dialogText(page), expected.text);
  await page.keyboard.press("Enter");
  await closed(page);
  assert.equal(await focused(page), `BitBtn${expected.button}`);
  await page.close();
});

test("the grid's cells carry the session's French names in the accessibility tree", async () => {
  const { page } = await openPage();
  await startGame(page, 4, "7");
  const expected = (await state(page)).cells.flatMap((c) => (c.name === null ? [] : [c.name]));
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const all = (node) => [node, ...(node.children ?? []).flatMap(all)];
  const nodes = all(tree);
  assert.ok(nodes.some((n) => n.role === "grid" && n.name === "Grille"));
  const cells = nodes.filter((n) => n.role === "gridcell").map((n) => n.name);
  assert.deepEqual(cells.sort(), [...expected].sort());
  assert.ok(expected.some((n) => /^ligne \d+, colonne \d+/.test(n)), expected[0]);
  await page.close();
});

test("Fichier's item for generated grids asks for a level and deals a new grid of it", async () => {
  const page = await levelPrompt();
  await page.keyboard.type("3");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
  const shown = await state(page);
  const toFill = shown.cells.flatMap((c, i) => (c.kind !== null && !c.given ? [i + 1] : []));
  assert.equal(shown.game, "croises");
  assert.ok(toFill.length > 0);
  assert.equal(await focused(page), `BitBtn${toFill[0]}`);
  await page.close();
});

test("a prompt shows each line of its text on a line of its own, and names its field by all of them", async () => {
  const page = await levelPrompt();
  const shown = await page.$eval("dialog[open]", (d) => ({
    lines: [...d.querySelectorAll("p:not(.unseen)")].map((p) => p.textContent),
    field: d.querySelector("input").getAttribute("aria-labelledby").split(" ").map((id) => document.getElementById(id).textContent),
  }));
  assert.deepEqual(shown.lines, ["Donnez le niveau de la grille", " au hasard (de 1 à 3)."]);
  assert.deepEqual(shown.field, shown.lines);
  await page.close();
});

test("a question is answered by the letter of « Oui » or « Non », as on the desktop", async () => {
  const { page, problems } = await openPage();
  for (const [press, yes] of /** @type {[string, boolean][]} */ ([["n", false], ["o", true], ["N", false], ["Alt+o", true]])) {
    const answer = page.evaluate(() => import("./dialogs.js").then((d) => d.message("question", "Une autre partie ?")));
    await page.waitForSelector("dialog[open] button");
    const keys = press.split("+");
    for (const k of keys) await page.keyboard.down(k);
    for (const k of keys.reverse()) await page.keyboard.up(k);
    assert.equal(await answer, yes, press);
    await closed(page);
  }
  assert.deepEqual(problems, []);
  await page.close();
});
