// A worksheet's pages, the route ?fiche=CODE[&papier=A4|Letter][&eleve=K],
// the pupils' pages alone: the pupils' link; with &corrige=oui|seul|complet|
// seul-complet, the teacher's preview with the key, which says so and gives
// the pupils' link (print/logic/sheet_address.h): the pages one under the other, each an
// SVG written from the logic's drawing of it (torvelin.openSheet), drawn only
// while it is near the view (the others hold their place, so that the page
// scrolls as a whole); a bar with « Imprimer » and « Enregistrer le PDF »,
// which make the sheet's PDF in a worker (pdf_making.js) with a progress
// bar and « Annuler », and the way back to the games.
import { loadSheetFaces } from "./fonts.js";
import { makePdf } from "./pdf_making.js";
import { paperFor } from "./sheet_dialog.js";

const SVG = "http://www.w3.org/2000/svg";
const MM_PER_POINT = 25.4 / 72;
const PX_PER_MM = 96 / 25.4;
// On screen: the gap between pages and round them, in CSS pixels, and how
// many pages beyond the view on either side are drawn.
const GAP = 12;
const AHEAD = 1;

// The page's texts; the words the desktop shows too are the logic's
// (torvelin.texts()), set by showSheet.
let shared = null;
const TEXT = {
  print: () => shared.buttons.print.replace(/&(.)/g, "$1"),
  save: "Enregistrer le PDF",
  back: "Retour aux jeux",
  bar: "Fiche",
  title: () => `${shared.program} — fiche`,
  page: (n, of) => `Page ${n} sur ${of}`,
  making: (done, of) => `PDF de la fiche : ${done.toLocaleString("fr-FR")} pages sur ${of.toLocaleString("fr-FR")}`,
  failed: (why) => `Le PDF de la fiche n'a pas pu être fait : ${why}`,
  printed: () => `Pour imprimer cette fiche, utilisez son bouton « ${TEXT.print()} » : il en fait un PDF de toutes ses pages.`,
};

/**
 * What the query asks, read by the logic (print/logic/sheet_address.h): the
 * code, the paper (the dialog's choice for the browser's languages when the
 * query names none), what is printed, the pupil, whether it shows the key,
 * the pupils' link's query. Throws the logic's message for a query that is
 * none.
 * @param {*} torvelin
 * @param {URLSearchParams} query
 */
export function sheetAsked(torvelin, query) {
  const asked = torvelin.sheetAddress([...query]);
  asked.paper ||= paperFor(navigator.languages?.length ? navigator.languages : [navigator.language]);
  return asked;
}

/**
 * Where the pages go in a column of this width (CSS pixels): each page's
 * size, the step from one to the next, the column's height.
 * @param {{width: number, height: number}} paper millimetres
 * @param {number} count pages
 * @param {number} columnWidth
 */
export function geometryOf(paper, count, columnWidth) {
  const width = Math.max(1, Math.min(columnWidth - 2 * GAP, paper.width * PX_PER_MM));
  const height = (width * paper.height) / paper.width;
  return { width, height, pitch: height + GAP, total: GAP + count * (height + GAP) };
}

/**
 * The pages, first to last, that a view from `top` to `bottom` (pixels
 * from the column's top) shows, with AHEAD more either side; none if
 * empty.
 * @param {{pitch: number}} geometry
 * @param {number} count
 * @param {number} top
 * @param {number} bottom
 * @returns {{first: number, last: number}}
 */
export function pagesNear(geometry, count, top, bottom) {
  const first = Math.max(0, Math.floor((top - GAP) / geometry.pitch) - AHEAD);
  const last = Math.min(count - 1, Math.floor((bottom - GAP) / geometry.pitch) + AHEAD);
  return { first, last };
}

