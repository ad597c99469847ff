// What the logic's module hands the page (web/*.cpp, embind), declared once
// for the JavaScript that uses it, checked by `tsc --checkJs` (web/tsconfig.json).
// Each interface of an object the module sends bears the name of its shape in
// the C++ (web/shape.h), with the same fields: web/tests/api.test.mjs holds
// the two together, and the module's bound names to Torvelin's and its classes'.
// Colours are "#rrggbb"; pictures file names in the site; sizes design pixels.

// ------------------------------------------------------------ the games (bindings.cpp)

export interface GameStart {
  defaultText: string;
  prompt: string;
  lowest: number;
  highest: number;
}

export interface Levels {
  lowest: number;
  highest: number;
}

export interface Game {
  name: string;
  caption: string;
  chooserButton: number;
  start: GameStart;
  /** A game of generated puzzles: the range of its levels. */
  levels?: Levels;
  rule: string;
  cellPrompt: string;
  cellPromptCaption: string;
}

export interface Face {
  layoutName: string;
  family: string;
  bold: boolean;
}

// ------------------------------------------------------------ the layouts (layouts.cpp)

export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Font {
  face: string;
  height: number;
  colour: string;
  bold: boolean;
}

export interface Form {
  name: string;
  caption: string;
  clientWidth: number;
  clientHeight: number;
  designDpi: number;
  font: Font;
  icon: string | null;
}

export type Bevel = "none" | "lowered" | "raised";

export interface PanelStyle {
  outer: Bevel;
  inner: Bevel;
  bevelWidth: number;
  borderWidth: number;
}

export interface Panel {
  name: string;
  rect: Rect;
  caption: string;
  style: PanelStyle;
  font: Font;
  colour: string;
  rightAligned: boolean;
}

export interface Button {
  name: string;
  rect: Rect;
  caption: string;
  font: Font;
  win31: boolean;
}

/** A game window's cell, drawn as a button. */
export interface GameCell {
  button: number;
  row: number;
  col: number;
  rect: Rect;
  caption: string;
  font: Font;
  win31: boolean;
}

export type MenuAction =
  | "startLevel" | "printSheets" | "close" | "about" | "showRule" | "highContrast" | "newGame" | "hint" | "gameRule" | "tickerScrolls";

export interface MenuItem {
  name: string;
  text: string;
  action: MenuAction;
  shortcut: string;
  separatorBefore: boolean;
  checkable: boolean;
  /** startLevel: the game it starts. */
  game?: string;
  /** showRule: the rule's message. */
  message?: string;
}

export interface Menu {
  name: string;
  text: string;
  items: MenuItem[];
}

export interface MenuBar {
  name: string;
  menus: Menu[];
}

export interface ChooserButton {
  button: Button;
  tabOrder: number;
  glyph: string | null;
  glyphWidth: number;
  glyphHeight: number;
  spacing: number;
  game: string;
}

export interface ChooserLayout {
  form: Form;
  panel: Panel;
  buttons: ChooserButton[];
  menuBar: MenuBar;
}

export interface GameLayout {
  form: Form;
  blackBackground: boolean;
  ticker: Panel;
  verifPanel: Panel;
  verifButton: Button;
  verifIsDefault: boolean;
  cellPanel: Panel;
  innerPanel: Panel | null;
  cells: GameCell[];
  marker: string | null;
  markerWidth: number;
  markerHeight: number;
  menuBar: MenuBar;
}

export interface Label {
  name: string;
  left: number;
  top: number;
  caption: string;
  font: Font;
  background: string | null;
}

export interface AboutLayout {
  form: Form;
  panel: Panel;
  image: Rect;
  labels: Label[];
  ok: Button;
  open: string | null;
  closed: string | null;
}

export interface CellLook {
  colour: string;
  bold: boolean;
}

// ------------------------------------------------------------ links (links.cpp)

export interface Link {
  game: string;
  number: string | null;
  /** 0 for none. */
  level: number;
  seed: number | null;
}

// ------------------------------------------------------------ the session (session.cpp)

