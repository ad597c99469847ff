// A small static server for the site, on 127.0.0.1 only: what scripts/web.sh
// serves and the browser tests load. A .wasm goes out as application/wasm,
// which streaming compilation requires; nothing outside the folder is served.
// Text and wasm go out gzipped to a browser that takes it, as a school's web
// server would send them (woff2 and png are compressed already).
//
//   node web/serve.mjs DIR [PORT]     prints the site's URL (PORT 0: any free one)
import { createReadStream } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

export const mimeTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ttf": "font/ttf",
  ".woff2": "font/woff2",
};

const compressible = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".svg"]);

// Gzipped once for each version of a file.
const gzipped = new Map();
async function gzippedBody(file, info) {
  const held = gzipped.get(file);
  if (held && held.mtimeMs === info.mtimeMs && held.size === info.size) return held.body;
  const body = gzipSync(await readFile(file));
  gzipped.set(file, { mtimeMs: info.mtimeMs, size: info.size, body });
  return body;
}

const takesGzip = (request) =>
  (request.headers["accept-encoding"] ?? "").split(",").some((e) => /^\s*gzip\s*(;\s*q=(?!0(\.0*)?\s*$)|$)/.test(e));

// The file a request's path names inside root, or null for one that would
// leave it.
export function fileOf(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(new URL(urlPath, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  const file = resolve(root, "." + path);
  if (file !== root && !file.startsWith(root + sep)) return null;
  return file;
}

// Serves root on 127.0.0.1; resolves to the listening server and its URL.
// gzip: false sends every file as it is.
export function serve(root, port = 0, { gzip = true } = {}) {
  const base = resolve(root);
  const server = createServer(async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let file = fileOf(base, request.url);
    try {
      if (file && (await stat(file)).isDirectory()) file = join(file, "index.html");
      const info = file && (await stat(file));
      if (!info || !info.isFile()) throw new Error("not a file");
      const headers = {
        "Content-Type": mimeTypes[extname(file)] ?? "application/octet-stream",
        "Content-Length": info.size,
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
      };
      const packed = gzip && compressible.has(extname(file));
      if (packed) headers.Vary = "Accept-Encoding";
      const body = packed && takesGzip(request) ? await gzippedBody(file, info) : null;
      if (body) Object.assign(headers, { "Content-Encoding": "gzip", "Content-Length": body.length });
      response.writeHead(200, headers);
      if (request.method === "HEAD") response.end();
      else if (body) response.end(body);
      else createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
    }
  });
  return new Promise((resolveListening, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      resolveListening({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [root, port = "8000"] = process.argv.slice(2);
  if (!root || !/^\d{1,5}$/.test(port) || Number(port) > 65535) {
    console.error("usage: node web/serve.mjs DIR [PORT]   (PORT 0 to 65535)");
    process.exit(2);
  }
  try {
    const { url } = await serve(root, Number(port));
    console.log(`Torvélin: ${url}`);
  } catch (error) {
    console.error(`serve.mjs: cannot listen on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  }
}