function element(name, attributes = {}, ns = SVG) {
  const e = document.createElementNS(ns, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
  return e;
}

/**
 * A mark as SVG: lines and boxes stroked, texts filled, those of the
 * easy-reading face in its family.
 * @param {import("./sheet_pdf.js").Mark} m
 * @param {string} easyFamily
 */
function markSvg(m, easyFamily) {
  if (m.kind === "line") return element("line", { x1: m.x1, y1: m.y1, x2: m.x2, y2: m.y2, "stroke-width": m.width });
  if (m.kind === "box")
    return m.fill
      ? element("rect", { x: m.x, y: m.y, width: m.width, height: m.height, fill: "#000", stroke: "none" })
      : element("rect", { x: m.x, y: m.y, width: m.width, height: m.height, "stroke-width": m.line });
  const text = element("text", { "font-size": m.points * MM_PER_POINT, "text-anchor": m.anchor });
  if (m.bold) text.setAttribute("font-weight", "bold");
  if (m.easy) text.setAttribute("font-family", `"${easyFamily}", sans-serif`);
  for (const line of m.lines) {
    const span = element("tspan", { x: line.x, y: line.baseline });
    span.textContent = line.text;
    text.append(span);
  }
  return text;
}

/**
 * One page's marks as SVG, in millimetres on the whole paper: the paper
 * white and unstroked (the marks' stroke is the page's style), the marks
 * inside the margin.
 * @param {import("./sheet_pdf.js").SheetAbout} about
 * @param {import("./sheet_pdf.js").Mark[]} marks
 * @param {number} index from 0
 * @returns {SVGSVGElement}
 */
export function pageSvg(about, marks, index) {
  const { width, height } = about.paper;
  const svg = /** @type {SVGSVGElement} */ (element("svg", {
    class: "sheet-page",
    viewBox: `0 0 ${width} ${height}`,
    width: `${width}mm`,
    height: `${height}mm`,
    role: "group",
    "aria-label": TEXT.page(index + 1, about.pages),
  }));
  svg.append(element("rect", { width, height, fill: "#fff", stroke: "none" }));
  const area = element("g", { transform: `translate(${about.margin} ${about.margin})` });
  area.append(...marks.map((m) => markSvg(m, about.easyFamily)));
  svg.append(area);
  return svg;
}

/**
 * The column of pages, each drawn while near the view: the drawn ones are
 * `drawn`, by index; update() follows the view.
 * @param {{page(i: number): string}} sheet
 * @param {import("./sheet_pdf.js").SheetAbout} about
 */
function pageColumn(sheet, about) {
  const column = document.createElement("div");
  column.className = "sheet-pages";
  /** @type {Map<number, SVGSVGElement>} */
  const drawn = new Map();
  let geometry = null;
  const place = (svg, i) => {
    Object.assign(svg.style, { top: `${GAP + i * geometry.pitch}px`, width: `${geometry.width}px`, height: `${geometry.height}px` });
  };
  // The drawn page after page i, for a new one to go before it, in order.
  const after = (i) => [...drawn].filter(([j]) => j > i).sort(([a], [b]) => a - b)[0]?.[1] ?? null;
  const update = () => {
    geometry = geometryOf(about.paper, about.pages, column.clientWidth);
    column.style.height = `${geometry.total}px`;
    const top = -column.getBoundingClientRect().top;
    const { first, last } = pagesNear(geometry, about.pages, top, top + window.innerHeight);
    for (const [i, svg] of drawn) if (i < first || i > last) (svg.remove(), drawn.delete(i));
    for (let i = first; i <= last; i++) {
      if (drawn.has(i)) continue;
      const svg = pageSvg(about, JSON.parse(sheet.page(i)), i);
      column.insertBefore(svg, after(i));
      drawn.set(i, svg);
    }
    for (const [i, svg] of drawn) place(svg, i);
  };
  return { column, update, drawn };
}

/**
 * Calls update at most once a frame, on every scroll and resize.
 * @param {() => void} update
 */
function followView(update) {
  let asked = false;
  const ask = () => {
    if (asked) return;
    asked = true;
    requestAnimationFrame(() => {
      asked = false;
      update();
    });
  };
  window.addEventListener("scroll", ask, { passive: true });
  window.addEventListener("resize", ask);
}

// The way back to the games: a link, as it goes to another page, drawn and
// pressed as the bar's button beside it is: by Enter, and by Space (let go
// on it) in place of scrolling the page.
function backToGames() {
  const back = document.createElement("a");
  back.href = location.pathname;
  back.textContent = TEXT.back;
  let pressed = false;
  back.addEventListener("keydown", (e) => {
    if (e.key !== " ") return;
    e.preventDefault();
    if (!e.repeat) pressed = true;
  });
  back.addEventListener("keyup", (e) => {
    if (e.key !== " " || !pressed) return;
    pressed = false;
    back.click();
  });
  back.addEventListener("blur", () => (pressed = false));
  return back;
}

function button(text) {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = text;
  return b;
}

/**
 * The progress of the PDF being made, with « Annuler »; hidden between.
 * @returns {{box: HTMLElement, show(): void, step(done: number, of: number): void, hide(): void, cancel: HTMLButtonElement}}
 */
function progressBox() {
  const box = document.createElement("div");
  box.className = "sheet-progress";
  box.hidden = true;
  const label = document.createElement("span");
  label.id = "sheet-progress-label";
  const bar = document.createElement("progress");
  bar.setAttribute("aria-labelledby", label.id);
  const cancel = button(shared.buttons.cancel);
  box.append(label, bar, cancel);
  const step = (done, of) => {
    bar.max = Math.max(1, of);
    bar.value = done;
    label.textContent = TEXT.making(done, of);
  };
  return { box, cancel, step, show: () => (box.hidden = false), hide: () => (box.hidden = true) };
}

/**
 * Prints a PDF through a frame of the page, the browser's PDF viewer
 * printing it.
 * @param {string} url
 */
function printPdf(url) {
  let frame = /** @type {HTMLIFrameElement | null} */ (document.querySelector("iframe.sheet-print"));
  if (!frame) {
    frame = document.createElement("iframe");
    frame.className = "sheet-print";
    frame.title = TEXT.print();
    frame.setAttribute("aria-hidden", "true");
    frame.tabIndex = -1;
    document.body.append(frame);
  }
  if (frame.src === url) return frame.contentWindow.print();
  frame.addEventListener("load", () => frame.contentWindow.print(), { once: true });
  frame.src = url;
}

/**
 * Saves a PDF under the sheet's code.
 * @param {string} url
 * @param {string} code
 */
function savePdf(url, code) {
  const link = document.createElement("a");
  link.href = url;
  link.download = `fiche-${code}.pdf`;
  link.click();
}

/**
 * « Imprimer » and « Enregistrer le PDF »: the PDF made once, at the first
 * press of either, then printed or saved; the PDF's state apart from the bar.
 * @param {{page(i: number): string}} sheet
 * @param {import("./sheet_pdf.js").SheetAbout} about
 * @param {HTMLElement} bar
 */
function pdfButtons(sheet, about, bar) {
  const state = { url: "", making: null };
  const print = button(TEXT.print());
  const save = button(TEXT.save);
  const progress = progressBox();
  // Why the PDF could not be made, under the bar until the next try.
  const fault = document.createElement("p");
  fault.className = "sheet-fault";
  fault.setAttribute("role", "alert");
  const withPdf = async (pressed, then) => {
    if (state.url) return then(state.url);
    if (state.making) return;
    state.making = new AbortController();
    fault.remove();
    progress.step(0, about.pages);
    progress.show();
    print.disabled = save.disabled = true;
    progress.cancel.focus();
    try {
      const blob = await makePdf(sheet, about, { onProgress: progress.step, signal: state.making.signal });
      state.url = URL.createObjectURL(blob);
      then(state.url);
    } catch (error) {
      if (error.name !== "AbortError") {
        fault.textContent = TEXT.failed(error.message);
        bar.after(fault);
      }
    } finally {
      state.making = null;
      progress.hide();
      print.disabled = save.disabled = false;
      pressed.focus();
    }
  };
  const printing = () => withPdf(print, printPdf);
  print.addEventListener("click", printing);
  save.addEventListener("click", () => withPdf(save, (url) => savePdf(url, about.code)));
  progress.cancel.addEventListener("click", () => state.making?.abort());
  // The browser's own print shortcut prints the sheet's PDF: the page holds
  // only the pages in view.
  document.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "p") {
      e.preventDefault();
      printing();
    }
  });
  return { print, save, progress: progress.box };
}

