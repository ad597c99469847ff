// A worksheet's PDF as the page makes it, ?fiche=CODE&papier=… and
// « Enregistrer le PDF », read back with poppler's pdftotext and put against
// the PDF file `torvelin --fiche` writes for the same code: the same pages on
// the same paper, every word (titles, rules, labels, the puzzles' numbers,
// the key, the code and the page numbers) where the desktop prints it. And
// the pages on screen: drawn near the view only, on paper without a frame;
// « Imprimer », « Annuler », and the query's values that give no sheet.
//   TORVELIN_TESTS_MODULE=build-web/tests/torvelin-tests.js node web/tests/sheets.test.mjs build-web/site build/torvelin
// Without the desktop's program or pdftotext, the test is skipped (77).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";

import { siteInBrowser } from "./browser.mjs";
import { loadTestsModule } from "./load.mjs";
import { decodePng } from "./png.mjs";

const desktop = process.argv[3] ? resolve(process.argv[3]) : "";
const hasPdftotext = (() => {
  try {
    execFileSync("sh", ["-c", "command -v pdftotext"], { stdio: "ignore" });
    return true;
  } catch {
    return false;
  }
})();
if (!desktop || !existsSync(desktop) || !hasPdftotext) {
  console.log(`skipped: ${!hasPdftotext ? "no pdftotext" : `no desktop program at ${desktop || "(none given)"}`}`);
  process.exit(77);
}

const held = siteInBrowser(resolve(process.argv[2]), { before, after });
const work = mkdtempSync(join(tmpdir(), "torvelin-sheets-"));
after(() => rmSync(work, { recursive: true, force: true }));

// Letter paper for the desktop comes from the locale's LC_PAPER: Québec's,
// built for the test alone.
let locales = "";
before(() => {
  locales = join(work, "locales");
  mkdirSync(locales);
  for (const locale of ["fr_CA", "fr_FR"]) {
    try {
      execFileSync("localedef", ["-i", locale, "-f", "UTF-8", join(locales, `${locale}.UTF-8`)], { stdio: "ignore" });
    } catch (error) {
      // localedef says 1 for warnings about a locale it still wrote.
      if (error.status !== 1) throw error;
    }
  }
});

const MM_PER_POINT = 25.4 / 72;

