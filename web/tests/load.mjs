// Loads the logic's module in node from its loader's path. The wasm is handed
// over as bytes: node's fetch does not take a file path.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

/**
 * @param {string} loaderPath
 * @returns {Promise<any>}
 */
export async function loadTorvelin(loaderPath) {
  const createTorvelin = createRequire(import.meta.url)(loaderPath);
  return createTorvelin({ wasmBinary: readFileSync(loaderPath.replace(/\.js$/, ".wasm")) });
}

/**
 * The tests' module (web/test_bindings.cpp), never served: the page's bindings
 * with what only the tests reach, the puzzles' solutions among them. ctest
 * names it in TORVELIN_TESTS_MODULE.
 * @returns {Promise<import("../site/types").TestModule>}
 */
export async function loadTestsModule() {
  const path = process.env.TORVELIN_TESTS_MODULE;
  if (!path) throw new Error("TORVELIN_TESTS_MODULE names no tests' module");
  return loadTorvelin(path);
}
