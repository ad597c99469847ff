// Writes into the built site the libraries the sheets' PDF is made with,
// from web/node_modules (pinned by web/package-lock.json), as ES modules a
// plain static server sends as they are: pdf-lib's own ES build (pdf-lib.js), and
// @pdf-lib/fontkit's UMD build wrapped as a module (fontkit.js; its ES build imports
// its dependencies by bare names, which a browser cannot resolve). Each file
// opens with its package's name, version and licence.
//
//   node web/tools/vendor.mjs NODE_MODULES SITE_DIR
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";

// The files written, which are no text of the page's own.
export const vendored = ["pdf-lib.js", "fontkit.js"];
// The packages they are written from, each with its build, in the same order:
// all that the site takes from web/node_modules.
export const libraries = [
  { name: "pdf-lib", build: "pdf-lib.esm.min.js" },
  { name: "@pdf-lib/fontkit", build: "fontkit.umd.min.js" },
];

/**
 * The comment a shipped library opens with.
 * @param {string} folder the package's folder
 * @returns {string}
 */
function banner(folder) {
  const meta = JSON.parse(readFileSync(join(folder, "package.json"), "utf8"));
  const licence = ["LICENSE.md", "LICENSE"].map((f) => join(folder, f)).find(existsSync);
  const text = licence ? readFileSync(licence, "utf8").trim() : `Licence: ${meta.license}`;
  return `/*! ${meta.name} ${meta.version} (${meta.homepage ?? meta.repository?.url ?? ""})\n${text.replaceAll("*/", "* /")}\n*/\n`;
}

/**
 * A UMD build as an ES module whose default export is what it exports.
 * @param {string} umd
 * @returns {string}
 */
export const asModule = (umd) =>
  `const module = { exports: {} };\nconst exports = module.exports;\n${umd}\nexport default module.exports;\n`;

if (process.argv[1] && resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [modules, site] = process.argv.slice(2).map((p) => resolve(p));
  const [pdfLib, fontkit] = libraries.map((l) => join(modules, l.name));
  // Their source maps are not shipped.
  const build = (folder, file) => readFileSync(join(folder, "dist", file), "utf8").replace(/\n\/\/# sourceMappingURL=.*\s*$/, "\n");
  const [pdfLibFile, fontkitFile] = vendored;
  writeFileSync(join(site, pdfLibFile), banner(pdfLib) + build(pdfLib, libraries[0].build));
  writeFileSync(join(site, fontkitFile), banner(fontkit) + asModule(build(fontkit, libraries[1].build)));
}