// Each page of a PDF file: its size and its words with their centres, in
// millimetres, read top to bottom, then left to right within a line.
function pagesOf(pdf) {
  const xml = execFileSync("pdftotext", ["-bbox", pdf, "-"], { encoding: "utf8" });
  const pages = [];
  for (const [, attributes, body] of xml.matchAll(/<page ([^>]*)>([\s\S]*?)<\/page>/g)) {
    const size = Object.fromEntries([...attributes.matchAll(/(\w+)="([^"]*)"/g)].map(([, k, v]) => [k, Number(v)]));
    const words = [...body.matchAll(/<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">([^<]*)<\/word>/g)]
      .map(([, x1, y1, x2, y2, text]) => ({
        text: text.replaceAll("&amp;", "&").replaceAll("&lt;", "<").replaceAll("&gt;", ">").replaceAll("&quot;", '"'),
        x: ((Number(x1) + Number(x2)) / 2) * MM_PER_POINT,
        y: ((Number(y1) + Number(y2)) / 2) * MM_PER_POINT,
      }))
      .sort((a, b) => (Math.abs(a.y - b.y) > 1 ? a.y - b.y : a.x - b.x));
    pages.push({ width: size.width * MM_PER_POINT, height: size.height * MM_PER_POINT, words });
  }
  return pages;
}

// The same sheet from the desktop: --code, what is printed, the paper.
/**
 * @param {string} name
 * @param {{code: string, corrige: string, eleve?: string, papier: string}} query
 */
function desktopPdf(name, { code, corrige, eleve, papier }) {
  const pdf = join(work, `${name}-desktop.pdf`);
  const args = ["--code", code, "-o", pdf];
  if (corrige === "oui") args.push("--corrige");
  if (corrige === "seul") args.push("--corrige-seul");
  if (eleve) args.push("--eleve", eleve);
  const env = { ...process.env, LOCPATH: locales, LC_ALL: papier === "Letter" ? "fr_CA.UTF-8" : "fr_FR.UTF-8" };
  for (const name of ["DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_PAPER"]) delete env[name];
  execFileSync(desktop, args, { env, stdio: ["ignore", "ignore", "inherit"] });
  return pdf;
}

// Set in the page before its scripts: the links it clicks to save a file,
// kept in place of a download.
const keepSaved = () => {
  window.saved = [];
  HTMLAnchorElement.prototype.click = function () {
    if (this.download) window.saved.push({ href: this.href, name: this.download });
  };
};

// The bytes behind a blob: URL of the page.
const bytesOf = (page, url) => page.evaluate(async (u) => {
  const bytes = new Uint8Array(await (await fetch(u)).arrayBuffer());
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return btoa(text);
}, url).then((b64) => Buffer.from(b64, "base64"));

// A button of the sheet's bar by its text.
const buttonNamed = (page, text) =>
  page.evaluateHandle((t) => [...document.querySelectorAll(".sheet-bar button")].find((b) => b.textContent === t), text);

// A page of the site at a query, loaded and ready, with no error.
/**
 * @param {Record<string, string>} query
 * @param {(page: import("puppeteer-core").Page) => unknown} prepare
 */
async function sheetPage(query, prepare = async () => {}) {
  const page = await held.chromium.browser.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.setViewport({ width: 1024, height: 768 });
  await prepare(page);
  await page.goto(`${held.site.url}?${new URLSearchParams(query)}`, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  assert.equal(await page.$eval("html", (h) => h.dataset.ready), "true", problems.join("\n"));
  page.problems = problems;
  return page;
}

// The sheet's PDF as « Enregistrer le PDF » saves it, written to a file.
async function pagePdf(name, query) {
  const page = await sheetPage(query, (p) => p.evaluateOnNewDocument(keepSaved));
  await (await buttonNamed(page, "Enregistrer le PDF")).click();
  await page.waitForFunction(() => window.saved.length > 0);
  const [saved] = await page.evaluate(() => window.saved);
  // Named by the sheet's code, as its title gives it (a code of an earlier
  // version is written anew).
  assert.equal(saved.name, `fiche-${await page.evaluate(() => document.title.split(" — ").pop())}.pdf`);
  const pdf = join(work, `${name}-page.pdf`);
  writeFileSync(pdf, await bytesOf(page, saved.href));
  assert.deepEqual(page.problems, []);
  await page.close();
  return pdf;
}

const tests = await loadTestsModule();

// One sheet of each game, its key or not, the key alone, pupils and one
// pupil's version, large print, a mixed sheet; A4 and Letter.
const sheets = {
  "carre3 with its key": { fiche: "B9B1-GB2H-R0Z", papier: "A4", corrige: "oui" },
  "carre4 at level 3 on Letter": { fiche: "F8BR-0ZNH-ACY", papier: "Letter", corrige: "oui" },
  "carre5 without its key": { fiche: "FDVY-98S6-H07", papier: "A4", corrige: "non" },
  "carre6, the key alone": { fiche: "FMWA-9RZJ-GJ47", papier: "A4", corrige: "seul" },
  "crossed grids with holes": { fiche: "9ZKD-210H-D204-S", papier: "A4", corrige: "oui" },
  "generated crossed grids on Letter": { fiche: "F881-J00T-C07", papier: "Letter", corrige: "oui" },
  "multiplication tables for three pupils": { fiche: "BYKJ-JG03-62X0-G3", papier: "A4", corrige: "oui" },
  "multiplication grids in large print": { fiche: "8YVQ-JS4G-D4J", papier: "A4", corrige: "oui" },
  "a mixed sheet on Letter": { fiche: "ECTA-09HH-A6MA-400A-M005", papier: "Letter", corrige: "oui" },
  "the second pupil's version": { fiche: "AMS0-0S1H-D0R3", papier: "A4", corrige: "oui", eleve: "2" },
  // Today's codes: « × » in the corner, thicker lines; a title, 14 pt, the
  // easy-reading face and a blank page after each pupil's odd count.
  "today's multiplication grid in large print": { fiche: "VBAY-15A0-A80Q", papier: "A4", corrige: "oui" },
  "a title, easy reading and both sides": { fiche: "X1YD-QM20-J4T0-WG4A-13V8-8240-CSWE-8G", papier: "A4",
    corrige: "oui", faces: ["OpenDyslexic"] },
};
// A game of the table that no sheet above is of: its own, of its highest number.
const gamesOf = (code) => {
  const request = tests.readCode(code).request;
  return request ? [request.game, ...(request.further ?? []).map((s) => s.game)] : [];
};
const sheetGames = new Set(Object.values(sheets).flatMap((q) => gamesOf(q.fiche)));
for (const game of tests.games().filter((g) => !sheetGames.has(g.name))) {
  const fiche = tests.sheetCode({ game: game.name, numbers: [game.start.highest], count: 4, seed: 7 });
  sheets[`a sheet of ${game.name}`] = { fiche, papier: "A4", corrige: "oui" };
}

for (const [name, query] of Object.entries(sheets)) {
  test(`the page prints ${name} as the desktop does`, async () => {
    const file = name.replaceAll(/\W+/g, "-");
    const { faces = [], ...asked } = query;
    const pdf = await pagePdf(file, asked);
    const printed = pagesOf(pdf);
    const embedded = execFileSync("pdffonts", [pdf], { encoding: "utf8" });
    for (const face of faces) assert.ok(embedded.includes(face), `${face} is embedded: ${embedded}`);
    const expected = pagesOf(desktopPdf(file, { code: asked.fiche, ...asked }));
    assert.equal(printed.length, expected.length, "pages");
    const paper = query.papier === "Letter" ? [215.9, 279.4] : [210, 297];
    printed.forEach((page, p) => {
      assert.ok(Math.abs(page.width - paper[0]) < 0.5 && Math.abs(page.height - paper[1]) < 0.5,
        `page ${p + 1} is ${query.papier}: ${page.width} × ${page.height} mm`);
      assert.deepEqual(page.words.map((w) => w.text), expected[p].words.map((w) => w.text), `words of page ${p + 1}`);
      page.words.forEach((w, i) => {
        const d = Math.hypot(w.x - expected[p].words[i].x, w.y - expected[p].words[i].y);
        assert.ok(d < 0.5, `« ${w.text} » on page ${p + 1} is ${d.toFixed(2)} mm from the desktop's`);
      });
    });
  });
}

// What the page shows of a query: its fault's message and where the focus is,
// or the paper of its pages; language is the browser's.
async function shown(query, language = "fr-FR") {
  const page = await held.chromium.browser.newPage();
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, "language", { get: () => l });
    Object.defineProperty(navigator, "languages", { get: () => [l] });
  }, language);
  await page.goto(`${held.site.url}?${query}`, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  const seen = await page.evaluate(() => ({
    alert: document.querySelector("[role=alert]")?.textContent ?? "",
    focused: document.activeElement?.textContent ?? "",
    pages: [...document.querySelectorAll("svg.sheet-page")].map((s) => `${s.getAttribute("width")} × ${s.getAttribute("height")}`),
  }));
  await page.close();
  return seen;
}

// The code of a request, from the logic's (the tests' module).
const codeOf = (request) => tests.sheetCode(request);

test("a query that gives no sheet says why in French, the focus on the way back", async () => {
  const cases = [
    ["fiche=ABCD-EFGH&papier=A4", "Le code de ce lien ne correspond à aucune fiche :\nvérifiez qu'il a été recopié en entier, ou faites une nouvelle fiche depuis les jeux."],
    ["fiche=ZZZZ-ZZZZ-ZZZZ-Z", "Le code de ce lien ne correspond à aucune fiche :\nvérifiez qu'il a été recopié en entier, ou faites une nouvelle fiche depuis les jeux."],
    ["fiche=&papier=A4", "Ce lien ne donne pas de code de fiche :\nfaites une fiche depuis les jeux, par « Imprimer des fiches »."],
    // A pupil's number worded for the link, not for the dialog's field.
    ["fiche=AMS0-0S1H-D0R3&eleve=5", "Ce lien demande la fiche de l'élève 5, mais cette fiche est faite pour 4 élèves :\ndonnez après « eleve= » un numéro de 1 à 4, ou enlevez-le pour imprimer les fiches de tous les élèves."],
    ["fiche=AMS0-0S1H-D0R3&eleve=deux", "Le numéro d'élève de ce lien, « deux », n'est pas un nombre entier :\ndonnez après « eleve= » un numéro de 1 à 4, ou enlevez-le pour imprimer les fiches de tous les élèves."],
    ["fiche=AMS0-0S1H-D0R3&papier=A3", "Papier « A3 » inconnu : A4 ou Letter."],
    ["fiche=AMS0-0S1H-D0R3&corrige=peut-être", "corrige=peut-être : « non », « oui », « seul », « complet » ou « seul-complet »."],
  ];
  for (const [query, alert] of cases)
    assert.deepEqual(await shown(query), { alert, focused: "Retour aux jeux", pages: [] }, query);
});

// Values that name the properties every object has are texts like any
// other, refused in French.
test("a query's values that an object has as properties give the French messages", async () => {
  const noSheet = "Le code de ce lien ne correspond à aucune fiche :\nvérifiez qu'il a été recopié en entier, ou faites une nouvelle fiche depuis les jeux.";
  for (const value of ["__proto__", "constructor", "toString", "hasOwnProperty", "valueOf"]) {
    const cases = [
      [`fiche=F4M2-RB2H-R0E&corrige=${value}`, `corrige=${value} : « non », « oui », « seul », « complet » ou « seul-complet ».`],
      [`fiche=F4M2-RB2H-R0E&papier=${value}`, `Papier « ${value} » inconnu : A4 ou Letter.`],
      [`fiche=${value}`, noSheet],
      [`fiche=AMS0-0S1H-D0R3&eleve=${value}`, `Le numéro d'élève de ce lien, « ${value} », n'est pas un nombre entier :\n` +
        "donnez après « eleve= » un numéro de 1 à 4, ou enlevez-le pour imprimer les fiches de tous les élèves."],
    ];
    for (const [query, alert] of cases)
      assert.deepEqual(await shown(query), { alert, focused: "Retour aux jeux", pages: [] }, query);
  }
});

test("without a paper asked, the browser's language gives it", async () => {
  const code = "fiche=FDVY-98S6-H07&corrige=non";
  assert.deepEqual((await shown(code, "fr-CA")).pages, ["215.9mm × 279.4mm", "215.9mm × 279.4mm"]);
  assert.deepEqual((await shown(code, "en-US")).pages, ["215.9mm × 279.4mm", "215.9mm × 279.4mm"]);
  assert.deepEqual((await shown(code, "fr-FR")).pages, ["210mm × 297mm", "210mm × 297mm"]);
  assert.deepEqual((await shown(code, "de")).pages, ["210mm × 297mm", "210mm × 297mm"]);
  // Asked for, the paper is the one asked.
  assert.deepEqual((await shown(`${code}&papier=A4`, "fr-CA")).pages, ["210mm × 297mm", "210mm × 297mm"]);
});

test("« Imprimer », focused, prints the sheet's PDF; « Retour aux jeux » gives the games back", async () => {
  const page = await sheetPage({ fiche: "F4M2-RB2H-R0E", corrige: "oui" });
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Imprimer");
  await page.keyboard.press("Enter");
  const frame = await page.waitForSelector("iframe.sheet-print[src^='blob:']");
  const printed = await bytesOf(page, await frame.evaluate((f) => f.src));
  const file = join(work, "printed.pdf");
  writeFileSync(file, printed);
  assert.equal(pagesOf(file).length, 4);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Imprimer", "the focus back on the button");
  // The browser's own shortcut prints the same PDF.
  await page.keyboard.down("Control");
  await page.keyboard.press("p");
  await page.keyboard.up("Control");
  assert.equal(await page.$$eval("iframe.sheet-print", (f) => f.length), 1);
  await Promise.all([page.waitForNavigation(), page.click("a[href]")]);
  await page.waitForSelector("html[data-ready]");
  assert.ok(await page.$("button[data-game]"), "the chooser is back");
  assert.equal(await page.$("svg.sheet-page"), null);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A class's sheet of thousands of pages: only those near the view are drawn,
// the column as high as all of them; scrolled, the pages there are drawn.
test("a long sheet draws the pages near the view, and holds the place of the others", async () => {
  const part = { game: "grille", numbers: [9], count: 60, level: 0, tables: [] };
  const page = await sheetPage({ fiche: codeOf({ ...part, seed: 3, pupils: 40 }), papier: "A4", corrige: "complet" });
  const shown = () => page.evaluate(() => ({
    labels: [...document.querySelectorAll("svg.sheet-page")].map((s) => s.getAttribute("aria-label")),
    column: document.querySelector(".sheet-pages").getBoundingClientRect().height,
    page: document.querySelector("svg.sheet-page").getBoundingClientRect().height,
    document: document.documentElement.scrollHeight,
  }));
  const top = await shown();
  assert.deepEqual(top.labels, ["Page 1 sur 4800", "Page 2 sur 4800"]);
  // The page's height as laid out is rounded to a 64th of a pixel.
  assert.ok(Math.abs((top.column - 12) / 4800 - (top.page + 12)) < 0.02, `the column holds 4800 pages: ${JSON.stringify(top)}`);
  assert.ok(top.document > top.column);
  // Half way down, a frame later.
  await page.evaluate(() => new Promise((resolve) => {
    const column = /** @type {HTMLElement} */ (document.querySelector(".sheet-pages"));
    window.scrollTo(0, column.offsetTop + 2400.5 * (column.firstElementChild.getBoundingClientRect().height + 12));
    requestAnimationFrame(() => requestAnimationFrame(resolve));
  }));
  const middle = await shown();
  assert.ok(middle.labels.includes("Page 2401 sur 4800"), middle.labels.join(", "));
  assert.ok(middle.labels.length <= 4, middle.labels.join(", "));
  const inView = await page.evaluate(() => [...document.querySelectorAll("svg.sheet-page")]
    .filter((s) => s.getBoundingClientRect().bottom > 0 && s.getBoundingClientRect().top < innerHeight)
    .map((s) => s.getAttribute("aria-label")));
  assert.ok(inView.includes("Page 2401 sur 4800"), inView.join(", "));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("« Annuler » stops the PDF being made, the focus back on the button pressed", async () => {
  const part = { game: "grille", numbers: [9], count: 60, level: 0, tables: [] };
  const page = await sheetPage({ fiche: codeOf({ ...part, seed: 4, pupils: 40 }), corrige: "complet" },
    (p) => p.evaluateOnNewDocument(keepSaved));
  await (await buttonNamed(page, "Enregistrer le PDF")).click();
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Annuler");
  await page.waitForFunction(() => /** @type {HTMLProgressElement} */ (document.querySelector(".sheet-progress progress")).value > 0);
  const label = await page.$eval(".sheet-progress span", (s) => s.textContent);
  assert.match(label, /^PDF de la fiche : \d[\d\u202f]* pages sur 4\u202f800$/);
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval(".sheet-progress", (p) => p.hidden), true);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Enregistrer le PDF");
  assert.equal(await page.$eval(".sheet-bar button", (b) => b.disabled), false);
  assert.deepEqual(await page.evaluate(() => window.saved), []);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A site whose sheets' faces for the PDF are missing: the worker fails, the
// page says so in French, and its buttons work again.
test("a PDF that cannot be made says why, the buttons pressable again", async () => {
  const copy = join(work, "site-without-pdf-faces");
  cpSync(resolve(process.argv[2]), copy, { recursive: true, filter: (f) => !f.endsWith(".ttf") });
  const { serve } = await import("../serve.mjs");
  const served = await serve(copy);
  const page = await held.chromium.browser.newPage();
  await page.goto(`${served.url}?fiche=F4M2-RB2H-R0E`, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  await page.keyboard.press("Enter");
  const fault = await page.waitForSelector(".sheet-bar + .sheet-fault[role=alert]");
  assert.match(await fault.evaluate((f) => f.textContent), /^Le PDF de la fiche n'a pas pu être fait : .*404/);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Imprimer");
  assert.equal(await page.$eval(".sheet-progress", (p) => p.hidden), true);
  // Asked again, it tries again: one message still.
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => /** @type {HTMLElement} */ (document.querySelector(".sheet-progress")).hidden && document.querySelector(".sheet-fault"));
  assert.equal(await page.$$eval(".sheet-fault", (f) => f.length), 1);
  await page.close();
  served.server.close();
});

// The paper is white to its edge: no stroke of the pages' style round it.
test("a page on screen has no frame at the paper's edge", async () => {
  const page = await sheetPage({ fiche: "F4M2-RB2H-R0E", papier: "A4" });
  const box = await page.$eval("svg.sheet-page", (s) => {
    const r = s.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width };
  });
  const png = decodePng(await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: 40 } }));
  // From a pixel to a millimetre in from the left and top edges, along the
  // top and down the left, away from the shadow at the right.
  const mm = Math.floor(box.width / 210);
  for (let i = 1; i <= mm; i++) {
    assert.equal(png.pixel(i, 20), "#ffffff", `left edge, ${i} px in`);
    assert.equal(png.pixel(Math.floor(box.width / 2), i), "#ffffff", `top edge, ${i} px in`);
  }
  await page.close();
});

// The address a teacher shares with families shows the pupils' pages alone;
// the teacher's preview with the key says so, and gives that address.
test("the pupils' link shows no key; the teacher's preview gives it beside the key", async () => {
  const code = "AMS0-0S1H-D0R3";  // four pupils' versions
  const page = await held.chromium.browser.newPage();
  /** The first page's label, « Page 1 sur 4 », and the teacher's notice and link, if any. */
  const shown = () => page.evaluate(() => {
    const svg = document.querySelector(".sheet-pages svg");
    return { first: svg?.getAttribute("aria-label"),
      preview: document.querySelector("#fiche-apercu-enseignant")?.textContent ?? null,
      link: /** @type {HTMLAnchorElement | null} */ (document.querySelector("#fiche-lien-eleves"))?.href ?? null };
  });
  const pageCount = (label) => Number(/sur (\d+)$/.exec(label)[1]);
  const opened = async (query) => {
    await page.goto(`${held.site.url}?${query}`, { waitUntil: "load" });
    await page.waitForSelector("html[data-ready]");
    await page.waitForSelector(".sheet-pages svg");
    return shown();
  };

  const pupils = await opened(`fiche=${code}&papier=A4`);
  assert.equal(pupils.preview, null, "no teacher's notice on the pupils' link");
  const preview = await opened(`fiche=${code}&papier=A4&corrige=oui`);
  assert.ok(pageCount(preview.first) > pageCount(pupils.first), "the preview has the key after the pupils' pages");
  assert.match(preview.preview, /^Aperçu pour l'enseignant, avec le corrigé : ne partagez pas cette adresse\./);
  const link = new URL(preview.link);
  assert.deepEqual(Object.fromEntries(link.searchParams), { fiche: code, papier: "A4" }, "the pupils' link");
  // Followed, the link gives the pupils' pages alone, as the bare address does.
  const followed = await opened(link.search.slice(1));
  assert.equal(followed.first, pupils.first);
  assert.equal(followed.preview, null);
  // The key alone too is a preview.
  const keyAlone = await opened(`fiche=${code}&corrige=seul`);
  assert.notEqual(keyAlone.preview, null);
  await page.close();
});

// « Retour aux jeux » stays a link (it goes to another page), pressed as a
// button of its bar is, on a sheet's pages and on a sheet's fault.
test("« Retour aux jeux » is pressed by Enter or Space, as « Imprimer » beside it", async () => {
  for (const query of ["fiche=F4M2-RB2H-R0E", "fiche=ABCD-EFGH"]) {
    for (const key of ["Enter", "Space"]) {
      const page = await held.chromium.browser.newPage();
      await page.goto(`${held.site.url}?${query}`, { waitUntil: "load" });
      await page.waitForSelector("html[data-ready]");
      await page.focus(".sheet-bar a[href]");
      assert.equal(await page.evaluate(() => document.activeElement.textContent), "Retour aux jeux");
      await Promise.all([page.waitForNavigation(), page.keyboard.press(key)]);
      await page.waitForSelector("html[data-ready]");
      assert.ok(await page.$("button[data-game]"), `${query}, ${key}: the chooser is back`);
      await page.close();
    }
  }
});

// The fonts a text of the page is drawn in, as the browser set it: each
// family, and whether it came from the page (a web font) rather than the
// machine.
async function fontsDrawing(page, selector) {
  const cdp = await page.createCDPSession();
  await cdp.send("DOM.enable");
  await cdp.send("CSS.enable");
  const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
  const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
  const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
  await cdp.detach();
  return fonts.map((f) => ({ family: f.familyName, custom: f.isCustomFont }));
}

// A sheet set in the easy-reading face shows it on screen from the site's
// own file, which the machine need not have, and which a sheet set without
// it does not send.
test("the pages of an easy-reading sheet are drawn in its face, sent with the site", async () => {
  const sent = (page) => {
    const fonts = [];
    page.on("request", (r) => r.url().endsWith(".woff2") && fonts.push(new URL(r.url()).pathname.slice(1)));
    return fonts;
  };
  let plainFonts = [];
  const plain = await sheetPage({ fiche: "F4M2-RB2H-R0E", papier: "A4" }, (p) => (plainFonts = sent(p)));
  assert.deepEqual(plainFonts.filter((f) => f.includes("opendyslexic")), [], "no easy face for a plain sheet");
  await plain.close();

  let easyFonts = [];
  const easy = await sheetPage({ fiche: sheets["a title, easy reading and both sides"].fiche, papier: "A4" },
    (p) => (easyFonts = sent(p)));
  assert.ok(easyFonts.some((f) => f.includes("opendyslexic")), easyFonts.join(" "));
  const family = await easy.evaluate(() => [...document.fonts].find((f) => f.family.replace(/"/g, "") === "OpenDyslexic" &&
    f.status === "loaded")?.family ?? "");
  assert.ok(family, "the face is loaded in document.fonts");
  assert.ok(await easy.evaluate(() => document.fonts.check('12px "OpenDyslexic"', "Complète")));
  const drawn = await fontsDrawing(easy, 'svg.sheet-page text[font-family*="OpenDyslexic"] tspan');
  assert.deepEqual(drawn.map((f) => f.family), ["OpenDyslexic"]);
  assert.ok(drawn.every((f) => f.custom), `the site's file, not the machine's: ${JSON.stringify(drawn)}`);
  assert.deepEqual(easy.problems, []);
  await easy.close();
});
