// How soon the page's chooser is drawn, side by side with a blank page of
// the same server, in the same headless chromium: each load in a fresh
// browser context (nothing cached), the two pages taking turns.
//
//   node bench/web/chooser.mjs [SITE_DIR] [--runs N]    (default build-web/site, 40 runs)
//
// Drawn: the last paint, as element timing reports it, of the captions of
// the chooser's six game buttons, each in its face (chooser.js marks them
// with elementtiming), or the page's first contentful paint if later: the
// chooser index.html carries has its pictures in the page, drawn with it;
// for the blank page, the paint of its one
// line of text. Both count from the start of navigation. Sent before drawn:
// the bytes on the wire (headers included) of the responses that ended by
// then. Each page is loaded from the local server with and without gzip,
// straight and over an emulated school network (20 Mbit/s, 40 ms).
//
// Game shown: a link that opens a game (?jeu=grille&nombre=10, the window
// that opens last, with its own faces), from the start of navigation to the
// first frame after its window shows with its faces loaded: the logic's
// module is on that path, the chooser is not held back by it.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { launch } from "../../web/tests/browser.mjs";
import { serve } from "../../web/serve.mjs";

const args = process.argv.slice(2);
const runsAt = args.indexOf("--runs");
const runs = runsAt >= 0 ? Number(args.splice(runsAt, 2)[1]) : 40;
const site = resolve(args[0] ?? "build-web/site");

const folder = mkdtempSync(join(tmpdir(), "torvelin-bench-"));
cpSync(site, folder, { recursive: true });
writeFileSync(join(folder, "blank.html"),
  '<!doctype html><html lang="fr"><head><meta charset="utf-8"><title>Torvélin</title></head>' +
  '<body><p elementtiming="blank">Torvélin</p></body></html>\n');

// Set in each page before its own scripts: the paints, and when the logic's
// module was ready.
const observe = () => {
  window.benchPaints = [];
  new PerformanceObserver((list) => window.benchPaints.push(...list.getEntries().map((e) => ({
    id: e.identifier, at: e.renderTime || e.loadTime })))).observe({ type: "element", buffered: true });
  new MutationObserver(() => {
    if (document.documentElement.dataset.ready && !window.benchReady) window.benchReady = performance.now();
    const game = document.querySelector("section.window:not([data-name=intro]):not([hidden])");
    if (game && !window.benchGameSeen) {
      window.benchGameSeen = true;
      document.fonts.ready.then(() => requestAnimationFrame(() => (window.benchGame = performance.now())));
    }
  }).observe(document, { attributes: true, childList: true, subtree: true });
};

const networks = {
  local: null,
  school: { download: (20e6 / 8), upload: (5e6 / 8), latency: 40 },
};

async function load(browser, url, expected, network) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  if (network) await page.emulateNetworkConditions(network);
  await page.evaluateOnNewDocument(observe);
  await page.goto(url, { waitUntil: "load" });
  if (url.includes("?jeu=")) {
    await page.waitForFunction(() => window.benchGame, { timeout: 20_000 });
    const game = await page.evaluate(() => window.benchGame);
    await context.close();
    return { drawn: game };
  }
  await page.waitForFunction((n) => new Set(window.benchPaints.map((p) => p.id)).size >= n, { timeout: 10_000 }, expected)
    .catch(async (e) => { throw new Error(`${url}: ${e.message}; painted: ${await page.evaluate(() => JSON.stringify(window.benchPaints))}`); });
  if (!url.endsWith("blank.html")) await page.waitForFunction(() => window.benchReady, { timeout: 10_000 });
  const measured = await page.evaluate(() => {
    const first = new Map();
    for (const p of window.benchPaints) if (!first.has(p.id)) first.set(p.id, p.at);
    const painted = performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? 0;
    const drawn = Math.max(painted, ...first.values());
    const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    const before = entries.filter((e) => e.responseEnd <= drawn);
    return { drawn, ready: window.benchReady ?? null, bytes: before.reduce((s, e) => s + e.transferSize, 0),
      files: before.length, allBytes: entries.reduce((s, e) => s + e.transferSize, 0) };
  });
  await context.close();
  return measured;
}

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const summary = (values) => ({ median: quantile(values, 0.5), p10: quantile(values, 0.1), p90: quantile(values, 0.9) });
const ms = (s) => `${s.median.toFixed(1)} ms (p10 ${s.p10.toFixed(1)}, p90 ${s.p90.toFixed(1)})`;

const chromium = await launch();
const results = [];
try {
  for (const gzip of [true, false]) {
    const server = await serve(folder, 0, { gzip });
    try {
      for (const [networkName, network] of Object.entries(networks)) {
        const blank = [], chooser = [], game = [];
        await load(chromium.browser, `${server.url}blank.html`, 1, network);  // a first load, not counted
        for (let i = 0; i < runs; i++) {
          blank.push(await load(chromium.browser, `${server.url}blank.html`, 1, network));
          chooser.push(await load(chromium.browser, server.url, 6, network));
          game.push(await load(chromium.browser, `${server.url}?jeu=grille&nombre=10`, 6, network));
        }
        const row = {
          server: gzip ? "gzip" : "plain", network: networkName, runs, load: loadavg()[0],
          blank: summary(blank.map((m) => m.drawn)), chooser: summary(chooser.map((m) => m.drawn)),
          ready: summary(chooser.map((m) => m.ready)), game: summary(game.map((m) => m.drawn)),
          sentBeforeDrawn: summary(chooser.map((m) => m.bytes)), sentInAll: summary(chooser.map((m) => m.allBytes)),
        };
        row.ratio = row.chooser.median / row.blank.median;
        results.push(row);
        console.log(`${row.server} ${row.network}: blank ${ms(row.blank)}; chooser ${ms(row.chooser)}; ` +
          `ratio ${row.ratio.toFixed(2)}; logic ready ${ms(row.ready)}; game shown ${ms(row.game)}; ` +
          `sent before drawn ${(row.sentBeforeDrawn.median / 1000).toFixed(1)} kB, in all ${(row.sentInAll.median / 1000).toFixed(1)} kB; ` +
          `machine's load ${row.load.toFixed(1)}`);
      }
    } finally {
      server.server.close();
    }
  }
} finally {
  await chromium.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(JSON.stringify(results, null, 1));
