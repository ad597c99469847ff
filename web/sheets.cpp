// A sheet's pages for the page, as the logic draws them (print/logic/
// sheet_drawing.h), each drawn when asked for, to be written as SVG or PDF:
//
//   const sheet = torvelin.openSheet("F4M2-RB2H-R0E", "A4", "key", "");
//   sheet.about();  // {code, title, creator, paper: {name, width, height}, margin, family, easyFamily, pages}
//   JSON.parse(sheet.page(0));  // the first page's marks, [mark, …]
//   sheet.delete(); // once the page is done with it
//   torvelin.sheetAddress([...new URLSearchParams(location.search)])
//     // {code, paper, printed, pupil, showsKey, pupilsQuery, notice, linkText}
//   torvelin.sheetQuery(code, paper, printed, pupil)   // [[name, value], …]
//   // the pupils' link (printed "puzzles") never shows the key; the
//   // teacher's preview is an address of its own (print/logic/sheet_address.h)
//   // mark: {kind: "line", x1, y1, x2, y2, width}
//   //       {kind: "box", x, y, width, height, line, fill}  (fill: painted black)
//   //       {kind: "text", points, bold, easy, anchor: "start"|"middle"|"end",
//   //        lines: [{text, x, baseline}]}  (easy: in the easy-reading face)
//
// in millimetres from the top left of the printable area, the paper less
// margin on every side. printed is named as web/sheet_requests.h names it;
// pupil "" for every version, else one pupil's number as typed. A code that
// gives no sheet (its message worded for a link), a pupil out of range, an
// unknown paper are faults, in French where a teacher reads them.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "app/logic/texts.h"
#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_address.h"
#include "print/logic/sheet_drawing.h"
#include "print/logic/sheet_face.h"
#include "print/logic/sheet_form.h"
#include "print/logic/sheet_options.h"
#include "web/bindings.h"
#include "web/sheet_requests.h"

