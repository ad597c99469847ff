// A sheet's pages for the page, as the logic draws them (print/logic/
// sheet_drawing.h), to be written as SVG:
//
//   torvelin.sheetPages("F4M2-RB2H-R0E", "A4", "key", "");
//   // {code, title, paper: {name, width, height}, margin, pages: [[mark, …], …]}
//   // mark: {kind: "line", x1, y1, x2, y2, width}
//   //       {kind: "box", x, y, width, height, line}
//   //       {kind: "text", points, bold, anchor: "start"|"middle"|"end",
//   //        lines: [{text, x, baseline}]}
//
// in millimetres from the top left of the printable area, the paper less
// margin on every side. printed is "puzzles", "key" (the pupils' pages then
// the key, as the desktop prints a sheet for the class) or "keyAlone";
// pupil "" for every version, else one pupil's number as typed. A code that
// gives no sheet (its message worded for a link), a pupil out of range, an
// unknown paper are faults, in French where a teacher reads them.
#include <string>

#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_drawing.h"
#include "print/logic/sheet_face.h"
#include "print/logic/sheet_form.h"
#include "print/logic/sheet_options.h"
#include "web/bindings.h"

namespace web {

namespace {

print::Printed printedNamed(const std::string& name) {
    if (name == "puzzles") return print::Printed::Puzzles;
    if (name == "key") return print::Printed::PuzzlesAndKey;
    if (name == "keyAlone") return print::Printed::Key;
    throw std::invalid_argument("unknown part to print: " + name);
}

const char* anchorOf(print::Align align) {
    switch (align) {
    case print::Align::Start: return "start";
    case print::Align::Centre: return "middle";
    case print::Align::End: return "end";
    }
    throw std::logic_error("unknown alignment");
}

struct MarkObject {
    val operator()(const print::DrawnLine& l) const {
        val m = val::object();
        m.set("kind", val("line"));
        m.set("x1", l.x1);
        m.set("y1", l.y1);
        m.set("x2", l.x2);
        m.set("y2", l.y2);
        m.set("width", l.width);
        return m;
    }
    val operator()(const print::DrawnBox& b) const {
        val m = val::object();
        m.set("kind", val("box"));
        m.set("x", b.rect.x);
        m.set("y", b.rect.y);
        m.set("width", b.rect.width);
        m.set("height", b.rect.height);
        m.set("line", b.width);
        return m;
    }
    val operator()(const print::DrawnText& t) const {
        val m = val::object();
        m.set("kind", val("text"));
        m.set("points", t.points);
        m.set("bold", t.bold);
        m.set("anchor", val(anchorOf(t.across)));
        val lines = val::array();
        for (const print::SetLine& l : t.lines) {
            val line = val::object();
            line.set("text", l.text);
            line.set("x", l.x);
            line.set("baseline", l.baseline);
            lines.call<void>("push", line);
        }
        m.set("lines", lines);
        return m;
    }
};

val sheetPages(const std::string& code, const std::string& paperName, const std::string& printedName,
               const std::string& pupil) {
    return guarded([&] {
        const print::Paper& paper = paperNamed(paperName);
        const print::Printed printed = printedNamed(printedName);
        // A code read as the dialog reads it, its messages worded for a link.
        const print::Asked<print::SheetRequest> request = print::codeAsked(code, print::CodeFrom::Link);
        if (!request.value) throw std::invalid_argument(request.error);
        int onlyVersion = 0;
        if (pupil.find_first_not_of(" \t") != std::string::npos) {
            const print::Checked<int> version = print::pupilAsked(request.value->pupils, pupil, print::CodeFrom::Link);
            if (!version.value) throw std::invalid_argument(version.error);
            onlyVersion = *version.value;
        }
        const print::Sheet sheet = print::makeSheet(*request.value);
        val pages = val::array();
        for (const print::DrawnPage& page : print::drawSheet(
                 sheet, printed, onlyVersion, paper.width - 2 * print::kMargin, paper.height - 2 * print::kMargin)) {
            val marks = val::array();
            for (const print::Mark& m : page.marks) marks.call<void>("push", std::visit(MarkObject{}, m));
            pages.call<void>("push", marks);
        }
        val paperObject = val::object();
        paperObject.set("name", val(paper.name));
        paperObject.set("width", paper.width);
        paperObject.set("height", paper.height);
        val sheetObject = val::object();
        sheetObject.set("code", sheet.code);
        sheetObject.set("title", std::string(app::gameInfo(sheet.request.game).caption()) + " — " + sheet.code);
        sheetObject.set("paper", paperObject);
        sheetObject.set("margin", print::kMargin);
        sheetObject.set("family", std::string(print::kSheetFamily));
        sheetObject.set("pages", pages);
        return sheetObject;
    });
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_sheets) {
    using namespace web;
    bind("sheetPages", &sheetPages);
}
