// How soon a sheet's pages show in the page, and how long its PDF takes,
// against the sheet's pages, with the renderer's memory: in headless
// chromium, each sheet in a fresh browser context (so a renderer of its own).
//
//   node bench/web/sheets.mjs [SITE_DIR] [--runs N] [--pages 50,500,5000,28800]
//                                       (default build-web/site, 3 runs)
//
// Shown: from the start of navigation to the first frame after the first
// page is in the document with its face loaded. Then « Enregistrer le PDF »:
// from the press to the file handed over. Memory: the renderer process's
// private memory (smaps_rollup, /proc), which holds the page, the module and
// the PDF's worker, once shown and at its most while the PDF is made (sampled
// every 50 ms), and the page's JavaScript heap (Performance.getMetrics) once
// shown. Each sheet is made of « Grille chiffrée », one puzzle a page,
// with its key: 50, 500, 5 000 and 28 800 pages (six parts of 60 puzzles for
// 40 pupils, the most a sheet holds).
import { readFileSync } from "node:fs";
import { loadavg } from "node:os";
import { resolve } from "node:path";

import { launch } from "../../web/tests/browser.mjs";
import { serve } from "../../web/serve.mjs";

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const runs = Number(option("--runs", 3));
const sizes = option("--pages", "50,500,5000,28800").split(",").map(Number);
const site = resolve(args[0] ?? "build-web/site");

// The request of a sheet of so many pages: pupils × puzzles × 2 (the key).
const part = (count) => ({ game: "grille", numbers: [9], count, level: 0, tables: [] });
const requests = {
  50: { ...part(25), pupils: 1 },
  500: { ...part(25), pupils: 10 },
  5000: { ...part(50), further: [part(50)], pupils: 25 },
  10000: { ...part(60), further: [part(60), part(5)], pupils: 40 },
  20000: { ...part(60), further: [part(60), part(60), part(60), part(10)], pupils: 40 },
  28800: { ...part(60), further: Array(5).fill(part(60)), pupils: 40 },
};

// The renderers' own memory now, in MB: their private pages (what the
// page, its module and its worker hold; the browser's code and fonts,
// shared with every other process of it, left out), summed.
function privateMB(pids) {
  let kb = 0;
  for (const pid of pids) {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
    for (const name of ["Private_Clean", "Private_Dirty"]) kb += Number(rollup.match(new RegExp(`${name}:\\s+(\\d+)`))[1]);
  }
  return kb / 1024;
}

// The most the renderers held, sampled every 50 ms from now until stop().
function peakOf(pids) {
  let peak = privateMB(pids);
  const timer = setInterval(() => (peak = Math.max(peak, privateMB(pids))), 50);
  return () => {
    clearInterval(timer);
    return Math.max(peak, privateMB(pids));
  };
}

// The browser's renderer processes.
async function renderers(browser) {
  const cdp = await browser.target().createCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  return new Set(processInfo.filter((p) => p.type === "renderer").map((p) => p.id));
}

// Set in the page before its scripts: when the first page showed, and the
// file « Enregistrer le PDF » hands over.
const observe = () => {
  window.benchSaved = null;
  HTMLAnchorElement.prototype.click = function () {
    if (this.download) window.benchSaved = { href: this.href, at: performance.now() };
  };
  new MutationObserver(() => {
    if (window.benchShown || !document.querySelector("svg.sheet-page")) return;
    window.benchShown = -1;
    document.fonts.ready.then(() => requestAnimationFrame(() => (window.benchShown = performance.now())));
  }).observe(document, { childList: true, subtree: true });
};

async function measure(browser, url, code) {
  const before = await renderers(browser);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.evaluateOnNewDocument(observe);
  await page.goto(`${url}?fiche=${code}&papier=A4`, { waitUntil: "load" });
  await page.waitForFunction(() => window.benchShown > 0, { timeout: 120_000 });
  // The page's renderer, made for its new context.
  const pids = [...(await renderers(browser))].filter((pid) => !before.has(pid));
  const cdp = await page.createCDPSession();
  const heap = (await cdp.send("Performance.enable"), (await cdp.send("Performance.getMetrics")).metrics)
    .find((m) => m.name === "JSHeapUsedSize").value / 1e6;
  const shown = { ms: await page.evaluate(() => window.benchShown), heap, peak: privateMB(pids) };
  const peak = peakOf(pids);
  const start = await page.evaluate(() => {
    [...document.querySelectorAll(".sheet-bar button")].find((b) => b.textContent === "Enregistrer le PDF").click();
    return performance.now();
  });
  await page.waitForFunction(() => window.benchSaved, { timeout: 900_000, polling: 500 });
  const saved = await page.evaluate(async () => ({ at: window.benchSaved.at, bytes: (await (await fetch(window.benchSaved.href)).blob()).size }));
  const pdf = { ms: saved.at - start, bytes: saved.bytes, peak: peak() };
  await context.close();
  return { shown, pdf };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const chromium = await launch();
const server = await serve(site, 0);
try {
  const codePage = await chromium.browser.newPage();
  await codePage.goto(server.url, { waitUntil: "load" });
  await codePage.waitForSelector("html[data-ready]");
  const rows = [];
  for (const pages of sizes) {
    const code = await codePage.evaluate((r) => window.torvelin.sheetCode({ seed: 11, ...r }), requests[pages]);
    const results = [];
    for (let i = 0; i < runs; i++) results.push(await measure(chromium.browser, server.url, code));
    const row = {
      pages, code, runs, load: loadavg()[0],
      shownMs: median(results.map((r) => r.shown.ms)), shownPeakMB: median(results.map((r) => r.shown.peak)),
      shownHeapMB: median(results.map((r) => r.shown.heap)),
      pdfMs: median(results.map((r) => r.pdf.ms)), pdfPeakMB: median(results.map((r) => r.pdf.peak)),
      pdfMB: median(results.map((r) => r.pdf.bytes)) / 1e6,
    };
    rows.push(row);
    console.log(`${pages} pages: shown ${row.shownMs.toFixed(0)} ms, renderer ${row.shownPeakMB.toFixed(0)} MB ` +
      `(JS heap ${row.shownHeapMB.toFixed(1)} MB); PDF ${(row.pdfMs / 1000).toFixed(1)} s, ${row.pdfMB.toFixed(1)} MB, ` +
      `renderer peak ${row.pdfPeakMB.toFixed(0)} MB; machine's load ${row.load.toFixed(1)}`);
  }
  console.log(JSON.stringify(rows, null, 1));
} finally {
  server.server.close();
  await chromium.close();
}
