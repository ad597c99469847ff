// High contrast, as the desktop's --contraste draws it: on when the system
// asks for more contrast or forces its colours, unless the player chose
// otherwise in « Affichage », a choice remembered from one visit to the next.
// The page marks it on its root (html.contrast); the game windows redraw
// their cells.

const key = "torvelin.contraste";
const asked = [matchMedia("(prefers-contrast: more)"), matchMedia("(forced-colors: active)")];
const listeners = new Set();
// The choice of this visit, where storage is refused (a policy, a sandbox).
let chosen = null;

function choice() {
  try {
    return localStorage.getItem(key) ?? chosen;
  } catch {
    return chosen;
  }
}

export function highContrast() {
  const c = choice();
  return c === "on" ? true : c === "off" ? false : asked.some((m) => m.matches);
}

function apply() {
  const on = highContrast();
  document.documentElement.classList.toggle("contrast", on);
  for (const listener of listeners) listener(on);
}

// The player's choice; it stays over the system's until changed again.
export function setHighContrast(on) {
  chosen = on ? "on" : "off";
  try {
    localStorage.setItem(key, chosen);
  } catch {
    // kept for this visit only
  }
  apply();
}

export const onContrastChange = (listener) => listeners.add(listener);

for (const m of asked) m.addEventListener("change", apply);
apply();
