// The page's side of playing offline: it registers the service worker
// (service-worker.js, which keeps the whole site) once the chooser is drawn,
// so that caching the site comes after what the chooser needs.
const workers = navigator.serviceWorker;

const ready = () =>
  new Promise((resolveReady) => {
    const html = document.documentElement;
    if (html.dataset.ready) return resolveReady();
    const watch = new MutationObserver(() => {
      if (!html.dataset.ready) return;
      watch.disconnect();
      resolveReady();
    });
    watch.observe(html, { attributes: true, attributeFilter: ["data-ready"] });
  });

if (workers) {
  ready()
    .then(() => workers.register("service-worker.js"))
    .catch((error) => console.warn(`Torvélin ne pourra pas servir sans réseau : ${error.message}`));
}
