// What the page is sent before its chooser shows, checked without timing it:
// the chooser is drawn in index.html itself (no script run), the page's
// scripts take it over as it was, each face is sent when a window drawn in
// it opens and holds every character the page shows in it, and all the page
// needs to start stays within 150 kB gzipped.
//   node web/tests/fonts.test.mjs build-web/site [PYTHON]
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { gzipSync } from "node:zlib";

import { siteInBrowser } from "./browser.mjs";
import { importSite } from "../tools/site_modules.mjs";
import { vendored } from "../tools/vendor.mjs";

const folder = resolve(process.argv[2]);
const python = process.argv[3] ?? "python3";
const held = siteInBrowser(folder, { before, after });

async function newPage({ javaScript = true } = {}) {
  const page = await held.chromium.browser.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("console", (m) => (m.type() === "error" ? problems.push(m.text()) : null));
  await page.setViewport({ width: 1024, height: 768 });
  await page.setJavaScriptEnabled(javaScript);
  const fonts = [];
  page.on("request", (r) => r.url().endsWith(".woff2") && fonts.push(new URL(r.url()).pathname.slice(1)));
  return { page, problems, fonts };
}

// The chooser as a screen reader has it, its focus aside: a picture left out
// of it (an img with alt="", an svg hidden) is no part of it.
async function chooserTree(page) {
  const section = await page.$("section.window[data-name=intro]");
  const strip = (node) => {
    const { focused, children, backendNodeId, loaderId, elementHandle, ...rest } = node;
    const kept = children?.filter((c) => c.role !== "none" || c.children?.length);
    return kept ? { ...rest, children: kept.map(strip) } : rest;
  };
  return strip(await page.accessibility.snapshot({ root: section, interestingOnly: false }));
}

test("the chooser is drawn before any script runs, and the page takes it over as it was", async () => {
  const bare = await newPage({ javaScript: false });
  await bare.page.goto(held.site.url, { waitUntil: "load" });
  const drawn = await bare.page.$$eval("button[data-game]", (bs) =>
    bs.map((b) => {
      const picture = b.querySelector("img, svg");
      const drawnPicture = picture?.getBoundingClientRect().width >= 28 && picture.querySelector?.("rect, path, circle, polygon, g") !== null;
      return { caption: b.textContent, picture: picture?.tagName === "IMG" ? picture.naturalWidth > 0 : drawnPicture,
        width: b.getBoundingClientRect().width, size: getComputedStyle(b).fontSize };
    }));
  const before = await chooserTree(bare.page);
  await bare.page.close();

  const { page, problems } = await newPage();
  await page.goto(held.site.url, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  assert.equal(await page.$eval("html", (h) => h.dataset.ready), "true", problems.join("\n"));
  const games = await page.evaluate(() => window.torvelin.games().map((g) => g.caption));
  assert.deepEqual(drawn.map((d) => d.caption).sort(), [...games].sort());
  for (const d of drawn) assert.ok(d.picture && d.width > 100, `${d.caption}: drawn with its picture`);
  assert.deepEqual(await chooserTree(page), before);
  // Its captions at the size the page's chooser fits them to: nothing jumps.
  assert.deepEqual(await page.$$eval("button[data-game]", (bs) => bs.map((b) => getComputedStyle(b).fontSize)), drawn.map((d) => d.size));
  assert.equal(await page.$$eval("section.window[data-name=intro]", (s) => s.length), 1, "one chooser, the drawn one gone");
  assert.ok(await page.evaluate(() => document.activeElement.matches("section.window[data-name=intro] button[data-game]")), "a game button of the live chooser has the focus");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a game button pressed before the logic is ready opens its game once it is", async () => {
  const { page, problems } = await newPage();
  // Past the service worker an earlier test's page installed: what it
  // answers from its cache never reaches the network to be held.
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  let release;
  const wasmHeld = new Promise((r) => (release = r));
  page.on("request", async (r) => {
    if (r.url().endsWith("/torvelin.wasm")) await wasmHeld;
    r.continue();
  });
  await page.goto(held.site.url, { waitUntil: "domcontentloaded" });
  await page.click("button[data-game=grille]");
  assert.equal(await page.$("dialog"), null);
  release();
  await page.waitForSelector("dialog[open] input");
  const prompt = await page.evaluate(() => window.torvelin.games().find((g) => g.name === "grille").start.prompt);
  const shownPrompt = await page.$eval("dialog[open]", (d) => [...d.querySelectorAll("p:not(.unseen)")].map((p) => p.textContent).join("\r"));
  assert.equal(shownPrompt, prompt);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current()?.game.name === "grille");
  assert.deepEqual(problems, []);
  await page.close();
});

