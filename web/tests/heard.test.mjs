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
