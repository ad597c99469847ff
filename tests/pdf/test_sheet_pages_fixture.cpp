// The pages `--fiche` writes, against pages written before their drawing
// became a display list of the logic: every word where it was (pdftotext
// -bbox), every stroke, its width and its points (the vector paths of
// pdftocairo -svg), on every page. The fixture (tests/data/sheet_pages) is
// rewritten only for a change meant to show on paper:
//   TORVELIN_WRITE_PAGES=tests/data/sheet_pages build/tests/sheet_pdf_tests
//       --gtest_filter='SheetPages.*'
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <regex>
#include <sstream>

#include "support/pdf_text.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Each case runs the program into a folder of its own, then reads the PDF back twice: its words
// through readPdfWords, its strokes by turning the file into SVG and matching the paths there.
// Both readings have a plain text form with a writer and a reader, and the two of a pair must
// change together or the stored fixture no longer reads back. The one test body either writes
// those texts, when the environment asks for it, or compares page by page and item by item, so
// order counts as much as content.
struct PagesCase {
    // Names the temporary folder, the two fixture files and the test itself, so two cases must not
    // share one.
    std::string name;
    std::vector<std::string> args;
    // Chooses the locale the program runs in, fr_CA instead of fr_FR; no argument of the case sets
    // the paper.
    bool letter = false;
};

// Every game, its key, the key alone, pupils and one pupil's version, large
// print, a mixed sheet, crossed grids with holes and generated, A4 and Letter.
const std::vector<PagesCase>& cases() {
    static const std::vector<PagesCase> all{
        {"carre3-key", {"--code", "B9B1-GB2H-R0Z", "--corrige"}},
        {"carre4-level3-letter", {"--code", "F8BR-0ZNH-ACY", "--corrige"}, true},
        {"carre5", {"--code", "FDVY-98S6-H07"}},
        {"carre6-key-alone", {"--code", "FMWA-9RZJ-GJ47", "--corrige-seul"}},
        {"croises-grids", {"--code", "9ZKD-210H-D204-S", "--corrige"}},
        {"croises-level3-letter", {"--code", "F881-J00T-C07", "--corrige"}, true},
        {"grille-tables-pupils", {"--code", "BYKJ-JG03-62X0-G3", "--corrige", "--corrige-complet"}},
        {"grille-large", {"--code", "8YVQ-JS4G-D4J", "--corrige"}},
        {"mixed-letter", {"--code", "ECTA-09HH-A6MA-400A-M005", "--corrige"}, true},
        {"carre4-pupil2", {"--code", "AMS0-0S1H-D0R3", "--eleve", "2", "--corrige"}},
        {"croises-large-letter", {"--code", "CY03-J10S-FZZZ-MGP"}, true},
    };
    return all;
}

