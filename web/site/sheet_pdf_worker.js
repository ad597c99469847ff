// The worker that writes a sheet's PDF (sheet_pdf.js) away from the page,
// from the pages' marks the page sends it as the logic draws them:
//
//   → {kind: "start", about}          the sheet (torvelin.openSheet(…).about())
//   → {kind: "pages", pages: [json]}  pages in order, each its marks as JSON text
//   ← {kind: "bytes", bytes}          the file's next piece, its buffer handed over
//   ← {kind: "added", pages}          how many pages the PDF holds so far
//   → {kind: "end"}
//   ← {kind: "pdf"}                   the file's pieces are all sent
//   ← {kind: "fault", message}
//
// The page ends the worker to cancel. The faces are the page's own (the
// TrueType files fonts/table.js lists for the sheet's family).
// @ts-expect-error: written at build time (tools/fonts.mjs), not in the sources
import { files } from "./fonts/table.js";
import { SheetPdf } from "./sheet_pdf.js";

/** @type {Promise<SheetPdf | null>} */
let made = Promise.resolve(null);
let added = 0;

/**
 * The sheet's face at a weight, as TrueType bytes.
 * @param {string} family
 * @param {number} weight
 * @returns {Promise<Uint8Array>}
 */
async function faceBytes(family, weight) {
  const entry = files.find((f) => f.family === family && f.weight === weight && f.pdf);
  if (!entry) throw new Error(`no TrueType face of ${family} at ${weight} (fonts/table.js)`);
  const response = await fetch(new URL(entry.pdf, import.meta.url));
  if (!response.ok) throw new Error(`${entry.pdf}: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

/**
 * Carries out one message, in the order they came.
 * @param {{kind: string, about?: import("./sheet_pdf.js").SheetAbout, pages?: string[]}} message
 * @param {SheetPdf | null} pdf
 * @returns {Promise<SheetPdf | null>}
 */
async function carryOut(message, pdf) {
  if (message.kind === "start") {
    const { family, easyFamily } = message.about;
    const faces = { regular: await faceBytes(family, 400), bold: await faceBytes(family, 700) };
    if (easyFamily) Object.assign(faces, { easyRegular: await faceBytes(easyFamily, 400), easyBold: await faceBytes(easyFamily, 700) });
    return SheetPdf.create(message.about, faces, (bytes) => self.postMessage({ kind: "bytes", bytes }, { transfer: [/** @type {ArrayBuffer} */ (bytes.buffer)] }));
  }
  if (message.kind === "pages") {
    for (const page of message.pages) pdf.addPage(JSON.parse(page));
    added += message.pages.length;
    self.postMessage({ kind: "added", pages: added });
  } else if (message.kind === "end") {
    await pdf.end();
    self.postMessage({ kind: "pdf" });
    return null;
  }
  return pdf;
}

self.onmessage = ({ data }) => {
  made = made.then((pdf) => carryOut(data, pdf)).catch((error) => {
    self.postMessage({ kind: "fault", message: String(error?.message ?? error) });
    return null;
  });
};
