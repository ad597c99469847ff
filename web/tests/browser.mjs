// Debian's chromium, headless, through puppeteer-core: found on PATH or named
// by TORVELIN_CHROMIUM, with a profile of its own that goes with it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const { default: puppeteer } = await import("puppeteer-core").catch((error) => {
  throw new Error(`puppeteer-core is not installed (scripts/setup.sh web installs it): ${error.message}`);
});

export function chromiumPath() {
  if (process.env.TORVELIN_CHROMIUM) return process.env.TORVELIN_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium or set TORVELIN_CHROMIUM");
}

// A browser that leaves nothing behind and asks the network for nothing of
// its own. Close it with close(), not browser.close().
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "torvelin-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// The site of the folder served, and a browser, for the tests of one file:
// ready in its `before`, gone in its `after`.
export function siteInBrowser(folder, { before, after }) {
  const held = {};
  before(async () => {
    const { serve } = await import("../serve.mjs");
    held.site = await serve(folder);
    held.chromium = await launch();
  });
  after(async () => {
    await held.chromium?.close();
    held.site?.server.close();
  });
  return held;
}

// A page of the held site in a browser context of its own, so that what one
// test leaves in localStorage is not seen by the next, 1024 × 768, loaded and
// ready; prepare(page) runs before it loads. page.done() asserts that the page
// reported no error and closes its context.
/**
 * @param {any} held
 * @param {(page: import("puppeteer-core").Page) => unknown} prepare
 */
export async function openSite(held, prepare = async () => {}) {
  const context = await held.chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("console", (m) => (m.type() === "error" ? problems.push(m.text()) : null));
  await page.setViewport({ width: 1024, height: 768 });
  await prepare(page);
  await page.goto(held.site.url, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  page.done = async () => {
    assert.deepEqual(problems, []);
    await context.close();
  };
  return page;
}
