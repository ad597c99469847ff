// The chooser index.html carries already drawn, until the chooser of the
// logic's module takes its place: a game button pressed before then is
// remembered (the last one), and pressed on the new chooser once it is
// there; the focus stays on the button or menu it was on.
//
//   const held = holdPresses(windows);          // at once, before the module loads
//   held.handOver(chooser(torvelin, windows));  // once it has loaded
//   held.handOver(null);                        // a sheet's pages in its place
export function holdPresses(parent) {
  const drawn = parent.querySelector("[data-prerendered]");
  let pressed = null;
  const remember = (e) => {
    const b = e.target.closest?.("button[data-game]");
    if (b && drawn?.contains(b)) pressed = b.dataset.game;
  };
  parent.addEventListener("click", remember);
  return {
    handOver(shown) {
      parent.removeEventListener("click", remember);
      const active = /** @type {HTMLElement | null} */ (document.activeElement);
      const focused = drawn?.contains(active) ? active.dataset.name : null;
      if (drawn?.nextElementSibling?.tagName === "SCRIPT") drawn.nextElementSibling.remove();
      drawn?.remove();
      if (!shown) return;
      const again = focused ? shown.element.querySelector(`[data-name="${focused}"]`) : null;
      (again ?? shown.element.querySelector("button[data-game]"))?.focus();
      if (pressed) shown.element.querySelector(`button[data-game="${pressed}"]`)?.click();
    },
  };
}
