// Loads the logic's module in node from its loader's path. The wasm is handed
// over as bytes: node's fetch does not take a file path.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

export async function loadTorvelin(loaderPath) {
  const createTorvelin = createRequire(import.meta.url)(loaderPath);
  return createTorvelin({ wasmBinary: readFileSync(loaderPath.replace(/\.js$/, ".wasm")) });
}
