// The local static server: what a browser needs of it, and nothing outside
// the site's folder.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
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
  writeFileSync(join(top, "site", "main.mjs"), "export const x = 1;\n".repeat(50));
  writeFileSync(join(top, "site", "f.woff2"), Buffer.from("wOF2 compressed already"));
  writeFileSync(join(top, "site", "service-worker.js"), "self;");
  writeFileSync(join(top, "site", "manifest.webmanifest"), "{}");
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

// A GET with an Accept-Encoding; the body as bytes, as sent.
const getEncoded = (url, path, acceptEncoding) =>
  new Promise((resolveGet, reject) => {
    const { hostname, port } = new URL(url);
    const headers = acceptEncoding === undefined ? {} : { "Accept-Encoding": acceptEncoding };
    const req = request({ hostname, port, path, method: "GET", headers }, (res) => {
      const parts = [];
      res.on("data", (d) => parts.push(d));
      res.on("end", () => resolveGet({ headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on("error", reject);
    req.end();
  });

test("text and wasm go out gzipped to a browser that takes gzip, and as they are otherwise", async () => {
  const file = "export const x = 1;\n".repeat(50);
  const cases = [
    { path: "/main.mjs", accept: "gzip, deflate, br", gzipped: true },
    { path: "/main.mjs", accept: "br;q=1.0, gzip;q=0.8", gzipped: true },
    { path: "/main.mjs", accept: "gzip;q=0", gzipped: false },
    { path: "/main.mjs", accept: "identity", gzipped: false },
    { path: "/main.mjs", accept: undefined, gzipped: false },
    { path: "/m.wasm", accept: "gzip", gzipped: true },
    { path: "/f.woff2", accept: "gzip", gzipped: false },
  ];
  for (const { path, accept, gzipped } of cases) {
    const { headers, body } = await getEncoded(site.url, path, accept);
    const what = `${path} with ${accept}`;
    assert.equal(headers["content-encoding"], gzipped ? "gzip" : undefined, what);
    assert.equal(Number(headers["content-length"]), body.length, what);
    if (path === "/main.mjs") {
      assert.equal((gzipped ? gunzipSync(body) : body).toString(), file, what);
      assert.equal(headers.vary, "Accept-Encoding", what);
    }
  }
  const plain = await serve(join(top, "site"), 0, { gzip: false });
  try {
    assert.equal((await getEncoded(plain.url, "/main.mjs", "gzip")).headers["content-encoding"], undefined);
  } finally {
    plain.server.close();
  }
});

test("the worker and the manifest go out with their types, and the worker is never taken stale from a cache", async () => {
  const worker = await get(site.url, "/service-worker.js");
  assert.deepEqual([worker.status, worker.type, worker.cache], [200, "text/javascript; charset=utf-8", "no-cache"]);
  assert.equal((await get(site.url, "/manifest.webmanifest")).type, "application/manifest+json");
});
