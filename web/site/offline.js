// The page's side of playing offline: it registers the service worker
// (service-worker.js, which keeps the whole site) once the chooser is drawn,
// so that caching the site comes after what the chooser needs.
//
// A status line then says, once and quietly, what the player may want to
// know: that the site is now kept in the browser and opens without a network
// (the first worker has filled its cache), or that a new version has been
// kept and is the one the next opening gets (this page keeps its own). It
// says nothing when the site was already kept and has not changed. Its
// data-kept tells what it found: "new", "same" or "newer".
const workers = globalThis.navigator?.serviceWorker;

export const notices = {
  new: "Torvélin est gardé dans ce navigateur : il s'ouvrira aussi sans réseau.",
  newer: "Une nouvelle version de Torvélin est gardée : elle servira à la prochaine ouverture.",
};
// How long the line shows before it goes, and how long a screen reader finds
// it (as the page's other notices: left longer, it would be read again each
// time a dialog closes), in ms.
const shownFor = 10000;
const heardFor = 2000;

const ready = () =>
  new Promise((/** @type {(value?: unknown) => void} */ resolveReady) => {
    const html = document.documentElement;
    if (html.dataset.ready) return resolveReady();
    const watch = new MutationObserver(() => {
      if (!html.dataset.ready) return;
      watch.disconnect();
      resolveReady();
    });
    watch.observe(html, { attributes: true, attributeFilter: ["data-ready"] });
  });

// The status line: its text for the eyes, and the same in a live region of
// its own, in the page before anything is said in it, so that a screen
// reader hears what is written into it.
function statusLine() {
  const line = document.createElement("div");
  line.id = "kept";
  line.className = "kept-notice";
  line.hidden = true;
  const shown = document.createElement("span");
  shown.setAttribute("aria-hidden", "true");
  const heard = document.createElement("span");
  heard.className = "unseen";
  heard.setAttribute("role", "status");
  line.append(shown, heard);
  document.body.append(line);
  let timers = [];
  const say = (kept) => {
    timers.forEach(clearTimeout);
    line.dataset.kept = kept;
    shown.textContent = notices[kept];
    line.hidden = false;
    heard.textContent = "";
    requestAnimationFrame(() => {
      heard.textContent = notices[kept];
      timers = [
        setTimeout(() => (heard.textContent = ""), heardFor),
        setTimeout(() => {
          line.hidden = true;
          shown.textContent = "";
        }, shownFor),
      ];
    });
  };
  return { line, say };
}

// Each worker installed while the page is open: said once it serves, as the
// first one (the site was not kept) or as a newer one. None for a page that
// could not start (a browser without WebAssembly): it would not open offline
// either.
async function watch() {
  if (document.documentElement.dataset.ready !== "true") return;
  const { line, say } = statusLine();
  const before = await workers.getRegistration();
  const registration = await workers.register("service-worker.js");
  if (before?.active) line.dataset.kept = "same";
  let watched = null;
  const found = () => {
    const worker = registration.installing;
    if (!worker || worker === watched) return;
    watched = worker;
    const kept = registration.active ? "newer" : "new";
    const served = () => {
      if (worker.state !== "activated") return;
      worker.removeEventListener("statechange", served);
      say(kept);
    };
    worker.addEventListener("statechange", served);
    served();
  };
  registration.addEventListener("updatefound", found);
  found();
}

if (workers) {
  ready()
    .then(watch)
    .catch((error) => console.warn(`Torvélin ne pourra pas servir sans réseau : ${error.message}`));
}
