// A sheet's PDF made by its worker (sheet_pdf_worker.js): the page draws
// the pages' marks from the logic a few at a time, between its own events,
// and hands them over; the worker writes them and hands the file back piece
// by piece, each joining a Blob. At most AHEAD batches wait for the worker,
// so that neither side holds more than a few pages.
//
//   const blob = await makePdf(sheet, about, { onProgress: (done, of) => …, signal });

// Pages drawn in one go, and the time the page gives it at most, in ms.
const BATCH = 24;
const SLICE = 12;
const AHEAD = 2;

/**
 * The marks of the next pages, as JSON text, from page `from` on.
 * @param {{page(i: number): string}} sheet
 * @param {number} from
 * @param {number} count the sheet's pages
 * @returns {string[]}
 */
export function nextBatch(sheet, from, count) {
  const start = performance.now();
  const pages = [];
  for (let i = from; i < count && pages.length < BATCH && performance.now() - start < SLICE; i++) pages.push(sheet.page(i));
  return pages;
}

/**
 * @param {{page(i: number): string}} sheet the sheet's pages (torvelin.openSheet)
 * @param {import("./sheet_pdf.js").SheetAbout} about
 * @param {{onProgress?: (done: number, of: number) => void, signal?: AbortSignal}} options
 * @returns {Promise<Blob>} the PDF; rejected with an AbortError once the signal aborts
 */
export function makePdf(sheet, about, { onProgress = () => {}, signal } = {}) {
  return new Promise((resolve, reject) => {
    const worker = new Worker(new URL("./sheet_pdf_worker.js", import.meta.url), { type: "module" });
    let sent = 0;
    let over = false;
    // The file so far: each piece joins it as it comes, the browser holding it.
    let file = new Blob([], { type: "application/pdf" });
    const stop = (error) => {
      over = true;
      worker.terminate();
      signal?.removeEventListener("abort", aborted);
      reject(error);
    };
    const aborted = () => stop(new DOMException("Annulé", "AbortError"));
    const send = () => {
      if (over || sent === about.pages) return;
      const pages = nextBatch(sheet, sent, about.pages);
      sent += pages.length;
      worker.postMessage({ kind: "pages", pages });
      if (sent === about.pages) worker.postMessage({ kind: "end" });
    };
    worker.onmessage = ({ data }) => {
      if (data.kind === "bytes") {
        file = new Blob([file, data.bytes], { type: "application/pdf" });
      } else if (data.kind === "added") {
        onProgress(data.pages, about.pages);
        // A batch taken in, the next one drawn once the page has had its turn.
        setTimeout(send);
      } else if (data.kind === "pdf") {
        over = true;
        worker.terminate();
        signal?.removeEventListener("abort", aborted);
        resolve(file);
      } else {
        stop(new Error(data.message));
      }
    };
    worker.onerror = (event) => stop(new Error(event.message || "le PDF n'a pas pu être fait"));
    if (signal?.aborted) return aborted();
    signal?.addEventListener("abort", aborted);
    worker.postMessage({ kind: "start", about });
    if (about.pages === 0) worker.postMessage({ kind: "end" });
    for (let i = 0; i < AHEAD; i++) send();
  });
}
