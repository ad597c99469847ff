// scripts/web.sh --dist, as a school's technician runs it where the npm
// registry is out of reach: the site needs only the libraries it ships,
// never the test tools, and the registry only when those are missing. Run
// in a copy of the scripts with a stand-in for the build (the real one is
// the build these tests run in) and an npm that only says it cannot connect.
//   node web/tests/web_script.test.mjs
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { chmodSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { libraries } from "../tools/vendor.mjs";

const web = join(dirname(fileURLToPath(import.meta.url)), "..");
const root = join(web, "..");

/**
 * A copy of the tree's scripts and lock file, with node_modules holding the
 * site's libraries or not, and the test tools' install older than the lock
 * file (which was updated since, say for a newer checker).
 * @param {{libraries: boolean}} options
 */
function tree({ libraries: withLibraries }) {
  const top = mkdtempSync(join(tmpdir(), "torvelin-web-sh-"));
  for (const f of ["scripts/web.sh", "scripts/setup.sh", "web/package-lock.json", "web/tools/site_libraries.mjs", "web/tools/vendor.mjs"]) {
    mkdirSync(dirname(join(top, f)), { recursive: true });
    cpSync(join(root, f), join(top, f));
  }
  // The build's stand-in: the site it writes, and what it was handed.
  writeFileSync(join(top, "scripts/build.sh"),
    '#!/bin/sh\nroot=$(cd "$(dirname "$0")/.." && pwd)\nmkdir -p "$root/build-web/site"\n' +
    'echo "<!doctype html>" > "$root/build-web/site/index.html"\necho "$@" > "$root/build-args"\n');
  chmodSync(join(top, "scripts/build.sh"), 0o755);
  const modules = join(top, "web/node_modules");
  mkdirSync(join(modules, "@pdf-lib"), { recursive: true });
  if (withLibraries) for (const { name } of libraries) symlinkSync(join(web, "node_modules", name), join(modules, name));
  writeFileSync(join(modules, ".package-lock.json"), "{}\n");
  const past = new Date(Date.now() - 3600_000);
  utimesSync(join(modules, ".package-lock.json"), past, past);
  // npm as it answers with the registry out of reach, saying what it was asked.
  const bin = join(top, "bin");
  mkdirSync(bin);
  writeFileSync(join(bin, "npm"), `#!/bin/sh\necho "$@" >> "${join(top, "npm-calls")}"\necho "npm error code ECONNREFUSED" >&2\nexit 1\n`);
  chmodSync(join(bin, "npm"), 0o755);
  return top;
}

/** @param {string} top */
function runDist(top) {
  const result = spawnSync(join(top, "scripts/web.sh"), ["--dist", join(top, "dist")], {
    encoding: "utf8",
    env: { ...process.env, PATH: `${join(top, "bin")}:${process.env.PATH}` },
  });
  const npmCalls = existsSync(join(top, "npm-calls")) ? readFileSync(join(top, "npm-calls"), "utf8").trim().split("\n") : [];
  return { ...result, npmCalls };
}

test("with the site's libraries in place, --dist writes the site without the registry, saying each step", () => {
  const top = tree({ libraries: true });
  try {
    const { status, stderr, stdout, npmCalls } = runDist(top);
    assert.equal(status, 0, stderr);
    assert.deepEqual(npmCalls, [], "npm was not asked");
    assert.ok(existsSync(join(top, "dist/index.html")), "the site is written");
    // Each step is said before it starts, the build's time after it.
    assert.match(stderr, /web\.sh: checking .*\nweb\.sh: building .*\nweb\.sh: built in \d+ s\n/);
    assert.match(stdout, /web\.sh: the site is in /);
  } finally {
    rmSync(top, { recursive: true, force: true });
  }
});

test("without them, --dist asks npm for the site's libraries alone, and stops on its failure", () => {
  const top = tree({ libraries: false });
  try {
    const { status, npmCalls } = runDist(top);
    assert.deepEqual(npmCalls.map((c) => c.split(" ").slice(0, 2).join(" ")), ["ci --omit=dev"]);
    assert.notEqual(status, 0);
    assert.ok(!existsSync(join(top, "build-args")), "no build without the libraries");
  } finally {
    rmSync(top, { recursive: true, force: true });
  }
});
