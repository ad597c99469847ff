// What a screen reader is handed, once each, read from headless chromium's
// accessibility tree: what tests/a11y/web_listen.py hears Orca say, checked
// where Orca is not installed.
//   node web/tests/heard.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { openSite, siteInBrowser } from "./browser.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });

const openPage = () => openSite(held);

// The chooser's first game, at its default number.
async function openGame() {
  const page = await openPage();
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
  return page;
}

// The accessibility node of the element a selector finds, with its subtree.
async function nodeOf(page, selector) {
  const element = await page.$(selector);
  return page.accessibility.snapshot({ root: element, interestingOnly: false });
}

const all = (node) => [node, ...(node.children ?? []).flatMap(all)];

test("the start prompt says its text once, as its field's name, and is no form", async () => {
  const page = await openPage();
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  const dialog = await nodeOf(page, "dialog[open]");
  const field = all(dialog).find((n) => n.role === "textbox");
  const lines = await page.$$eval("dialog[open] p:not(.unseen)", (ps) => ps.map((p) => p.textContent));
  assert.equal(field.name, lines.join(" "));
  for (const line of lines) {
    assert.ok(!(dialog.description ?? "").includes(line), `the dialog's description repeats the field's name: ${dialog.description}`);
  }
  assert.deepEqual(all(dialog).filter((n) => n.role === "form"), []);

  // Asked again: the notice of the wrong number is still the dialog's description.
  await page.keyboard.type("5000");
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] .unseen");
  const again = await nodeOf(page, "dialog[open]");
  const notice = await page.$eval("dialog[open] .unseen", (p) => p.textContent);
  assert.equal(again.description, notice);
  await page.done();
});

test("a game is an application whose cells say their names and nothing besides", async () => {
  const page = await openGame();
  const shown = '[data-name="BitBtn1"]:not([hidden] *)';
  assert.equal(await page.$eval(shown, (c) => c.closest(".window").getAttribute("role")), "application");
  const cells = await page.$$eval('.window:not([hidden]) [role="gridcell"]', (cs) => cs.map((c) => c.dataset.name));
  let given = 0;
  for (const name of cells) {
    const node = await nodeOf(page, `.window:not([hidden]) [data-name="${name}"]`);
    assert.match(node.name, /^ligne \d+, colonne \d+, /);
    // A caption read besides the name would say the cell's number twice, or
    // the caption alone where the screen reader reads a cell's text.
    assert.deepEqual(all(node).slice(1).filter((n) => n.name), [], node.name);
    if (node.name.includes("donnée")) ++given;
  }
  assert.ok(given > 0, "a square with given cells");
  await page.done();
});

test("a notice is said, then gone, so that it is not read again after a dialog", async () => {
  const page = await openGame();
  // From the first cell to fill, up until the edge of the grid.
  for (let i = 0; i < 6; ++i) await page.keyboard.press("ArrowUp");
  await page.waitForFunction(() => document.getElementById("notice").textContent !== "");
  const [said, expected] = await page.evaluate(() => {
    const at = Number(document.activeElement.dataset.name.replace("BitBtn", ""));
    const { notice } = window.torvelinChooser.current().session.key(at, { name: "up" });
    return [document.getElementById("notice").textContent, notice];
  });
  assert.ok(expected, "the focus is at the top edge");
  assert.equal(said.trim(), expected);
  const start = Date.now();
  await page.waitForFunction(() => document.getElementById("notice").textContent === "", { timeout: 5000 });
  assert.ok(Date.now() - start > 1000, "the notice stays long enough to be read");
  await page.done();
});

// The grid's cells in the accessibility tree, by name.
async function cellNames(page) {
  const grid = await nodeOf(page, ".window:not([hidden]) [role=grid]");
  return grid ? all(grid).filter((n) => n.role === "gridcell").map((n) => n.name) : [];
}