export type RequestKind = "startPrompt" | "cellPrompt" | "information" | "failure" | "question" | "fault";

/** What the page must open. */
export interface Request {
  id: number;
  kind: RequestKind | "none";
  caption: string;
  text: string;
  spoken: string;
  defaultText: string;
  notice: string;
  cell: number;
  typed: string | null;
}

/** A step that asks nothing. */
export interface NoRequest {
  id: 0;
  kind: "none";
}

export interface Step {
  ask: Request | NoRequest;
  started: boolean;
  over: boolean;
  changedCell: number;
  focus: number;
  toCheck: boolean;
  notice: string;
  taken: boolean;
}

export type CellKind = "number" | "operation" | "equals" | "factor" | "corner";

/** A cell as the page draws and names it; kind and name null for a cell of no puzzle. Never what it should hold. */
export interface DrawnCell {
  caption: string;
  colour: string;
  kind: CellKind | null;
  given: boolean;
  /** Its row and column in the puzzle's grid, from 1, holes counted. */
  row: number | null;
  col: number | null;
  name: string | null;
}

export interface SessionState {
  game: string;
  playing: boolean;
  number: string;
  confirmed: boolean;
  open: Request;
  /** By button from 1. */
  cells: DrawnCell[];
  /** The puzzle's rows and columns, holes counted; null before a deal. */
  rows: number | null;
  cols: number | null;
  numberSize: number;
  ticker: string;
  tickerName: string;
  description: string;
  link: Link | null;
}

/** A key on a cell, as the page names it; what is left out is false or empty. */
export type Key = {
  name: "up" | "down" | "left" | "right" | "enter" | "space" | "backspace" | "delete" | "typed";
  text?: string;
  ctrl?: boolean;
  shift?: boolean;
  alt?: boolean;
  meta?: boolean;
  repeat?: boolean;
};

/** app::Session, which the page must delete() once done with it. */
export interface Session {
  start(): Step;
  startLevel(): Step;
  deal(number: string): Step;
  press(cell: number, typed: string | null): Step;
  key(cell: number, key: Key): Step;
  firstCell(): number;
  check(): Step;
  hint(): Step;
  rule(): Step;
  newGame(): Step;
  close(): void;
  tick(): string;
  answerPrompt(id: number, text: string | null): Step;
  answerMessage(id: number, yes: boolean): Step;
  dealLink(link: Link): Step;
  withdraw(id: number): void;
  /** The player's entries with the puzzle they are of; "" before any deal. */
  savedEntries(): string;
  /** Puts back what savedEntries gave on the same puzzle; false, and nothing changed, for anything else. */
  restoreEntries(saved: string): boolean;
  state(): SessionState;
  delete(): void;
}

// ------------------------------------------------------------ the words shared with the desktop (texts.cpp)

/** "&" marks a button's access key. */
export interface Texts {
  program: string;
  captions: { warning: string; error: string; information: string; confirmation: string };
  buttons: { ok: string; cancel: string; yes: string; no: string; print: string };
  grid: string;
}

// ------------------------------------------------------------ the worksheets (sheet_requests.cpp, sheets.cpp)

/** A paper by its name. */
export type PaperName = "A4" | "Letter";

/** Millimetres. */
export interface Paper {
  name: PaperName;
  width: number;
  height: number;
}

/** A section of a sheet: a game's puzzles. */
export interface SheetSection {
  game: string;
  numbers: number[];
  count: number;
  /** 0 for none. */
  level: number;
  tables: number[];
  /** The tables on both borders of the grid, as the codes printed before had them. */
  tablesOnBothEdges: boolean;
}

/** A sheet's request, its first section in itself, as in a code. */
export interface SheetRequest extends SheetSection {
  seed: number;
  further: SheetSection[];
  pupils: number;
  large: boolean;
  /** Printed as the codes of earlier versions printed it (read from one). */
  earlier: boolean;
  title: string;
  /** 0: the print's own; else 12 or 14. */
  textPoints: number;
  easyReading: boolean;
  twoSided: boolean;
}

