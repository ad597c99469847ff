// The page's faces, subset at build time (fonts/table.js): each loaded when
// a window drawn in it opens, not before; the sheets' easy-reading face when
// a sheet set in it is shown. The page's own faces (Liberation
// Sans, regular and bold: titles, menus, dialogs, the chooser, the sheets)
// are declared by index.html itself, so that the chooser draws in them before
// any script has run.
//
//   await loadFaces(["Vineta BT", "System"]);   // the layouts' face names
//   faceNames(torvelin.gameLayout("carre5"));   // every face a layout draws in
// @ts-expect-error: written at build time (tools/fonts.mjs), not in the sources
import { files } from "./fonts/table.js";

const loads = new Map();
const unquoted = (family) => family.replace(/^["']|["']$/g, "");

// A face the document knows already: one of index.html's @font-face rules,
// or one added here before. index.html declares each page face twice: the
// whole face (its file), and the characters index.html shows, inside it,
// which the browser takes first for them; whole: false is content with the
// latter once it is there.
function known(family, weight, whole) {
  const faces = [...document.fonts].filter((f) => unquoted(f.family) === family && String(f.weight) === String(weight));
  if (!whole) {
    const drawn = faces.find((f) => f.status === "loaded");
    if (drawn) return drawn;
  }
  return faces.find((f) => f.unicodeRange === "U+0-10FFFF") ?? faces[0] ?? null;
}

function load(entry, whole = true) {
  const k = `${entry.family}|${entry.weight}|${whole}`;
  if (!loads.has(k)) {
    let face = known(entry.family, entry.weight, whole);
    if (!face) {
      // block: a cell's digits wait for their face, a moment on the first
      // opening, rather than show in another and jump.
      face = new FontFace(entry.family, `url(${new URL(entry.file, import.meta.url)}) format("woff2")`, {
        weight: String(entry.weight),
        display: "block",
      });
      document.fonts.add(face);
    }
    // A face that cannot be had leaves its text to the next family of the
    // style (sans-serif): the game plays on.
    loads.set(k, face.load().then(() => ({ ...entry, loaded: true }), () => ({ ...entry, loaded: false })));
  }
  return loads.get(k);
}

// Loads the faces drawn in place of these layouts' faces (names no layout
// uses are passed over); resolves, once each has loaded or failed, with
// their entries of the table and whether each loaded. { whole: false }: for
// a window whose texts index.html holds (the chooser), a page face need not
// be had whole.
export function loadFaces(layoutFaceNames, { whole = true } = {}) {
  const names = new Set(layoutFaceNames);
  return Promise.all(files.filter((f) => f.layoutFaces.some((n) => names.has(n))).map((f) => load(f, whole)));
}

// The faces a layout (chooserLayout(), gameLayout(name)) draws in.
export function faceNames(layout, names = new Set()) {
  if (Array.isArray(layout)) layout.forEach((v) => faceNames(v, names));
  else if (layout && typeof layout === "object") {
    if (typeof layout.font?.face === "string") names.add(layout.font.face);
    Object.values(layout).forEach((v) => faceNames(v, names));
  }
  return [...names];
}

// The page's own faces whole (index.html declares them): what the sheets draw in.
export const loadPageFaces = () => Promise.all(files.filter((f) => f.page).map((f) => load(f)));

// The sheets' easy-reading face of this family (a sheet's about().easyFamily),
// for the pages of a sheet set in it: loaded then, and only then.
export const loadSheetFaces = (family) => Promise.all(files.filter((f) => f.easy && f.family === family).map((f) => load(f)));
