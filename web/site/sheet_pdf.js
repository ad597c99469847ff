// A sheet's pages written as a PDF document with pdf-lib, from the logic's
// marks (torvelin.openSheet(…).page(i)), in the page's own faces, kerned:
// the desktop's words in the desktop's places. Each page's content is
// written as PDF operators, compressed and handed on at once, so that the
// document holds a few hundred bytes a page whatever the sheet's length.
//
//   const pdf = await SheetPdf.create(about, { regular, bold }, (bytes) => pieces.push(bytes));
//   // with about.easyFamily, { regular, bold, easyRegular, easyBold }: the easy-reading face too
//   pdf.addPage(JSON.parse(sheet.page(0)));
//   await pdf.end();  // new Blob(pieces) is the file
import {
  PDFCrossRefSection, PDFDocument, PDFName, PDFPageTree, PDFRef, PDFTrailer, PDFTrailerDict,
} from "./pdf-lib.js";
import fontkit from "./fontkit.js";

const POINTS_PER_MM = 72 / 25.4;
// Pages under one node of the page tree, and the size of the pieces the
// file is handed on in.
const GROUP = 64;
const PIECE = 1 << 20;

/**
 * @typedef {import("./types").Paper} Paper
 * @typedef {import("./types").SheetAbout} SheetAbout
 * @typedef {{text: string, x: number, baseline: number}} SetLine
 * @typedef {{kind: "line", x1: number, y1: number, x2: number, y2: number, width: number}
 *   | {kind: "box", x: number, y: number, width: number, height: number, line: number, fill: boolean}
 *   | {kind: "text", points: number, bold: boolean, easy: boolean, anchor: "start"|"middle"|"end", lines: SetLine[]}} Mark
 * @typedef {{key: string, font: import("./pdf-lib.js").PDFFont, texts: Map<string, {glyphs: string, width: number}>}} Face
 * @typedef {{regular: Face, bold: Face, easyRegular?: Face, easyBold?: Face}} Faces
 */

/**
 * A number for a content stream: to a thousandth of a millimetre.
 * @param {number} n
 * @returns {string}
 */
const num = (n) => String(Math.round(n * 1000) / 1000);

/**
 * A text in a face, kerned as the desktop sets it: its glyphs as the
 * operand of TJ and its width at 1 mm, each text worked out once (a sheet's
 * cells repeat their numbers).
 * @param {Face} face
 * @param {string} text
 * @returns {{glyphs: string, width: number}}
 */
function setIn(face, text) {
  let set = face.texts.get(text);
  if (set) return set;
  // pdf-lib's glyphs in the subset, four hex digits each, in the order of
  // fontkit's layout, which gives their kerning.
  const hex = face.font.encodeText(text).toString().slice(1, -1);
  // The embedder is pdf-lib's own (private in its declarations).
  const font = /** @type {any} */ (face.font).embedder.font;
  const { glyphs, positions } = font.layout(text);
  let run = "";
  let operand = "";
  let width = 0;
  glyphs.forEach((glyph, i) => {
    run += hex.slice(4 * i, 4 * i + 4);
    const kerning = positions[i].xAdvance - glyph.advanceWidth;
    width += positions[i].xAdvance / font.unitsPerEm;
    if (kerning && i + 1 < glyphs.length) {
      operand += `<${run}> ${num((-kerning * 1000) / font.unitsPerEm)} `;
      run = "";
    }
  });
  set = { glyphs: `[${operand}<${run}>]`, width };
  face.texts.set(text, set);
  return set;
}

/**
 * One mark as PDF operators, in millimetres from the printable area's top
 * left (the page's matrix turns them into points from the paper's bottom).
 * @param {Mark} m
 * @param {Faces} faces
 * @returns {string}
 */
