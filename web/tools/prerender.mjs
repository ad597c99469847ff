// Writes the site's index.html with the chooser already drawn in it, by the
// page's own code (chooser.js over the logic's tables, run here under node
// in jsdom), so that the chooser shows before the page's scripts have run;
// main.js takes it over once the logic's module is ready.
//
//   NODE_PATH=/usr/share/nodejs node web/tools/prerender.mjs SITE_DIR TEMPLATE PYTHON
//   (PYTHON: one with fontTools and brotli)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { fileOf, subset } from "./fonts.mjs";
import { importSite } from "./site_modules.mjs";

const [siteDir, template, python = "python3"] = process.argv.slice(2);
const site = resolve(siteDir);
const require = createRequire(import.meta.url);
// Debian's jsdom, which has no declarations.
const { JSDOM } = /** @type {any} */ (require("jsdom"));

const dom = new JSDOM(readFileSync(template, "utf8"), { url: "http://localhost/" });
const { window } = dom;
const { document } = window;
// The page's modules see the window's names as globals, as in a browser;
// what jsdom lacks, they see as a browser with no preference set would.
for (const name of Object.getOwnPropertyNames(window)) if (!(name in globalThis)) globalThis[name] = window[name];
const noPreference = /** @type {any} */ (() => ({ matches: false, addEventListener() {}, removeEventListener() {}, addListener() {}, removeListener() {} }));
window.matchMedia = globalThis.matchMedia = noPreference;
Object.assign(globalThis, { window, document, requestAnimationFrame: (f) => setTimeout(f, 0) });
// Faces are the page's to load; here none is.
globalThis.FontFace = /** @type {any} */ (class { load() { return Promise.resolve(this); } });
Object.defineProperty(document, "fonts", { value: Object.assign([], { add() {}, addEventListener() {} }) });
// Texts are measured by the logic's metrics of Liberation Sans (those of
// the sheets), the page's face: "700 13px ..." at 13 × 0.75 points.
/** @type {(text: string, points: number, bold: boolean) => number} */
let measure = () => 0;
window.HTMLCanvasElement.prototype.getContext = /** @type {any} */ (() => ({
  font: "",
  measureText(text) {
    const [, weight, px] = /^(\S+) (\d+(?:\.\d+)?)px/.exec(this.font) ?? [];
    return { width: px ? measure(text, Number(px) * 0.75, weight === "bold" || Number(weight) >= 600) : 0 };
  },
}));

// A failure says what it is: left uncaught, the module's loader would print
// its own whole text instead.
process.on("unhandledRejection", (e) => {
  console.error(`prerender.mjs: ${/** @type {any} */ (e)?.stack ?? e}`);
  process.exit(1);
});
const createTorvelin = require(join(site, "torvelin.js"));
const torvelin = await createTorvelin({ wasmBinary: readFileSync(join(site, "torvelin.wasm")) });
measure = (text, points, bold) => (torvelin.textWidth(text, points, bold) / 25.4) * 96;
const { files } = await importSite(site, "fonts/table.js");
const { fitWindow, setFaces } = await importSite(site, "draw.js");
const { chooser } = await importSite(site, "chooser.js");

// Drawn at its design size, as a page without scripts shows it; the script
// written after it fits it to the screen before its first paint.
const { form } = torvelin.chooserLayout();
const layoutSize = { width: form.clientWidth, height: form.clientHeight };
Object.defineProperty(window, "innerWidth", { value: layoutSize.width + 16 });
Object.defineProperty(window, "innerHeight", { value: layoutSize.height + 90 });
setFaces(torvelin.faces());
const shown = chooser(torvelin, document.getElementById("windows"), () => {});
shown.element.dataset.prerendered = "true";

