// Links and touch in headless chromium: a game's address, opened in another
// page, deals the same puzzle; a wrong one says why over the chooser; a tap
// on a cell opens its entry with the keyboard it needs; each window fits a
// small tablet's screen, either way up, keeping its proportions; a reload
// gives a game in progress back with its entries.
//   node web/tests/links.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { siteInBrowser } from "./browser.mjs";
import { loadTestsModule } from "./load.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });
// The puzzles' solutions, which the page has not.
const tests = await loadTestsModule();

async function openPage(query = "", device = null) {
  const page = await held.chromium.browser.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("console", (m) => (m.type() === "error" ? problems.push(m.text()) : null));
  if (device) await page.emulate(device);
  else await page.setViewport({ width: 1024, height: 768 });
  await page.goto(`${held.site.url}${query}`, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready='true']");
  return { page, problems };
}

const search = (page) => page.evaluate(() => location.search);
const current = (page) => page.evaluate(() => window.torvelinChooser.current()?.game.name ?? null);
// The cells as drawn: each one's caption and whether it takes an entry.
const drawnCells = (page) =>
  page.$$eval(".window:not([hidden]) [role=gridcell]", (cells) =>
    cells.map((c) => `${c.dataset.name}:${c.textContent}:${c.getAttribute("aria-label")?.includes("remplir") ?? false}`));
const dialogText = (page) => page.$eval("dialog[open]", (d) => [...d.querySelectorAll("p:not(.unseen)")].map((p) => p.textContent).join("\r"));

// The chooser's game, its start prompt (or for a level, Fichier's) answered.
async function startThrough(page, game, typed, atLevel) {
  await page.evaluate((game, atLevel) => {
    if (atLevel) window.torvelinChooser.gameWindow(game).startLevel();
    else document.querySelector(`button[data-game="${game}"]`).click();
  }, game, atLevel);
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.type(typed);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null && !document.querySelector("dialog"));
}

