// The site in headless chromium from the local static server: the page
// loads the logic's module, with the wasm sent as application/wasm, and
// calls into it; the module it serves is the page's, with no entry point of
// the tests' own.
//   node web/tests/smoke.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { siteInBrowser } from "./browser.mjs";
import { loadTestsModule } from "./load.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });
const tests = await loadTestsModule();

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
  const table = await page.evaluate(() => window.torvelin.games().map((g) => g.caption));
  assert.deepEqual([...captions].sort(), [...table].sort(), "a button for every game of the table");
  assert.ok(captions.includes("Grille chiffrée"), captions.join(", "));

  // A square dealt by a session of the page's module, its blanks filled with
  // the solutions of the tests' module, and a fault of the logic as an Error.
  const link = await page.evaluate(() => {
    const session = window.torvelin.newSession("carre4", 9);
    session.answerPrompt(session.start().ask.id, "100");
    window.smoke = session;
    return session.state().link;
  });
  const blanks = tests.dealtPuzzle(link).cells.filter((c) => !c.given);
  const played = await page.evaluate((blanks) => {
    const session = window.smoke;
    for (const { button, solution } of blanks) session.answerPrompt(session.press(button, null).ask.id, solution);
    const verdict = /** @type {import("../site/types").Request} */ (session.check().ask).text;
    session.delete();
    let fault = "";
    try {
      window.torvelin.newSession("carre7", 9);
    } catch (e) {
      fault = e.message;
    }
    return { verdict, fault };
  }, blanks);
  assert.deepEqual(played, { verdict: tests.bravo(), fault: "unknown game: 'carre7'" });
  const names = await page.evaluate(() => window.torvelin.boundNames);
  assert.ok(names.includes("newSession") && !names.includes("dealtPuzzle"), names.join(", "));
  assert.equal(await page.evaluate(() => typeof (/** @type {any} */ (window.torvelin)).dealtPuzzle), "undefined");
  assert.deepEqual(problems, [], "the page logs no error or warning");
});

// What a browser shows and says of the page before, or without, its scripts.
test("with JavaScript off, the page says it needs it, and nothing is left loading", async () => {
  const page = await held.chromium.browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(held.site.url, { waitUntil: "load" });
  const seen = await page.evaluate(() => document.body.innerText.trim());
  assert.match(seen, /JavaScript/);
  assert.doesNotMatch(seen, /Chargement/);
  // Every name of the tree, the page's landmark's children among them.
  const names = (n) => [n.name ?? "", ...(n.children ?? []).flatMap(names)];
  const heard = names(await page.accessibility.snapshot()).join(" ");
  assert.match(heard, /JavaScript/);
  assert.doesNotMatch(heard, /Chargement/);
  await page.close();
});

// A sheet's pages (?fiche=) are this same document.
test("the page describes the site, in French and without a count of its games", async () => {
  const page = await held.chromium.browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(held.site.url, { waitUntil: "load" });
  const description = await page.$eval("meta[name=description]", (m) => m.content).catch(() => "");
  assert.match(description, /Torvélin/);
  assert.match(description, /[éèà]/, "French");
  assert.doesNotMatch(description, /\d|\b(?:deux|trois|quatre|cinq|six|sept|huit)\b/i);
  await page.close();
});
