// What lets the site be installed and played without a network, written at
// build time into the built site's folder, after every other file is there:
// - manifest.webmanifest: the names from the desktop entry, the colours from
//   the chooser's layout, the icons made from resources/icon.svg;
// - service-worker.js: web/worker.js after the list of the folder's files and
//   a version made of their contents, so that a new build, whatever files it
//   adds, is a new worker with a cache of its own.
// A file is rewritten only when its text changes.
//
//   node web/offline.mjs SITE_DIR DESKTOP_ENTRY
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, relative, resolve, sep } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

export const workerFile = "service-worker.js";
export const manifestFile = "manifest.webmanifest";

// The icons made at build time, square PNGs: 192 and 512 pixels are what
// installing asks for on every system.
export const iconSizes = [192, 512];
export const iconFile = (size) => `icon-${size}.png`;

// The site's files, by their path from its folder with "/" between folders,
// sorted; the worker itself is not one of them.
export function siteFiles(site) {
  const files = [];
  const walk = (folder) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (entry.isFile()) files.push(relative(site, path).split(sep).join("/"));
    }
  };
  walk(site);
  return files.filter((f) => f !== workerFile).sort();
}

// The files to cache and a version that changes with any of their names or
// contents.
export function precache(site) {
  const files = siteFiles(site);
  const all = createHash("sha256");
  for (const file of files) {
    all.update(file).update("\0");
    all.update(createHash("sha256").update(readFileSync(join(site, file))).digest("hex")).update("\n");
  }
  return { version: all.digest("hex").slice(0, 16), files };
}

// The worker's text: its constants, then the worker's code.
export function workerText(site, code) {
  const { version, files } = precache(site);
  return `// Written at build time by web/offline.mjs.\n` +
    `const VERSION = ${JSON.stringify(version)};\n` +
    `const FILES = ${JSON.stringify(files, null, 1)};\n\n${code}`;
}

// One key of a desktop entry's [Desktop Entry] group.
export function desktopKey(entry, key) {
  const line = entry.split("\n").find((l) => l.startsWith(`${key}=`));
  if (!line) throw new Error(`the desktop entry has no ${key}`);
  return line.slice(key.length + 1).trim();
}

// The manifest: the site opens on its chooser, in a window of its own; the
// splash and the title bar take the chooser's face colour.
export function manifest(entry, chooser) {
  return {
    name: desktopKey(entry, "Name"),
    short_name: desktopKey(entry, "Name"),
    description: desktopKey(entry, "Comment"),
    lang: "fr",
    dir: "ltr",
    start_url: "./",
    scope: "./",
    display: "standalone",
    background_color: chooser.panel.colour,
    theme_color: chooser.panel.colour,
    categories: ["games", "education"],
    icons: [
      { src: "icon.svg", sizes: "any", type: "image/svg+xml" },
      ...iconSizes.map((size) => ({ src: iconFile(size), sizes: `${size}x${size}`, type: "image/png" })),
    ],
  };
}

function writeIfChanged(file, text) {
  let old = null;
  try {
    old = readFileSync(file, "utf8");
  } catch {
    // not written yet
  }
  if (old !== text) writeFileSync(file, text);
}

async function chooserLayout(site) {
  const loader = resolve(site, "torvelin.js");
  const createTorvelin = createRequire(import.meta.url)(loader);
  const torvelin = await createTorvelin({ wasmBinary: readFileSync(join(site, "torvelin.wasm")) });
  return torvelin.chooserLayout();
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, desktop] = process.argv.slice(2);
  if (!site || !desktop) {
    console.error("usage: node web/offline.mjs SITE_DIR DESKTOP_ENTRY");
    process.exit(2);
  }
  const entry = readFileSync(desktop, "utf8");
  const made = manifest(entry, await chooserLayout(site));
  writeIfChanged(join(site, manifestFile), `${JSON.stringify(made, null, 2)}\n`);
  const code = readFileSync(join(dirname(fileURLToPath(import.meta.url)), "worker.js"), "utf8");
  writeIfChanged(join(site, workerFile), workerText(site, code));
}
