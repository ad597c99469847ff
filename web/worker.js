// The site's service worker: VERSION and FILES above it are written at build
// time (web/offline.mjs). It keeps every file of the site in a cache of its
// version and answers from it first, so that the site, once loaded, plays
// without a network. The page, whatever its query (?jeu=…, ?fiche=…), is the
// cached index.html.
//
// A new version takes over as soon as it is installed, and every page opened
// from then on (a reload too) is of the new version; but a page keeps the
// version it was opened with for as long as it is open, so that no game in
// progress gets half of another build: the worker notes which version gave
// each page, answers the page from that version's cache, and removes a
// version's cache once no open page is of it.
/** The worker's own scope, as a service worker's. */
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const scope = worker.registration.scope;
// Several copies of the site may share an origin: each keeps to its own caches.
const prefix = `torvelin ${scope} `;
const cacheName = prefix + VERSION;
// Which version each open page was given: its client id to the version, kept
// in a cache of its own too, as the worker may be stopped between two requests.
const pagesName = `torvelin pages ${scope}`;
const pageVersions = new Map();
// The pages this worker answered a navigation for and that have not asked it
// for anything yet: the browser lists a page among the worker's clients only
// once it has started, and until then it counts as open.
const loading = new Set();
const page = new URL("index.html", scope).href;
const keyOf = (clientId) => new URL(`page-version/${encodeURIComponent(clientId)}`, scope).href;

worker.addEventListener("install", (event) => {
  // Fetched past the browser's own cache, so that no file of an older build
  // lands in this version's cache; one file missing and the version is not
  // installed.
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(new URL(f, scope), { cache: "reload" }))))
      .then(() => worker.skipWaiting()),
  );
});

// The pages open without a worker (the first visit) are taken in, as of
// this version: they came from the server that had it.
worker.addEventListener("activate", (event) => {
  event.waitUntil(worker.clients.claim().then(noteUnnoted).then(removeUnused));
});

async function versionOf(clientId) {
  if (!clientId) return VERSION;
  loading.delete(clientId);
  if (!pageVersions.has(clientId)) {
    const noted = await (await caches.open(pagesName)).match(keyOf(clientId));
    pageVersions.set(clientId, noted ? await noted.text() : VERSION);
  }
  return pageVersions.get(clientId);
}

async function noteVersion(clientId) {
  pageVersions.set(clientId, VERSION);
  await (await caches.open(pagesName)).put(keyOf(clientId), new Response(VERSION));
}

async function noteUnnoted() {
  const notes = await caches.open(pagesName);
  for (const client of await worker.clients.matchAll({ type: "window", includeUncontrolled: true })) {
    if (!(await notes.match(keyOf(client.id)))) await noteVersion(client.id);
  }
}

// The caches of versions no open page is of, and the notes of pages closed.
async function removeUnused() {
  const open = new Set((await worker.clients.matchAll({ type: "window", includeUncontrolled: true })).map((c) => c.id));
  for (const clientId of loading) open.add(clientId);
  const notes = await caches.open(pagesName);
  const inUse = new Set([VERSION]);
  for (const key of await notes.keys()) {
    const clientId = decodeURIComponent(key.url.slice(keyOf("").length));
    if (open.has(clientId)) inUse.add(await (await notes.match(key)).text());
    else {
      pageVersions.delete(clientId);
      await notes.delete(key);
    }
  }
  for (const name of await caches.keys()) {
    if (name.startsWith(prefix) && !inUse.has(name.slice(prefix.length))) await caches.delete(name);
  }
}

// A navigation to the site's folder or its index.html, any query.
const isPage = (request) => {
  if (request.mode !== "navigate") return false;
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  return url.href === scope || url.href === page;
};

async function answer(event) {
  const { request } = event;
  if (isPage(request)) {
    const cached = await (await caches.open(cacheName)).match(page);
    if (!cached) return fetch(request);
    if (event.resultingClientId) {
      loading.add(event.resultingClientId);
      await noteVersion(event.resultingClientId);
    }
    event.waitUntil(removeUnused());
    return cached;
  }
  const version = await versionOf(event.clientId);
  const cache = (await caches.has(prefix + version)) ? await caches.open(prefix + version) : await caches.open(cacheName);
  return (await cache.match(request)) ?? fetch(request);
}

worker.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET" || !request.url.startsWith(scope)) return;
  event.respondWith(answer(event));
});
