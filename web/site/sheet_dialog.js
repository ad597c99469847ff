// « Imprimer des fiches » in the browser: the desktop's dialog, field for
// field, with the paper too. Its flow is the logic's form
// (torvelin.newSheetForm, print/logic/sheet_dialog_form.h), as the desktop's
// is: the page draws its state and forwards each edit; the texts are the
// logic's too. A wrong field shows its message under it, tied to it, and
// takes the focus. « Aperçu » goes to the sheet's pages:
// ?fiche=CODE&papier=A4|Letter, the pupils' link, with &corrige=oui (the
// key after them), &corrige=seul (the key alone) and their full keys for the
// teacher's preview, and &eleve=K for one pupil's version.
import { dialogOpen, openModal } from "./dialogs.js";
import { keepsFocus } from "./draw.js";

// The regions whose paper is Letter, as glibc's locales give LC_PAPER, which
// the desktop prints on: the same language gives the same paper.
const letterRegions = new Set(["US", "CA", "MX", "PH", "BO", "CL", "CO", "CR", "GT", "NI", "PA", "PR", "SV", "VE"]);

// The paper of the browser's languages: that of the first one that names a
// region (fr-CA Letter, fr-FR A4); A4 when none does.
export function paperFor(languages) {
  for (const tag of languages ?? []) {
    let region;
    try {
      region = new Intl.Locale(tag).region;
    } catch {
      continue;  // no language tag
    }
    if (region) return letterRegions.has(region.toUpperCase()) ? "Letter" : "A4";
  }
  return "A4";
}

// The sheet's route for a code and what is printed of it, as the logic
// writes it: the pupils' link without the key, else the teacher's preview.
export function sheetRoute(torvelin, base, { code, paper, printed, version }) {
  const url = new URL(base);
  url.search = new URLSearchParams(torvelin.sheetQuery(code, paper, printed, version > 0 ? String(version) : ""))
    .toString();
  url.hash = "";
  return url.href;
}

const stylesheet = new URL("sheet_dialog.css", import.meta.url).href;

// A seed of 20 bits, as a sheet's code holds.
const drawSeed = () => crypto.getRandomValues(new Uint32Array(1))[0] % 2 ** 20;

let made = null;  // the dialog once built, as a promise: built once however often asked

// The chooser's « Imprimer des fiches... »: the dialog, made once and kept
// with its fields, opened modal; the focus goes back where it was when it
// closes. go(url) leaves for the sheet's pages.
export async function openSheetDialog(torvelin, { go = (url) => location.assign(url) } = {}) {
  if (dialogOpen()) return;
  made ??= build(torvelin, go);
  const shown = await made;
  if (!shown.dialog.open) shown.open();
}

function element(tag, props = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k in e && !k.includes("-")) e[k] = v;
    else e.setAttribute(k, v);
  }
  e.append(...children);
  return e;
}

/**
 * @typedef {import("./types").ControlState} ControlState
 * @typedef {import("./types").SheetFormState} FormState
 * @typedef {import("./types").SheetControl} SheetControl
 */

/**
 * Builds the dialog: every control drawn from the form's state after each
 * edit it forwards; its texts the logic's.
 * @param {import("./types").Torvelin} torvelin the module
 * @param {(url: string) => void} go
 */
