// The site's modules imported under node. They are served as .js, which
// every web server sends as JavaScript; node takes a .js for a module only
// inside a package of "type": "module", which the site is not (its loader,
// torvelin.js, is a script). So they are imported from a copy of the site's
// JavaScript in such a package, made once and removed when node exits.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

/** @type {Map<string, string>} */
const copies = new Map();

/**
 * The module at path (relative to the site folder) of the site in folder.
 * @param {string} folder
 * @param {string} path
 * @returns {Promise<any>}
 */
export async function importSite(folder, path) {
  const site = resolve(folder);
  let copy = copies.get(site);
  if (!copy) {
    copy = mkdtempSync(join(tmpdir(), "torvelin-site-"));
    cpSync(site, copy, { recursive: true, filter: (from) => !/\.(wasm|png|woff2|ttf)$/.test(from) });
    writeFileSync(join(copy, "package.json"), '{"type": "module"}\n');
    copies.set(site, copy);
    const made = copy;
    process.on("exit", () => rmSync(made, { recursive: true, force: true }));
  }
  return import(pathToFileURL(join(copy, path)).href);
}
