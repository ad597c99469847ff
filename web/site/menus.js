// A window's menu bar, built from its table in the logic (app/logic/menus.h,
// a layout's `menuBar`): menus of items, opened by a click or the arrows, closed
// by Escape or a choice. "&" in a text marks the item's access key, as on the
// desktop; the page shows the text without it: Alt and a menu's letter opens
// that menu from anywhere in its window, and in an open menu, or on a menu's
// title, a letter alone runs its item or opens its menu. An item's shortcut
// is shown after its text and runs it from anywhere in its window, with no
// modal dialog open. A check box item is ticked as its state says each time
// its menu opens. An item does what its window maps its action to:
//
//   menubar(layout.menuBar, { about: () => ..., showRule: (item) => ... }, { highContrast: () => on });
//
// As a desktop menu does, the bar gives the focus back to the cell or button
// the player left for it before an item runs, and on Escape from a menu's
// title; Escape in an open menu goes back to its title, Left and Right open
// its neighbours, and the focus leaving the bar closes it.

const shown = (text) => text.replace(/&(.)/g, "$1");

// A letter as access keys are compared: lower case, without its accent.
const plain = (letter) => letter.normalize("NFD")[0].toLowerCase();
const accessKey = (text) => {
  const marked = text.match(/&(.)/);
  return marked ? plain(marked[1]) : null;
};
// The letter a key types, or, where Alt makes it type another sign, the
// letter on the key.
const letterOf = (e) => {
  if (/^\p{L}$/u.test(e.key)) return plain(e.key);
  return /^Key[A-Z]$/.test(e.code) ? e.code.slice(3).toLowerCase() : null;
};

// "Ctrl+I" as a key event presses it, and as aria-keyshortcuts writes it.
function keysOf(shortcut) {
  const parts = shortcut.split("+");
  const key = parts.pop().toLowerCase();
  const held = new Set(parts);
  return {
    pressedBy: (e) => e.ctrlKey === held.has("Ctrl") && e.shiftKey === held.has("Shift") && e.altKey === held.has("Alt") &&
      !e.metaKey && (letterOf(e) ?? e.key.toLowerCase()) === key,
    aria: shortcut.replace(/\bCtrl\b/, "Control"),
  };
}

/**
 * @param {import("./types").MenuBar} bar
 * @param {Record<string, (item: import("./types").MenuItem) => void>} actions  by the items' action
 * @param {Record<string, () => boolean>} states  a check box item's, by its action
 */