/**
 * The logic's message for a query that gives no sheet, and the way back.
 * @param {HTMLElement} view
 * @param {HTMLElement} bar
 * @param {string} text
 */
function showFault(view, bar, text) {
  const back = backToGames();
  // The page's heading, as the sheet's title is on a sheet's pages.
  const heading = document.createElement("h1");
  heading.textContent = TEXT.title();
  const message = document.createElement("p");
  message.className = "sheet-fault";
  message.setAttribute("role", "alert");
  message.textContent = text.replaceAll("\r", "\n");
  bar.append(back, heading);
  view.append(message);
  document.title = TEXT.title();
  back.focus();
}

/**
 * The sheet the query asks for, opened in the logic; throws the logic's
 * message for a query that gives none.
 * @param {*} torvelin
 * @param {ReturnType<typeof sheetAsked>} asked
 */
function openAsked(torvelin, asked) {
  return torvelin.openSheet(asked.code, asked.paper, asked.printed, asked.pupil);
}

/**
 * The teacher's preview says so above its pages, with the pupils' link, the
 * one to share: the same sheet without its key.
 * @param {ReturnType<typeof sheetAsked>} asked
 */
function previewNotice(asked) {
  const notice = document.createElement("p");
  notice.className = "sheet-preview";
  notice.id = "fiche-apercu-enseignant";
  const url = new URL(location.href);
  url.search = new URLSearchParams(asked.pupilsQuery).toString();
  url.hash = "";
  const link = document.createElement("a");
  link.id = "fiche-lien-eleves";
  link.href = url.href;
  link.textContent = asked.linkText;
  notice.append(`${asked.notice} `, link, ".");
  return notice;
}

