// The prompts and messages, as real dialogs opened modal: one at a time. A
// prompt answers its text, or null for Annuler; a message answers whether
// Oui was pressed. When it closes, the focus goes back where it was.
import { keepsFocus } from "./draw.js";

// A dialog modal over the page: shown (not showModal) and marked aria-modal;
// while it is open, a press outside it does nothing and the focus cannot
// leave it, and Escape closes it as the browser's modal dialog does. Under
// showModal, or with the page behind made inert, chromium takes the page
// behind out of its accessibility tree while the dialog is open, and a
// screen reader that finds its grid gone when the focus comes back takes the
// page for a dead document: moves and entries went unsaid, or it fell into
// its browse mode and took the digits typed for its own keys.
// parent: where it goes, open already, so that it comes into the
// accessibility tree once (an alert dialog appended, then opened, was read
// twice); focus: what takes the keyboard; onEscape: what Escape does, the
// dialog still open.
/**
 * @param {HTMLDialogElement} dialog
 * @param {Element} parent
 * @param {HTMLElement} focus
 * @param {() => void} onEscape
 * @returns {() => void} what closes it
 */
export function openModal(dialog, parent, focus, onEscape) {
  dialog.setAttribute("aria-modal", "true");
  dialog.show();
  if (!dialog.isConnected) parent.append(dialog);
  focus.focus();
  const outside = (/** @type {Event} */ e) => e.target instanceof Node && !dialog.contains(e.target);
  const press = (/** @type {Event} */ e) => {
    if (!outside(e)) return;
    e.preventDefault();
    e.stopPropagation();
  };
  const kept = (/** @type {Event} */ e) => {
    if (outside(e)) focus.focus();
  };
  const escape = (/** @type {KeyboardEvent} */ e) => {
    if (e.key !== "Escape" || e.defaultPrevented) return;
    e.preventDefault();
    onEscape();
  };
  /** @type {[string, (e: Event) => void][]} */
  const listened = [["pointerdown", press], ["mousedown", press], ["click", press], ["focusin", kept]];
  for (const [type, f] of listened) document.addEventListener(type, f, true);
  dialog.addEventListener("keydown", escape);
  return () => {
    for (const [type, f] of listened) document.removeEventListener(type, f, true);
    dialog.removeEventListener("keydown", escape);
    if (dialog.open) dialog.close();
  };
}

let openDialog = null;

export const dialogOpen = () => openDialog !== null;

// The captions and buttons the desktop shows too, the logic's (torvelin.texts()),
// set once the module is loaded; "&" marks a button's access key.
let texts = null;
export const setTexts = (shared) => (texts = shared);

function paragraph(id, text, unseen) {
  const p = document.createElement("p");
  p.id = id;
  p.textContent = text;
  if (unseen) p.className = "unseen";
  return p;
}

// lines: the text shown; a prompt's field is named by it (labelling), so it
// is not the dialog's description as well, which would say it twice.
/**
 * @param {{role?: string, caption: string, lines: string[], notice?: string, spoken?: string, labelling?: boolean}} parts
 */
function build({ role = "", caption, lines, notice = "", spoken = "", labelling = false }) {
  const dialog = document.createElement("dialog");
  if (role) dialog.setAttribute("role", role);
  keepsFocus(dialog);
  const form = document.createElement("form");
  form.method = "dialog";
  form.setAttribute("role", "none"); // not read out as a form of its own
  // Its title names it, and is no heading: a screen reader said « en-tête
  // niveau 2 » with every message.
  const title = document.createElement("div");
  title.className = "title";
  title.id = "dialog-title";
  title.textContent = caption;
  dialog.setAttribute("aria-labelledby", title.id);
  form.append(title);
  const described = [];
  if (notice) {
    form.append(paragraph("dialog-notice", notice, true));
    described.push("dialog-notice");
  }
  lines.forEach((line, i) => {
    const p = paragraph(`dialog-text-${i}`, line, false);
    if (spoken) p.setAttribute("aria-hidden", "true");
    else if (!labelling) described.push(p.id);
    form.append(p);
  });
  if (spoken) {
    form.append(paragraph("dialog-spoken", spoken, true));
    described.push("dialog-spoken");
  }
  if (described.length) dialog.setAttribute("aria-describedby", described.join(" "));
  dialog.append(form);
  return { dialog, form };
}