test("a game's address, opened in a new page, gives the same puzzle without the start prompt", async () => {
  const cases = [
    { game: "carre3", typed: "15", query: /^\?jeu=carre3&nombre=15&graine=\d+$/ },
    { game: "carre4", typed: "100", query: /^\?jeu=carre4&nombre=100&graine=\d+$/ },
    { game: "carre5", typed: "65", query: /^\?jeu=carre5&nombre=65&graine=\d+$/ },
    { game: "carre6", typed: "200", query: /^\?jeu=carre6&nombre=200&graine=\d+$/ },
    { game: "croises", typed: "9", query: /^\?jeu=croises&nombre=9$/ },
    { game: "croises", typed: "2", atLevel: true, query: /^\?jeu=croises&nombre=\d+&niveau=2$/ },
    { game: "grille", typed: "12", query: /^\?jeu=grille&nombre=12&graine=\d+$/ },
  ];
  const { page, problems } = await openPage();
  for (const c of cases) {
    const name = `${c.game} ${c.typed}${c.atLevel ? " (level)" : ""}`;
    await startThrough(page, c.game, c.typed, c.atLevel);
    const query = await search(page);
    assert.match(query, c.query, name);
    const played = await drawnCells(page);

    const shared = await openPage(query);
    assert.equal(await current(shared.page), c.game, name);
    assert.equal(await shared.page.$("dialog"), null, `${name}: no start prompt`);
    assert.deepEqual(await drawnCells(shared.page), played, name);
    assert.equal(await search(shared.page), query, `${name}: the address names the same game`);
    const firstToFill = await shared.page.evaluate(() => window.torvelinChooser.current().session.state().cells.findIndex((c) => c.kind !== null && !c.given) + 1);
    assert.equal(await shared.page.evaluate(() => document.activeElement.dataset.name), `BitBtn${firstToFill}`, name);
    assert.deepEqual(shared.problems, [], name);
    await shared.page.close();

    // Quitter: the chooser, at the bare address.
    await page.evaluate(() => window.torvelinChooser.current().close());
    assert.equal(await search(page), "", `${name}: closed`);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test("« Nouveau » puts the new game's address up", async () => {
  // A generated grid: a new one of its level at once, in the same window.
  const { page } = await openPage("?jeu=croises&niveau=3&nombre=41");
  assert.equal(await search(page), "?jeu=croises&nombre=41&niveau=3");
  await page.click('.window:not([hidden]) [data-name="Fichier1"]');
  await page.click('.window:not([hidden]) [data-name="Quiter1"]');
  await page.waitForFunction(() => !location.search.includes("nombre=41&"));
  assert.match(await search(page), /^\?jeu=croises&nombre=\d+&niveau=3$/);
  assert.equal(await current(page), "croises");

  // A square: its start prompt again, the bare address while it is open.
  const square = await openPage("?jeu=carre4&nombre=100&graine=7");
  const before = await drawnCells(square.page);
  await square.page.click('.window:not([hidden]) [data-name="Fichier1"]');
  await square.page.click('.window:not([hidden]) [data-name="Quiter1"]');
  await square.page.waitForSelector("dialog[open] input");
  assert.equal(await search(square.page), "");
  await square.page.keyboard.type("100");
  await square.page.keyboard.press("Enter");
  await square.page.waitForFunction(() => window.torvelinChooser.current() !== null);
  const query = await search(square.page);
  assert.match(query, /^\?jeu=carre4&nombre=100&graine=\d+$/);
  assert.notEqual(query, "?jeu=carre4&nombre=100&graine=7", "a new deal, a new seed");
  assert.notDeepEqual(await drawnCells(square.page), before);
  await square.page.close();
  await page.close();
});

test("a wrong link says the logic's message over the chooser, and leaves the bare address", async () => {
  const cases = [
    ["?jeu=carre9&nombre=100", `Jeu inconnu : 'carre9' ; les jeux sont ${tests.games().map((g) => g.name).join(", ")}.`],
    ["?jeu=carre4&nombre=cent", "'cent' n'est pas une valeur entière correcte"],
    ["?jeu=carre4&nombre=5000&graine=3", "Nombre hors limites : de 10 à 1000"],
    ["?jeu=carre4&nombre=100&niveau=2", "Ce jeu n'a pas de niveaux."],
    ["?jeu=grille&nombre=12&graine=1.5", "Graine incorrecte : '1.5' ; une graine est un nombre entier de 0 à 9007199254740991."],
  ];
  for (const [query, expected] of cases) {
    const { page, problems } = await openPage(query);
    await page.waitForSelector("dialog[open]");
    assert.equal(await dialogText(page), expected, query);
    assert.equal(await current(page), null, query);
    assert.equal(await search(page), "", `${query}: a reload does not say it again`);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog"));
    assert.equal(await page.evaluate(() => window.torvelinChooser.element.hidden), false, query);
    assert.ok(await page.evaluate(() => document.activeElement.dataset.game), `${query}: the focus on the chooser`);
    assert.deepEqual(problems, [], query);
    await page.close();
  }
  // The game alone: its start prompt, as its button gives it.
  const { page } = await openPage("?jeu=carre5");
  await page.waitForSelector("dialog[open] input");
  const prompt = await page.evaluate(() => [/** @type {HTMLInputElement} */ (document.querySelector("dialog[open] input")).value, window.torvelin.games().find((g) => g.name === "carre5").start.defaultText]);
  assert.equal(prompt[0], prompt[1]);
  assert.equal(await current(page), null);
  await page.close();
});

const tablet = (width, height) => ({ viewport: { width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 1 }, userAgent: "" });

test("a tap on a cell opens its entry, with a number pad where only a number goes", async () => {
  const cases = [
    { query: "?jeu=carre4&nombre=100&graine=5", kind: "number", inputMode: "numeric" },
    { query: "?jeu=croises&nombre=1", kind: "operation", inputMode: "" },
    { query: "?jeu=croises&nombre=1", kind: "number", inputMode: "numeric" },
    { query: "?jeu=grille&nombre=12&graine=5", kind: "number", inputMode: "numeric" },
  ];
  for (const c of cases) {
    const name = `${c.query} ${c.kind}`;
    const { page, problems } = await openPage(c.query, tablet(768, 1024));
    const { cells } = tests.dealtPuzzle(await page.evaluate(() => window.torvelinChooser.current().session.state().link));
    const toFill = cells.find((x) => !x.given && x.kind === c.kind)?.button;
    const given = cells.find((x) => x.given && x.solution !== "")?.button;
    assert.ok(toFill, name);
    const tap = async (button) => {
      const box = await (await page.$(`.window:not([hidden]) [data-name="BitBtn${button}"]`)).boundingBox();
      assert.ok(box.width >= 40 && box.height >= 40, `${name}: a cell of ${box.width} × ${box.height} px`);
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    await tap(given);
    await new Promise((r) => setTimeout(r, 100));
    assert.equal(await page.$("dialog"), null, `${name}: a given cell takes no entry`);
    await tap(toFill);
    await page.waitForSelector("dialog[open] input");
    const entry = await page.$eval("dialog[open] input", (i) => ({ inputMode: i.inputMode, enterKeyHint: i.enterKeyHint, focused: document.activeElement === i }));
    assert.deepEqual(entry, { inputMode: c.inputMode, enterKeyHint: "done", focused: true }, name);
    const typed = c.kind === "operation" ? "+" : "7";
    await page.keyboard.type(typed);
    const ok = await (await page.$("dialog[open] button[value=ok]")).boundingBox();
    assert.ok(ok.height >= 44, `${name}: OK is ${ok.height} px high`);
    await page.touchscreen.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
    await page.waitForFunction(() => !document.querySelector("dialog"));
    assert.equal(await page.$eval(`.window:not([hidden]) [data-name="BitBtn${toFill}"]`, (e) => e.textContent), typed, name);
    const style = await page.$eval(`.window:not([hidden]) [data-name="BitBtn${toFill}"]`, (e) => [getComputedStyle(e.closest(".window")).touchAction, getComputedStyle(e).userSelect]);
    assert.deepEqual(style, ["manipulation", "none"], `${name}: no zoom on a double tap, no selection on a long press`);
    assert.deepEqual(problems, [], name);
    await page.close();
  }
});

test("each window fits a small tablet's screen either way up, keeping its proportions", async () => {
  const sizes = [[768, 1024], [1024, 768], [1024, 600], [600, 1024]];
  const { page, problems } = await openPage("", tablet(1024, 768));
  const games = await page.evaluate(() => window.torvelin.games().map((g) => g.name));
  const fits = () =>
    page.evaluate(() => {
      const w = [...document.querySelectorAll(".window")].find((x) => x instanceof HTMLElement && !x.hidden);
      const r = w.getBoundingClientRect();
      const client = w.querySelector(".client");
      const frame = w.querySelector(".frame").getBoundingClientRect();
      const cells = [...w.querySelectorAll("[role=gridcell], button[data-game]")].map((c) => c.getBoundingClientRect());
      return {
        inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
        rect: [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight].map(Math.round).join(" "),
        ratio: frame.width / frame.height / (client.offsetWidth / client.offsetHeight),
        smallest: Math.min(...cells.map((c) => Math.min(c.width, c.height))),
        width: frame.width,
      };
    });
  for (const game of ["chooser", ...games]) {
    const widths = [];
    for (const [width, height] of sizes) {
      // Turned: the same page, re-scaled.
      await page.setViewport({ width, height, hasTouch: true, isMobile: true });
      if (game !== "chooser" && (await current(page)) === null) await page.evaluate((g) => window.torvelinChooser.gameWindow(g).drive(window.torvelinChooser.gameWindow(g).session.deal(String(window.torvelin.games().find((x) => x.name === g).start.lowest))), game);
      // The resize comes with the next frame.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const f = await fits();
      const name = `${game} at ${width} × ${height}`;
      assert.ok(f.inside, `${name}: inside the screen (${f.rect})`);
      assert.ok(Math.abs(f.ratio - 1) < 0.01, `${name}: its proportions (${f.ratio})`);
      assert.ok(f.smallest >= 40, `${name}: its smallest cell is ${f.smallest} px`);
      widths.push(f.width);
    }
    assert.ok(new Set(widths.map(Math.round)).size > 1, `${game}: re-scaled as the screen turns`);
    if (game !== "chooser") await page.evaluate(() => window.torvelinChooser.current().close());
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test("a generated grid's cells are named, described and moved between as the session deals it", async () => {
  const { page, problems } = await openPage("?jeu=croises&nombre=6122&niveau=2");
  const state = await page.evaluate(() => window.torvelinChooser.current().session.state());
  const { cells } = tests.dealtPuzzle(state.link);
  assert.match(state.description, /grille au hasard n° 6122, niveau 2/);
  const named = await page.$$eval(".window:not([hidden]) [role=gridcell]", (cs) => cs.map((c) => [Number(c.dataset.name.slice(6)), c.getAttribute("aria-label")]));
  const names = new Map(named);
  const blank = cells.find((c) => !c.given && c.kind === "number");
  assert.ok(blank, "a number to find");
  assert.match(names.get(blank.button), /nombre à remplir, vide$/);
  for (const c of cells.filter((x) => x.kind === "number")) {
    assert.equal(names.get(c.button).includes("donné"), c.given, names.get(c.button));
  }
  // From a given number above a blank one, Ctrl+Down reaches a cell to fill.
  const above = cells.find((g) => g.given && cells.some((b) => !b.given && b.col === g.col && b.row > g.row));
  assert.ok(above, "a given cell above one to fill");
  await page.evaluate((b) => window.torvelinChooser.current().focusCell(b), above.button);
  await page.keyboard.down("Control");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.up("Control");
  const at = await page.evaluate(() => Number(document.activeElement.dataset.name.slice(6)));
  const landed = cells.find((c) => c.button === at);
  assert.ok(landed && !landed.given && landed.col === above.col, `Ctrl+Down landed on ${at}`);
  assert.deepEqual(problems, []);
  await page.close();
});

test("a game in progress comes back with its entries on a reload, and on its own puzzle only", async () => {
  const link = "?jeu=carre4&nombre=100&graine=4242";
  const { page, problems } = await openPage(link);
  const toFill = await page.evaluate(() =>
    window.torvelinChooser.current().session.state().cells.flatMap((c, i) => (c.kind !== null && !c.given ? [i + 1] : [])));
  assert.ok(toFill.length >= 3, "cells to fill");
  const dealt = await drawnCells(page);
  // Three entries, typed on their cells, each prompt answered.
  for (const [i, button] of toFill.slice(0, 3).entries()) {
    await page.click(`.window:not([hidden]) [data-name="BitBtn${button}"]`);
    await page.waitForSelector("dialog[open] input");
    await page.keyboard.type(String(11 + i));
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog"));
  }
  const typed = await drawnCells(page);
  assert.notDeepEqual(typed, dealt);

  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("html[data-ready='true']");
  assert.equal(await search(page), link);
  assert.equal(await page.$("dialog"), null, "no start prompt");
  assert.deepEqual(await drawnCells(page), typed, "the same cells show the same entries");

  // Another puzzle's link in the same tab deals its cells as they come.
  const other = "?jeu=carre4&nombre=100&graine=4243";
  const fresh = await openPage(other);
  const otherDealt = await drawnCells(fresh.page);
  await fresh.page.close();
  await page.goto(`${held.site.url}${other}`, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready='true']");
  assert.equal(await search(page), other);
  assert.deepEqual(await drawnCells(page), otherDealt, "another puzzle takes none of them");
  assert.deepEqual(problems, []);
  await page.close();
});