export function operatorsOf(m, faces) {
  if (m.kind === "line") return `${num(m.width)} w ${num(m.x1)} ${num(m.y1)} m ${num(m.x2)} ${num(m.y2)} l S\n`;
  if (m.kind === "box")
    return m.fill
      ? `${num(m.x)} ${num(m.y)} ${num(m.width)} ${num(m.height)} re f\n`
      : `${num(m.line)} w ${num(m.x)} ${num(m.y)} ${num(m.width)} ${num(m.height)} re S\n`;
  const easy = m.easy && faces.easyRegular && faces.easyBold;
  const face = easy ? (m.bold ? faces.easyBold : faces.easyRegular) : m.bold ? faces.bold : faces.regular;
  const size = m.points / POINTS_PER_MM;
  const shift = { start: 0, middle: 0.5, end: 1 }[m.anchor];
  let out = `BT /${face.key} ${num(size)} Tf\n`;
  for (const line of m.lines) {
    const set = setIn(face, line.text);
    // The page's matrix turns y down; the text's turns it up again.
    out += `1 0 0 -1 ${num(line.x - shift * set.width * size)} ${num(line.baseline)} Tm ${set.glyphs} TJ\n`;
  }
  return `${out}ET\n`;
}

/**
 * Bytes of ASCII text.
 * @param {string} text
 */
