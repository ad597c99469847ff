// The site written by scripts/web.sh --dist, served as a school's web server
// might: one that knows few types (every file but the page, its scripts, its
// style and pictures as application/octet-stream) plays a game; one that
// lacks a file, or sends the scripts with another type, leaves a French line
// saying which file and what to ask of the school's IT.
//   node web/tests/servers.test.mjs build-web/site
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { mimeTypes, serve } from "../serve.mjs";
import { launch } from "./browser.mjs";
import { loadTestsModule } from "./load.mjs";

const site = resolve(process.argv[2]);
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const tests = await loadTestsModule();

/** @type {Awaited<ReturnType<typeof launch>>} */
let chromium;
let dist = "";
before(async () => {
  chromium = await launch();
  dist = mkdtempSync(join(tmpdir(), "torvelin-dist-"));
  execFileSync(join(root, "scripts/web.sh"), ["--dist", dist, "--built", site], { stdio: "ignore" });
});
after(async () => {
  await chromium?.close();
  rmSync(dist, { recursive: true, force: true });
});

// The types a server with few of them sends: no .mjs, .wasm, .webmanifest,
// .woff2 or .ttf.
const fewTypes = Object.fromEntries([".html", ".js", ".css", ".svg", ".png", ".json"].map((e) => [e, mimeTypes[e]]));

/**
 * The folder served with these types, opened in a page of its own until
 * the page says it is ready or failed.
 * @param {string} folder
 * @param {Record<string, string>} types
 */
async function opened(folder, types) {
  const { server, url } = await serve(folder, 0, { types });
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  /** @type {string[]} */
  const problems = [];
  page.on("pageerror", (e) => problems.push(/** @type {Error} */ (e).message));
  page.on("console", (m) => (m.type() === "error" ? problems.push(m.text()) : null));
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  const ready = await page.$eval("html", (h) => h.dataset.ready);
  const status = await page.$eval("#status", (s) => ({ text: s.textContent, shown: s.checkVisibility() }));
  const done = async () => {
    await context.close();
    server.close();
  };
  return { page, problems, ready, status, done };
}

test("a server that knows few types serves a site on which a game is played and won", async () => {
  const { page, problems, ready, done } = await opened(dist, fewTypes);
  assert.equal(ready, "true");
  const game = await page.evaluate(() => {
    const g = window.torvelin.games()[0];
    return { name: g.name, lowest: g.start.lowest };
  });
  await page.click(`button[data-game="${game.name}"]`);
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.type(String(game.lowest + 3));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null && !document.querySelector("dialog"));
  const link = await page.evaluate(() => window.torvelinChooser.current().session.state().link);
  const puzzle = tests.dealtPuzzle(link);
  for (const cell of puzzle.cells.filter((c) => !c.given)) {
    await page.click(`[role="gridcell"][data-name="BitBtn${cell.button}"]`);
    await page.waitForSelector("dialog[open] input");
    await page.keyboard.type(cell.solution);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog"));
  }
  await page.evaluate(() => window.torvelinChooser.current().verif.setAttribute("data-checked-here", ""));
  await page.click("[data-checked-here]");
  await page.waitForSelector("dialog[open]");
  const said = await page.$eval("dialog[open]", (d) => [...d.querySelectorAll("p:not(.unseen)")].map((p) => p.textContent).join("\r"));
  assert.equal(said, tests.bravo());
  assert.deepEqual(problems, []);
  await done();
});

// What each server's fault leaves on the page: the line names the file
// and the type to send it with.
const faults = [
  { fault: "torvelin.wasm missing", remove: "torvelin.wasm", types: fewTypes,
    line: /^Torvélin ne peut pas démarrer : le serveur n'envoie pas le fichier torvelin\.wasm \(réponse 404\)\. .*service informatique de l'école.* application\/wasm\.$/ },
  { fault: "torvelin.js missing", remove: "torvelin.js", types: fewTypes,
    line: /^Torvélin ne peut pas démarrer : le serveur n'envoie pas le fichier torvelin\.js \(réponse 404\)\. .*service informatique de l'école.* text\/javascript\.$/ },
  { fault: "the scripts sent as application/octet-stream", remove: null, types: { ...fewTypes, ".js": "application/octet-stream" },
    line: /^Torvélin ne peut pas démarrer : le serveur n'envoie pas les fichiers \.js de la page comme du JavaScript\. .*service informatique de l'école.* text\/javascript\.$/ },
];
for (const { fault, remove, types, line } of faults) {
  test(`a server with ${fault} leaves a French line that says what is missing`, async () => {
    const folder = mkdtempSync(join(tmpdir(), "torvelin-served-"));
    try {
      cpSync(dist, folder, { recursive: true });
      if (remove) rmSync(join(folder, remove));
      const { ready, status, done } = await opened(folder, types);
      assert.equal(ready, "failed");
      assert.match(status.text, line);
      assert.ok(status.shown, "the line is on screen");
      await done();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
}
