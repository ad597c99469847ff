// Writes the page's fonts into the built site: each face the layouts map to
// (layout/faces.*), and the page's own text face, taken from the file
// fontconfig gives for it (as the desktop finds it) and subset to the
// characters the page can show in it, as woff2 in site/fonts/, with the table
// site/fonts/table.js that web/site/fonts.js loads them by.
//
//   node web/tools/fonts.mjs SITE_DIR PYTHON     (PYTHON: one with fontTools and brotli)
//
// The characters of a face: every text the logic's tables and a played
// session draw in it (captions, cells, the ticker), and, in a face that shows
// what a player types (a cell, an edit box), all a French keyboard types.
import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

import { vendored } from "./vendor.mjs";

// What a player can type on a French keyboard (accents, ligatures, « », the
// euro) and the typography of French text.
const typed = [[0x20, 0x7e], [0xa0, 0xff], [0x152, 0x153], [0x178, 0x178], [0x2013, 0x2014], [0x2018, 0x2019],
  [0x201c, 0x201d], [0x2026, 0x2026], [0x202f, 0x202f], [0x20ac, 0x20ac]];

// The page's own text (style.css: titles, menus, dialogs) and the sheets:
// Liberation Sans, regular and bold.
export const pageFamily = "Liberation Sans";
// The sheets' easy-reading face (print/logic/sheet_face.h), Debian's
// fonts-opendyslexic.
const easyFamily = "OpenDyslexic";
const pageWeights = [400, 700];

const weightOf = (font, face) => (font.bold || face?.bold ? 700 : 400);
const key = (family, weight) => `${family}|${weight}`;

// Every {font, text} a layout draws: any object with a face and a height is
// a font, the caption beside it the text drawn in it.
function drawn(value, out = []) {
  if (Array.isArray(value)) value.forEach((v) => drawn(v, out));
  else if (value && typeof value === "object") {
    if (value.font?.face !== undefined) out.push({ font: value.font, text: value.caption ?? "" });
    Object.values(value).forEach((v) => drawn(v, out));
  }
  return out;
}

// The texts of each face, and whether a player's typing shows in it.
export function facesOfSite(torvelin) {
  const table = new Map(torvelin.faces().map((f) => [f.layoutName, f]));
  const faces = new Map();
  const use = (font, text, typing = false) => {
    const face = table.get(font.face);
    if (!face) throw new Error(`no shipped face for the layouts' face "${font.face}" (layout/faces.cpp)`);
    const k = key(face.family, weightOf(font, face));
    if (!faces.has(k)) faces.set(k, { family: face.family, weight: weightOf(font, face), texts: new Set(), typing: false, layoutFaces: new Set() });
    const f = faces.get(k);
    f.texts.add(text);
    f.typing ||= typing;
    f.layoutFaces.add(font.face);
  };
  for (const { font, text } of drawn(torvelin.chooserLayout())) use(font, text);
  for (const game of torvelin.games()) {
    const layout = torvelin.gameLayout(game.name);
    for (const { font, text } of drawn(layout)) use(font, text);
    // A played session: its cells' captions, typed into (a cell shows what
    // the player typed), and its ticker as it runs.
    const session = torvelin.newSession(game.name, 7);
    const step = session.start();
    if (step.ask.kind === "startPrompt") session.answerPrompt(step.ask.id, step.ask.defaultText);
    const state = session.state();
    state.cells.forEach((view, i) => use(layout.cells.find((c) => c.button === i + 1)?.font ?? layout.form.font, view.caption, true));
    for (let i = 0; i < 400; i++) use(layout.ticker.font, session.tick());
    session.close();
  }
  const sheets = sheetTexts(torvelin);
  for (const weight of pageWeights) {
    const k = key(pageFamily, weight);
    if (!faces.has(k)) faces.set(k, { family: pageFamily, weight, texts: new Set(), typing: false, layoutFaces: new Set() });
    const f = faces.get(k);
    f.typing = true;
    // The logic's texts the page shows in dialogs and menus, and on sheets.
    f.texts.add(JSON.stringify([torvelin.games(), torvelin.chooserLayout(),
      torvelin.games().map((g) => torvelin.gameLayout(g.name).menuBar), sheetDialogTexts(torvelin)]));
    f.texts.add(sheets);
  }
  return [...faces.values()];
}

// The sheet dialog's texts, and its form's for each game: its prompt, its
// level box, its part in the list.
function sheetDialogTexts(torvelin) {
  const form = torvelin.newSheetForm("A4");
  try {
    return [torvelin.sheetFormTexts(), torvelin.games().map((g, i) => {
      form.choose("game", i);
      return form.state().controls;
    })];
  } finally {
    form.delete();
  }
}

// The level box's items of each game, as the sheet dialog's form lists them.
function levelItems(torvelin) {
  const form = torvelin.newSheetForm("A4");
  try {
    return torvelin.games().map((g, i) => {
      form.choose("game", i);
      return form.state().controls.level.items;
    });
  } finally {
    form.delete();
  }
}

// The code the sheet dialog's form gives for three puzzles of the game at
// that index, for that number ("" for none) at that level (0 for none), for
// two pupils; null for no such sheet.
function sheetCodeOf(torvelin, game, number, level) {
  const form = torvelin.newSheetForm("A4");
  try {
    form.choose("game", game);
    form.edit("number", number);
    form.edit("count", "3");
    const levels = form.state().controls.level.items.length;
    if (levels > 0 && level >= levels) return null;
    if (levels > 0) form.choose("level", level);
    else if (level > 0) return null;
    form.edit("pupils", "2");
    return form.ask(5)?.code ?? null;
  } finally {
    form.delete();
  }
}