class SheetPages : public ::testing::TestWithParam<PagesCase> {
protected:
    void SetUp() override {
        // The process number and the case's name keep tests that run at the same time out of each
        // other's folder.
        dir_ = fs::temp_directory_path() / ("torvelin-pages-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The case's PDF, written by the program without a display.
    std::string write() const {
        const PagesCase& c = GetParam();
        const std::string locale =
            "LOCPATH=" + shellQuoted(privateLocales()) + (c.letter ? " LC_ALL=fr_CA.UTF-8" : " LC_ALL=fr_FR.UTF-8");
        // The display and locale variables of whoever runs the tests are dropped, so the pages
        // depend on the case alone.
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LC_PAPER " + locale +
                              " " + shellQuoted(TORVELIN_BIN);
        for (const std::string& a : c.args) command += " " + shellQuoted(a);
        const std::string pdf = (dir_ / "sheet.pdf").string();
        const Outcome r = run(command + " -o " + shellQuoted(pdf));
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
        // caller goes on with the path even after a failure.
        EXPECT_EQ(r.status, 0) << r.err;
        return pdf;
    }
    // Its pages' strokes as pdftocairo writes them in SVG.
    std::string svg(const std::string& pdf) const {
        const std::string out = (dir_ / "sheet.svg").string();
        const Outcome r = run("pdftocairo -svg " + shellQuoted(pdf) + " " + shellQuoted(out));
        EXPECT_EQ(r.status, 0) << r.err;
        // An SVG that was not written reads as an empty text, which gives no pages and fails the
        // page count in the test.
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path fixture() const { return fs::path(TORVELIN_PAGES_FIXTURE); }

    fs::path dir_;
};

constexpr double kMmPerPoint = 25.4 / 72;

// A stroked path of a page: its line's width and its points in millimetres
// from the page's top left, as a list of numbers and the path's letters.
struct Stroke {
    double width;
    // A line from the corner to one inch right of it is held as M 0.00 0.00 L 25.40 0.00, one
    // token each.
    std::vector<std::string> path;
};

// Two decimals, as the fixture stores them. A tiny negative such as -0.001 would print as -0.00,
// so the sign is removed to keep one spelling of zero.
std::string mm(double v) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << v;
    std::string s = out.str();
    return s == "-0.00" ? "0.00" : s;
}

// Every stroke of every page of cairo's SVG: its paths drawn without fill.
std::vector<std::vector<Stroke>> strokesOf(const std::string& svg) {
    // The blank or bracket after the word keeps a pageSet tag from counting as a page.
    static const std::regex page("<page[ >]");
    // Groups are the width, the points and the optional matrix. The match depends on the order of
    // the attributes: a path whose style does not begin with fill:none and the stroke's width is
    // passed over.
    static const std::regex path(
        R"re(<path style="fill:none;stroke-width:([0-9.e+-]+);[^"]*" d="([^"]*)"(?: transform="matrix\(([^)]*)\)")?)re");
    std::vector<std::vector<Stroke>> pages;
    std::vector<std::size_t> starts;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), page); it != std::sregex_iterator(); ++it)
        starts.push_back(static_cast<std::size_t>(it->position()));
    // The text's end closes the last page: tags at 10 and 50 in a text of 90 give 10 to 50 and 50
    // to 90.
    starts.push_back(svg.size());
    for (std::size_t p = 0; p + 1 < starts.size(); ++p) {
        // Added before any stroke is looked for, so a page without strokes still counts.
        pages.emplace_back();
        const std::string text = svg.substr(starts[p], starts[p + 1] - starts[p]);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it) {
            // The identity, kept when the path has no transform.
            double m[6] = {1, 0, 0, 1, 0, 0};
            if ((*it)[3].matched) {
                std::istringstream in((*it)[3].str());
                for (double& v : m) {
                    in >> v;
                    // Steps over the comma between two terms.
                    in.ignore(1);
                }
            }
            // The width is scaled by the matrix's first term: 2 points under a scale of 0.5 become
            // 1 point, or 0.35 mm.
            Stroke s{std::stod((*it)[1]) * m[0] * kMmPerPoint, {}};
            std::istringstream d((*it)[2].str());
            std::string token;
            std::vector<double> point;
            while (d >> token) {
                if (std::isalpha(static_cast<unsigned char>(token[0]))) {
                    s.path.push_back(token);
                    continue;
                }
                // Numbers are taken two by two whatever the letter before them, so a curve simply
                // gives three points.
                point.push_back(std::stod(token));
                if (point.size() == 2) {
                    // SVG's matrix order: under 1,0,0,-1,0,842 the point 72,842 lands on 72,0,
                    // stored as 25.40 and 0.00.
                    s.path.push_back(mm((m[0] * point[0] + m[2] * point[1] + m[4]) * kMmPerPoint));
                    s.path.push_back(mm((m[1] * point[0] + m[3] * point[1] + m[5]) * kMmPerPoint));
                    point.clear();
                }
            }
            pages.back().push_back(s);
        }
    }
    return pages;
}

// A page line, then one line for each stroke, width first.
std::string strokesText(const std::vector<std::vector<Stroke>>& pages) {
    std::string out;
    for (const auto& page : pages) {
        out += "page\n";
        for (const Stroke& s : page) {
            out += mm(s.width);
            for (const std::string& t : s.path) out += " " + t;
            out += "\n";
        }
    }
    return out;
}

// A stroke joins the last page read, so the text must open with a page line. A missing file gives
// no pages.
std::vector<std::vector<Stroke>> readStrokesText(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<Stroke>> pages;
    std::string line;
    while (std::getline(in, line)) {
        if (line == "page") {
            pages.emplace_back();
            continue;
        }
        std::istringstream words(line);
        Stroke s{};
        words >> s.width;
        for (std::string t; words >> t;) s.path.push_back(t);
        pages.back().push_back(s);
    }
    return pages;
}

