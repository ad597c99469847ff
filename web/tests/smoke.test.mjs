// The site in headless chromium from the local static server: the page
// loads the logic's module, with the wasm sent as application/wasm, and
// calls into it.
//   node web/tests/smoke.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { siteInBrowser } from "./browser.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });

test("the page loads the module and plays a square through it", async () => {
  const page = await held.chromium.browser.newPage();
  const problems = [];
  page.on("console", (m) => m.type() === "error" || m.type() === "warning" ? problems.push(m.text()) : null);
  page.on("pageerror", (e) => problems.push(e.message));
  const wasm = page.waitForResponse((r) => r.url().endsWith("/torvelin.wasm"));
  await page.goto(held.site.url, { waitUntil: "load" });
  assert.equal((await wasm).headers()["content-type"], "application/wasm");
  await page.waitForSelector("html[data-ready]");
  assert.equal(await page.$eval("html", (h) => h.dataset.ready), "true", problems.join("\n"));

  const captions = await page.$$eval("button[data-game]", (items) => items.map((i) => i.textContent));
  assert.equal(captions.length, 6);
  assert.ok(captions.includes("Grille chiffrée"), captions.join(", "));

  const played = await page.evaluate(() => {
    const puzzle = window.torvelin.newPuzzle("carre4", "100", 9);
    const solution = puzzle.cells.map((c) => c.solution);
    let fault = "";
    try {
      window.torvelin.newPuzzle("carre4", "cent", 9);
    } catch (e) {
      fault = e.message;
    }
    return { solved: window.torvelin.solves(puzzle, solution), fault };
  });
  assert.deepEqual(played, { solved: true, fault: "'cent' n'est pas une valeur entière correcte" });
  assert.deepEqual(problems, [], "the page logs no error or warning");
});