test("a prompt leaves the grid in the accessibility tree, and the focus comes back to the same cell", async () => {
  const page = await openGame();
  const before = await cellNames(page);
  assert.ok(before.length > 0);
  const at = await page.evaluate(() => document.activeElement.dataset.name);
  await page.keyboard.type("7");
  await page.waitForSelector("dialog[open] input");
  // A screen reader that found the grid gone took the page for a dead document.
  assert.deepEqual(await cellNames(page), before, "the grid while the prompt is open");
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.querySelector("dialog"));
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), at);
  // Pressed outside while it is open, the page behind does nothing.
  await page.keyboard.type("7");
  await page.waitForSelector("dialog[open] input");
  await page.click(".window:not([hidden]) [data-name=BitBtn1]");
  assert.equal(await page.evaluate(() => document.activeElement.tagName), "INPUT");
  await page.done();
});

test("the same notice twice in a row is handed over as a new text each time", async () => {
  const page = await openGame();
  const notices = [];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press("ArrowUp");
    const text = await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(document.getElementById("notice").textContent))));
    if (text) notices.push(text);
  }
  assert.ok(notices.length >= 2, `the edge twice: ${notices}`);
  const [a, b] = notices.slice(-2);
  assert.equal(a.trim(), b.trim());
  // A screen reader drops a live region's text equal to the last one.
  assert.notEqual(a, b);
  await page.done();
});

test("the task is the first cell's description as the game opens, and no cell's once it has moved", async () => {
  const page = await openGame();
  const description = await page.evaluate(() => window.torvelinChooser.current().session.state().description);
  const first = await page.accessibility.snapshot({ root: await page.evaluateHandle(() => document.activeElement) });
  assert.equal(first.description, description);
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowUp");
  const described = await page.$$eval(".window:not([hidden]) [role=gridcell][aria-describedby]", (cs) => cs.length);
  assert.equal(described, 0);
  await page.done();
});

// Every cell's place as its name says it, its rowindex and colindex, and the
// grid's counts, in the game on screen.
function gridPlaces() {
  const grid = document.querySelector(".window:not([hidden]) [role=grid]");
  const cells = [...grid.querySelectorAll("[role=gridcell]")].map((c) => ({
    cell: c.dataset.name,
    name: c.getAttribute("aria-label"),
    row: c.getAttribute("aria-rowindex"),
    rowOfRow: c.closest("[role=row]").getAttribute("aria-rowindex"),
    col: c.getAttribute("aria-colindex"),
    // Its place among its row's cells, as a screen reader counts without colindex.
    counted: [...c.parentElement.children].indexOf(c) + 1,
  }));
  return { rows: grid.getAttribute("aria-rowcount"), cols: grid.getAttribute("aria-colcount"), cells };
}

test("in every game a cell's row and column, as a screen reader counts them, are those its name says, holes counted", async () => {
  const page = await openPage();
  const games = await page.evaluate(() => window.torvelin.games().map((g) => ({ name: g.name, lowest: g.start.lowest })));
  let holesCrossed = 0;
  for (const game of games) {
    await page.click(`#windows > [data-name="intro"] button[data-game="${game.name}"]`);
    await page.waitForSelector("dialog[open] input");
    await page.$eval("dialog[open] input", (i) => (i.value = ""));
    await page.keyboard.type(String(game.lowest));
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog[open]") && window.torvelinChooser.current() !== null);
    const { rows, cols, cells } = await page.evaluate(gridPlaces);
    let lastRow = 0;
    let lastCol = 0;
    for (const c of cells) {
      const said = c.name?.match(/^ligne (\d+), colonne (\d+), /);
      if (!said) {
        assert.deepEqual([c.name, c.row, c.col], [null, null, null], `${game.name} ${c.cell}: a cell of no puzzle has no place`);
        continue;
      }
      assert.deepEqual([c.row, c.rowOfRow, c.col], [said[1], said[1], said[2]], `${game.name} ${c.cell}: ${c.name}`);
      lastRow = Math.max(lastRow, Number(said[1]));
      lastCol = Math.max(lastCol, Number(said[2]));
      if (c.counted !== Number(said[2])) ++holesCrossed;
    }
    assert.ok(lastRow > 0, `${game.name}: cells with places`);
    assert.deepEqual([rows, cols], [String(lastRow), String(lastCol)], `${game.name}: the grid's rows and columns`);
    await page.evaluate(() => window.torvelinChooser.current().close());
    await page.waitForFunction(() => window.torvelinChooser.current() === null);
  }
  assert.ok(holesCrossed > 0, "a grid with holes, whose cells are counted wrong without their colindex");
  await page.done();
});
