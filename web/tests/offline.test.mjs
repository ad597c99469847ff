// The site installed and played without a network, in headless chromium: a
// copy of the built site is served for each test (an origin, so a service
// worker and caches, of its own), and the network is cut by stopping its
// server, so that nothing the worker or the page asks for can reach it.
//   node web/tests/offline.test.mjs build-web/site packaging/fr.torvelin.Torvelin.desktop
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { serve } from "../serve.mjs";
import { launch } from "./browser.mjs";
import { loadTestsModule } from "./load.mjs";

const built = resolve(process.argv[2]);
const desktopEntry = resolve(process.argv[3]);
const generator = join(dirname(fileURLToPath(import.meta.url)), "..", "offline.mjs");
// The logic's answers and texts, which the page has not.
const tests = await loadTestsModule();

let chromium;
const copies = [];
before(async () => (chromium = await launch()));
after(async () => {
  await chromium?.close();
  for (const copy of copies) rmSync(copy, { recursive: true, force: true });
});

// A copy of the site on a server of its own; stop() cuts the network.
async function servedCopy() {
  const folder = mkdtempSync(join(tmpdir(), "torvelin-offline-"));
  copies.push(folder);
  cpSync(built, folder, { recursive: true });
  const { server, url } = await serve(folder);
  const stop = () => {
    server.close();
    server.closeAllConnections();
  };
  after(stop);
  return { folder, url, stop };
}

// A page loaded up to its chooser; with `controlled`, also until the
// service worker answers for it, its cache filled; prepare(page) runs before
// it loads.
/**
 * @param {string} url
 * @param {{controlled?: boolean, prepare?: (page: import("puppeteer-core").Page) => unknown}} options
 */
async function open(url, { controlled = true, prepare = async () => {} } = {}) {
  const page = await chromium.browser.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("console", (m) => (m.type() === "error" ? problems.push(m.text()) : null));
  await page.setViewport({ width: 1024, height: 768 });
  await prepare(page);
  await page.goto(url, { waitUntil: "load" });
  await shown(page);
  if (controlled) await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return { page, problems };
}

async function shown(page) {
  await page.waitForSelector("html[data-ready]");
  assert.equal(await page.$eval("html", (h) => h.dataset.ready), "true", "the chooser is drawn");
  const games = await page.evaluate(() => window.torvelin.games().length);
  assert.equal((await page.$$("button[data-game]")).length, games, "a button for every game of the table");
}

// The caches of the site's builds (not the worker's notes of which page is of which).
const cacheNames = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => !n.startsWith("torvelin pages ")).sort());
const cachesAre = (page, count) =>
  page.waitForFunction(async (count) => (await caches.keys()).filter((n) => !n.startsWith("torvelin pages ")).length === count, {}, count);
const styleSheet = (page) => page.evaluate(async () => (await fetch("style.css")).text());

// The first game started from its chooser button with its lowest number but
// three, then every cell to fill clicked, its number typed, and the check.
async function playFirstGame(page) {
  await page.focus("button[data-game]");
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  const number = await page.evaluate(() => String(window.torvelin.games()[0].start.lowest + 3));
  await page.keyboard.type(number);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
  const { link } = await page.evaluate(() => window.torvelinChooser.current().session.state());
  for (const cell of tests.dealtPuzzle(link).cells.filter((c) => !c.given)) {
    const element = await page.evaluateHandle((b) => window.torvelinChooser.current().cells.get(b), cell.button);
    await element.click();
    await page.waitForSelector("dialog[open] input");
    await page.keyboard.type(cell.solution);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog"));
  }
  await page.evaluate(() => window.torvelinChooser.current().verif.focus());
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open]");
  return page.$eval("dialog[open]", (d) => [...d.querySelectorAll("p:not(.unseen)")].map((p) => p.textContent).join("\r"));
}