async function build(torvelin, go) {
  if (!document.querySelector(`link[href="${stylesheet}"]`)) {
    const link = element("link", { rel: "stylesheet", href: stylesheet });
    const loaded = new Promise((resolve) => {
      link.addEventListener("load", resolve);
      link.addEventListener("error", resolve);
    });
    document.head.append(link);
    await loaded;
  }
  const texts = torvelin.sheetFormTexts();
  /** @param {string} name */
  const said = (name) => texts.controls[name];
  const form = torvelin.newSheetForm(paperFor(navigator.languages?.length ? navigator.languages : [navigator.language]));

  // ---------------------------------------------------------- the fields
  const rows = element("div", { className: "sheet-fields" });
  // A field named by its label; a box, by its own text, its row's title aside.
  /** @param {string} label @param {HTMLElement} field */
  const row = (label, field) => {
    const r = element("div", { className: "sheet-row" });
    const named = field.id && !field.classList.contains("sheet-check");
    r.append(named ? element("label", { htmlFor: field.id }, label) : element("span", {}, label), field);
    rows.append(r);
    return r;
  };
  /** @param {string} id @param {string} name @param {object} props */
  const input = (id, name, props = {}) => element("input", { id, type: "text", autocomplete: "off", spellcheck: false,
    placeholder: said(name).placeholder, title: said(name).tip, inputMode: said(name).numbers ? "numeric" : "text",
    ...props });
  /** @param {string} id @param {string} name */
  const check = (id, name) => {
    const box = element("input", { id, type: "checkbox" });
    const label = element("label", { className: "sheet-check" }, box, said(name).text);
    if (said(name).tip) label.title = said(name).tip;
    return { box, label };
  };

  const game = element("select", { id: "fiche-jeu", name: "jeu" });
  row(said("game").label, game);
  const prompt = element("p", { id: "fiche-consigne", className: "sheet-prompt" });
  rows.append(prompt);
  const number = input("fiche-nombre", "number", { name: "nombre" });
  row(said("number").label, number);
  const every = check("fiche-toutes", "every");
  const everyRow = row("", every.label);
  const count = input("fiche-combien", "count", { name: "combien" });
  row(said("count").label, count);
  const tables = input("fiche-tables", "tables", { name: "tables" });
  const tablesRow = row(said("tables").label, tables);
  const level = element("select", { id: "fiche-niveau", name: "niveau" });
  const levelRow = row(said("level").label, level);
  const parts = element("select", { id: "fiche-parties", name: "parties", size: 3, title: said("parts").tip });
  const addPart = element("button", { type: "button", id: "fiche-ajouter", title: said("addPart").tip },
    said("addPart").text);
  const removePart = element("button", { type: "button", id: "fiche-retirer", title: said("removePart").tip },
    said("removePart").text);
  const partsBox = element("div", { className: "sheet-parts" }, parts, element("div", {}, addPart, removePart));
  row(said("parts").label, partsBox).querySelector("span").replaceWith(
    element("label", { htmlFor: parts.id }, said("parts").label));
  const pupils = input("fiche-eleves", "pupils", { name: "eleves" });
  row(said("pupils").label, pupils);
  const version = input("fiche-eleve", "version", { name: "eleve" });
  row(said("version").label, version);
  const large = check("fiche-grand", "large");
  row("", large.label);
  const textSize = element("select", { id: "fiche-taille", name: "taille", title: said("textSize").tip });
  row(said("textSize").label, textSize);
  const easyReading = check("fiche-lecture-facile", "easyReading");
  row("", easyReading.label);
  const sheetTitle = input("fiche-titre-texte", "title", { name: "titre" });
  row(said("title").label, sheetTitle);
  const twoSided = check("fiche-recto-verso", "twoSided");
  row("", twoSided.label);
  const key = check("fiche-corrige", "key");
  row(said("key").label, key.label);
  const keyOnly = check("fiche-corrige-seul", "keyOnly");
  row("", keyOnly.label);
  const fullKey = check("fiche-corrige-complet", "fullKey");
  row("", fullKey.label);
  const notice = element("p", { id: "fiche-avis", className: "sheet-prompt", hidden: true });
  rows.append(notice);
  const paper = element("select", { id: "fiche-papier", name: "papier" });
  row(said("paper").label, paper);
  const code = input("fiche-code", "code", { name: "code" });
  row(said("code").label, code);

  const error = element("p", { id: "fiche-erreur", className: "sheet-error", hidden: true });
  const preview = element("button", { type: "submit", value: "apercu", id: "fiche-apercu" }, said("preview").text);
  const close = element("button", { type: "button", value: "fermer", id: "fiche-fermer" }, said("close").text);
  const title = element("h2", { className: "title", id: "fiche-titre" }, texts.title);
  rows.append(error);
  const formElement = element("form", { method: "dialog", noValidate: true }, title, rows,
    element("menu", {}, preview, close));
  const dialog = element("dialog", { id: "Fiches", className: "sheet-dialog", "aria-labelledby": title.id }, formElement);
  keepsFocus(dialog);

  // ------------------------------------------------------------ drawing
  // The game box's values, the games' short names, in the table's order.
  const gameNames = torvelin.games().map((/** @type {{name: string}} */ g) => g.name);
  /** @type {Record<string, HTMLInputElement | HTMLSelectElement | HTMLButtonElement>} */
  const fields = { number, count, tables, pupils, version, code, game, every: every.box, level, parts, addPart,
    removePart, large: large.box, title: sheetTitle, textSize, easyReading: easyReading.box, twoSided: twoSided.box,
    key: key.box, keyOnly: keyOnly.box, fullKey: fullKey.box, paper };
  /** @param {HTMLInputElement} edit @param {ControlState} s */
  const drawText = (edit, s) => {
    // Left as it is when the same: the caret stays where the teacher types.
    if (edit.value !== s.text) edit.value = s.text;
    edit.disabled = !s.enabled;
  };
  /** @param {HTMLInputElement} box @param {ControlState} s */
  const drawBox = (box, s) => {
    box.checked = s.checked;
    box.disabled = !s.enabled;
  };
  /** @param {HTMLSelectElement} select @param {ControlState} s @param {string[]} [values] */
  const drawItems = (select, s, values) => {
    const options = [...select.options];
    if (options.length !== s.items.length) {
      select.replaceChildren(...s.items.map((text, i) => element("option", values ? { value: values[i] } : {}, text)));
    } else {
      options.forEach((o, i) => (o.textContent !== s.items[i] ? (o.textContent = s.items[i]) : null));
    }
    select.selectedIndex = s.index;
    select.disabled = !s.enabled;
  };
  let wrongField = null;
  /** @param {FormState["error"]} e */
  const drawError = (e) => {
    const field = e ? fields[e.field] : null;
    if (wrongField && wrongField !== field) {
      wrongField.removeAttribute("aria-invalid");
      wrongField.removeAttribute("aria-describedby");
    }
    wrongField = field;
    error.hidden = !e;
    error.textContent = e ? e.message.replace(/\r\n|\r/g, "\n") : "";
    if (!field) return;
    // Under the field it is about, in sight with it.
    field.closest(".sheet-row").after(error);
    field.setAttribute("aria-invalid", "true");
    field.setAttribute("aria-describedby", error.id);
  };
  const draw = () => {
    const { controls: s, error: e } = form.state();
    drawItems(game, s.game, gameNames);
    prompt.textContent = s.prompt.text;
    drawText(number, s.number);
    drawBox(every.box, s.every);
    everyRow.hidden = !s.every.shown;
    drawText(count, s.count);
    drawText(tables, s.tables);
    tablesRow.hidden = !s.tables.shown;
    drawItems(level, s.level);
    levelRow.hidden = !s.level.shown;
    drawItems(parts, s.parts);
    addPart.disabled = !s.addPart.enabled;
    removePart.disabled = !s.removePart.enabled;
    drawText(pupils, s.pupils);
    drawText(version, s.version);
    drawBox(large.box, s.large);
    drawItems(textSize, s.textSize);
    drawBox(easyReading.box, s.easyReading);
    drawText(sheetTitle, s.title);
    drawBox(twoSided.box, s.twoSided);
    drawBox(key.box, s.key);
    drawBox(keyOnly.box, s.keyOnly);
    drawBox(fullKey.box, s.fullKey);
    notice.textContent = s.notice.text;
    notice.hidden = !s.notice.shown;
    drawItems(paper, s.paper, texts.papers);
    drawText(code, s.code);
    drawError(e);
  };
  // The keyboard to the control named, its text selected to be typed over.
  /** @param {string | null} name */
  const focusOn = (name) => {
    if (!name) return;
    const field = fields[name];
    field.focus();
    if (field instanceof HTMLInputElement && field.type === "text") field.select();
  };

  // ------------------------------------------------------- the events
  /** @param {() => void} edit */
  const forward = (edit) => {
    edit();
    draw();
  };
  /**
   * The controls by their names in the form.
   * @template T
   * @param {Partial<Record<SheetControl, T>>} controls
   */
  const named = (controls) => /** @type {[SheetControl, T][]} */ (Object.entries(controls));
  for (const [name, edit] of named({ number, count, tables, pupils, version, code, title: sheetTitle }))
    edit.addEventListener("input", () => forward(() => form.edit(name, edit.value)));
  for (const [name, box] of named({ every: every.box, large: large.box, easyReading: easyReading.box,
    twoSided: twoSided.box, key: key.box, keyOnly: keyOnly.box,
    fullKey: fullKey.box }))
    box.addEventListener("change", () => forward(() => form.check(name, box.checked)));
  for (const [name, select] of named({ game, level, parts, paper, textSize }))
    select.addEventListener("change", () => forward(() => form.choose(name, select.selectedIndex)));
  addPart.addEventListener("click", () => {
    const next = form.addPart();
    draw();
    focusOn(next);
  });
  const removeChosen = () => {
    const next = form.removePart();
    draw();
    focusOn(next);
  };
  removePart.addEventListener("click", removeChosen);
  parts.addEventListener("keydown", (e) => {
    if (e.key === "Delete") {
      e.preventDefault();
      removeChosen();
    }
  });

  // The sheet asked for: a typed code's, else the fields' with a new seed,
  // its code shown; then one pupil's version, if asked.
  const asked = () => {
    const sheet = form.ask(drawSeed());
    const { error: wrong, printed } = form.state();
    draw();
    if (!sheet) return focusOn(wrong?.field ?? null);
    go(sheetRoute(torvelin, location.href, { code: sheet.code, paper: paper.value, printed,
      version: sheet.version }));
  };

  let before = null;
  let release = () => {};
  const finish = () => {
    if (!dialog.open) return;
    form.clearError();
    draw();
    release();
    if (before?.isConnected) before.focus();
  };
  formElement.addEventListener("submit", (e) => {
    e.preventDefault();
    asked();
  });
  close.addEventListener("click", finish);

  draw();
  document.body.append(dialog);

  return {
    dialog,
    open() {
      before = document.activeElement;
      release = openModal(dialog, document.body, game, finish);
    },
  };
}