// The characters of a font file's cmap.
function charactersOf(file) {
  const code = "import sys, json; from fontTools.ttLib import TTFont; print(json.dumps(sorted(TTFont(sys.argv[1]).getBestCmap())))";
  return new Set(JSON.parse(execFileSync(python, ["-c", code, file], { encoding: "utf8" })));
}

// Every text shown now, in the face the browser draws it in.
const shownTexts = (page) =>
  page.evaluate(() => {
    const out = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const e = n.parentElement;
      if (!n.textContent.trim() || !e.checkVisibility() || e.closest(".unseen, script, style")) continue;
      const style = getComputedStyle(e);
      out.push({ text: n.textContent, family: style.fontFamily.split(",")[0].replace(/"/g, "").trim(), weight: style.fontWeight });
    }
    document.querySelectorAll("input").forEach((i) => {
      const style = getComputedStyle(i);
      out.push({ text: i.value, family: style.fontFamily.split(",")[0].replace(/"/g, "").trim(), weight: style.fontWeight });
    });
    return out;
  });

test("each face is sent when a game drawn in it opens, and holds every character the page shows in it", async () => {
  const { page, problems, fonts } = await newPage();
  await page.goto(held.site.url, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  // @ts-expect-error: written at build time (tools/fonts.mjs), not in the sources
  const table = await page.evaluate(async () => (await import("./fonts/table.js")).files);
  // The page's own faces come inside index.html.
  assert.deepEqual(fonts, [], "no face is sent before a game opens");

  const shown = [...(await shownTexts(page))];
  const order = await page.$$eval("button[data-game]", (bs) => bs.map((b) => b.dataset.game));
  const typed = "Œuvre à 5 € ; « ça » ?";
  for (const game of order) {
    const facesOfGame = await page.evaluate(async (name) => {
      const { faceNames } = await import("./fonts.js");
      return faceNames(window.torvelin.gameLayout(name));
    }, game);
    await page.click(`button[data-game=${game}]`);
    await page.waitForSelector("dialog[open] input");
    shown.push(...(await shownTexts(page)));
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.torvelinChooser.current() !== null);
    for (const f of table.filter((f) => !f.page && f.layoutFaces.some((n) => facesOfGame.includes(n))))
      assert.ok(fonts.includes(f.file), `${game}: ${f.file} is sent as it opens`);
    await page.evaluate(() => document.fonts.ready);
    // A cell as a player may type into it, and the ticker as it runs.
    await page.keyboard.press("Enter");
    await page.waitForSelector("dialog[open] input");
    await page.keyboard.type(typed);
    shown.push(...(await shownTexts(page)));
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog"));
    for (let i = 0; i < 60; i++) {
      await page.evaluate(() => { const w = window.torvelinChooser.current(); w.ticker.caption.textContent = w.session.tick(); });
      if (i % 6 === 0) shown.push(...(await shownTexts(page)));
    }
    shown.push(...(await shownTexts(page)));
    const loaded = await page.evaluate(() => [...document.fonts].filter((f) => f.status === "loaded").map((f) => `${f.family.replace(/"/g, "")}|${f.weight}`));
    for (const { family, weight } of shown)
      assert.ok(loaded.includes(`${family}|${weight}`), `${game}: the face ${family} ${weight} is loaded`);
    await page.evaluate(() => window.torvelinChooser.current().close());
  }
  assert.ok(shown.some((s) => s.text.includes(typed)), "the typed text was shown");

  const missing = [];
  // The faces the games draw in (the sheets' easy-reading face is a sheet's alone).
  for (const f of table.filter((entry) => entry.file && !entry.easy)) {
    const cmap = charactersOf(join(folder, f.file));
    const chars = new Set(shown.filter((s) => s.family === f.family && Number(s.weight) === f.weight).flatMap((s) => [...s.text]));
    assert.ok(chars.size > 0, `${f.file} draws something`);
    for (const c of chars) if (c.trim() && !cmap.has(c.codePointAt(0))) missing.push(`${f.file}: «${c}»`);
  }
  assert.deepEqual(missing, []);
  assert.deepEqual(problems, []);
  await page.close();
});

// The faces index.html carries inside it: each page face's characters that
// the page shows at its start, said by their unicode-range.
function inlinedFaces() {
  const html = readFileSync(join(folder, "index.html"), "utf8");
  const rules = [...html.matchAll(/@font-face \{([^}]*)\}/g)].map((m) => m[1]);
  return rules.filter((r) => r.includes("data:font/woff2")).map((rule) => {
    const range = new Set();
    for (const part of /unicode-range: ([^;]*);/.exec(rule)[1].split(",")) {
      const [a, b = a] = part.trim().slice(2).split("-").map((h) => parseInt(h, 16));
      for (let c = a; c <= b; c++) range.add(c);
    }
    const dir = mkdtempSync(join(tmpdir(), "torvelin-fonts-test-"));
    const file = join(dir, "face.woff2");
    writeFileSync(file, Buffer.from(/base64,([^"]*)"/.exec(rule)[1], "base64"));
    const cmap = charactersOf(file);
    rmSync(dir, { recursive: true, force: true });
    return { family: /font-family: "([^"]*)"/.exec(rule)[1], weight: Number(/font-weight: (\d+)/.exec(rule)[1]), range, cmap };
  });
}

test("index.html carries, of each page face, the characters the chooser shows in it, and says which they are", async () => {
  const inlined = inlinedFaces();
  const pageFaces = (await importSite(folder, "fonts/table.js")).files.filter((f) => f.page);
  assert.deepEqual(inlined.map((f) => `${f.family}|${f.weight}`).sort(), pageFaces.map((f) => `${f.family}|${f.weight}`).sort());
  // A character said and missing would be drawn as a blank box; one held and
  // not said would never be taken from it.
  for (const f of inlined) assert.deepEqual([...f.range].sort((a, b) => a - b), [...f.cmap].sort((a, b) => a - b), `${f.family} ${f.weight}`);
  const missing = [];
  for (const javaScript of [false, true]) {
    const { page } = await newPage({ javaScript });
    await page.goto(held.site.url, { waitUntil: "load" });
    if (javaScript) await page.waitForSelector("html[data-ready]");
    for (const { text, family, weight } of await shownTexts(page)) {
      const face = inlined.find((f) => f.family === family && f.weight === Number(weight));
      for (const c of text.trim()) if (!face?.range.has(c.codePointAt(0))) missing.push(`${family} ${weight}: «${c}»`);
    }
    await page.close();
  }
  assert.deepEqual(missing, []);
});

test("each page face holds every character of the page's own page and modules", async () => {
  // What the page writes before the module can give it a text (the lines for
  // a server that refuses a file, for a browser without WebAssembly) is in
  // its own sources alone.
  const own = readdirSync(folder).filter((f) => /\.(js|html)$/.test(f) && !vendored.includes(f) && f !== "torvelin.js");
  assert.ok(own.includes("main.js") && own.includes("index.html"), own.join(" "));
  const wanted = new Set();
  for (const f of own) for (const c of readFileSync(join(folder, f), "utf8")) if (c.codePointAt(0) > 0x7e) wanted.add(c);
  const pageFaces = (await importSite(folder, "fonts/table.js")).files.filter((f) => f.page);
  assert.ok(pageFaces.length > 0);
  for (const face of pageFaces) {
    const cmap = charactersOf(join(folder, face.file));
    const missing = [...wanted].filter((c) => !cmap.has(c.codePointAt(0)));
    assert.deepEqual(missing, [], `${face.family} ${face.weight}`);
  }
});

test("what the chooser needs to be drawn stays within 150 kB gzipped", async () => {
  // What the page fetches with its scripts off: the page, with its style, its
  // faces and the chooser's pictures, and what it names beside them.
  const { page } = await newPage({ javaScript: false });
  const sent = [];
  page.on("requestfinished", (r) => r.url().startsWith("http") && sent.push(new URL(r.url()).pathname));
  await page.goto(held.site.url, { waitUntil: "load" });
  // woff2 is compressed already: a server sends it as it is.
  const size = (path) => {
    const body = readFileSync(join(folder, path === "/" ? "index.html" : path.slice(1)));
    return path.endsWith(".woff2") ? body.length : gzipSync(body).length;
  };
  const total = [...new Set(sent)].reduce((sum, path) => sum + size(path), 0);
  assert.ok(sent.includes("/"), sent.join(" "));
  assert.ok(total <= 150_000, `${total} bytes gzipped: ${sent.join(" ")}`);
  await page.close();
});