// Fitted to the screen it is on before its first paint, as windowOf fits
// it, by the same function's text.
const fit = document.createElement("script");
fit.textContent = `(() => {
  const fitWindow = ${fitWindow.toString().replace(/^export /, "")};
  const chooser = document.querySelector("[data-prerendered]");
  // A sheet's pages (?fiche=) take its place.
  if (new URLSearchParams(location.search).has("fiche")) chooser.hidden = true;
  const frame = chooser.querySelector(".frame"), client = chooser.querySelector(".client");
  const fit = () => fitWindow(chooser, frame, client, ${layoutSize.width}, ${layoutSize.height});
  fit();
  addEventListener("resize", fit);
})();`;
shown.element.after(fit);
// The loading notice is for a screen reader: the chooser is there to see.
document.getElementById("status").classList.add("unseen");

// All the chooser needs to be drawn comes in this one file, so that it is
// drawn one round trip after the page is asked for: the style sheet, the
// page's faces and the chooser's pictures (their SVG; the module's chooser
// asks for the files).
//
// Of each page face, only the characters this page holds come inside it (a
// data: URL), in a face of their own that the browser takes first for them
// (the later rule of a family goes first, unicode-range saying which
// characters it has); the whole face is the earlier rule, a file, fetched
// only once a text needs a character the first lacks (a dialog, a sheet;
// fonts.js loads it for them). Fewer bytes to send and to decode before the
// chooser is drawn.
const head = document.head;
const sheet = head.querySelector("link[rel=stylesheet]");
const style = document.createElement("style");
let texts = document.title;
const textWalker = document.createTreeWalker(document.body, window.NodeFilter.SHOW_TEXT);
for (let n = textWalker.nextNode(); n; n = textWalker.nextNode()) if (!n.parentElement.closest("script")) texts += n.textContent;
const characters = [...new Set(texts)].map((c) => c.codePointAt(0)).filter((c) => c >= 0x20);
characters.sort((a, b) => a - b);
const ranges = [];
for (const c of characters) {
  if (ranges.length && ranges.at(-1)[1] === c - 1) ranges.at(-1)[1] = c;
  else ranges.push([c, c]);
}
const hex = (c) => c.toString(16).toUpperCase();
const unicodeRange = ranges.map(([a, b]) => (a === b ? `U+${hex(a)}` : `U+${hex(a)}-${hex(b)}`)).join(", ");
const work = mkdtempSync(join(tmpdir(), "torvelin-prerender-"));
const shownFace = (f) => {
  const out = join(work, "face.woff2");
  subset(python, fileOf(f.family, f.weight), characters, out);
  return `data:font/woff2;base64,${readFileSync(out).toString("base64")}`;
};
const faceRule = (f, src, range = "") =>
  `@font-face { font-family: "${f.family}"; font-weight: ${f.weight}; font-display: block; src: url("${src}") format("woff2");${range} }`;
style.textContent = [
  ...files.filter((f) => f.page).flatMap((f) => [faceRule(f, f.file), faceRule(f, shownFace(f), ` unicode-range: ${unicodeRange};`)]),
  readFileSync(join(site, sheet.getAttribute("href")), "utf8"),
].join("\n");
rmSync(work, { recursive: true, force: true });
sheet.replaceWith(style);
for (const img of shown.element.querySelectorAll("img[src]")) {
  // The picture's own SVG in the page, drawn with it rather than as a
  // document of its own; hidden from screen readers as the img is.
  const holder = document.createElement("template");
  holder.innerHTML = readFileSync(join(site, img.getAttribute("src")), "utf8").replace(/^<\?xml[^>]*\?>\s*/, "");
  const svg = holder.content.querySelector("svg");
  // Its comments and the blanks between its elements are no part of it.
  const walker = document.createTreeWalker(svg, window.NodeFilter.SHOW_COMMENT | window.NodeFilter.SHOW_TEXT);
  const idle = [];
  for (let n = walker.nextNode(); n; n = walker.nextNode()) if (n.nodeType === 8 || !n.textContent.trim()) idle.push(n);
  idle.forEach((n) => n.remove());
  for (const name of ["width", "height"]) svg.setAttribute(name, img.getAttribute(name));
  svg.setAttribute("aria-hidden", "true");
  svg.setAttribute("focusable", "false");
  img.replaceWith(svg);
}
writeFileSync(join(site, "index.html"), dom.serialize() + "\n");
process.exit(0);
