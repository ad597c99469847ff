// The module's declaration (site/types.d.ts) against the module itself: each
// shape the C++ sends (web/shape.h) has the declared interface of its name,
// with the same fields, and the names the page's and the tests' modules bind
// are those Torvelin, TestTorvelin and each bound class (Session, SheetForm, SheetPages)
// declare. The checker itself
// holds them together: a file of type equalities is written from what the
// modules say, and tsc must find each true.
//   TORVELIN_TESTS_MODULE=build-web/tests/torvelin-tests.js node web/tests/api.test.mjs build-web/site/torvelin.js
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { loadTestsModule, loadTorvelin } from "./load.mjs";

const web = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const page = await loadTorvelin(resolve(process.argv[2]));
const tests = await loadTestsModule();

// A union of the names as TypeScript writes it.
const union = (names) => (names.length ? names.map((n) => JSON.stringify(n)).join(" | ") : "never");
// The module's own names, and each bound class's methods by the class.
const split = (names) => {
  const classes = new Map();
  for (const [owner, method] of names.filter((n) => n.includes(".")).map((n) => n.split(".")))
    classes.set(owner, [...(classes.get(owner) ?? []), method]);
  return { module: names.filter((n) => !n.includes(".")), classes };
};

// The checks, one constant each, named by what it holds: a false one is
// tsc's error on that line.
function checks() {
  const lines = [
    `import type * as T from ${JSON.stringify(join(web, "site", "types"))};`,
    "type Same<A, B> = [A] extends [B] ? ([B] extends [A] ? true : false) : false;",
  ];
  for (const [shape, fields] of Object.entries(tests.shapeFields()))
    lines.push(`export const shape_${shape}: Same<keyof T.${shape}, ${union(fields)}> = true;`);
  const ofPage = split(page.boundNames);
  const ofTests = split(tests.boundNames);
  lines.push(`export const module_Torvelin: Same<keyof T.Torvelin, ${union(ofPage.module)}> = true;`);
  for (const [owner, methods] of ofPage.classes)
    lines.push(`export const class_${owner}: Same<Exclude<keyof T.${owner}, "delete">, ${union(methods)}> = true;`);
  const own = ofTests.module.filter((n) => !ofPage.module.includes(n));
  lines.push(`export const module_TestTorvelin: Same<Exclude<keyof T.TestTorvelin, keyof T.Torvelin>, ${union(own)}> = true;`);
  return lines.join("\n") + "\n";
}

// tsc's errors over the checks, none when they hold.
function checked(text) {
  const folder = mkdtempSync(join(tmpdir(), "torvelin-api-"));
  try {
    writeFileSync(join(folder, "checks.ts"), text);
    const tsc = join(web, "node_modules", "typescript", "bin", "tsc");
    try {
      execFileSync(process.execPath, [tsc, "--noEmit", "--strict", "--allowJs", "--target", "es2022", "--module", "preserve",
        "--moduleResolution", "bundler", "--lib", "es2023,dom", "--types", "", join(folder, "checks.ts")], { encoding: "utf8" });
      return "";
    } catch (e) {
      return e.stdout || e.message;
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("every shape the modules send is declared with its fields, and every entry point they bind", () => {
  assert.equal(checked(checks()), "");
});

test("a field the C++ sends that the declaration lacks, or an entry point it does not declare, is found", () => {
  // The check fails where the two part, so a pass above means they agree.
  const drifted = checks()
    .replace(/(shape_Rect: Same<keyof T\.Rect, )/, '$1"depth" | ')
    .replace(/(module_Torvelin: Same<keyof T\.Torvelin, )/, '$1"solution" | ');
  const errors = checked(drifted);
  assert.match(errors, /checks\.ts\(\d+,\d+\): error/);
  assert.equal(errors.match(/error TS/g).length, 2, errors);
});

test("the page's module binds none of the tests' own entry points", () => {
  const own = tests.boundNames.filter((n) => !page.boundNames.includes(n));
  assert.ok(own.includes("dealtPuzzle") && own.includes("newPuzzle"), own.join(", "));
  for (const name of own) assert.equal(page[name], undefined, name);
});
