// The page's start: the logic's module, loaded once, then the chooser from
// its tables. window.torvelin is the loaded module and
// window.torvelinChooser the chooser with its game windows, for what drives the page.
import { chooser } from "./chooser.js";
import { message, setTexts } from "./dialogs.js";
import { setFaces } from "./draw.js";
import { addressHooks, openLinked } from "./links.js";
import { holdPresses } from "./prerendered.js";

const status = document.getElementById("status");
const notice = document.getElementById("notice");

// A notice a screen reader says once: written anew so that it is said again,
// and gone two seconds later, so that it is not read again when the page
// comes back from a dialog. Orca drops a live region's text equal to the
// last one it was given: every other time the notice ends with a no-break
// space, which is not heard, so that the same notice twice is said twice.
let noticeTimer = 0;
let noticeParity = false;
const say = (text) => {
  notice.textContent = "";
  clearTimeout(noticeTimer);
  noticeParity = !noticeParity;
  requestAnimationFrame(() => {
    notice.textContent = noticeParity ? text : `${text}\u00a0`;
    noticeTimer = setTimeout(() => (notice.textContent = ""), 2000);
  });
};

const held = holdPresses(document.getElementById("windows"));

// Said by the page itself: without WebAssembly there is no module to take
// texts from, and its error would be the browser's, in its own language.
const noWebAssembly =
  "Torvélin ne peut pas démarrer : ce navigateur n'a pas WebAssembly, ou il y est désactivé. " +
  "Demandez au service informatique de l'école de l'activer dans ce navigateur.";

// What the school's web server does not send as the page needs it: the
// file, the type it must go with, and the server's answer when it refused it
// (after « Torvélin ne peut pas démarrer : », as every failure to start).
/**
 * @param {string} file
 * @param {string} type
 * @param {number} status
 */
const notServed = (file, type, status) =>
  `le serveur n'envoie pas le fichier ${file}` +
  (status && status !== 200 ? ` (réponse ${status})` : "") +
  `. Demandez au service informatique de l'école de le placer à côté de cette page et de l'envoyer avec le type ${type}.`;

/** @param {string} file */
const answerTo = (file) => fetch(file, { method: "HEAD", cache: "no-store" }).then((r) => r.status, () => 0);

// The logic's code, compiled as it arrives where the server sends it as
// application/wasm, else from its bytes, which come whatever their type.
/** @param {WebAssembly.Imports} imports */
async function compiled(imports) {
  const file = "torvelin.wasm";
  const response = await fetch(file, { credentials: "same-origin" }).catch(() => null);
  if (!response?.ok) throw new Error(notServed(file, "application/wasm", response?.status ?? 0));
  if (/^application\/wasm\s*(;|$)/i.test(response.headers.get("Content-Type") ?? "")) {
    return WebAssembly.instantiateStreaming(response, imports);
  }
  return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

async function loaded() {
  if (typeof createTorvelin !== "function") throw new Error(notServed("torvelin.js", "text/javascript", await answerTo("torvelin.js")));
  /** @type {(error: Error) => void} */
  let failed = () => {};
  const failure = new Promise((_, reject) => (failed = reject));
  return Promise.race([
    createTorvelin({
      instantiateWasm(imports, ready) {
        compiled(imports).then(({ instance, module }) => ready(instance, module), failed);
        return {};
      },
    }),
    failure,
  ]);
}

try {
  if (typeof WebAssembly !== "object") throw new Error(noWebAssembly);
  const torvelin = await loaded();
  window.torvelin = torvelin;
  setFaces(torvelin.faces());
  setTexts(torvelin.texts());
  const query = new URLSearchParams(location.search);
  if (query.has("fiche")) {
    // A worksheet's pages in place of the games.
    const { showSheet } = await import("./sheet_pages.js");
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
