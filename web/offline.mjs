// What lets the site be installed and played without a network, written at
// build time into the built site's folder, after every other file is there:
// - manifest.webmanifest: the names from the desktop entry, the colours from
//   the chooser's layout, the icons made from resources/icon.svg;
// - icon-maskable-512.png: the icon for systems that cut icons to a shape of
//   their own, made here as it takes the chooser's colour round it;
// - service-worker.js: web/worker.js after the list of the folder's files and
//   a version made of their contents, so that a new build, whatever files it
//   adds, is a new worker with a cache of its own.
// A file is rewritten only when its text changes.
//
//   node web/offline.mjs SITE_DIR DESKTOP_ENTRY [RSVG_CONVERT]
import { execFileSync } from "node:child_process";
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

// A maskable icon fills its square, and the system may cut away all but a
// circle of 80 % of its side in the middle (the safe zone): the picture, a
// square, is drawn inside that circle, the rest of the square in the
// chooser's colour.
export const maskable = { size: 512, file: "icon-maskable-512.png", safeRadius: 0.4 };
export function maskableArgs(svg, colour, { size, safeRadius } = maskable) {
  const side = Math.floor(2 * safeRadius * size * Math.SQRT1_2);
  const edge = Math.floor((size - side) / 2);
  return ["--background-color", colour, "--page-width", `${size}`, "--page-height", `${size}`,
    "--width", `${side}`, "--height", `${side}`, "--left", `${edge}`, "--top", `${edge}`, svg];
}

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
      { src: maskable.file, sizes: `${maskable.size}x${maskable.size}`, type: "image/png", purpose: "maskable" },
    ],
  };
}

function writeIfChanged(file, text) {
  let old = null;
  try {
    old = readFileSync(file);
  } catch {
    // not written yet
  }
  if (!old?.equals(Buffer.from(text))) writeFileSync(file, text);
}

async function chooserLayout(site) {
  const loader = resolve(site, "torvelin.js");
  const createTorvelin = createRequire(import.meta.url)(loader);
  const torvelin = await createTorvelin({ wasmBinary: readFileSync(join(site, "torvelin.wasm")) });
  return torvelin.chooserLayout();
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, desktop, rsvg = "rsvg-convert"] = process.argv.slice(2);
  if (!site || !desktop) {
    console.error("usage: node web/offline.mjs SITE_DIR DESKTOP_ENTRY [RSVG_CONVERT]");
    process.exit(2);
  }
  const entry = readFileSync(desktop, "utf8");
  const made = manifest(entry, await chooserLayout(site));
  writeIfChanged(join(site, manifestFile), `${JSON.stringify(made, null, 2)}\n`);
  const icon = join(site, "icon.svg");
  writeIfChanged(join(site, maskable.file), execFileSync(rsvg, maskableArgs(icon, made.background_color)));
  const code = readFileSync(join(dirname(fileURLToPath(import.meta.url)), "worker.js"), "utf8");
  writeIfChanged(join(site, workerFile), workerText(site, code));
}