function ascii(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

/**
 * An indirect object as the file holds it: "n 0 obj … endobj".
 * @param {import("./pdf-lib.js").PDFRef} ref
 * @param {import("./pdf-lib.js").PDFObject} object
 */
function objectBytes(ref, object) {
  const head = ascii(`${ref.objectNumber} ${ref.generationNumber} obj\n`);
  const tail = ascii("\nendobj\n\n");
  const bytes = new Uint8Array(head.length + object.sizeInBytes() + tail.length);
  bytes.set(head);
  const end = head.length + object.copyBytesInto(bytes, head.length);
  bytes.set(tail, end);
  return bytes;
}

/**
 * The file written as it is made, handed on in pieces of about PIECE bytes,
 * and where each object starts in it.
 */
class Output {
  /** @param {(bytes: Uint8Array) => void} emit */
  constructor(emit) {
    this.emit = emit;
    this.pending = [];
    this.pendingSize = 0;
    this.offset = 0;
    /** @type {Map<number, number>} object number → offset */
    this.offsets = new Map();
  }

  /** @param {Uint8Array} bytes */
  write(bytes) {
    this.pending.push(bytes);
    this.pendingSize += bytes.length;
    this.offset += bytes.length;
    if (this.pendingSize >= PIECE) this.flush();
  }

  writeObject(ref, object) {
    this.offsets.set(ref.objectNumber, this.offset);
    this.write(objectBytes(ref, object));
  }

  flush() {
    if (this.pendingSize === 0) return;
    const piece = new Uint8Array(this.pendingSize);
    let at = 0;
    for (const bytes of this.pending) (piece.set(bytes, at), (at += bytes.length));
    this.pending = [];
    this.pendingSize = 0;
    this.emit(piece);
  }
}

export class SheetPdf {
  /**
   * @param {SheetAbout} about
   * @param {{regular: Uint8Array, bold: Uint8Array, easyRegular?: Uint8Array, easyBold?: Uint8Array}} faceBytes
   *   font files of the sheet's face, and of the easy-reading face for a sheet set in it
   * @param {(bytes: Uint8Array) => void} emit takes the file's bytes, piece by piece, in order
   * @returns {Promise<SheetPdf>}
   */
  static async create(about, faceBytes, emit) {
    const doc = await PDFDocument.create();
    doc.registerFontkit(fontkit);
    // pdf-lib subsets TrueType outlines well, CFF ones (OpenDyslexic) into a
    // font poppler refuses: those come subset already (tools/fonts.mjs) and
    // are embedded whole.
    const embed = async (key, bytes, subset = true) =>
      ({ key, font: await doc.embedFont(bytes, { subset }), texts: new Map() });
    /** @type {Faces} */
    const faces = { regular: await embed("F1", faceBytes.regular), bold: await embed("F2", faceBytes.bold) };
    if (faceBytes.easyRegular && faceBytes.easyBold) {
      faces.easyRegular = await embed("F3", faceBytes.easyRegular, false);
      faces.easyBold = await embed("F4", faceBytes.easyBold, false);
    }
    return new SheetPdf(doc, about, faces, new Output(emit));
  }

  /**
   * @param {PDFDocument} doc
   * @param {SheetAbout} about
   * @param {{regular: Face, bold: Face}} faces
   * @param {Output} output
   */
  constructor(doc, about, faces, output) {
    this.doc = doc;
    this.faces = faces;
    this.output = output;
    doc.setTitle(about.title);
    doc.setCreator(about.creator);
    doc.setLanguage("fr");
    const { width, height } = about.paper;
    const k = num(POINTS_PER_MM);
    const margin = about.margin * POINTS_PER_MM;
    // Millimetres from the printable area's top left, y down.
    this.matrix = `q ${k} 0 0 -${k} ${num(margin)} ${num(height * POINTS_PER_MM - margin)} cm\n`;
    // The paper and the faces, given once at the root of the pages, which
    // every page inherits.
    const context = doc.context;
    this.root = doc.catalog.get(PDFName.of("Pages"));
    const root = context.lookup(this.root, PDFPageTree);
    root.set(PDFName.of("MediaBox"), context.obj([0, 0, width * POINTS_PER_MM, height * POINTS_PER_MM]));
    /** @type {Record<string, PDFRef>} */
    const fonts = {};
    for (const face of Object.values(faces)) fonts[face.key] = face.font.ref;
    root.set(PDFName.of("Resources"), context.obj({ Font: fonts }));
    /** @type {{ref: import("./pdf-lib.js").PDFRef, node: PDFPageTree} | null} */
    this.group = null;
    output.write(ascii("%PDF-1.7\n%\x81\x81\x81\x81\n\n"));
  }

  /**
   * Adds a page, its content written out at once: the document keeps only
   * its small dictionary. The pages hang from the root in groups of GROUP,
   * so that adding one costs the same however many there are already
   * (pdf-lib's own addPage looks along every page before it).
   * @param {Mark[]} marks
   */
  addPage(marks) {
    let content = this.matrix;
    for (const m of marks) content += operatorsOf(m, this.faces);
    content += "Q\n";
    const context = this.doc.context;
    const contents = context.nextRef();
    this.output.writeObject(contents, context.flateStream(content));
    if (!this.group || this.group.node.Kids().size() === GROUP) {
      const node = PDFPageTree.withContext(context, /** @type {import("./pdf-lib.js").PDFRef} */ (this.root));
      this.group = { ref: context.register(node), node };
      /** @type {PDFPageTree} */ (/** @type {unknown} */ (context.lookup(this.root, PDFPageTree))).pushTreeNode(this.group.ref);
    }
    this.group.node.pushLeafNode(context.register(context.obj({ Type: "Page", Parent: this.group.ref, Contents: contents })));
  }

  /**
   * Writes the rest: the faces, subset to the glyphs the pages use, the
   * page tree, the catalogue, the cross-reference table and the trailer.
   */
  async end() {
    const { doc, output } = this;
    await doc.flush();
    for (const [ref, object] of doc.context.enumerateIndirectObjects()) output.writeObject(ref, object);
    const xref = PDFCrossRefSection.create();
    const numbers = [...output.offsets.keys()].sort((a, b) => a - b);
    for (const n of numbers) xref.addEntry(PDFRef.of(n), output.offsets.get(n));
    const start = output.offset;
    const { Root, Info } = doc.context.trailerInfo;
    const trailer = PDFTrailerDict.of(doc.context.obj({ Size: numbers[numbers.length - 1] + 1, Root, Info }));
    for (const part of [xref, trailer]) {
      const bytes = new Uint8Array(part.sizeInBytes() + 1);
      bytes[part.copyBytesInto(bytes, 0)] = 0x0a;
      output.write(bytes);
    }
    const end = PDFTrailer.forLastCrossRefSectionOffset(start);
    const bytes = new Uint8Array(end.sizeInBytes());
    end.copyBytesInto(bytes, 0);
    output.write(bytes);
    output.flush();
  }
}
