// Whether web/node_modules holds what the site ships from it (vendor.mjs's
// libraries) at the versions web/package-lock.json pins: then building the
// site needs nothing from the npm registry. Exits 0 if so, else 1, naming
// what is missing. scripts/setup.sh site asks it.
//
//   node web/tools/site_libraries.mjs WEB_DIR
import { existsSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { libraries } from "./vendor.mjs";

/**
 * What is missing of the site's libraries in the folder's node_modules, as
 * lines; none when all are there.
 * @param {string} web
 * @returns {string[]}
 */
export function missingLibraries(web) {
  const lock = JSON.parse(readFileSync(join(web, "package-lock.json"), "utf8"));
  return libraries.flatMap(({ name, build }) => {
    const pinned = lock.packages?.[`node_modules/${name}`]?.version;
    const folder = join(web, "node_modules", name);
    const meta = join(folder, "package.json");
    const version = existsSync(meta) ? JSON.parse(readFileSync(meta, "utf8")).version : null;
    if (version !== pinned) return [`${name}: ${version ?? "absent"}, the lock file pins ${pinned}`];
    return existsSync(join(folder, "dist", build)) ? [] : [`${name}: dist/${build} is missing`];
  });
}

if (process.argv[1] && resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const missing = missingLibraries(resolve(process.argv[2] ?? "."));
  for (const line of missing) console.error(`site_libraries.mjs: ${line}`);
  process.exit(missing.length ? 1 : 0);
}
