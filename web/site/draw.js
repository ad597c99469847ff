// The pieces of a window as the logic's layouts give them: panels with their
// bevels, buttons, fonts through the faces shipped in their place, all in
// design pixels within a client area scaled as a whole to the screen.

/** @typedef {import("./types").Face} Face */
/** @typedef {import("./types").Font} Font */
/** @typedef {import("./types").Rect} Rect */
/** @typedef {import("./types").Form} Form */
/** @typedef {import("./types").Panel} Panel */
/** @typedef {import("./types").Button | import("./types").GameCell} ButtonSpec */
/** A panel, its caption in a span of its own. @typedef {HTMLElement & {caption: HTMLSpanElement}} PanelElement */

const light = "#ffffff";
const shadow = "#808080";

/** @type {Map<string, Face>} */
let faces = new Map();
/** @param {Face[]} list */
export const setFaces = (list) => (faces = new Map(list.map((f) => [f.layoutName, f])));

/**
 * @param {HTMLElement} element
 * @param {Font} font
 */
export function applyFont(element, font) {
  const face = faces.get(font.face);
  element.style.fontFamily = face ? `"${face.family}", sans-serif` : "sans-serif";
  element.style.fontSize = `${font.height}px`;
  element.style.fontWeight = font.bold || face?.bold ? "bold" : "normal";
  element.style.color = font.colour;
}

/**
 * @param {HTMLElement} element
 * @param {Rect} rect
 */
export function place(element, rect) {
  Object.assign(element.style, {
    left: `${rect.left}px`,
    top: `${rect.top}px`,
    width: `${rect.width}px`,
    height: `${rect.height}px`,
  });
}

// A bevel of width w as the desktop draws it: w rings of one pixel from the
// edge in, each lit (raised) or shadowed (lowered) on the top and left edges
// and the other way on the right and bottom, which take the two corners they
// share with them; so the edges meet on the diagonal. Each ring is a pair of
// inset shadows, the right and bottom above the top and left one, the outer
// rings above the inner.
function rings(pairs) {
  return pairs.flatMap(([topLeft, bottomRight], i) => [
    `inset -${i + 1}px -${i + 1}px 0 0 ${bottomRight}`,
    `inset ${i + 1}px ${i + 1}px 0 0 ${topLeft}`,
  ]);
}

function bevel(kind, w) {
  if (kind === "none" || w <= 0) return [];
  return rings(Array(w).fill(kind === "raised" ? [light, shadow] : [shadow, light]));
}

/**
 * @param {Panel} spec
 * @returns {PanelElement}
 */
export function panel(spec, tag = "div") {
  const p = /** @type {PanelElement} */ (document.createElement(tag));
  p.className = "panel";
  p.dataset.name = spec.name;
  place(p, spec.rect);
  applyFont(p, spec.font);
  p.style.background = spec.colour;
  const { outer, inner, bevelWidth, borderWidth } = spec.style;
  const outerW = outer === "none" ? 0 : Math.max(1, bevelWidth);
  p.style.boxShadow = bevel(outer, outerW).join(", ") || "none";
  p.style.setProperty("--inset", `${outerW + borderWidth}px`);
  p.style.setProperty("--inner", bevel(inner, Math.max(1, bevelWidth)).join(", ") || "none");
  p.style.setProperty("--pad", `${outerW + borderWidth + (inner === "none" ? 0 : bevelWidth) + 1}px`);
  if (spec.rightAligned) p.classList.add("right");
  const caption = document.createElement("span");
  // A caption in the panel's own colour (the crossed grid's "Panel2") shows
  // nothing: it is left out, so that nothing reads it either.
  if (spec.font.colour !== spec.colour) caption.textContent = spec.caption;
  p.append(caption);
  p.caption = caption;
  return p;
}

/** @param {ButtonSpec} spec */
export function button(spec, tag = "button") {
  const b = document.createElement(tag);
  b.className = spec.win31 ? "button win31" : "button";
  if (b instanceof HTMLButtonElement) b.type = "button";
  if ("name" in spec && spec.name) b.dataset.name = spec.name;
  place(b, spec.rect);
  applyFont(b, spec.font);
  setCaption(b, spec.caption);
  return b;
}

// A button's caption, after its picture if it has one, in a span of its own,
// round which the focus is dotted as the desktop draws it; none when empty.
/**
 * @param {HTMLElement} b
 * @param {string} text
 */
export function setCaption(b, text) {
  let caption = b.querySelector(":scope > .caption");
  if (!text) return caption?.remove();
  if (!caption) {
    caption = document.createElement("span");
    caption.className = "caption";
    b.append(caption);
  }
  caption.textContent = text;
}

// Scales a window's client area of the design size width × height to fit
// the screen keeping its proportions, or by scale when one is given; the
// title and menu bar as drawn once the window shows, their usual height
// before. Self-contained: index.html runs its text on the chooser it carries
// drawn, before the page's modules.
export function fitWindow(w, frame, client, width, height, scale = null) {
  const header = w.offsetHeight ? w.offsetHeight - frame.offsetHeight : 74;
  const free = Math.max(200, window.innerHeight - header - 16);
  scale ??= Math.min((window.innerWidth - 16) / width, free / height, 3);
  client.style.setProperty("--scale", String(scale));
  frame.style.width = `${width * scale}px`;
  frame.style.height = `${height * scale}px`;
}

// A click on what takes no focus in the element (a title, a panel, the
// ticker, a dialog's text) leaves the focus where it was, as on the desktop,
// so that the keys go on working.
/** @param {HTMLElement} element */
export function keepsFocus(element) {
  element.addEventListener("mousedown", (e) => {
    if (!/** @type {Element} */ (e.target).closest("button, input, select, textarea, a[href], [tabindex]")) e.preventDefault();
  });
}

// A window: its title, its menu bar, and its client area of the form's
// design size, scaled to fit the screen keeping its proportions, or as
// scaleOf says (null: to fit). fit() scales it again.
/**
 * @param {Form} form
 * @param {HTMLElement | null} menubar
 * @param {(() => number | null) | null} scaleOf
 */
export function windowOf(form, menubar, scaleOf = null) {
  const w = document.createElement("section");
  w.className = "window";
  w.dataset.name = form.name;
  const title = document.createElement("h1");
  title.className = "title";
  title.textContent = form.caption;
  title.id = `${form.name}-title`;
  w.setAttribute("aria-labelledby", title.id);
  const frame = document.createElement("div");
  frame.className = "frame";
  const client = document.createElement("div");
  client.className = "client";
  client.style.width = `${form.clientWidth}px`;
  client.style.height = `${form.clientHeight}px`;
  applyFont(client, form.font);
  frame.append(client);
  w.append(...[title, menubar, frame].filter(Boolean));
  keepsFocus(w);
  const fit = () => fitWindow(w, frame, client, form.clientWidth, form.clientHeight, scaleOf?.() ?? null);
  fit();
  // Again on a turn of the screen, a resize, and when the window shows.
  window.addEventListener("resize", fit);
  screen.orientation?.addEventListener("change", fit);
  new MutationObserver(fit).observe(w, { attributes: true, attributeFilter: ["hidden"] });
  return { element: w, client, title, fit };
}