export function menubar({ name: barName, menus }, actions, states = {}) {
  const bar = document.createElement("div");
  bar.className = "menubar";
  bar.setAttribute("role", "menubar");
  bar.dataset.name = barName;
  const shortcuts = [];
  const tops = [];
  const closeAll = () => tops.forEach(({ top, list }) => { list.hidden = true; top.setAttribute("aria-expanded", "false"); });
  // Where the player was when the bar took the focus, by the keyboard or a click.
  let left = null;
  bar.addEventListener("focusin", (e) => {
    const from = /** @type {Node | null} */ (e.relatedTarget);
    if (!bar.contains(from)) left = from;
  });
  // A menu left open by the focus going to something else closes. (The focus
  // going nowhere, as where a tap focuses no button, leaves it to the click.)
  bar.addEventListener("focusout", (e) => {
    if (e.relatedTarget && !bar.contains(/** @type {Node} */ (e.relatedTarget))) closeAll();
  });
  // The bar's one Tab stop (a roving tabindex) moves to the menu title last
  // gone to, however it was: by the arrows, a click or its access key.
  const rove = (top) => tops.forEach((t) => (t.top.tabIndex = t.top === top ? 0 : -1));
  // The menu title a step left or right of this one, round the bar, focused,
  // its menu opened if asked.
  const beside = (top, step, opening) => {
    const i = tops.findIndex((t) => t.top === top);
    const next = tops[(i + step + tops.length) % tops.length];
    rove(next.top);
    if (opening) next.open();
    else next.top.focus();
  };
  const giveBack = (top) => {
    const back = left?.isConnected && left.checkVisibility?.() !== false ? left : top;
    back.focus();
  };
  for (const { name, text, items } of menus) {
    const holder = document.createElement("div");
    const top = document.createElement("button");
    top.setAttribute("role", "menuitem");
    top.setAttribute("aria-haspopup", "menu");
    top.setAttribute("aria-expanded", "false");
    top.dataset.name = name;
    top.textContent = shown(text);
    top.tabIndex = tops.length ? -1 : 0;
    const key = accessKey(text);
    if (key) top.setAttribute("aria-keyshortcuts", `Alt+${key.toUpperCase()}`);
    const list = document.createElement("div");
    list.setAttribute("role", "menu");
    list.setAttribute("aria-label", shown(text));
    list.hidden = true;
    const ticks = [];
    const entries = items.map((item) => {
      const action = actions[item.action];
      const checked = item.checkable ? states[item.action] : null;
      if (!action || (item.checkable && !checked)) throw new Error(`${item.name}: this window does not ${item.action}`);
      const run = () => { action(item); tick(); };
      if (item.separatorBefore) {
        const line = document.createElement("div");
        line.setAttribute("role", "separator");
        list.append(line);
      }
      const b = document.createElement("button");
      b.setAttribute("role", checked ? "menuitemcheckbox" : "menuitem");
      b.dataset.name = item.name;
      b.tabIndex = -1;
      b.textContent = shown(item.text);
      if (checked) ticks.push([b, checked]);
      if (item.shortcut) {
        const keys = keysOf(item.shortcut);
        const written = document.createElement("span");
        written.className = "shortcut";
        written.textContent = item.shortcut;
        b.append(" ", written);
        b.setAttribute("aria-keyshortcuts", keys.aria);
        // From the bar, as its item is chosen; from elsewhere, where the focus is.
        shortcuts.push({ keys, run: () => (bar.contains(document.activeElement) ? b.click() : run()) });
      }
      b.addEventListener("click", () => { closeAll(); giveBack(top); run(); });
      list.append(b);
      return b;
    });
    const tick = () => ticks.forEach(([b, checked]) => b.setAttribute("aria-checked", String(checked())));
    tick();
    const open = () => { closeAll(); tick(); rove(top); list.hidden = false; top.setAttribute("aria-expanded", "true"); entries[0]?.focus(); };
    top.addEventListener("click", () => (list.hidden ? open() : closeAll()));
    top.addEventListener("keydown", (e) => {
      if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") { e.preventDefault(); open(); }
      if (e.key === "Escape" && list.hidden) { e.preventDefault(); giveBack(top); }
      const step = e.key === "ArrowRight" ? 1 : e.key === "ArrowLeft" ? -1 : 0;
      if (step) beside(top, step, false);
      if (!e.ctrlKey && !e.altKey && !e.metaKey) openByKey(e);
    });
    list.addEventListener("keydown", (e) => {
      const i = entries.indexOf(/** @type {HTMLButtonElement} */ (document.activeElement));
      if (e.key === "Escape") { e.preventDefault(); e.stopPropagation(); closeAll(); top.focus(); }
      if (e.key === "ArrowDown" || e.key === "ArrowUp") {
        e.preventDefault();
        entries[(i + (e.key === "ArrowDown" ? 1 : -1) + entries.length) % entries.length].focus();
      }
      if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
        e.preventDefault();
        e.stopPropagation();
        beside(top, e.key === "ArrowRight" ? 1 : -1, true);
      }
      const letter = letterOf(e);
      if (!letter || e.ctrlKey || e.altKey || e.metaKey) return;
      const chosen = items.findIndex((item) => accessKey(item.text) === letter);
      if (chosen >= 0) { e.preventDefault(); e.stopPropagation(); entries[chosen].click(); }
    });
    holder.append(top, list);
    bar.append(holder);
    tops.push({ top, list, open, key });
  }
  // The menu whose letter a key types, opened.
  const openByKey = (e) => {
    const letter = letterOf(e);
    const menu = letter && tops.find((t) => t.key === letter);
    if (!menu) return;
    e.preventDefault();
    e.stopPropagation();
    menu.open();
  };
  document.addEventListener("click", (e) => { if (!bar.contains(/** @type {Node} */ (e.target))) closeAll(); });
  // A shortcut, or Alt and a letter, from anywhere in the bar's window on
  // screen, with no modal dialog over it.
  document.addEventListener("keydown", (e) => {
    if (e.defaultPrevented || !bar.checkVisibility() || document.querySelector("dialog:modal")) return;
    if (e.target !== document.body && !bar.parentElement?.contains(/** @type {Node} */ (e.target))) return;
    const shortcut = shortcuts.find((s) => s.keys.pressedBy(e));
    if (shortcut) {
      e.preventDefault();
      shortcut.run();
    } else if (e.altKey && !e.ctrlKey && !e.metaKey) {
      openByKey(e);
    }
  });
  return bar;
}
