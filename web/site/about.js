// The About window « A propos... », from the logic's layout: product name and
// version beside a butterfly that beats its wings every 150 ms (a still
// picture where the system asks for reduced motion), OK to close. It is not
// modal: the window under it stays usable, and closing a game leaves it
// open. There is one: asked again, it takes the focus. Its title bar moves it.
import { button, panel, place, applyFont, windowOf } from "./draw.js";

const beat = 150;
const still = matchMedia("(prefers-reduced-motion: reduce)");
let about = null;

// The scale of the window on screen under it, so that both are drawn alike,
// but covering no more than it must: at most a quarter of the screen (half
// its width, half its height), unless that would draw it smaller than its
// design size, and always inside the screen. (The chooser, scaled to the
// screen's width, would otherwise be hidden by it for the most part.)
function scaleOver(dialog, form) {
  const client = /** @type {HTMLElement | null} */ (document.querySelector("#windows > .window:not([hidden]) .client"));
  const under = client && Number.parseFloat(client.style.getPropertyValue("--scale"));
  if (!(under > 0)) return null;
  // Its title and margin, once it shows.
  const header = dialog.open ? dialog.offsetHeight - dialog.querySelector(".frame").offsetHeight : 0;
  const scaleFor = (width, height) => Math.min(width / form.clientWidth, (height - header) / form.clientHeight);
  const quarter = Math.max(1, scaleFor(innerWidth / 2, innerHeight / 2));
  return Math.min(under, quarter, scaleFor(innerWidth - 16, innerHeight - 16));
}

/** @param {import("./types").Torvelin} torvelin */
function build(torvelin) {
  const layout = torvelin.aboutLayout();
  const dialog = document.createElement("dialog");
  dialog.className = "about";
  dialog.dataset.name = layout.form.name;
  const { element, client, title, fit } = windowOf(layout.form, null, () => scaleOver(dialog, layout.form));
  dialog.setAttribute("aria-labelledby", title.id);
  const frame = panel(layout.panel);
  client.append(frame);

  const picture = document.createElement("img");
  picture.dataset.name = "Image3";
  picture.alt = "";
  picture.className = "picture";
  place(picture, layout.image);
  picture.src = layout.open;
  frame.append(picture);

  const labels = layout.labels.map((spec) => {
    const label = document.createElement("span");
    label.className = "label";
    label.id = `copyright-${spec.name}`;
    label.dataset.name = spec.name;
    label.textContent = spec.caption;
    applyFont(label, spec.font);
    label.style.left = `${spec.left}px`;
    label.style.top = `${spec.top}px`;
    if (spec.background) label.style.background = spec.background;
    frame.append(label);
    return label;
  });
  dialog.setAttribute("aria-describedby", labels.map((l) => l.id).join(" "));

  const ok = button(layout.ok);
  ok.classList.add("default");
  ok.addEventListener("click", () => close());
  frame.append(ok);

  dialog.append(element);
  movedByTitle(dialog, title);
  dialog.addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      close();
    }
  });
  dialog.addEventListener("cancel", (e) => {
    e.preventDefault();
    close();
  });
  document.body.append(dialog);

  let timer = 0;
  let wingsOpen = true;
  const animate = () => {
    clearInterval(timer);
    timer = 0;
    wingsOpen = true;
    picture.src = layout.open;
    if (!dialog.open || still.matches) return;
    timer = window.setInterval(() => {
      wingsOpen = !wingsOpen;
      picture.src = wingsOpen ? layout.open : layout.closed;
    }, beat);
  };
  still.addEventListener("change", animate);

  // A face standing in for the layout's may draw a name wider than the layout
  // left it: its value then moves right, clear of it.
  const clearValues = () => {
    for (let i = 0; i + 1 < labels.length; i += 2) {
      const [name, value] = [labels[i], labels[i + 1]];
      const clear = name.offsetLeft + name.offsetWidth + 4;
      value.style.left = `${Math.max(layout.labels[i + 1].left, clear)}px`;
    }
  };

  // Where it hides the least of the window on screen, as the logic places
  // it (layouts::leastHidden); later moved by its title bar alone.
  /** @param {Element} e */
  const rectOf = (e) => {
    const r = e.getBoundingClientRect();
    return { left: Math.round(r.left), top: Math.round(r.top), width: Math.round(r.width), height: Math.round(r.height) };
  };
  const standAside = () => {
    const shown = document.querySelector("#windows > .window:not([hidden])");
    if (!shown) return;
    const keep = [...shown.querySelectorAll(":scope > .title, :scope > .menubar")].map(rectOf);
    const controls = [...shown.querySelectorAll(".client .button")].map(rectOf);
    const box = dialog.getBoundingClientRect();
    const at = torvelin.leastHidden(Math.ceil(box.width), Math.ceil(box.height), { left: 0, top: 0, width: innerWidth, height: innerHeight },
      rectOf(shown), keep, controls);
    Object.assign(dialog.style, { left: `${at.left}px`, top: `${at.top}px`, right: "auto" });
  };

  let before = null;
  const open = () => {
    // Back, when it closes, to where it was last asked for.
    if (!dialog.contains(document.activeElement)) before = document.activeElement;
    if (!dialog.open) {
      dialog.show();
      fit();
      standAside();
      clearValues();
      animate();
    }
    ok.focus();
  };
  const close = () => {
    if (!dialog.open) return;
    dialog.close();
    animate();
    // Back where the player was, or, if that is gone with its window, to
    // what holds the focus in the window on screen.
    const back = before?.isConnected && before.checkVisibility?.() !== false ? before : null;
    const shown = "#windows > .window:not([hidden]) .client";
    (back ?? document.querySelector(`${shown} [tabindex="0"], ${shown} button`))?.focus();
  };
  addEventListener("resize", () => dialog.open && fit());
  return { dialog, open, close, picture };
}

// The window moved where its title bar is dragged, kept on the screen, so
// that it leaves free what it covers.
function movedByTitle(dialog, title) {
  title.style.touchAction = "none";
  title.style.cursor = "move";
  title.addEventListener("pointerdown", (down) => {
    const box = dialog.getBoundingClientRect();
    const [dx, dy] = [down.clientX - box.left, down.clientY - box.top];
    title.setPointerCapture(down.pointerId);
    const move = (e) => {
      const left = Math.min(Math.max(0, e.clientX - dx), innerWidth - box.width);
      const top = Math.min(Math.max(0, e.clientY - dy), innerHeight - box.height);
      Object.assign(dialog.style, { left: `${left}px`, top: `${top}px`, right: "auto" });
    };
    const stop = () => {
      title.removeEventListener("pointermove", move);
      title.removeEventListener("pointerup", stop);
      title.removeEventListener("pointercancel", stop);
    };
    title.addEventListener("pointermove", move);
    title.addEventListener("pointerup", stop);
    title.addEventListener("pointercancel", stop);
  });
}

// Shows the About window, building it the first time.
/** @param {import("./types").Torvelin} torvelin */
export function showAbout(torvelin) {
  about ??= build(torvelin);
  about.open();
  return about;
}
