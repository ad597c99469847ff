// A worksheet's pages, the route ?fiche=CODE[&papier=A4|Letter]
// [&corrige=oui|non|seul][&eleve=K]: each page an SVG written from the
// logic's drawing of it (torvelin.sheetPages), a bar with « Imprimer » and
// the way back to the games, and print rules that put one SVG on each
// printed page, the paper's size with no margin, so that the browser adds
// no header or footer of its own.
import { paperFor } from "./sheet_dialog.mjs";

const SVG = "http://www.w3.org/2000/svg";
const MM_PER_POINT = 25.4 / 72;

// What the query asks: the code, the paper, what is printed, the pupil.
export function sheetAsked(query) {
  const corrige = query.get("corrige") ?? "oui";
  const printed = { oui: "key", non: "puzzles", seul: "keyAlone" }[corrige];
  return {
    code: query.get("fiche") ?? "",
    // The dialog's choice of paper for the browser's languages.
    paper: query.get("papier") ?? paperFor(navigator.languages?.length ? navigator.languages : [navigator.language]),
    printed,
    corrige,
    pupil: query.get("eleve") ?? "",
  };
}

function element(name, attributes = {}, ns = SVG) {
  const e = document.createElementNS(ns, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
  return e;
}

// One page's marks as SVG, in millimetres on the whole paper.
function pageSvg(sheet, marks, number) {
  const { width, height } = sheet.paper;
  const svg = element("svg", {
    class: "sheet-page",
    viewBox: `0 0 ${width} ${height}`,
    width: `${width}mm`,
    height: `${height}mm`,
    role: "group",
    "aria-label": `Page ${number} sur ${sheet.pages.length}`,
  });
  svg.append(element("rect", { width, height, fill: "#fff" }));
  const area = element("g", { transform: `translate(${sheet.margin} ${sheet.margin})` });
  for (const m of marks) {
    if (m.kind === "line") {
      area.append(element("line", { x1: m.x1, y1: m.y1, x2: m.x2, y2: m.y2, "stroke-width": m.width }));
    } else if (m.kind === "box") {
      area.append(element("rect", { x: m.x, y: m.y, width: m.width, height: m.height, "stroke-width": m.line }));
    } else {
      const text = element("text", { "font-size": m.points * MM_PER_POINT, "text-anchor": m.anchor });
      if (m.bold) text.setAttribute("font-weight", "bold");
      for (const line of m.lines) {
        const span = element("tspan", { x: line.x, y: line.baseline });
        span.textContent = line.text;
        text.append(span);
      }
      area.append(text);
    }
  }
  svg.append(area);
  return svg;
}

// The paper's size for the printer, set for this document alone.
function pageRule(sheet) {
  const style = document.createElement("style");
  style.textContent = `@page { size: ${sheet.paper.width}mm ${sheet.paper.height}mm; margin: 0; }`;
  return style;
}

// The way back to the games: a link, as it goes to another page, drawn and
// pressed as the bar's button beside it is: by Enter, and by Space (let go
// on it) in place of scrolling the page.
function backToGames() {
  const back = document.createElement("a");
  back.href = location.pathname;
  back.textContent = "Retour aux jeux";
  let pressed = false;
  back.addEventListener("keydown", (e) => {
    if (e.key !== " ") return;
    e.preventDefault();
    if (!e.repeat) pressed = true;
  });
  back.addEventListener("keyup", (e) => {
    if (e.key !== " " || !pressed) return;
    pressed = false;
    back.click();
  });
  back.addEventListener("blur", () => (pressed = false));
  return back;
}

// Shows the sheet the query asks for in place of the games; a code that
// gives no sheet shows the logic's message. Resolves once the pages are
// drawn, their face loaded.
export async function showSheet(torvelin, query, root) {
  const link = document.createElement("link");
  link.rel = "stylesheet";
  link.href = "sheet_pages.css";
  const styled = new Promise((resolve) => {
    link.onload = link.onerror = resolve;
  });
  document.head.append(link);

  const view = document.createElement("main");
  view.className = "sheet-view";
  const bar = document.createElement("div");
  bar.className = "sheet-bar";
  bar.setAttribute("role", "toolbar");
  bar.setAttribute("aria-label", "Fiche");
  const back = backToGames();
  view.append(bar);
  root.replaceChildren(view);
  await styled;

  const asked = sheetAsked(query);
  let sheet;
  try {
    if (!asked.printed) throw new Error(`corrige=${asked.corrige} : « oui », « non » ou « seul ».`);
    sheet = torvelin.sheetPages(asked.code, asked.paper, asked.printed, asked.pupil);
  } catch (error) {
    const message = document.createElement("p");
    message.className = "sheet-fault";
    message.setAttribute("role", "alert");
    message.textContent = error.message.replaceAll("\r", "\n");
    bar.append(back);
    view.append(message);
    document.title = "Torvélin — fiche";
    back.focus();
    return { sheet: null, error: error.message };
  }

  const print = document.createElement("button");
  print.type = "button";
  print.textContent = "Imprimer";
  print.addEventListener("click", () => window.print());
  const title = document.createElement("h1");
  title.textContent = sheet.title;
  bar.append(print, back, title);
  document.title = sheet.title;
  document.head.append(pageRule(sheet));
  const pages = document.createElement("div");
  pages.className = "sheet-pages";
  pages.style.setProperty("--paper-width", `${sheet.paper.width}mm`);
  sheet.pages.forEach((marks, i) => pages.append(pageSvg(sheet, marks, i + 1)));
  view.append(pages);
  await document.fonts.ready;
  print.focus();
  return { sheet, error: "" };
}
