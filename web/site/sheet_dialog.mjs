// « Imprimer des fiches » in the browser: the desktop's dialog, field for
// field, with the paper too. Every check, message, level and part text comes
// from the logic (torvelin.sheetForm, partAsked, requestAsked, codeAsked …);
// a wrong field shows its message under it, tied to it, and
// takes the focus. « Aperçu » goes to the sheet's pages:
// ?fiche=CODE&papier=A4|Letter, with &corrige=non (no key) or &corrige=seul
// (the key alone), and &eleve=K for one pupil's version.
import { dialogOpen } from "./dialogs.mjs";
import { keepsFocus } from "./draw.mjs";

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

// The sheet's route for a code and what is printed of it.
export function sheetRoute(base, { code, paper, key, keyOnly, version }) {
  const url = new URL(base);
  const query = new URLSearchParams({ fiche: code, papier: paper });
  if (keyOnly) query.set("corrige", "seul");
  else if (!key) query.set("corrige", "non");
  if (version > 0) query.set("eleve", String(version));
  url.search = query.toString();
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
  const form = torvelin.sheetForm();
  const games = form.games;
  const gameOf = (name) => games.find((g) => g.name === name);

  // ---------------------------------------------------------- the fields
  const rows = element("div", { className: "sheet-fields" });
  // A field named by its label; a box, by its own text, its row's title aside.
  const row = (label, field) => {
    const r = element("div", { className: "sheet-row" });
    const named = field.id && !field.classList.contains("sheet-check");
    r.append(named ? element("label", { htmlFor: field.id }, label) : element("span", {}, label), field);
    rows.append(r);
    return r;
  };
  const input = (id, props = {}) => element("input", { id, type: "text", autocomplete: "off", spellcheck: false, ...props });
  const check = (id, text, checked = false) => {
    const box = element("input", { id, type: "checkbox", checked });
    return { box, label: element("label", { className: "sheet-check" }, box, text) };
  };

  const game = element("select", { id: "fiche-jeu", name: "jeu" });
  for (const g of games) game.append(element("option", { value: g.name }, g.caption));
  row("Jeu :", game);
  const prompt = element("p", { id: "fiche-consigne", className: "sheet-prompt" });
  rows.append(prompt);
  const number = input("fiche-nombre", { name: "nombre" });
  row("Nombre :", number);
  const every = check("fiche-toutes", "toutes les grilles");
  const everyRow = row("", every.label);
  const count = input("fiche-combien", { name: "combien", inputMode: "numeric" });
  row("Exercices :", count);
  const tables = input("fiche-tables", { name: "tables", placeholder: "2-9 ou 6,7,8 ; vide : jusqu'au nombre" });
  const tablesRow = row("Tables :", tables);
  const level = element("select", { id: "fiche-niveau", name: "niveau" });
  const levelRow = row("Niveau :", level);
  const parts = element("select", { id: "fiche-parties", name: "parties", size: 3,
    title: "les jeux de la fiche, chacun sur ses pages ; les champs au-dessus sont ceux du jeu choisi" });
  const addPart = element("button", { type: "button", id: "fiche-ajouter",
    title: "ajoute à la fiche un jeu comme celui choisi, à changer ensuite" }, "Ajouter");
  const removePart = element("button", { type: "button", id: "fiche-retirer",
    title: "retire de la fiche le jeu choisi (Suppr dans la liste)" }, "Retirer");
  const partsBox = element("div", { className: "sheet-parts" }, parts, element("div", {}, addPart, removePart));
  row("Parties de la fiche :", partsBox).querySelector("span").replaceWith(
    element("label", { htmlFor: parts.id }, "Parties de la fiche :"));
  const pupils = input("fiche-eleves", { name: "eleves", value: "1", inputMode: "numeric",
    title: "une fiche différente pour chaque élève, un seul corrigé" });
  row("Élèves :", pupils);
  const version = input("fiche-eleve", { name: "eleve", inputMode: "numeric", placeholder: "vide : toutes les fiches" });
  row("Fiche d'un élève seule :", version);
  const large = check("fiche-grand", "en grands caractères");
  row("", large.label);
  const key = check("fiche-corrige", "ajouter le corrigé, sur des pages à part", true);
  row("Corrigé :", key.label);
  const keyOnly = check("fiche-corrige-seul", "Corrigé seul");
  keyOnly.label.title = "le corrigé sans les pages des élèves, pour l'imprimer une fois";
  row("", keyOnly.label);
  const paper = element("select", { id: "fiche-papier", name: "papier" },
    element("option", { value: "A4" }, "A4 (21 × 29,7 cm)"),
    element("option", { value: "Letter" }, "Lettre US (21,6 × 27,9 cm)"));
  paper.value = paperFor(navigator.languages?.length ? navigator.languages : [navigator.language]);
  row("Papier :", paper);
  const code = input("fiche-code", { name: "code", placeholder: "vide : une nouvelle fiche" });
  row("Code de la fiche :", code);

  const error = element("p", { id: "fiche-erreur", className: "sheet-error", hidden: true });
  const preview = element("button", { type: "submit", value: "apercu", id: "fiche-apercu" }, "Aperçu");
  const close = element("button", { type: "button", value: "fermer", id: "fiche-fermer" }, "Fermer");
  const title = element("h2", { className: "title", id: "fiche-titre" }, "Imprimer des fiches");
  rows.append(error);
  const formElement = element("form", { method: "dialog", noValidate: true }, title, rows,
    element("menu", {}, preview, close));
  const dialog = element("dialog", { id: "Fiches", className: "sheet-dialog", "aria-labelledby": title.id }, formElement);
  keepsFocus(dialog);

  // ------------------------------------------------------------ the parts
  // Each part's fields as typed, checked when the sheet is asked for.
  let list = [];
  let chosen = 0;
  let countTyped = false;
  let filling = false;

  const chosenGame = () => gameOf(game.value);
  const everyNumber = () => every.box.checked && chosenGame().severalNumbers;
  const drawn = () => chosenGame().levelDraws[level.selectedIndex] === true;
  const pageful = (name) => torvelin.puzzlesPerPage(name, paper.value, large.box.checked);
  const fieldsNow = () => ({ game: game.value, number: number.value, count: count.value, tables: tables.value,
    every: every.box.checked, level: Math.max(level.selectedIndex, 0) });

  const numberState = () => {
    number.disabled = drawn() || everyNumber() || tables.value.trim() !== "";
    every.box.disabled = drawn() || !chosenGame().severalNumbers;
  };
  // A grid of each number listed, unless the teacher typed how many.
  const countFromNumbers = () => {
    if (countTyped || !chosenGame().severalNumbers) return;
    if (drawn()) {
      count.value = String(pageful(game.value));
      return;
    }
    const numbers = torvelin.numbersAsked(game.value, everyNumber() ? "toutes" : number.value);
    if (numbers.value) count.value = String(numbers.value.length);
  };
  const keepFields = () => {
    list[chosen] = { ...fieldsNow(), countTyped };
    parts.options[chosen].textContent = torvelin.partText(list[chosen]);
  };
  // A field changed by the teacher asks for another sheet than the code's.
  const fieldEdited = () => {
    if (filling) return;
    keepFields();
    code.value = "";
  };

  const gameChosen = () => {
    const g = chosenGame();
    const was = filling;
    filling = true;
    prompt.textContent = g.promptLine;
    everyRow.hidden = !g.severalNumbers;
    every.box.checked = false;
    number.value = g.defaultText;
    number.inputMode = g.severalNumbers ? "text" : "numeric";
    tables.value = "";
    tablesRow.hidden = !g.tables;
    level.replaceChildren(...g.levelItems.map((text) => element("option", {}, text)));
    levelRow.hidden = g.levelItems.length === 0;
    if (g.levelItems.length) level.selectedIndex = g.ownLevelItem;
    countTyped = false;
    count.value = String(g.severalNumbers ? 1 : pageful(g.name));
    numberState();
    countFromNumbers();
    filling = was;
    fieldEdited();
  };

  const showPart = (part) => {
    const was = filling;
    filling = true;
    game.value = part.game;
    gameChosen();
    every.box.checked = part.every;
    number.value = part.number;
    tables.value = part.tables;
    if (level.options.length) level.selectedIndex = part.level;
    count.value = part.count;
    countTyped = part.countTyped;
    numberState();
    countFromNumbers();
    filling = was;
  };
  const partsChanged = () => {
    addPart.disabled = list.length >= form.mostSections;
    removePart.disabled = list.length <= 1;
  };
  const choosePart = (i) => {
    chosen = i;
    parts.selectedIndex = i;
    showPart(list[i]);
  };
  const fill = (asked) => {
    filling = true;
    list = asked.parts.map((p) => ({ ...p, countTyped: true }));
    parts.replaceChildren(...list.map((p) => element("option", {}, torvelin.partText(p))));
    choosePart(0);
    partsChanged();
    pupils.value = String(asked.pupils);
    large.box.checked = asked.large;
    filling = false;
  };

  // ---------------------------------------------------- the messages
  const fields = { number, count, tables, pupils, version, code };
  let wrongField = null;
  const clearError = () => {
    if (!wrongField) return;
    wrongField.removeAttribute("aria-invalid");
    wrongField.removeAttribute("aria-describedby");
    wrongField = null;
    error.hidden = true;
    error.textContent = "";
  };
  // The message under the fields, the field marked as wrong and in focus,
  // its text selected to be typed over.
  const refuse = ({ field, error: text }) => {
    clearError();
    wrongField = fields[field];
    error.textContent = text.replace(/\r\n|\r/g, "\n");
    error.hidden = false;
    // Under the field it is about, in sight with it.
    wrongField.closest(".sheet-row").after(error);
    wrongField.setAttribute("aria-invalid", "true");
    wrongField.setAttribute("aria-describedby", error.id);
    wrongField.focus();
    wrongField.select?.();
  };
  const partRefused = (fault) => {
    if (fault.field !== "pupils") choosePart(fault.part);
    refuse(fault);
  };

  // ------------------------------------------------------- the events
  game.addEventListener("change", gameChosen);
  number.addEventListener("input", () => {
    numberState();
    countFromNumbers();
    fieldEdited();
  });
  every.box.addEventListener("change", () => {
    numberState();
    countFromNumbers();
    fieldEdited();
  });
  count.addEventListener("input", () => {
    countTyped = true;
    fieldEdited();
  });
  tables.addEventListener("input", () => {
    numberState();
    fieldEdited();
  });
  level.addEventListener("change", () => {
    numberState();
    countFromNumbers();
    fieldEdited();
  });
  pupils.addEventListener("input", fieldEdited);
  // A page of each part on the paper and print chosen, unless the teacher
  // typed how many.
  const pagefulAgain = () => {
    list.forEach((part, i) => {
      const g = gameOf(part.game);
      if (part.countTyped || (g.severalNumbers && g.levelDraws[part.level] !== true)) return;
      part.count = String(pageful(part.game));
      if (i === chosen) count.value = part.count;
      parts.options[i].textContent = torvelin.partText(part);
    });
    fieldEdited();
  };
  large.box.addEventListener("change", pagefulAgain);
  paper.addEventListener("change", pagefulAgain);
  keyOnly.box.addEventListener("change", () => (key.box.disabled = keyOnly.box.checked));
  // However the code got there, typed or pasted, the fields follow a valid one.
  code.addEventListener("input", () => {
    const asked = torvelin.codeAsked(code.value);
    if (asked.parts) fill(asked);
  });
  parts.addEventListener("change", () => {
    if (parts.selectedIndex >= 0 && parts.selectedIndex !== chosen) choosePart(parts.selectedIndex);
  });
  addPart.addEventListener("click", () => {
    if (list.length >= form.mostSections) return;
    // The part is checked as it is added, while the teacher has it in mind.
    const asked = torvelin.partAsked(list[chosen]);
    if (asked.field) return partRefused({ ...asked, part: chosen });
    list.splice(chosen + 1, 0, { ...list[chosen] });
    parts.options[chosen].after(element("option", {}, torvelin.partText(list[chosen])));
    choosePart(chosen + 1);
    partsChanged();
    code.value = "";
    // The new part is the chosen one's copy: its game is what to change first.
    game.focus();
  });
  const removeChosen = () => {
    if (list.length <= 1) return;
    list.splice(chosen, 1);
    parts.options[chosen].remove();
    choosePart(Math.min(chosen, list.length - 1));
    partsChanged();
    code.value = "";
    parts.focus();
  };
  removePart.addEventListener("click", removeChosen);
  parts.addEventListener("keydown", (e) => {
    if (e.key === "Delete") {
      e.preventDefault();
      removeChosen();
    }
  });
  formElement.addEventListener("input", (e) => (e.target === wrongField ? clearError() : null));

  // The sheet asked for: a typed code's, else the fields' with a new seed,
  // its code shown; then one pupil's version, if asked.
  const asked = () => {
    clearError();
    let sheet;
    if (code.value.trim() !== "") {
      sheet = torvelin.codeAsked(code.value);
      if (sheet.field) return refuse(sheet);
    } else {
      sheet = torvelin.requestAsked(list, pupils.value, large.box.checked, drawSeed());
      if (sheet.field) return partRefused(sheet);
      // The code shown is the sheet's, to be printed again later.
      code.value = sheet.code;
    }
    const only = torvelin.versionAsked(sheet.request.pupils, version.value);
    if (only.field) return refuse(only);
    go(sheetRoute(location.href, { code: sheet.code, paper: paper.value, key: key.box.checked,
      keyOnly: keyOnly.box.checked, version: only.value }));
  };

  let before = null;
  const finish = () => {
    if (!dialog.open) return;
    clearError();
    dialog.close();
    if (before?.isConnected) before.focus();
  };
  formElement.addEventListener("submit", (e) => {
    e.preventDefault();
    asked();
  });
  close.addEventListener("click", finish);
  dialog.addEventListener("cancel", (e) => {
    e.preventDefault();
    finish();
  });

  list = [{ ...fieldsNow(), countTyped: false }];
  parts.append(element("option", {}, ""));
  parts.selectedIndex = 0;
  gameChosen();
  partsChanged();
  document.body.append(dialog);

  return {
    dialog,
    open() {
      before = document.activeElement;
      dialog.showModal();
      game.focus();
    },
  };
}