test("after a first visit, the site reloads, opens any of its links and plays with the network gone", async () => {
  const site = await servedCopy();
  const { page, problems } = await open(site.url);
  site.stop();
  await page.reload({ waitUntil: "load" });
  await shown(page);
  // Each link opens what it opens online: its game, or its sheet's pages,
  // whose module and style sheet the page fetches only then.
  /** @type {[string, () => boolean][]} */
  const links = [
    ["?jeu=carre4&nombre=100&graine=7", () => window.torvelinChooser.current()?.game.name === "carre4"],
    ["index.html?jeu=grille&nombre=7&graine=3", () => window.torvelinChooser.current()?.game.name === "grille"],
    ["?fiche=AMS0-0S1H-D0R3&papier=A4", () =>
      document.querySelectorAll(".sheet-pages svg").length > 0 && !document.querySelector(".sheet-fault")],
  ];
  for (const [query, opened] of links) {
    await page.goto(site.url + query, { waitUntil: "load" });
    await page.waitForSelector("html[data-ready]");
    assert.equal(await page.$eval("html", (h) => h.dataset.ready), "true", query);
    await page.waitForFunction(opened);
    assert.equal(await page.evaluate(() => location.search), new URL(site.url + query).search, "the address keeps its query");
  }
  await page.goto(site.url, { waitUntil: "load" });
  await shown(page);
  assert.equal(await playFirstGame(page), tests.bravo());
  assert.deepEqual(problems, []);
  await page.close();
});

test("the page is installable", async () => {
  const site = await servedCopy();
  const { page } = await open(site.url);
  const cdp = await page.createCDPSession();
  assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  const { errors } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, [], "the manifest parses without a fault");
  await page.close();
});

// The next build, which changes two files and brings a file no earlier build
// had, found by the page and serving once this returns.
async function nextBuild(site, page) {
  appendFileSync(join(site.folder, "style.css"), "\n/* the next build */\n");
  appendFileSync(join(site.folder, "index.html"), "<!-- the next build -->\n");
  appendFileSync(join(site.folder, "later.svg"), "<svg xmlns='http://www.w3.org/2000/svg'/>");
  execFileSync(process.execPath, ["--no-experimental-fetch", generator, site.folder, desktopEntry]);
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.active?.state === "activated" && !registration.installing && !registration.waiting;
  });
}

test("a new build serves every page opened since, while a game in progress keeps its own, whose cache goes with it", async () => {
  const site = await servedCopy();
  const { page, problems } = await open(site.url);
  const first = await cacheNames(page);
  const oldStyle = await styleSheet(page);
  await page.focus("button[data-game]");
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);

  const firstScript = await page.evaluate(() => navigator.serviceWorker.controller.scriptURL);
  await nextBuild(site, page);
  assert.equal(firstScript, await page.evaluate(() => navigator.serviceWorker.controller.scriptURL));

  // Another page, or a reload, is of the new build at once; the page with
  // its game keeps the files it started with, and its game.
  const newPage = (p) => p.evaluate(() => [...document.childNodes].some((n) => n instanceof Comment && /the next build/.test(n.data)));
  const other = await open(site.url);
  assert.ok(await newPage(other.page), "a page opened now is the new build's");
  assert.match(await styleSheet(other.page), /the next build/);
  assert.equal(await styleSheet(page), oldStyle, "the game in progress keeps its build's files");
  assert.ok(await page.evaluate(() => window.torvelinChooser.current() !== null), "and its game");
  assert.equal((await cacheNames(page)).length, 2, "both builds are kept while a page of each is open");

  // Once no page of the old build is open, its cache goes.
  await page.close();
  await other.page.reload({ waitUntil: "load" });
  await shown(other.page);
  await cachesAre(other.page, 1);
  assert.notDeepEqual(await cacheNames(other.page), first);
  site.stop();
  assert.match(await other.page.evaluate(async () => (await fetch("later.svg")).text()), /<svg/, "files added since are cached too");
  await other.page.reload({ waitUntil: "load" });
  await shown(other.page);
  assert.ok(await newPage(other.page));
  assert.deepEqual([...problems, ...other.problems], []);
  await other.page.close();
});