// Every text of a sheet of each game at each of its levels, its key too:
// what a sheet's PDF sets in the page's face (the operators of the crossed
// grids among them).
function sheetTexts(torvelin) {
  let texts = "";
  const read = new Set();
  const levels = levelItems(torvelin);
  for (const [i, game] of torvelin.games().entries())
    for (let level = 0; level <= levels[i].length; level++)
      for (const number of [game.start.defaultText, ""]) {
        const code = sheetCodeOf(torvelin, i, number, level);
        // No such sheet (a level in place of the number, or none), or one already read.
        if (!code || read.has(code)) continue;
        read.add(code);
        const sheet = torvelin.openSheet(code, "A4", "key", "");
        for (let p = 0; p < sheet.about().pages; p++)
          for (const mark of JSON.parse(sheet.page(p))) if (mark.kind === "text") texts += mark.lines.map((l) => l.text).join("");
        texts += sheet.about().title;
        sheet.delete();
      }
  return texts;
}

function unicodesOf(face, siteText) {
  const points = new Set();
  const add = (text) => { for (const c of text) if (c.codePointAt(0) >= 0x20) points.add(c.codePointAt(0)); };
  face.texts.forEach(add);
  if (face.typing) for (const [a, b] of typed) for (let c = a; c <= b; c++) points.add(c);
  if (face.family === pageFamily) add(siteText);
  return [...points].sort((a, b) => a - b);
}

// The site's own sources, whose strings the page shows in its faces
// ("Chargement…", the server's failure lines): its page and modules, the
// libraries it ships and the module's loader aside.
export function ownSourcesOf(site) {
  return readdirSync(site).filter((f) => /\.(js|html)$/.test(f) && !vendored.includes(f) && f !== "torvelin.js");
}

// The file fontconfig gives for a family at a weight, refusing a stand-in.
export function fileOf(family, weight) {
  const pattern = `${family}:${weight >= 700 ? "bold" : "regular"}`;
  const [file, families] = execFileSync("fc-match", ["-f", "%{file}\n%{family}", pattern], { encoding: "utf8" }).split("\n");
  if (!families.split(",").includes(family))
    throw new Error(`fontconfig has no "${pattern}" (it offers ${families} in ${file}): scripts/setup.sh installs the fonts`);
  return file;
}

// Subsets a font file to these characters, as woff2 (or, for a PDF, which
// embeds TrueType, flavor "ttf") with the features a browser applies to
// French text by itself, no more.
export function subset(python, source, unicodes, output, flavor = "woff2",
  features = "ccmp,locl,mark,mkmk,kern,liga,clig,calt,rlig") {
  execFileSync(python, ["-m", "fontTools.subset", source, `--unicodes=${unicodes.map((c) => c.toString(16)).join(",")}`,
    ...(flavor === "ttf" ? [] : [`--flavor=${flavor}`]), `--layout-features=${features}`,
    `--output-file=${output}`],
  { stdio: ["ignore", "ignore", "pipe"] });
}

const slug = (family, weight) => `${family.toLowerCase().replace(/[^a-z0-9]+/g, "-")}-${weight}`;

if (process.argv[1] && resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [siteDir, python = "python3"] = process.argv.slice(2);
  const site = resolve(siteDir);
  const loader = join(site, "torvelin.js");
  const createTorvelin = createRequire(import.meta.url)(loader);
  const torvelin = await createTorvelin({ wasmBinary: readFileSync(loader.replace(/\.js$/, ".wasm")) });
  const siteText = ownSourcesOf(site).map((f) => readFileSync(join(site, f), "utf8")).join("");
  const out = join(site, "fonts");
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out, { recursive: true });
  const files = [];
  for (const face of facesOfSite(torvelin)) {
    const source = fileOf(face.family, face.weight);
    const name = `${slug(face.family, face.weight)}.woff2`;
    const unicodes = unicodesOf(face, siteText);
    subset(python, source, unicodes, join(out, name));
    const page = face.family === pageFamily && pageWeights.includes(face.weight);
    const entry = { family: face.family, weight: face.weight, file: `fonts/${name}`, layoutFaces: [...face.layoutFaces].sort(), page };
    // The sheets' PDF embeds the same characters of the page's faces.
    if (page) {
      entry.pdf = `fonts/${slug(face.family, face.weight)}.ttf`;
      subset(python, source, unicodes, join(site, entry.pdf), "ttf");
    }
    files.push(entry);
  }
  // The sheets' easy-reading face, for their PDF and for their pages on
  // screen (loaded only for a sheet set in it): every character a sheet may
  // set in it (a title's among them, as a French keyboard types), set glyph
  // by glyph, as the logic measures it and the desktop sets it: no kerning,
  // no ligature (print/font_metrics.py).
  const easyUnicodes = unicodesOf({ family: easyFamily, texts: new Set([sheetTexts(torvelin)]), typing: true }, "");
  for (const weight of pageWeights) {
    const source = fileOf(easyFamily, weight);
    const file = `fonts/${slug(easyFamily, weight)}.woff2`;
    const pdf = `fonts/${slug(easyFamily, weight)}.otf`;
    subset(python, source, easyUnicodes, join(site, file), "woff2", "");
    subset(python, source, easyUnicodes, join(site, pdf), "ttf", "");
    files.push({ family: easyFamily, weight, file, pdf, layoutFaces: [], page: false, easy: true });
  }
  writeFileSync(join(out, "table.js"),
    "// Written by web/tools/fonts.mjs: the page's subset faces, each with the\n" +
    "// layouts' faces drawn in it; page: declared by index.html itself; easy:\n" +
    "// the sheets' easy-reading face; pdf: the same face as TrueType, for the\n" +
    "// sheets' PDF.\n" +
    `export const files = ${JSON.stringify(files, null, 1)};\n`);
}
