// The pieces of a window as the logic's layouts give them: panels with their
// bevels, buttons, fonts through the faces shipped in their place, all in
// design pixels within a client area scaled as a whole to the screen.

const light = "#ffffff";
const shadow = "#808080";

let faces = new Map();
export const setFaces = (list) => (faces = new Map(list.map((f) => [f.layoutName, f])));

export function applyFont(element, font) {
  const face = faces.get(font.face);
  element.style.fontFamily = face ? `"${face.family}", sans-serif` : "sans-serif";
  element.style.fontSize = `${font.height}px`;
  element.style.fontWeight = font.bold || face?.bold ? "bold" : "normal";
  element.style.color = font.colour;
}

export function place(element, rect) {
  Object.assign(element.style, {
    left: `${rect.left}px`,
    top: `${rect.top}px`,
    width: `${rect.width}px`,
    height: `${rect.height}px`,
  });
}

// A bevel of width w as inset shadows: raised lit at the top left.
function bevel(kind, w) {
  if (kind === "none" || w <= 0) return [];
  const [tl, br] = kind === "raised" ? [light, shadow] : [shadow, light];
  return [`inset ${w}px ${w}px 0 0 ${tl}`, `inset -${w}px -${w}px 0 0 ${br}`];
}

export function panel(spec, tag = "div") {
  const p = document.createElement(tag);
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
  caption.textContent = spec.caption;
  p.append(caption);
  p.caption = caption;
  return p;
}

export function button(spec, tag = "button") {
  const b = document.createElement(tag);
  b.className = spec.win31 ? "button win31" : "button";
  if (tag === "button") b.type = "button";
  if (spec.name) b.dataset.name = spec.name;
  place(b, spec.rect);
  applyFont(b, spec.font);
  b.textContent = spec.caption;
  return b;
}

// A window: its title, its menu bar, and its client area of the form's
// design size, scaled to fit the screen keeping its proportions.
export function windowOf(form, menubar) {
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
  w.append(title, menubar, frame);
  const fit = () => {
    const free = Math.max(200, window.innerHeight - 90);
    const scale = Math.min((window.innerWidth - 16) / form.clientWidth, free / form.clientHeight, 3);
    client.style.setProperty("--scale", String(scale));
    frame.style.width = `${form.clientWidth * scale}px`;
    frame.style.height = `${form.clientHeight * scale}px`;
  };
  fit();
  window.addEventListener("resize", fit);
  return { element: w, client, title };
}
