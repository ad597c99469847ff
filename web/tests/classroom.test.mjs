// The page as a class meets it: axe-core's checks over every kind of screen
// (the chooser, each game, each kind of dialog, the sheet dialog, a sheet's
// pages, a menu open, a wrong sheet code), and the windows' edges where the
// system forces its colours.
//   node web/tests/classroom.test.mjs build-web/site
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { openSite, siteInBrowser } from "./browser.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });
const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

/**
 * axe-core's violations on the page as it is: each rule's id with the
 * elements it found at fault.
 * @param {import("puppeteer-core").Page} page
 */
async function violations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: axeSource });
  return page.evaluate(async () => {
    const axe = /** @type {any} */ (window).axe;
    const { violations: found } = await axe.run(document, { resultTypes: ["violations"] });
    return found.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
}

const games = (page) => page.evaluate(() => window.torvelin.games().map((g) => ({ name: g.name, lowest: g.start.lowest })));
const dialogOpen = (page) => page.waitForSelector("dialog[open]:not(.about)");
const noDialog = (page) => page.waitForFunction(() => !document.querySelector("dialog[open]:not(.about)"));

/** A game's start prompt open, from its chooser button. */
async function startPrompt(page, game) {
  await page.click(`button[data-game="${game}"]`);
  await page.waitForSelector("dialog[open] input");
}

/** The game on screen, its start prompt answered with the number. */
async function started(page, game, number) {
  await startPrompt(page, game);
  await page.keyboard.type(String(number));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
  await noDialog(page);
}

const gameShown = "#windows > .window:not([hidden]):not([data-name='intro'])";

test("axe-core finds nothing on the chooser, a menu open, each game, and each kind of dialog", async () => {
  const page = await openSite(held);
  /** @type {Record<string, string[]>} */
  const found = {};
  const look = async (scene) => (found[scene] = await violations(page));
  await look("the chooser");
  await page.click('#windows > [data-name="intro"] .menubar button');
  await look("the chooser's first menu open");
  await page.keyboard.press("Escape");
  const all = await games(page);
  await startPrompt(page, all[0].name);
  await look("a start prompt");
  await page.keyboard.press("Escape");
  await noDialog(page);
  for (const game of all) {
    await started(page, game.name, game.lowest + 3);
    await look(`${game.name}`);
    if (game === all[0]) {
      await page.click(`${gameShown} .menubar button`);
      await look(`${game.name}, its first menu open`);
      await page.keyboard.press("Escape");
      const cell = await page.evaluate(() => window.torvelinChooser.current().session.state().cells.findIndex((c) => c.kind && !c.given) + 1);
      await page.click(`${gameShown} [role="gridcell"][data-name="BitBtn${cell}"]`);
      await dialogOpen(page);
      await look("a cell's prompt");
      await page.keyboard.press("Escape");
      await noDialog(page);
      await page.evaluate(() => window.torvelinChooser.current().verif.click());
      await dialogOpen(page);
      await look("a message");
      await page.keyboard.press("Enter");
      await noDialog(page);
    }
    await page.evaluate(() => window.torvelinChooser.current()?.close());
  }
  await page.evaluate(() => import("./about.js").then((a) => a.showAbout(window.torvelin)));
  await page.waitForSelector("dialog.about[open]");
  await look("About");
  for (const [scene, list] of Object.entries(found)) assert.deepEqual(list, [], scene);
  await page.done();
});

test("axe-core finds nothing on the sheet dialog, a sheet's pages, and a wrong sheet code", async () => {
  const page = await openSite(held);
  /** @type {Record<string, string[]>} */
  const found = {};
  await page.click('#windows > [data-name="intro"] [data-name="Fichier1"]');
  await page.click('#windows > [data-name="intro"] [data-name="Imprimerdesfiches1"]');
  await page.waitForSelector("dialog#Fiches[open]");
  found["the sheet dialog"] = await violations(page);
  await Promise.all([page.waitForNavigation(), page.click("#fiche-apercu")]);
  await page.waitForSelector("html[data-ready]");
  await page.waitForSelector("svg.sheet-page");
  found["a sheet's pages"] = await violations(page);
  await page.goto(`${held.site.url}?fiche=ABCD-EFGH`, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  assert.ok(await page.$(".sheet-fault"), "the wrong code's message is shown");
  found["a wrong code"] = await violations(page);
  for (const [scene, list] of Object.entries(found)) assert.deepEqual(list, [], scene);
  await page.done();
});

// Edges where the system forces its colours (shadows are not drawn then):
// each side of the element has a border of some width and style.
const framed = (page, selector) =>
  page.$$eval(selector, (elements) =>
    elements.map((e) => {
      const s = getComputedStyle(e);
      return ["Top", "Right", "Bottom", "Left"].every((side) => s[`border${side}Style`] !== "none" && parseFloat(s[`border${side}Width`]) >= 1);
    }));

test("where the system forces its colours, windows, dialogs and open menus keep their edges", async () => {
  const page = await openSite(held, async (p) => {
    const cdp = await p.createCDPSession();
    await cdp.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" }] });
  });
  assert.ok(await page.evaluate(() => matchMedia("(forced-colors: active)").matches));
  assert.deepEqual(await framed(page, "#windows > .window:not([hidden])"), [true], "the chooser");
  await page.click('#windows > [data-name="intro"] .menubar button');
  assert.deepEqual(await framed(page, '[role="menu"]:not([hidden])'), [true], "an open menu");
  await page.keyboard.press("Escape");
  const [game] = await games(page);
  await startPrompt(page, game.name);
  assert.deepEqual(await framed(page, "dialog[open]"), [true], "a prompt");
  await page.keyboard.type(String(game.lowest + 3));
  await page.keyboard.press("Enter");
  await noDialog(page);
  assert.deepEqual(await framed(page, gameShown), [true], "a game window");
  await page.evaluate(() => window.torvelinChooser.current().verif.click());
  await dialogOpen(page);
  assert.deepEqual(await framed(page, "dialog[open]"), [true], "a message");
  await page.done();
});

// The ticker's captions seen over a second.
const tickerSeen = (page) =>
  page.evaluate(
    (shown) =>
      new Promise((done) => {
        const ticker = document.querySelector(`${shown} [role="marquee"]`);
        const seen = new Set([ticker.textContent]);
        const observer = new MutationObserver(() => seen.add(ticker.textContent));
        observer.observe(ticker, { subtree: true, characterData: true, childList: true });
        setTimeout(() => {
          observer.disconnect();
          done(seen.size);
        }, 1000);
      }),
    gameShown);

test("the ticker stands still where the system asks for reduced motion, and « Défilement du bandeau » sets it going", async () => {
  const page = await openSite(held, async (p) => {
    const cdp = await p.createCDPSession();
    await cdp.send("Emulation.setEmulatedMedia", { features: [{ name: "prefers-reduced-motion", value: "reduce" }] });
  });
  const [game] = await games(page);
  await started(page, game.name, game.lowest + 3);
  const text = await page.$eval(`${gameShown} [role="marquee"]`, (t) => t.textContent);
  assert.equal(text, await page.evaluate(() => window.torvelinChooser.current().session.state().ticker), "its whole text, still");
  assert.equal(await tickerSeen(page), 1, "still");
  await page.click(`${gameShown} [data-name="Affichage1"]`);
  assert.equal(await page.$eval(`${gameShown} [data-name="Defilement1"]`, (b) => b.getAttribute("aria-checked")), "false");
  await page.click(`${gameShown} [data-name="Defilement1"]`);
  assert.ok((await tickerSeen(page)) > 1, "scrolling");
  await page.done();
});

test("« Défilement du bandeau » stops the scrolling ticker where it is", async () => {
  const page = await openSite(held);
  const [game] = await games(page);
  await started(page, game.name, game.lowest + 3);
  assert.ok((await tickerSeen(page)) > 1, "scrolling");
  await page.click(`${gameShown} [data-name="Affichage1"]`);
  assert.equal(await page.$eval(`${gameShown} [data-name="Defilement1"]`, (b) => b.getAttribute("aria-checked")), "true");
  await page.click(`${gameShown} [data-name="Defilement1"]`);
  assert.equal(await tickerSeen(page), 1, "still");
  await page.done();
});

// What a finger presses, outside the windows' own drawing: the menu bars
// and open menus, the dialogs' fields and buttons (a check box by its
// label), the sheet page's bar; each that is on screen with its size.
const tappable = [
  ".menubar > div > button", '[role="menu"]:not([hidden]) button', "dialog[open]:not(.about) button",
  'dialog[open]:not(.about) input:not([type="checkbox"])', "dialog[open]:not(.about) select",
  "dialog[open] label.sheet-check", ".sheet-bar button", ".sheet-bar a[href]",
].join(", ");
const tooSmall = (page) =>
  page.$$eval(tappable, (elements) =>
    elements.filter((e) => e.checkVisibility()).map((e) => {
      const r = e.getBoundingClientRect();
      return { name: e.dataset.name ?? e.id ?? e.textContent, width: r.width, height: r.height };
    }).filter((r) => r.width < 44 || r.height < 44).map((r) => `${r.name}: ${r.width.toFixed(1)} × ${r.height.toFixed(1)}`));

for (const [width, height] of [[1024, 600], [768, 1024], [375, 667]]) {
  test(`on a touch screen of ${width} × ${height}, menus, dialogs and the sheet's bar are at least 44 × 44 px`, async () => {
    const page = await openSite(held, (p) => p.setViewport({ width, height, hasTouch: true, isMobile: true }));
    assert.ok(await page.evaluate(() => matchMedia("(pointer: coarse)").matches));
    /** @type {Record<string, string[]>} */
    const found = {};
    found["the chooser"] = await tooSmall(page);
    await page.tap('#windows > [data-name="intro"] [data-name="Fichier1"]');
    found["a menu open"] = await tooSmall(page);
    await page.tap('#windows > [data-name="intro"] [data-name="Imprimerdesfiches1"]');
    await page.waitForSelector("dialog#Fiches[open]");
    found["the sheet dialog"] = await tooSmall(page);
    await Promise.all([page.waitForNavigation(), page.tap("#fiche-apercu")]);
    await page.waitForSelector("html[data-ready]");
    found["a sheet's pages"] = await tooSmall(page);
    await page.goto(held.site.url, { waitUntil: "load" });
    await page.waitForSelector("html[data-ready]");
    const [game] = await games(page);
    await startPrompt(page, game.name);
    found["a start prompt"] = await tooSmall(page);
    for (const [scene, list] of Object.entries(found)) assert.deepEqual(list, [], scene);
    await page.done();
  });
}

// The area of the window's title and menu bar, or of its controls (its
// cells and buttons), that a rectangle hides, in CSS pixels.
const hiddenBy = (page, box, what = ".client .button") =>
  page.evaluate((a, selector) => {
    const shown = document.querySelector("#windows > .window:not([hidden])");
    let area = 0;
    for (const e of shown.querySelectorAll(selector)) {
      const r = e.getBoundingClientRect();
      const w = Math.min(a.left + a.width, r.right) - Math.max(a.left, r.left);
      const h = Math.min(a.top + a.height, r.bottom) - Math.max(a.top, r.top);
      if (w > 0 && h > 0) area += w * h;
    }
    return area;
  }, box, what);
const bars = ":scope > .title, :scope > .menubar";

test("at 1024 × 600, About opens clear of each game's menu bar, hiding no more of it than at the screen's top right", async () => {
  const page = await openSite(held, (p) => p.setViewport({ width: 1024, height: 600 }));
  const lessSomewhere = [];
  for (const game of await games(page)) {
    await started(page, game.name, game.lowest + 3);
    await page.evaluate(() => import("./about.js").then((a) => a.showAbout(window.torvelin)));
    await page.waitForSelector("dialog.about[open]");
    const box = await page.$eval("dialog.about", (d) => {
      const r = d.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    assert.ok(box.left >= 0 && box.top >= 0 && box.left + box.width <= 1024 && box.top + box.height <= 600, game.name);
    assert.equal(await hiddenBy(page, box, bars), 0, `${game.name}: its title and menu bar stay reachable`);
    const topRight = { ...box, left: 1024 - 8 - box.width, top: 0 };
    const atTopRight = await hiddenBy(page, topRight);
    const hidden = await hiddenBy(page, box);
    if ((await hiddenBy(page, topRight, bars)) === 0)
      assert.ok(hidden <= atTopRight, `${game.name}: ${hidden} hidden, ${atTopRight} at the top right`);
    if (hidden < atTopRight) lessSomewhere.push(game.name);
    await page.keyboard.press("Escape");
    await page.evaluate(() => window.torvelinChooser.current().close());
  }
  assert.notDeepEqual(lessSomewhere, [], "some game's controls are less hidden than at the top right");
  await page.done();
});
