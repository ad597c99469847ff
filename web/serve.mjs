// A small static server for the site, on 127.0.0.1 only: what scripts/web.sh
// serves and the browser tests load. A .wasm goes out as application/wasm,
// which streaming compilation requires; nothing outside the folder is served,
// through a symbolic link neither (a link to a file of the folder is
// followed). Text and wasm go out gzipped to a browser that takes it, as a
// school's web server would send them (woff2 and png are compressed already).
// A file it may not read is refused (403), a download cut short lets its file
// go, and neither stops it serving the next request.
//
//   node web/serve.mjs DIR [PORT]     prints the site's URL (PORT 0: any free one)
import { constants } from "node:fs";
import { open, realpath, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, resolve, sep } from "node:path";
import { pipeline } from "node:stream";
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
async function gzippedBody(file, handle, info) {
  const held = gzipped.get(file);
  if (held && held.mtimeMs === info.mtimeMs && held.size === info.size) return held.body;
  const body = gzipSync(await handle.readFile());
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

const inside = (root, path) => path === root || path.startsWith(root + sep);

// What a request cannot be answered with a file for: its status and text.
class Refused extends Error {
  constructor(status, text) {
    super(text);
    this.status = status;
  }
}
const notFound = () => new Refused(404, "Not found");
const orNotFound = (promise) =>
  promise.catch(() => {
    throw notFound();
  });

// The real path of path, links followed, if it is inside the real root.
async function realInside(realRoot, path) {
  const real = await orNotFound(realpath(path));
  if (!inside(realRoot, real)) throw notFound();
  return real;
}

// The file the request's path names, opened: its real path, its handle and
// its stat. A folder stands for its index.html.
async function openedFile(root, urlPath) {
  const named = fileOf(root, urlPath);
  if (!named) throw notFound();
  const realRoot = await orNotFound(realpath(root));
  let file = await realInside(realRoot, named);
  let name = named;
  if ((await orNotFound(stat(file))).isDirectory()) {
    name = join(named, "index.html");
    file = await realInside(realRoot, join(file, "index.html"));
  }
  // Not through a link swapped in since, nor waiting on a pipe's writer.
  const handle = await open(file, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK).catch((error) => {
    throw error.code === "EACCES" || error.code === "EPERM" ? new Refused(403, "Forbidden") : notFound();
  });
  try {
    const info = await handle.stat();
    if (!info.isFile()) throw notFound();
    return { name, file, handle, info };
  } catch (error) {
    await handle.close();
    throw error;
  }
}

// Serves root on 127.0.0.1; resolves to the listening server and its URL.
// gzip: false sends every file as it is; types: the type of each file's
// extension, any other going out as application/octet-stream (as a server
// that knows few types would send them).
/**
 * @param {string} root
 * @param {number} port
 * @param {{gzip?: boolean, types?: Record<string, string>}} options
 */
export function serve(root, port = 0, { gzip = true, types = /** @type {Record<string, string>} */ (mimeTypes) } = {}) {
  const base = resolve(root);
  const answer = async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const { name, file, handle, info } = await openedFile(base, request.url);
    let streamed = false;
    try {
      const headers = {
        "Content-Type": types[extname(name)] ?? "application/octet-stream",
        "Content-Length": info.size,
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
      };
      const packed = gzip && compressible.has(extname(name));
      if (packed) headers.Vary = "Accept-Encoding";
      const body = packed && takesGzip(request) ? await gzippedBody(file, handle, info) : null;
      if (body) Object.assign(headers, { "Content-Encoding": "gzip", "Content-Length": body.length });
      response.writeHead(200, headers);
      if (request.method === "HEAD") response.end();
      else if (body) response.end(body);
      else {
        // The file closes with its stream, which goes with the response,
        // whether it is sent whole, fails or is cut short by the browser.
        pipeline(handle.createReadStream(), response, () => {});
        streamed = true;
      }
    } finally {
      if (!streamed) await handle.close();
    }
  };
  const server = createServer((request, response) => {
    answer(request, response).catch((error) => {
      if (response.headersSent) response.destroy();
      else {
        const { status, message } = error instanceof Refused ? error : { status: 500, message: "Internal error" };
        response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" }).end(`${message}\n`);
      }
    });
  });
  return new Promise((resolveListening, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      const { port: listening } = /** @type {import("node:net").AddressInfo} */ (server.address());
      resolveListening({ server, url: `http://127.0.0.1:${listening}/` });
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