/** A request as a test may write it: what it leaves out takes a sheet's default. */
export type SheetRequestAsked = Omit<Partial<SheetRequest>, "further"> & Pick<SheetRequest, "game" | "numbers" | "count" | "seed"> & {
  further?: (Partial<SheetSection> & Pick<SheetSection, "game" | "numbers" | "count">)[];
};

/** A code as a teacher typed it: request null for no sheet's code; newer for a newer version's. */
export interface CodeReading {
  request: SheetRequest | null;
  newer: boolean;
}

/** A control of the dialog, named as in sheet_requests.cpp. */
export type SheetControl =
  | "number" | "count" | "tables" | "pupils" | "version" | "code" | "game" | "prompt" | "every" | "level"
  | "parts" | "addPart" | "removePart" | "large" | "title" | "textSize" | "easyReading" | "twoSided" | "key"
  | "keyOnly" | "fullKey" | "notice" | "paper" | "preview" | "print" | "close";

/** A control as the form has it (print::ControlState). */
export interface ControlState {
  text: string;
  checked: boolean;
  index: number;
  items: string[];
  enabled: boolean;
  shown: boolean;
}

/** The wrong field shown, in its part from 1. */
export interface FormError {
  field: SheetControl;
  part: number;
  message: string;
}

export type Printed = "puzzles" | "key" | "keyAlone" | "compactKey" | "compactKeyAlone";

export interface SheetFormState {
  controls: Record<SheetControl, ControlState>;
  error: FormError | null;
  printed: Printed;
}

/** The sheet asked for: its request, its code and the pupil's version (0 for every pupil's). */
export interface AskedSheet {
  request: SheetRequest;
  code: string;
  version: number;
}

/** print::SheetForm, the dialog's flow, which the page must delete() once done with it. */
export interface SheetForm {
  state(): SheetFormState;
  edit(field: SheetControl, text: string): void;
  check(field: SheetControl, checked: boolean): void;
  choose(field: SheetControl, index: number): void;
  /** The control to give the keyboard to, or null. */
  addPart(): SheetControl | null;
  removePart(): SheetControl | null;
  clearError(): void;
  /** null when a field is wrong, which state().error names. */
  ask(seed: number): AskedSheet | null;
  delete(): void;
}

/** A control's texts, without the desktop's access keys. */
export interface ControlTexts {
  label: string;
  text: string;
  tip: string;
  placeholder: string;
  /** The field takes numbers: a touch keyboard offers digits. */
  numbers: boolean;
}

export interface SheetFormTexts {
  title: string;
  controls: Record<SheetControl, ControlTexts>;
  /** The paper box's items, in order. */
  papers: PaperName[];
}

// ------------------------------------------------------------ the module

/** What createTorvelin() gives the page: the entry points of web/*.cpp's `bind`. */
export interface Torvelin {
  games(): Game[];
  faces(): Face[];
  newSession(game: string, seed: number | null): Session;
  chooserLayout(): ChooserLayout;
  gameLayout(game: string): GameLayout;
  aboutLayout(): AboutLayout;
  highContrastLook(given: boolean): CellLook;
  /** Where a window of this size opened over another hides the least of its controls (layouts::leastHidden). */
  leastHidden(width: number, height: number, screen: Rect, window: Rect, keep: Rect[], controls: Rect[]): Rect;
  readLink(game: string, number: string | null, level: string | null, seed: string | null): Link;
  /** Millimetres, at that many points. */
  textWidth(text: string, points: number, bold: boolean): number;
  /** The words the desktop shows too (texts.cpp). */
  texts(): Texts;
  // The worksheets' (sheet_requests.cpp, sheets.cpp).
  /** The dialog « Imprimer des fiches »'s form on that paper; the page must delete() it. */
  newSheetForm(paper: PaperName): SheetForm;
  sheetFormTexts(): SheetFormTexts;
  openSheet(code: string, paper: PaperName, printed: Printed, pupil: string): SheetPages;
  /** A sheet's address read from its query's [name, value] pairs (print/logic/sheet_address.h). */
  sheetAddress(query: [string, string][]): SheetAddress;
  /** The query of a sheet's address: the pupils' link for "puzzles", else the teacher's preview. */
  sheetQuery(code: string, paper: string, printed: Printed, pupil: string): [string, string][];
}