// The word's text comes last on its line, so that it can be read to the line's end, blanks
// included.
std::string wordsText(const std::vector<PdfPage>& pages) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2);
    for (const PdfPage& p : pages) {
        out << "page " << p.width << ' ' << p.height << '\n';
        for (const Word& w : p.words) out << w.x << ' ' << w.y << ' ' << w.height << ' ' << w.text << '\n';
    }
    return out.str();
}

std::vector<PdfPage> readWordsText(const std::string& path) {
    std::ifstream in(path);
    std::vector<PdfPage> pages;
    std::string tag;
    while (in >> tag) {
        // A word's line starts with its x, a number, so it cannot be taken for a page line.
        if (tag == "page") {
            PdfPage p{};
            in >> p.width >> p.height;
            pages.push_back(p);
            continue;
        }
        Word w{std::stod(tag), 0, "", 0};
        in >> w.y >> w.height;
        // Skips the one blank before the text, which would otherwise become part of the word and
        // fail the exact comparison.
        in.ignore(1);
        std::getline(in, w.text);
        pages.back().words.push_back(w);
    }
    return pages;
}

TEST_P(SheetPages, ShowTheWordsAndStrokesTheyShowed) {
    const std::string pdf = write();
    const std::vector<PdfPage> pages = readPdfWords(pdf);
    const std::vector<std::vector<Stroke>> strokes = strokesOf(svg(pdf));
    // One page index serves both lists below, so the two readings must agree before anything is
    // written or compared.
    ASSERT_EQ(strokes.size(), pages.size());
    const std::string name = GetParam().name;

    if (const char* out = std::getenv("TORVELIN_WRITE_PAGES")) {
        std::ofstream(fs::path(out) / (name + ".words")) << wordsText(pages);
        std::ofstream(fs::path(out) / (name + ".strokes")) << strokesText(strokes);
        // Leaves the test here: a run that writes the fixture is reported as skipped, not as
        // passed.
        GTEST_SKIP() << "fixture written";
    }

    // A twentieth of a millimetre: widths the layout measures may differ
    // that much from the printing engine's, no more.
    constexpr double kNear = 0.05;
    const std::vector<PdfPage> before = readWordsText((fixture() / (name + ".words")).string());
    const std::vector<std::vector<Stroke>> strokesBefore = readStrokesText((fixture() / (name + ".strokes")).string());
    // The counts are asserted before each loop because the loops index both sides together.
    ASSERT_EQ(pages.size(), before.size());
    ASSERT_EQ(strokes.size(), strokesBefore.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_NEAR(pages[p].width, before[p].width, 0.01);
        EXPECT_NEAR(pages[p].height, before[p].height, 0.01);
        ASSERT_EQ(pages[p].words.size(), before[p].words.size());
        for (std::size_t i = 0; i < before[p].words.size(); ++i) {
            const Word &now = pages[p].words[i], &was = before[p].words[i];
            EXPECT_EQ(now.text, was.text);
            EXPECT_NEAR(now.x, was.x, kNear) << was.text;
            EXPECT_NEAR(now.y, was.y, kNear) << was.text;
            EXPECT_NEAR(now.height, was.height, kNear) << was.text;
        }
        ASSERT_EQ(strokes[p].size(), strokesBefore[p].size());
        for (std::size_t i = 0; i < strokes[p].size(); ++i) {
            const Stroke &now = strokes[p][i], &was = strokesBefore[p][i];
            SCOPED_TRACE("stroke " + std::to_string(i + 1));
            // The stored width is rounded to a hundredth and the new one is not: 0.3528 against
            // 0.35 differs by 0.0028, within the half hundredth that rounding can cost.
            EXPECT_NEAR(now.width, was.width, 0.005);
            ASSERT_EQ(now.path.size(), was.path.size());
            for (std::size_t k = 0; k < was.path.size(); ++k) {
                // Letters must match exactly, numbers only nearly. A letter where a number stood
                // makes std::stod throw, which also fails the test.
                if (std::isalpha(static_cast<unsigned char>(was.path[k][0])))
                    EXPECT_EQ(now.path[k], was.path[k]);
                else
                    EXPECT_NEAR(std::stod(now.path[k]), std::stod(was.path[k]), kNear);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetPages, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest takes only letters, digits and underscores here: carre3-key runs as carre3_key,
    // while its fixture files keep the dash.
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

}  // namespace
