// What the build writes for offline use: the worker's list of files and its
// version, over a small folder and over the built site; the manifest's icons.
//   node web/tests/precache.test.mjs build-web/site
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, test } from "node:test";

import { manifestFile, precache, siteFiles, workerFile } from "../offline.mjs";
import { decodePng } from "./png.mjs";

const built = resolve(process.argv[2]);
const folders = [];
after(() => folders.forEach((f) => rmSync(f, { recursive: true, force: true })));

function siteOf(files) {
  const folder = mkdtempSync(join(tmpdir(), "torvelin-precache-"));
  folders.push(folder);
  for (const [name, text] of Object.entries(files)) {
    mkdirSync(join(folder, name, ".."), { recursive: true });
    writeFileSync(join(folder, name), text);
  }
  return folder;
}

const small = { "index.html": "<!doctype html>", "main.js": "export {};", "fonts/face.woff2": "wOF2", [workerFile]: "old worker" };

test("the list holds every file, those in folders too, and not the worker", () => {
  assert.deepEqual(siteFiles(siteOf(small)), ["fonts/face.woff2", "index.html", "main.js"]);
});

test("the version is the same for the same files and changes with any name or content", () => {
  const { version } = precache(siteOf(small));
  assert.match(version, /^[0-9a-f]{16}$/);
  assert.equal(precache(siteOf({ ...small, [workerFile]: "another worker" })).version, version, "another build of the same files");
  const changes = {
    "a file changed": (f) => writeFileSync(join(f, "main.js"), "export {}; "),
    "a file added": (f) => writeFileSync(join(f, "later.svg"), "<svg/>"),
    "a file renamed": (f) => renameSync(join(f, "main.js"), join(f, "start.mjs")),
    "a file removed": (f) => rmSync(join(f, "fonts/face.woff2")),
  };
  for (const [change, make] of Object.entries(changes)) {
    const folder = siteOf(small);
    make(folder);
    assert.notEqual(precache(folder).version, version, change);
  }
});

test("the built worker lists every file of the built site, with the version of their contents", () => {
  const worker = readFileSync(join(built, workerFile), "utf8");
  const listed = JSON.parse(worker.match(/^const FILES = (\[[^\]]*\]);$/m)[1]);
  const version = JSON.parse(worker.match(/^const VERSION = ("[0-9a-f]+");$/m)[1]);
  assert.deepEqual(listed, siteFiles(built), "no file was written after the worker");
  assert.equal(version, precache(built).version);
  for (const name of ["index.html", "torvelin.wasm", manifestFile]) assert.ok(listed.includes(name), name);
});

test("the manifest's icons are in the site, each of the size it says", () => {
  const { icons } = JSON.parse(readFileSync(join(built, manifestFile), "utf8"));
  const pngs = icons.filter((i) => i.type === "image/png");
  assert.ok(pngs.some((i) => i.sizes === "512x512") && pngs.some((i) => i.sizes === "192x192"));
  for (const icon of icons) {
    const bytes = readFileSync(join(built, icon.src));
    if (icon.type !== "image/png") {
      assert.match(bytes.toString("utf8"), /<svg/, icon.src);
      continue;
    }
    assert.equal(bytes.subarray(1, 4).toString("latin1"), "PNG", icon.src);
    assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
});

// Cut to a circle of 80 % of its side, or to any shape holding that circle,
// the maskable icon loses nothing of its picture, and shows no transparent
// corner cut to some other shape (a transparent pixel reads as black).
test("the maskable icon fills its square in the chooser's colour, its picture within the safe zone", () => {
  const { icons, background_color: colour } = JSON.parse(readFileSync(join(built, manifestFile), "utf8"));
  const maskables = icons.filter((i) => i.purpose === "maskable");
  assert.equal(maskables.length, 1);
  const png = decodePng(readFileSync(join(built, maskables[0].src)));
  assert.equal(`${png.width}x${png.height}`, maskables[0].sizes);
  const middle = png.width / 2;
  const drawn = { left: png.width, right: 0 };
  for (let y = 0; y < png.height; ++y) {
    for (let x = 0; x < png.width; ++x) {
      const far = Math.hypot(x + 0.5 - middle, y + 0.5 - middle) > 0.4 * png.width;
      if (far) assert.equal(png.pixel(x, y), colour, `${x}, ${y} outside the safe zone`);
      else if (png.pixel(x, y) !== colour) Object.assign(drawn, { left: Math.min(drawn.left, x), right: Math.max(drawn.right, x) });
    }
  }
  assert.ok(drawn.right - drawn.left > png.width / 2, "the picture is drawn, as large as the safe zone lets it");
});