namespace web {

namespace {

const char* anchorOf(print::Align align) {
    switch (align) {
    case print::Align::Start: return "start";
    case print::Align::Centre: return "middle";
    case print::Align::End: return "end";
    }
    throw std::logic_error("unknown alignment");
}

// A page's marks written as JSON text: one string crosses the module's edge
// in place of a few thousand values set one by one, some twenty times
// faster, and goes as it is to the worker that writes the PDF.
class MarksJson {
public:
    void operator()(const print::DrawnLine& l) {
        open("line");
        number("x1", l.x1);
        number("y1", l.y1);
        number("x2", l.x2);
        number("y2", l.y2);
        number("width", l.width);
        out_ += '}';
    }
    void operator()(const print::DrawnBox& b) {
        open("box");
        number("x", b.rect.x);
        number("y", b.rect.y);
        number("width", b.rect.width);
        number("height", b.rect.height);
        number("line", b.width);
        out_ += b.filled ? ",\"fill\":true}" : ",\"fill\":false}";
    }
    void operator()(const print::DrawnText& t) {
        open("text");
        number("points", t.points);
        out_ += t.bold ? ",\"bold\":true" : ",\"bold\":false";
        out_ += t.face == print::Face::Easy ? ",\"easy\":true" : ",\"easy\":false";
        out_ += ",\"anchor\":";
        quoted(anchorOf(t.across));
        out_ += ",\"lines\":[";
        for (std::size_t i = 0; i < t.lines.size(); ++i) {
            out_ += i ? ",{\"text\":" : "{\"text\":";
            quoted(t.lines[i].text);
            number("x", t.lines[i].x);
            number("baseline", t.lines[i].baseline);
            out_ += '}';
        }
        out_ += "]}";
    }
    std::string text(const print::DrawnPage& page) {
        out_ = "[";
        for (const print::Mark& m : page.marks) {
            if (out_.size() > 1) out_ += ',';
            std::visit(*this, m);
        }
        out_ += ']';
        return std::move(out_);
    }

private:
    void open(const char* kind) {
        out_ += "{\"kind\":\"";
        out_ += kind;
        out_ += '"';
    }
    // To a ten-thousandth of a millimetre (or point), far below what any
    // printer or screen shows, in a few characters.
    void number(const char* key, double value) {
        out_ += ",\"";
        out_ += key;
        out_ += "\":";
        if (!std::isfinite(value) || std::fabs(value) > 1e9) throw std::logic_error("a mark's number is out of range");
        long long tenThousandths = std::llround(value * 10000);
        if (tenThousandths < 0) {
            out_ += '-';
            tenThousandths = -tenThousandths;
        }
        out_ += std::to_string(tenThousandths / 10000);
        int fraction = static_cast<int>(tenThousandths % 10000);
        if (fraction == 0) return;
        char digits[6] = {'.', 0, 0, 0, 0, 0};
        int last = 4;
        for (int i = 4; i >= 1; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
        while (digits[last] == '0') --last;
        out_.append(digits, static_cast<std::size_t>(last + 1));
    }
    void quoted(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[(c >> 4) & 0xf];
                out_ += kHex[c & 0xf];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    std::string out_;
};

const Shape<print::Paper> kPaper{
    "Paper", {{"name", &print::Paper::name}, {"width", &print::Paper::width}, {"height", &print::Paper::height}}};

// What a sheet's pages are and are set in: {code, title, creator, paper:
// {name, width, height}, margin, family, easyFamily, pages}, millimetres;
// easyFamily the easy-reading face some texts are set in, "" for none.
struct About {
    const print::Sheet& sheet;
    const print::Paper& paper;
    std::size_t pages;
};
const Shape<About> kSheetAbout{
    "SheetAbout",
    {{"code", [](const About& a) { return a.sheet.code; }},
     {"title", [](const About& a) { return print::sheetTitle(a.sheet); }},
     {"creator", [](const About&) { return app::kProgramName; }},
     {"paper", [](const About& a) { return kPaper(a.paper); }},
     {"margin", [](const About&) { return print::kMargin; }},
     {"family", [](const About&) { return print::kSheetFamily; }},
     {"easyFamily",
      [](const About& a) { return a.sheet.request.easyReading ? print::kEasyFamily : std::string_view{}; }},
     {"pages", [](const About& a) { return static_cast<double>(a.pages); }}}};

// A sheet's pages, drawn one at a time as the page asks for them.
class SheetPages {
public:
    SheetPages(print::Sheet sheet, const print::Paper& paper, print::Printed printed, int onlyVersion)
        : sheet_(std::move(sheet)),
          paper_(paper),
          drawing_(sheet_, printed, onlyVersion, paper.width - 2 * print::kMargin, paper.height - 2 * print::kMargin) {}
    SheetPages(const SheetPages&) = delete;
    SheetPages& operator=(const SheetPages&) = delete;

    val about() {
        return guarded([&] { return kSheetAbout(About{sheet_, paper_, drawing_.pageCount()}); });
    }

    val page(double index) {
        return guarded([&] {
            if (!(index >= 0) || index != std::floor(index))
                throw std::invalid_argument("a page's index is a whole number");
            return MarksJson().text(drawing_.page(static_cast<std::size_t>(index)));
        });
    }

private:
    print::Sheet sheet_;  // before drawing_, which reads it
    const print::Paper& paper_;
    print::SheetDrawing drawing_;
};

val openSheet(const std::string& code, const std::string& paperName, const std::string& printedName,
              const std::string& pupil) {
    return guarded([&] {
        const print::Paper& paper = paperNamed(paperName);
        const print::Printed printed = printedNamed(printedName);
        // A code read as the dialog reads it, its messages worded for a link.
        const print::Asked<print::SheetRequest> request = print::codeAsked(code, print::CodeFrom::Link);
        if (!request.value) throw std::invalid_argument(request.error);
        // A blank pupil, every one's version (0).
        const print::Checked<int> version = print::pupilAsked(request.value->pupils, pupil, print::CodeFrom::Link);
        if (!version.value) throw std::invalid_argument(version.error);
        return val(std::make_unique<SheetPages>(print::makeSheet(*request.value), paper, printed, *version.value));
    });
}

val pairsOf(const print::Query& query) {
    val pairs = val::array();
    for (const auto& [name, value] : query) pairs.call<void>("push", arrayOf(std::vector<std::string>{name, value}));
    return pairs;
}

// The address of a query's [name, value] pairs: {code, paper ("" for the
// page's own), printed, pupil, showsKey, pupilsQuery, notice, linkText}; a
// query that is none, its message.
val sheetAddress(const val& pairs) {
    return guarded([&] {
        if (!pairs.isArray()) throw std::invalid_argument("a query is an array of [name, value]");
        print::Query query;
        for (int i = 0, n = pairs["length"].as<int>(); i < n; ++i)
            query.emplace_back(pairs[i][0].as<std::string>(), pairs[i][1].as<std::string>());
        const print::AddressReading read = print::readSheetAddress(query);
        if (!read.address) throw std::invalid_argument(read.error);
        const print::SheetAddress& a = *read.address;
        val out = val::object();
        out.set("code", a.code);
        out.set("paper", a.paper);
        out.set("printed", std::string(printedName(a.printed)));
        out.set("pupil", a.pupil);
        out.set("showsKey", print::showsKey(a));
        out.set("pupilsQuery", pairsOf(print::sheetQuery(print::pupilsAddress(a))));
        out.set("notice", std::string(print::kPreviewNotice));
        out.set("linkText", std::string(print::kPupilsLinkText));
        return out;
    });
}

// The query of an address, as [name, value] pairs: the pupils' link for
// "puzzles", else the teacher's preview.
val sheetQuery(const std::string& code, const std::string& paper, const std::string& printed,
               const std::string& pupil) {
    return guarded([&] { return pairsOf(print::sheetQuery({code, paper, printedNamed(printed), pupil})); });
}

template <class... Args>
void method(emscripten::class_<SheetPages>& pages, const char* name, val (SheetPages::*entry)(Args...)) {
    boundNames().push_back(std::string("SheetPages.") + name);
    pages.function(name, entry);
}

}  // namespace

}  // namespace web

EMSCRIPTEN_BINDINGS(torvelin_sheets) {
    using namespace web;
    emscripten::class_<SheetPages> pages("SheetPages");
    method(pages, "about", &SheetPages::about);
    method(pages, "page", &SheetPages::page);
    bind("openSheet", &openSheet);
    bind("sheetAddress", &sheetAddress);
    bind("sheetQuery", &sheetQuery);
}
