// The page's start: the logic's module, loaded once, then the chooser from
// its tables. window.torvelin is the loaded module and
// window.torvelinChooser the chooser with its game windows, for what drives the page.
import { chooser } from "./chooser.mjs";
import { message, setTexts } from "./dialogs.mjs";
import { setFaces } from "./draw.mjs";
import { addressHooks, openLinked } from "./links.mjs";
import { holdPresses } from "./prerendered.mjs";

const status = document.getElementById("status");
const notice = document.getElementById("notice");

// A notice a screen reader says once: written anew so that it is said again,
// and gone two seconds later, so that it is not read again when the page
// comes back from a dialog.
let noticeTimer = 0;
const say = (text) => {
  notice.textContent = "";
  clearTimeout(noticeTimer);
  requestAnimationFrame(() => {
    notice.textContent = text;
    noticeTimer = setTimeout(() => (notice.textContent = ""), 2000);
  });
};

const held = holdPresses(document.getElementById("windows"));

// Said by the page itself: without WebAssembly there is no module to take
// texts from, and its error would be the browser's, in its own language.
const noWebAssembly =
  "Torvélin ne peut pas démarrer : ce navigateur n'a pas WebAssembly, ou il y est désactivé. " +
  "Demandez au service informatique de l'école de l'activer dans ce navigateur.";

try {
  if (typeof WebAssembly !== "object") throw new Error(noWebAssembly);
  const torvelin = await createTorvelin();
  window.torvelin = torvelin;
  setFaces(torvelin.faces());
  setTexts(torvelin.texts());
  const query = new URLSearchParams(location.search);
  if (query.has("fiche")) {
    // A worksheet's pages in place of the games.
    const { showSheet } = await import("./sheet_pages.mjs");
    held.handOver(null);
    status.hidden = true;
    await showSheet(torvelin, query, document.getElementById("windows"));
  } else {
    const shown = chooser(torvelin, document.getElementById("windows"), say, addressHooks);
    window.torvelinChooser = shown;
    status.hidden = true;
    held.handOver(shown);
    openLinked(torvelin, shown).catch((error) => message("fault", error.message));
  }
  status.textContent = "";
  document.documentElement.dataset.ready = "true";
} catch (error) {
  status.textContent = typeof WebAssembly === "object" ? `Torvélin ne peut pas démarrer : ${error.message}` : noWebAssembly;
  status.classList.remove("unseen");
  document.documentElement.dataset.ready = "failed";
}
