// « Imprimer des fiches » in headless chromium, filled with the keyboard
// alone: the sheet's route it goes to holds the code the desktop gives for
// the same choices; wrong fields, typed codes, the paper of the browser's
// language and the fields' names in the accessibility tree.
//   TORVELIN_TESTS_MODULE=build-web/tests/torvelin-tests.js node web/tests/sheet_dialog.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { siteInBrowser } from "./browser.mjs";
import { loadTestsModule } from "./load.mjs";

const folder = resolve(process.argv[2]);
const held = siteInBrowser(folder, { before, after });
// The logic's, in node: the codes a request makes and reads back.
const torvelin = await loadTestsModule();

// Codes printed by `torvelin --fiche` on the desktop:
//   --fiche carre4:34:combien=3:niveau=3,croises:5,grille:tables=6,7,8:combien=2 --eleves 3 --grand
const desktopMixed = "V303-H1J3-14X0-N6MA-300A-01NK-1C06";
//   --fiche croises --niveau 2 --combien 4
const desktopDrawn = "V90Y-B401-MG0A";

async function openPage({ languages = ["fr-FR", "fr"] } = {}) {
  const page = await held.chromium.browser.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("console", (m) => (m.type() === "error" ? problems.push(m.text()) : null));
  await page.evaluateOnNewDocument((languages) => {
    Object.defineProperty(navigator, "languages", { get: () => languages });
    Object.defineProperty(navigator, "language", { get: () => languages[0] });
  }, languages);
  await page.setViewport({ width: 1024, height: 900 });
  await page.goto(held.site.url, { waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  return { page, problems };
}

const active = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.dataset.name);

// Fichier › Imprimer des fiches..., from the menu bar, by the keyboard.
async function openDialog(page) {
  await page.focus('[data-name="Fichier1"]');
  await page.keyboard.press("Enter");
  for (let i = 0; i < 10 && (await active(page)) !== "Imprimerdesfiches1"; ++i) await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog#Fiches[open]");
}

// Tab (or Shift+Tab) round the dialog to a field.
async function tabTo(page, id) {
  for (let i = 0; i < 40; ++i) {
    if ((await active(page)) === id) return;
    await page.keyboard.press("Tab");
  }
  throw new Error(`no field ${id} on the way of Tab`);
}

async function typeInto(page, id, text) {
  await tabTo(page, id);
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  if (text === "") await page.keyboard.press("Delete");
  else await page.keyboard.type(text);
}

// A box's item by the arrows, as a teacher picks it.
async function choose(page, id, index) {
  await tabTo(page, id);
  const at = await page.$eval(`#${id}`, (s) => s.selectedIndex);
  for (let i = at; i !== index; i += index > at ? 1 : -1) await page.keyboard.press(index > at ? "ArrowDown" : "ArrowUp");
  assert.equal(await page.$eval(`#${id}`, (s) => s.selectedIndex), index, id);
}
const gameIndex = (name) => torvelin.games().findIndex((g) => g.name === name);

async function toggle(page, id) {
  await tabTo(page, id);
  await page.keyboard.press("Space");
}

// « Aperçu » pressed by Enter: the sheet's route the page goes to.
async function preview(page) {
  await tabTo(page, "fiche-apercu");
  const [response] = await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
  assert.ok(response.ok());
  return new URL(page.url());
}

// The route's query, and the code the same choices make with the seed the
// page drew.
function routeOf(url, expected) {
  const query = Object.fromEntries(url.searchParams);
  const drawn = torvelin.readCode(query.fiche).request;
  assert.ok(drawn, `${query.fiche} is a sheet's code`);
  return { query, expectedCode: torvelin.sheetCode({ ...expected, seed: drawn.seed }) };
}
const desktopRequest = (code) => torvelin.readCode(code).request;

// Three 4 × 4 squares for 34, at level 3.
async function squareAtLevel3(page) {
  await choose(page, "fiche-jeu", gameIndex("carre4"));
  await typeInto(page, "fiche-nombre", "34");
  await typeInto(page, "fiche-combien", "3");
  await choose(page, "fiche-niveau", 2);
}

test("the dialog filled by the keyboard alone goes to the sheet of the desktop's code for the same choices", async () => {
  const cases = [
    {
      what: "a square at a level, the key after the pupils' pages",
      fill: squareAtLevel3,
      expected: { game: "carre4", numbers: [34], count: 3, level: 3 },
      query: { corrige: "oui" },
    },
    {
      what: "a list of grids for 25 pupils in large print, the key alone of one pupil",
      fill: async (page) => {
        await choose(page, "fiche-jeu", gameIndex("croises"));
        await typeInto(page, "fiche-nombre", "14, 1 5");
        await typeInto(page, "fiche-eleves", "25");
        await typeInto(page, "fiche-eleve", "2");
        await toggle(page, "fiche-grand");
        await toggle(page, "fiche-corrige-seul");
      },
      expected: { game: "croises", numbers: [1, 5, 14], count: 3, pupils: 25, large: true },
      query: { corrige: "seul", eleve: "2" },
    },
    {
      what: "the command line's mixed sheet, part by part, without the key",
      fill: async (page) => {
        await squareAtLevel3(page);
        await tabTo(page, "fiche-ajouter");
        await page.keyboard.press("Enter");
        assert.equal(await active(page), "fiche-jeu", "the new part's game is what to change first");
        await choose(page, "fiche-jeu", gameIndex("croises"));
        await typeInto(page, "fiche-nombre", "5");
        await tabTo(page, "fiche-ajouter");
        await page.keyboard.press("Enter");
        await choose(page, "fiche-jeu", gameIndex("grille"));
        await typeInto(page, "fiche-tables", "6,7,8");
        await typeInto(page, "fiche-combien", "2");
        await typeInto(page, "fiche-eleves", "3");
        await toggle(page, "fiche-grand");
        await toggle(page, "fiche-corrige");
        assert.deepEqual(await page.$$eval("#fiche-parties option", (os) => os.map((o) => o.textContent)), [
          "Carré magique 16 cases : 34 ; 3 exercices ; niveau 3",
          "Calculs croisés : 5 ; 1 exercice",
          "Grille chiffrée : tables 6,7,8 ; 2 exercices ; niveau 1",
        ]);
      },
      expected: desktopRequest(desktopMixed),
      query: {},  // without the key: the pupils' link
    },
    {
      // Blank as on the desktop: white space alone, the no-break space too.
      what: "one pupil's version of a no-break space alone, every pupil's",
      fill: async (page) => {
        await squareAtLevel3(page);
        await typeInto(page, "fiche-eleves", "3");
        await typeInto(page, "fiche-eleve", "\u00a0");
      },
      expected: { game: "carre4", numbers: [34], count: 3, level: 3, pupils: 3 },
      query: { corrige: "oui" },
    },
    {
      what: "crossed grids drawn at a level in place of their number",
      fill: async (page) => {
        await choose(page, "fiche-jeu", gameIndex("croises"));
        await choose(page, "fiche-niveau", 2);
        assert.equal(await page.$eval("#fiche-nombre", (e) => e.disabled), true, "the level stands for the number");
        await typeInto(page, "fiche-combien", "4");
      },
      expected: desktopRequest(desktopDrawn),
      query: { corrige: "oui" },
    },
  ];
  for (const c of cases) {
    const { page, problems } = await openPage();
    await openDialog(page);
    assert.equal(await active(page), "fiche-jeu", "the focus on the first field");
    await c.fill(page);
    const url = await preview(page);
    const { query, expectedCode } = routeOf(url, c.expected);
    assert.deepEqual(query, { fiche: expectedCode, papier: "A4", ...c.query }, c.what);
    assert.equal(url.pathname, "/", c.what);
    assert.deepEqual(problems, [], c.what);
    await page.close();
  }
});

test("a wrong field shows the desktop's message tied to it, and takes the focus", async () => {
  const crossedPrompt = torvelin.games()[gameIndex("croises")].start.prompt;
  const squarePrompt = torvelin.games()[gameIndex("carre3")].start.prompt;
  const cases = [
    { fill: (p) => typeInto(p, "fiche-nombre", "9"), field: "fiche-nombre", error: squarePrompt },
    { fill: (p) => typeInto(p, "fiche-combien", "deux"), field: "fiche-combien",
      error: "'deux' n'est pas une valeur entière correcte" },
    { fill: (p) => typeInto(p, "fiche-eleves", "41"), field: "fiche-eleves", error: "Donnez le nombre d'élèves, de 1 à 40." },
    { fill: async (p) => { await typeInto(p, "fiche-eleves", "3"); await typeInto(p, "fiche-eleve", "4"); },
      field: "fiche-eleve", error: "Donnez le numéro de la fiche d'un élève, de 1 à 3." },
    { fill: (p) => typeInto(p, "fiche-code", "K7QF-2MXB-P"), field: "fiche-code",
      error: "Ce code ne correspond à aucune fiche :\nvérifiez-le, ou effacez-le pour une nouvelle fiche." },
    {
      // The second part is wrong while the first is chosen: it is chosen again.
      fill: async (p) => {
        await tabTo(p, "fiche-ajouter");
        await p.keyboard.press("Enter");
        await choose(p, "fiche-jeu", gameIndex("croises"));
        await typeInto(p, "fiche-nombre", "40");
        await tabTo(p, "fiche-parties");
        await p.keyboard.press("ArrowUp");
        assert.equal(await p.$eval("#fiche-nombre", (e) => e.value), "10", "the first part's fields");
      },
      field: "fiche-nombre", error: crossedPrompt, part: 1,
    },
  ];
  const spaced = (text) => text.replace(/\s+/g, " ");
  for (const c of cases) {
    const { page, problems } = await openPage();
    await openDialog(page);
    const start = page.url();
    await c.fill(page);
    await tabTo(page, "fiche-apercu");
    await page.keyboard.press("Enter");
    const shown = await page.evaluate(() => {
      const e = /** @type {HTMLInputElement} */ (document.activeElement);
      const error = document.getElementById("fiche-erreur");
      return { field: e.id, invalid: e.getAttribute("aria-invalid"), describedBy: e.getAttribute("aria-describedby"),
        error: error.hidden ? null : error.textContent,
        part: /** @type {HTMLSelectElement} */ (document.getElementById("fiche-parties")).selectedIndex,
        selected: e.selectionStart === 0 && e.selectionEnd === e.value.length };
    });
    assert.deepEqual(shown, { field: c.field, invalid: "true", describedBy: "fiche-erreur",
      error: c.error.replace(/\r/g, "\n"), part: c.part ?? 0, selected: true });
    // A screen reader hears the message with the field.
    const node = await page.accessibility.snapshot({ root: await page.$(":focus"), interestingOnly: false });
    assert.equal(node.invalid, "true");
    assert.equal(spaced(node.description), spaced(c.error));
    assert.equal(page.url(), start, "the page stays for the field to be put right");
    // Put right, the message goes.
    await page.keyboard.type("1");
    assert.equal(await page.$eval("#fiche-erreur", (e) => e.hidden), true);
    assert.deepEqual(problems, []);
    await page.close();
  }
});

test("a typed code fills the fields, part by part, and gives its sheet", async () => {
  const { page } = await openPage();
  await openDialog(page);
  await typeInto(page, "fiche-code", ` ${desktopMixed.toLowerCase()} `);
  const filled = await page.evaluate(() => {
    const select = (id) => /** @type {HTMLSelectElement} */ (document.getElementById(id));
    const input = (id) => /** @type {HTMLInputElement} */ (document.getElementById(id));
    return {
      parts: [...document.querySelectorAll("#fiche-parties option")].map((o) => o.textContent),
      chosen: select("fiche-parties").selectedIndex,
      game: select("fiche-jeu").value,
      level: select("fiche-niveau").selectedIndex,
      pupils: input("fiche-eleves").value,
      large: input("fiche-grand").checked,
    };
  });
  assert.deepEqual(filled, {
    parts: ["Carré magique 16 cases : 34 ; 3 exercices ; niveau 3", "Calculs croisés : 5 ; 1 exercice",
      "Grille chiffrée : tables 6,7,8 ; 2 exercices ; niveau 1"],
    chosen: 0, game: "carre4", level: 2, pupils: "3", large: true,
  });
  // Another part chosen shows its own fields.
  await tabTo(page, "fiche-parties");
  await page.keyboard.press("End");
  assert.equal(await page.$eval("#fiche-tables", (e) => e.value), "6,7,8");
  const url = await preview(page);
  assert.deepEqual(Object.fromEntries(url.searchParams), { fiche: desktopMixed, papier: "A4", corrige: "oui" },
    "the teacher's preview, the key ticked");
  await page.close();

  // A field changed asks for another sheet: the code goes, the other parts stay.
  const { page: again } = await openPage();
  await openDialog(again);
  await typeInto(again, "fiche-code", desktopMixed);
  await typeInto(again, "fiche-combien", "2");
  assert.equal(await again.$eval("#fiche-code", (e) => e.value), "");
  assert.equal(await again.$$eval("#fiche-parties option", (os) => os.length), 3);
  await again.close();
});

test("the paper is that of the browser's language, and a page of puzzles follows it", async () => {
  /** @type {[string[], import("../site/types").PaperName][]} */
  const cases = [
    [["fr-FR", "fr"], "A4"],
    [["fr-CA", "fr"], "Letter"],
    [["en-US"], "Letter"],
    [["en-GB", "en"], "A4"],
    [["es-MX"], "Letter"],
    [["fr", "fr-BE"], "A4"],
    [["fr", "en-PH"], "Letter"],
    [["de"], "A4"],
  ];
  for (const [languages, paper] of cases) {
    const { page } = await openPage({ languages });
    await openDialog(page);
    assert.equal(await page.$eval("#fiche-papier", (e) => e.value), paper, languages.join(","));
    await page.close();
  }
  // Letter is shorter: a page of 6 × 6 squares holds what the logic says.
  const { page } = await openPage({ languages: ["fr-FR"] });
  await openDialog(page);
  await choose(page, "fiche-jeu", gameIndex("carre6"));
  const counts = {};
  for (const [index, name] of /** @type {[number, import("../site/types").PaperName][]} */ ([[1, "Letter"], [0, "A4"]])) {
    await choose(page, "fiche-papier", index);
    counts[name] = await page.$eval("#fiche-combien", (e) => e.value);
    assert.equal(counts[name], String(torvelin.puzzlesPerPage("carre6", name, false)), name);
  }
  await toggle(page, "fiche-grand");
  assert.equal(await page.$eval("#fiche-combien", (e) => e.value), String(torvelin.puzzlesPerPage("carre6", "A4", true)));
  const url = await preview(page);
  assert.equal(url.searchParams.get("papier"), "A4");
  await page.close();
});

test("each field is named by its label in the accessibility tree; Escape closes, the focus back where the player was", async () => {
  const { page } = await openPage();
  const left = await active(page);
  await openDialog(page);
  const names = async () => {
    const tree = await page.accessibility.snapshot({ root: await page.$("dialog#Fiches"), interestingOnly: true });
    const named = [];
    const walk = (n) => {
      if (n.role !== "StaticText" && n.role !== "dialog" && n.role !== "heading" && n.role !== "option" && n.name)
        named.push(`${n.role}: ${n.name}`);
      (n.children ?? []).forEach(walk);
    };
    walk(tree);
    return { dialog: tree.name, named };
  };
  await choose(page, "fiche-jeu", gameIndex("croises"));
  const crossed = await names();
  assert.equal(crossed.dialog, "Imprimer des fiches");
  for (const n of ["combobox: Jeu :", "textbox: Nombre :", "checkbox: toutes les grilles", "textbox: Exercices :",
    "combobox: Niveau :", "listbox: Parties de la fiche :", "button: Ajouter", "button: Retirer",
    "textbox: Élèves :", "textbox: Fiche d'un élève seule :", "checkbox: en grands caractères",
    "checkbox: ajouter le corrigé, sur des pages à part", "checkbox: Corrigé seul", "combobox: Papier :",
    "textbox: Code de la fiche :", "button: Aperçu", "button: Fermer"])
    assert.ok(crossed.named.includes(n), `${n} in ${crossed.named.join(" | ")}`);
  assert.ok(!crossed.named.includes("textbox: Tables :"), "no tables for crossed grids");
  await choose(page, "fiche-jeu", gameIndex("grille"));
  const grid = await names();
  assert.ok(grid.named.includes("textbox: Tables :"), grid.named.join(" | "));
  assert.ok(grid.named.includes("combobox: Niveau :") && !grid.named.includes("checkbox: toutes les grilles"),
    "the grid's levels, and no « toutes les grilles »");

  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.querySelector("dialog#Fiches[open]"));
  assert.equal(await active(page), left, "the chooser's button the menu was opened from");
  // Opened again, it keeps what was typed.
  await openDialog(page);
  assert.equal(await page.$eval("#fiche-jeu", (e) => e.value), "grille");
  await tabTo(page, "fiche-fermer");
  await page.keyboard.press("Enter");
  assert.equal(await active(page), left);
  await page.close();
});

test("asked twice before its first showing, the dialog is built and opened once", async () => {
  const { page, problems } = await openPage();
  const dialogs = await page.evaluate(async () => {
    const { openSheetDialog } = await import("./sheet_dialog.js");
    await Promise.all([openSheetDialog(window.torvelin), openSheetDialog(window.torvelin)]);
    return document.querySelectorAll("dialog").length;
  });
  assert.equal(dialogs, 1);
  assert.deepEqual(problems, []);
  await page.close();
});

test("the number fields bring up a numeric keyboard, for every game", async () => {
  const { page, problems } = await openPage();
  await openDialog(page);
  const numeric = ["fiche-nombre", "fiche-combien", "fiche-eleves", "fiche-eleve"];
  for (const [index, game] of torvelin.games().entries()) {
    await choose(page, "fiche-jeu", index);
    const modes = await page.$$eval(numeric.map((id) => `#${id}`).join(", "), (fields) =>
      Object.fromEntries(fields.map((f) => [f.id, f.getAttribute("inputmode")])));
    assert.deepEqual(modes, Object.fromEntries(numeric.map((id) => [id, "numeric"])), game.name);
  }
  assert.deepEqual(problems, []);
  await page.close();
});