// Not only the page of the first visit, which the worker takes in as it
// starts: a page the worker itself answered keeps its build too.
test("a page reloaded, or opened at a later visit, keeps its build when a new one comes", async () => {
  const openings = {
    "reloaded": async (url) => {
      const opened = await open(url);
      await opened.page.reload({ waitUntil: "load" });
      await shown(opened.page);
      return opened;
    },
    // The browser closed in between: no page open, the worker stopped.
    "opened at a later visit": async (url) => {
      const first = await open(url);
      const cdp = await first.page.createCDPSession();
      await cdp.send("ServiceWorker.enable");
      await cdp.send("ServiceWorker.stopAllWorkers");
      await first.page.close();
      return open(url);
    },
  };
  for (const [how, opening] of Object.entries(openings)) {
    const site = await servedCopy();
    const { page, problems } = await opening(site.url);
    const oldStyle = await styleSheet(page);
    await nextBuild(site, page);
    assert.equal(await styleSheet(page), oldStyle, `${how}: the page keeps its build's files`);
    assert.equal((await cacheNames(page)).length, 2, `${how}: its build's cache is kept`);
    assert.deepEqual(problems, [], how);
    await page.close();
  }
});

// Each text written into the offline status line's live region, from the
// page's start, in window.said.
const hearSaid = (page) =>
  page.evaluateOnNewDocument(() => {
    window.said = [];
    new MutationObserver((records) => {
      for (const r of records) {
        const heard = (r.target instanceof Element ? r.target : r.target.parentElement)?.closest?.("#kept [role=status]");
        if (heard && r.addedNodes.length && heard.textContent) window.said.push(heard.textContent);
      }
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });

test("a status line says once that the site is kept, nothing on the next visits, and that a new build serves next time", async () => {
  const { notices } = await import("../site/offline.js");
  const site = await servedCopy();
  const { page, problems } = await open(site.url, { prepare: hearSaid });
  await page.waitForSelector("#kept[data-kept]");
  const line = () => page.$eval("#kept", (l) => ({
    kept: l.dataset.kept, shown: l.checkVisibility() ? l.querySelector("[aria-hidden=true]").textContent : "", focused: l.contains(document.activeElement),
  }));
  await page.waitForFunction(() => window.said.length > 0);
  assert.deepEqual(await line(), { kept: "new", shown: notices.new, focused: false });
  assert.equal(await page.$("dialog[open]"), null, "not a dialog");
  assert.deepEqual(await page.evaluate(() => window.said), [notices.new], "said once");
  // Gone from the live region soon, not to be read again as a dialog closes;
  // still shown a while.
  await page.waitForFunction(() => document.querySelector("#kept [role=status]").textContent === "", { timeout: 5000 });
  assert.equal((await line()).shown, notices.new);

  // The site already kept: nothing, even once the worker is checked again.
  await page.reload({ waitUntil: "load" });
  await shown(page);
  await page.waitForSelector("#kept[data-kept]");
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  assert.deepEqual(await line(), { kept: "same", shown: "", focused: false });
  assert.deepEqual(await page.evaluate(() => window.said), []);

  // A new build, found while the page is open: this page keeps its own.
  appendFileSync(join(site.folder, "style.css"), "\n/* the next build */\n");
  execFileSync(process.execPath, ["--no-experimental-fetch", generator, site.folder, desktopEntry]);
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await page.waitForSelector("#kept[data-kept=newer]");
  assert.deepEqual(await page.evaluate(() => window.said), [notices.newer]);
  assert.deepEqual(problems, []);
  await page.close();
});

test("a browser without WebAssembly is told so in French, with no promise to open offline", async () => {
  const site = await servedCopy();
  const page = await chromium.browser.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.evaluateOnNewDocument(() => delete (/** @type {any} */ (globalThis)).WebAssembly);
  await page.goto(site.url, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  const status = await page.$eval("#status", (s) => ({ ready: document.documentElement.dataset.ready, shown: s.checkVisibility(), text: s.textContent }));
  assert.equal(status.ready, "failed");
  assert.ok(status.shown, "the line is in sight");
  assert.match(status.text, /^Torvélin ne peut pas démarrer : ce navigateur n'a pas WebAssembly, ou il y est désactivé\. .*service informatique/);
  assert.doesNotMatch(status.text, /is not defined/);
  // No worker kept the site, and no line says it was.
  assert.equal(await page.$("#kept"), null);
  assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()) === undefined), true);
  assert.deepEqual(problems, []);
  await page.close();
});