function loadStyle() {
  const link = document.createElement("link");
  link.rel = "stylesheet";
  link.href = "sheet_pages.css";
  const styled = new Promise((resolve) => {
    link.onload = link.onerror = resolve;
  });
  document.head.append(link);
  return styled;
}

/**
 * Shows the sheet the query asks for in place of the games; a query that
 * gives no sheet shows the logic's message. Resolves once the pages in view
 * are drawn, their face loaded.
 * @param {*} torvelin
 * @param {URLSearchParams} query
 * @param {HTMLElement} root
 */
export async function showSheet(torvelin, query, root) {
  shared = torvelin.texts();
  const styled = loadStyle();
  // Inside the page's one main landmark.
  const view = document.createElement("div");
  view.className = "sheet-view";
  const bar = document.createElement("div");
  bar.className = "sheet-bar";
  bar.setAttribute("role", "toolbar");
  bar.setAttribute("aria-label", TEXT.bar);
  view.append(bar);
  root.replaceChildren(view);
  await styled;

  let sheet, asked;
  try {
    asked = sheetAsked(torvelin, query);
    sheet = openAsked(torvelin, asked);
  } catch (error) {
    showFault(view, bar, error.message);
    return { sheet: null, error: error.message };
  }
  const about = sheet.about();
  // The easy-reading face is sent for a sheet set in it only.
  const faces = about.easyFamily ? loadSheetFaces(about.easyFamily) : Promise.resolve([]);
  const buttons = pdfButtons(sheet, about, bar);
  const title = document.createElement("h1");
  title.textContent = about.title;
  bar.append(buttons.print, buttons.save, backToGames(), title, buttons.progress);
  document.title = about.title;
  const notice = document.createElement("p");
  notice.className = "sheet-printed";
  notice.textContent = TEXT.printed();
  const pages = pageColumn(sheet, about);
  if (asked.showsKey) bar.append(previewNotice(asked));
  view.append(notice, pages.column);
  pages.update();
  followView(pages.update);
  await faces;
  await document.fonts.ready;
  buttons.print.focus();
  return { sheet, about, error: "" };
}
