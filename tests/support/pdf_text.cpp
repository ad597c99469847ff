/*
 * Runs command-line tools through the shell and turns what pdftotext prints into words placed in
 * millimetres, then into captions by puzzle cell. Every tool goes through run, which gathers exit
 * status and both output streams by way of temporary files. readPdfWords yields the pages that
 * cellsOf takes; cellsOf recomputes the sheet's layout from the first page's size and looks up
 * which cell rectangle holds each word's centre. A tool that fails is reported as a non-fatal test
 * failure, and the caller still gets whatever was read.
 */
#include "support/pdf_text.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "print/logic/page_layout.h"
#include "print/logic/sheet_plan.h"

namespace testing_support {

namespace {

// 72 points make 25.4 mm, so a page 595 points wide comes out at about 209.9 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string unescape(std::string s) {
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" ends as "&lt;", not as
    // "<".
    const std::array<std::pair<std::string, std::string>, 5> entities{
        {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}};
    for (const auto& [from, to] : entities)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    return s;
}

}  // namespace

std::string shellQuoted(const std::string& s) {
    // A single quote can't stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

Outcome run(const std::string& command) {
    char outName[] = "/tmp/torvelin-run-out-XXXXXX";
    char errName[] = "/tmp/torvelin-run-err-XXXXXX";
    // mkstemp creates the file and writes its name over the X's; the descriptor is closed at once
    // because the shell opens the file again by name.
    close(mkstemp(outName));
    close(mkstemp(errName));
    const int raw = std::system((command + " >" + outName + " 2>" + errName).c_str());
    // A command that did not exit normally, one killed by a signal for instance, gives -1.
    Outcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(outName), slurp(errName)};
    std::remove(outName);
    std::remove(errName);
    return r;
}

const std::string& privateLocales() {
    // Removed with its locales when the process ends.
    struct Folder {
        std::string path;
        ~Folder() { std::system(("rm -rf " + shellQuoted(path)).c_str()); }
    };
    // The static is initialised on the first call only, so later calls return the same path
    // without running localedef again.
    static const Folder folder = [] {
        char name[] = "/tmp/torvelin-locales-XXXXXX";
        Folder f{mkdtemp(name)};
        for (const char* locale : {"fr_CA", "fr_FR"}) {
            const Outcome r = run("localedef -i " + std::string(locale) + " -f UTF-8 " +
                                  shellQuoted(f.path + "/" + locale + ".UTF-8"));
            // localedef says 1 for warnings about the definitions it still wrote.
            EXPECT_LE(r.status, 1) << "localedef " << locale << ": " << r.err;
        }
        return f;
    }();
    return folder.path;
}

std::vector<PdfPage> readPdfWords(const std::string& path) {
    const Outcome r = run("pdftotext -bbox " + shellQuoted(path) + " -");
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<PdfPage> pages;
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, page)) {
            pages.push_back({std::stod(m[1]) * kMmPerPoint, std::stod(m[2]) * kMmPerPoint, {}});
        } else if (std::regex_search(line, m, word) && !pages.empty()) {
            // The centre is the middle of the box: from 72 to 144 points gives 108 points, or 38.1
            // mm.
            const double x = (std::stod(m[1]) + std::stod(m[3])) / 2 * kMmPerPoint;
            const double y = (std::stod(m[2]) + std::stod(m[4])) / 2 * kMmPerPoint;
            pages.back().words.push_back({x, y, unescape(m[5]), (std::stod(m[4]) - std::stod(m[2])) * kMmPerPoint});
        }
    }
    return pages;
}

std::string readPdfLayout(const std::string& path, int page) {
    const std::string n = std::to_string(page);
    const Outcome r = run("pdftotext -layout -f " + n + " -l " + n + " " + shellQuoted(path) + " -");
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

SheetText cellsOf(const print::Sheet& sheet, const std::vector<PdfPage>& pages, bool key) {
    return cellsOf(sheet, pages, key ? print::Printed::PuzzlesAndKey : print::Printed::Puzzles);
}

SheetText cellsOf(const print::Sheet& sheet, const std::vector<PdfPage>& pages, print::Printed printed,
                  int onlyVersion) {
    SheetText text;
    if (pages.empty() || sheet.puzzles.empty()) return text;
    // The first page's size stands for all of them, less a margin on both sides.
    const double width = pages.front().width - 2 * print::kMargin;
    const double height = pages.front().height - 2 * print::kMargin;
    const print::SheetLayout layout = print::layOut(sheet, printed, onlyVersion, width, height);
    text.puzzles.assign(sheet.puzzles.size(), {});
    text.key.assign(sheet.puzzles.size(), {});
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        const print::SheetPage& at = layout.pages[page];
        for (std::size_t onPage = 0; onPage < at.puzzles.size(); ++onPage) {
            const std::size_t i = at.puzzles[onPage];
            const app::Puzzle& p = sheet.puzzles[i].puzzle;
            const print::Placement placed =
                print::place(at.plan, layout.frame.body, static_cast<int>(onPage), p.rows, p.cols);
            // Sized before the page is looked up: a puzzle whose page the PDF lacks gets one empty
            // caption per cell, while one the layout leaves out keeps an empty list.
            std::vector<std::string> captions(p.cells.size());
            if (page < pages.size())
                for (const Word& w : pages[page].words) {
                    // Words are measured from the paper's corner and the layout from inside the
                    // margins, hence the shift; the rectangle has no size, so only the word's
                    // centre counts.
                    const print::Rect dot{w.x - print::kMargin, w.y - print::kMargin, 0, 0};
                    if (!placed.grid.contains(dot)) continue;
                    bool found = false;
                    for (std::size_t c = 0; c < p.cells.size(); ++c) {
                        const print::Rect r = print::cellRect(placed, at.plan.cell, p.cells[c].area);
                        if (r.contains(dot)) {
                            captions[c] += (captions[c].empty() ? "" : " ") + w.text;
                            found = true;
                        }
                    }
                    if (!found) text.stray.push_back(w.text);
                }
            (at.key ? text.key : text.puzzles)[i] = captions;
        }
    }
    return text;
}

}  // namespace testing_support