/** What an address of a sheet's pages asks for; paper "" for the page's own. */
export interface SheetAddress {
  code: string;
  paper: string;
  printed: Printed;
  pupil: string;
  showsKey: boolean;
  pupilsQuery: [string, string][];
  notice: string;
  linkText: string;
}

/** What a sheet's pages are and are set in; millimetres. */
export interface SheetAbout {
  code: string;
  title: string;
  creator: string;
  paper: Paper;
  margin: number;
  family: string;
  /** The easy-reading face some texts are set in; "" for none. */
  easyFamily: string;
  pages: number;
}

/** A sheet's pages, each drawn when asked for (sheets.cpp); the page must delete() it once done with it. */
export interface SheetPages {
  about(): SheetAbout;
  /** The page's marks as JSON text. */
  page(index: number): string;
  delete(): void;
}

/** The module as loaded: its entry points, and the names guard.js wrapped. */
export type TorvelinModule = Torvelin & { readonly boundNames: readonly string[] };

// ------------------------------------------------------------ the tests' module (test_bindings.cpp)

/** A cell's rectangle in its grid, in grid units from its top left (app::CellArea). */
export interface CellArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface PuzzleCell {
  button: number;
  row: number;
  col: number;
  kind: CellKind;
  given: boolean;
  solution: string;
  area: CellArea;
}

export interface Board {
  number: string;
  values: number[];
  variant: number;
  /** The game's own state, read by its logic alone (app::Board::own). */
  own: number[];
}

export interface Puzzle {
  game: string;
  rows: number;
  cols: number;
  number: string;
  cells: PuzzleCell[];
  board: Board;
  /** Whether the grid's places without a cell are holes (black squares). */
  holes: boolean;
}

export interface Hint {
  text: string;
  button: number;
}

/** The page's entry points, with those only the tests reach. */
export interface TestTorvelin extends Torvelin {
  dealtPuzzle(link: Link): Puzzle;
  newPuzzle(game: string, number: string, seed: number): Puzzle;
  solves(puzzle: Puzzle, captions: string[]): boolean;
  hint(puzzle: Puzzle, captions: string[]): Hint;
  failureMessage(game: string, number: string): string;
  bravo(): string;
  cellCaption(typed: string): string;
  takesEntry(puzzle: Puzzle, button: number): boolean;
  moveFrom(puzzle: Puzzle, from: number, direction: "up" | "down" | "left" | "right", toEntry: boolean): number;
  outOfRangeNotice(game: string): string;
  contrastRatio(a: string, b: string): number;
  /** Every shape's fields, by its name. */
  shapeFields(): Record<string, string[]>;
  // The worksheets' (test_sheet_requests.cpp).
  /** The code of a request; an Error for one no sheet is made of. */
  sheetCode(request: SheetRequestAsked): string;
  readCode(code: string): CodeReading;
  puzzlesPerPage(game: string, paper: PaperName, large: boolean): number;
}

export type TestModule = TestTorvelin & { readonly boundNames: readonly string[]; readonly HEAP8: Int8Array };

declare global {
  /** The module's loader, torvelin.js, as index.html runs it. */
  function createTorvelin(options?: {
    wasmBinary?: Uint8Array;
    /** Compiles the module's code itself: returns {} at once, hands the instance to ready once it has it. */
    instantiateWasm?: (
      imports: WebAssembly.Imports,
      ready: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
    ) => object;
  }): Promise<TorvelinModule>;
  interface Window {
    /** The module, for the tests that drive the page. */
    torvelin: TorvelinModule;
    /** The chooser on screen (chooser.js), for the same tests. */
    torvelinChooser: ReturnType<typeof import("./chooser.js").chooser>;
  }
}
