// The local static server: what a browser needs of it, nothing outside the
// site's folder, and a request it cannot answer or a download cut short that
// does not stop it.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, readdirSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { gunzipSync } from "node:zlib";

import { serve } from "../serve.mjs";

// A raw GET: the path goes out exactly as written, dots included.
const get = (url, path) =>
  new Promise((resolveGet, reject) => {
    const { hostname, port } = new URL(url);
    const req = request({ hostname, port, path, method: "GET" }, (res) => {
      let body = "";
      res.on("data", (d) => (body += d));
      res.on("end", () =>
        resolveGet({ status: res.statusCode, type: res.headers["content-type"], cache: res.headers["cache-control"], body }));
    });
    req.on("error", reject);
    req.end();
  });

let top, site;
before(async () => {
  top = mkdtempSync(join(tmpdir(), "torvelin-serve-"));
  mkdirSync(join(top, "site"));
  writeFileSync(join(top, "secret.txt"), "outside");
  writeFileSync(join(top, "site", "index.html"), "<!doctype html>");
  writeFileSync(join(top, "site", "m.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d]));
  writeFileSync(join(top, "site", "main.js"), "export const x = 1;\n".repeat(50));
  writeFileSync(join(top, "site", "f.woff2"), Buffer.from("wOF2 compressed already"));
  writeFileSync(join(top, "site", "service-worker.js"), "self;");
  writeFileSync(join(top, "site", "manifest.webmanifest"), "{}");
  mkdirSync(join(top, "site", "room"));
  mkdirSync(join(top, "site", "hall"));
  // Links out of the folder, and links from it to it.
  symlinkSync("/etc/passwd", join(top, "site", "passwd"));
  symlinkSync("../secret.txt", join(top, "site", "linked-secret.txt"));
  symlinkSync("..", join(top, "site", "up"));
  symlinkSync("../../secret.txt", join(top, "site", "room", "index.html"));
  symlinkSync("main.js", join(top, "site", "alias.mjs"));
  symlinkSync("../index.html", join(top, "site", "hall", "index.html"));
  symlinkSync(".", join(top, "site", "again"));
  symlinkSync("site", join(top, "site-link"));
  site = await serve(join(top, "site"));
});
after(() => {
  site.server.close();
  rmSync(top, { recursive: true, force: true });
});

test("it listens on the loopback only and sends each file with its type", async () => {
  assert.match(site.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  assert.deepEqual(await get(site.url, "/"), { status: 200, type: "text/html; charset=utf-8", cache: "no-cache", body: "<!doctype html>" });
  assert.equal((await get(site.url, "/m.wasm")).type, "application/wasm");
  assert.equal((await get(site.url, "/m.wasm?v=2")).type, "application/wasm");
  assert.equal((await get(site.url, "/missing.js")).status, 404);
});

test("no path leaves the site's folder", async () => {
  for (const path of ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/%2e%2e%5csecret.txt", "/%00"]) {
    const answer = await get(site.url, path);
    assert.equal(answer.status, 404, path);
    assert.doesNotMatch(answer.body, /outside/, path);
  }
});

test("a symbolic link is followed inside the folder only", async () => {
  const out = ["/passwd", "/linked-secret.txt", "/up/secret.txt", "/room/", "/room/index.html"];
  for (const path of out) {
    const answer = await get(site.url, path);
    assert.equal(answer.status, 404, path);
    assert.doesNotMatch(answer.body, /outside|root:/, path);
  }
  const within = { "/alias.mjs": "export const x = 1;\n".repeat(50), "/hall/": "<!doctype html>", "/again/again/index.html": "<!doctype html>" };
  for (const [path, body] of Object.entries(within)) {
    assert.deepEqual(await get(site.url, path).then((a) => [a.status, a.body]), [200, body], path);
  }
  assert.equal((await get(site.url, "/alias.mjs")).type, "text/javascript; charset=utf-8");
  const linked = await serve(join(top, "site-link"));
  try {
    assert.equal((await get(linked.url, "/")).body, "<!doctype html>", "a folder served through a link");
  } finally {
    linked.server.close();
  }
});

// A GET with an Accept-Encoding, on a connection of its own closed after it;
// the body as bytes, as sent.
const getEncoded = (url, path, acceptEncoding) =>
  new Promise((resolveGet, reject) => {
    const { hostname, port } = new URL(url);
    const headers = acceptEncoding === undefined ? {} : { "Accept-Encoding": acceptEncoding };
    const req = request({ hostname, port, path, method: "GET", headers, agent: false }, (res) => {
      const parts = [];
      res.on("data", (d) => parts.push(d));
      res.on("end", () => resolveGet({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on("error", reject);
    req.end();
  });

test("text and wasm go out gzipped to a browser that takes gzip, and as they are otherwise", async () => {
  const file = "export const x = 1;\n".repeat(50);
  const cases = [
    { path: "/main.js", accept: "gzip, deflate, br", gzipped: true },
    { path: "/main.js", accept: "br;q=1.0, gzip;q=0.8", gzipped: true },
    { path: "/main.js", accept: "gzip;q=0", gzipped: false },
    { path: "/main.js", accept: "identity", gzipped: false },
    { path: "/main.js", accept: undefined, gzipped: false },
    { path: "/m.wasm", accept: "gzip", gzipped: true },
    { path: "/f.woff2", accept: "gzip", gzipped: false },
  ];
  for (const { path, accept, gzipped } of cases) {
    const { headers, body } = await getEncoded(site.url, path, accept);
    const what = `${path} with ${accept}`;
    assert.equal(headers["content-encoding"], gzipped ? "gzip" : undefined, what);
    assert.equal(Number(headers["content-length"]), body.length, what);
    if (path === "/main.js") {
      assert.equal((gzipped ? gunzipSync(body) : body).toString(), file, what);
      assert.equal(headers.vary, "Accept-Encoding", what);
    }
  }
  const plain = await serve(join(top, "site"), 0, { gzip: false });
  try {
    assert.equal((await getEncoded(plain.url, "/main.js", "gzip")).headers["content-encoding"], undefined);
  } finally {
    plain.server.close();
  }
});

test("the worker and the manifest go out with their types, and the worker is never taken stale from a cache", async () => {
  const worker = await get(site.url, "/service-worker.js");
  assert.deepEqual([worker.status, worker.type, worker.cache], [200, "text/javascript; charset=utf-8", "no-cache"]);
  assert.equal((await get(site.url, "/manifest.webmanifest")).type, "application/manifest+json");
});

// The server as scripts/web.sh runs it, in a process of its own, on a folder
// of its own; as root, which reads any file whatever its mode, it runs as
// nobody, so that a file of mode 000 is one it may not read (from a copy
// beside the folder, as nobody may not reach the source tree).
const serveScript = join(dirname(fileURLToPath(import.meta.url)), "..", "serve.mjs");
async function serverProcess(files) {
  const top = mkdtempSync(join(tmpdir(), "torvelin-serve-"));
  const folder = join(top, "site");
  mkdirSync(folder);
  chmodSync(top, 0o755);
  copyFileSync(serveScript, join(top, "serve.mjs"));
  for (const [name, { body, mode = 0o644 }] of Object.entries(files)) {
    writeFileSync(join(folder, name), body);
    chmodSync(join(folder, name), mode);
  }
  const asNobody = process.getuid() === 0 ? { uid: 65534, gid: 65534 } : {};
  const child = spawn(process.execPath, [join(top, "serve.mjs"), folder, "0"], { stdio: ["ignore", "pipe", "inherit"], ...asNobody });
  const exited = new Promise((resolveExit) => child.once("exit", (code, signal) => resolveExit(signal ?? code)));
  const url = await new Promise((resolveUrl, reject) => {
    let said = "";
    child.stdout.on("data", (d) => {
      said += d;
      const found = said.match(/http:\/\/\S+\//);
      if (found) resolveUrl(found[0]);
    });
    exited.then((end) => reject(new Error(`the server ended (${end}) before it listened`)));
  });
  after(async () => {
    if (child.exitCode === null && child.signalCode === null) child.kill();
    await exited;
    rmSync(top, { recursive: true, force: true });
  });
  const running = () => child.exitCode === null && child.signalCode === null;
  return { url, running, descriptors: () => readdirSync(`/proc/${child.pid}/fd`).length };
}

test("a file the server may not read is refused, and it goes on serving", async () => {
  const server = await serverProcess({ "index.html": { body: "<!doctype html>" }, "locked.mjs": { body: "export {};", mode: 0 } });
  for (let i = 0; i < 3; ++i) {
    assert.equal((await getEncoded(server.url, "/locked.mjs")).status, 403);
    assert.equal((await getEncoded(server.url, "/")).status, 200);
  }
  assert.ok(server.running());
});

test("a download cut short lets its file go", async () => {
  // Larger than what the loopback's buffers take at once, as the wasm is.
  const size = 8 << 20;
  const server = await serverProcess({ "index.html": { body: "<!doctype html>" }, "big.woff2": { body: Buffer.alloc(size, 7) } });
  assert.equal((await getEncoded(server.url, "/big.woff2")).body.length, size);
  const before = server.descriptors();
  const cuts = 100;
  for (let i = 0; i < cuts; ++i) {
    await new Promise((resolveCut, reject) => {
      const { hostname, port } = new URL(server.url);
      const req = request({ hostname, port, path: "/big.woff2", agent: false }, (res) => {
        assert.equal(res.statusCode, 200);
        req.destroy();
      });
      req.on("error", reject);
      req.on("close", resolveCut);
      req.end();
    });
  }
  assert.equal((await getEncoded(server.url, "/big.woff2")).body.length, size);
  assert.ok(server.running());
  const held = server.descriptors() - before;
  assert.ok(held < 5, `${held} descriptors held after ${cuts} downloads cut short`);
});