// The buttons, a toolbar whose arrows go from one to the next: a screen
// reader stays in its focus mode there, and the letter of « Oui » or « Non »
// reaches the page rather than its browse mode's keys.
function buttons(form, labels) {
  const menu = document.createElement("menu");
  menu.setAttribute("role", "toolbar");
  const made = labels.map(([label, value]) => {
    const b = document.createElement("button");
    b.value = value;
    b.textContent = label.replace(/&(.)/g, "$1");
    b.dataset.key = (label.match(/&(.)/)?.[1] ?? "").toLowerCase();
    menu.append(b);
    return b;
  });
  menu.addEventListener("keydown", (e) => {
    const step = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[e.key];
    const at = made.indexOf(/** @type {HTMLButtonElement} */ (e.target));
    if (!step || at < 0) return;
    e.preventDefault();
    made[(at + step + made.length) % made.length].focus();
  });
  form.append(menu);
  return made;
}

// Opens the dialog and resolves with the value of the button that closed it
// ("" for Escape). It is gone, and the focus back, before the next key: a
// dialog's close event would come a task later.
// It opens in the window that asked, as the desktop's dialogs have their
// window for parent: in a game's window (an application), a screen reader
// that followed the focus out of it took the dialog for another document
// and said nothing of it.
function run(dialog, focus) {
  const before = document.activeElement;
  openDialog = dialog;
  const parent = before?.closest('[role="application"]') ?? document.body;
  return new Promise((resolve) => {
    let release = () => {};
    const finish = (value) => {
      if (openDialog !== dialog) return;
      openDialog = null;
      dialog.returnValue = value;
      release();
      dialog.remove();
      if (before instanceof HTMLElement && before.isConnected) before.focus();
      resolve(value);
    };
    dialog.addEventListener("submit", (e) => {
      e.preventDefault();
      finish(e.submitter?.value ?? "");
    });
    dialog.addEventListener("close", () => finish(dialog.returnValue));
    release = openModal(dialog, parent, focus, () => finish(""));
  });
}

// The logic's texts break lines with "\r".
const linesOf = (text) => text.split(/\r\n|\r|\n/);

// A prompt: caption, its text, the edit box's first text (selected) or what
// was typed already (caret after it); inputmode "numeric" where a number is
// expected, and a keyboard whose Enter key says it is done. notice: said
// before the prompt, not shown.
/**
 * @param {{caption: string, text: string, value?: string, typed?: string | null, numeric?: boolean, notice?: string}} asked
 * @returns {Promise<string | null>}
 */
export async function prompt({ caption, text, value = "", typed = null, numeric = false, notice = "" }) {
  if (openDialog) return null;
  const lines = linesOf(text);
  const { dialog, form } = build({ caption, lines, notice, labelling: true });
  const input = document.createElement("input");
  input.type = "text";
  input.autocomplete = "off";
  if (numeric) input.inputMode = "numeric";
  input.enterKeyHint = "done";
  input.setAttribute("aria-labelledby", lines.map((_, i) => `dialog-text-${i}`).join(" "));
  input.value = typed ?? value;
  form.insertBefore(input, null);
  const [ok] = buttons(form, [[texts.buttons.ok, "ok"], [texts.buttons.cancel, "cancel"]]);
  ok.type = "submit";
  input.addEventListener("focus", () => (typed === null ? input.select() : input.setSelectionRange(input.value.length, input.value.length)), { once: true });
  const answer = await run(dialog, input);
  return answer === "ok" ? input.value : null;
}

// A message: "information", "failure" (a plain message), "question" (Oui,
// Non) or "fault" (the error box); resolves with whether Oui was pressed.
// spoken: what a screen reader says in place of the text, when not empty.
/**
 * @param {"information" | "failure" | "question" | "fault"} kind
 * @param {string} text
 * @returns {Promise<boolean>}
 */
export async function message(kind, text, spoken = "") {
  if (openDialog) return false;
  const { captions, buttons: words, program } = texts;
  const caption = { information: captions.information, question: captions.warning, failure: program, fault: program }[kind];
  // Its text is the description of the button that has the keyboard: a
  // screen reader says it with the button, once. An alert dialog was read
  // twice, as chromium adds it to its tree twice, and a screen reader reads
  // no description of a dialog within the game's window.
  const { dialog, form } = build({ caption, lines: linesOf(text), spoken });
  const labels = kind === "question" ? [[words.yes, "yes"], [words.no, "no"]] : [[words.ok, "ok"]];
  const made = buttons(form, labels);
  const [first] = made;
  const described = dialog.getAttribute("aria-describedby") ?? "";
  dialog.removeAttribute("aria-describedby");
  first.setAttribute("aria-describedby", described);
  first.addEventListener("focusout", () => first.removeAttribute("aria-describedby"), { once: true });
  if (kind === "question") {
    // The desktop's « &Oui » and « &Non »: their access key, alone or with Alt, answers.
    dialog.addEventListener("keydown", (e) => {
      if (e.ctrlKey || e.metaKey) return;
      const b = made.find((m) => m.dataset.key === e.key.toLowerCase());
      if (!b) return;
      e.preventDefault();
      b.click();
    });
  }
  return (await run(dialog, first)) === "yes";
}
