#include "support/pdf_text.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "print/logic/page_layout.h"

namespace testing_support {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string unescape(std::string s) {
    const std::array<std::pair<std::string, std::string>, 5> entities{
        {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}};
    for (const auto& [from, to] : entities)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    return s;
}

}  // namespace

std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

Outcome run(const std::string& command) {
    char outName[] = "/tmp/torvelin-run-out-XXXXXX";
    char errName[] = "/tmp/torvelin-run-err-XXXXXX";
    close(mkstemp(outName));
    close(mkstemp(errName));
    const int raw = std::system((command + " >" + outName + " 2>" + errName).c_str());
    Outcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(outName), slurp(errName)};
    std::remove(outName);
    std::remove(errName);
    return r;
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
            const double x = (std::stod(m[1]) + std::stod(m[3])) / 2 * kMmPerPoint;
            const double y = (std::stod(m[2]) + std::stod(m[4])) / 2 * kMmPerPoint;
            pages.back().words.push_back({x, y, unescape(m[5])});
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
    SheetText text;
    if (pages.empty() || sheet.puzzles.empty()) return text;
    const app::Puzzle& first = sheet.puzzles.front().puzzle;
    const double width = pages.front().width - 2 * print::kMargin;
    const double height = pages.front().height - 2 * print::kMargin;
    const print::Frame frame = print::frameOf(width, height);
    const print::PagePlan plan = print::planPage(frame.body, first.rows, first.cols);
    const int perPart = print::pagesFor(plan, static_cast<int>(sheet.puzzles.size()));

    for (int part = 0; part < (key ? 2 : 1); ++part) {
        auto& out = part == 0 ? text.puzzles : text.key;
        for (std::size_t i = 0; i < sheet.puzzles.size(); ++i) {
            const app::Puzzle& p = sheet.puzzles[i].puzzle;
            const print::Placement at = print::place(plan, frame.body, static_cast<int>(i), p.rows, p.cols);
            const std::size_t pageIndex = static_cast<std::size_t>(part * perPart + at.page);
            std::vector<std::string> captions(p.cells.size());
            if (pageIndex >= pages.size()) {
                out.push_back(captions);
                continue;
            }
            for (const Word& w : pages[pageIndex].words) {
                const double x = w.x - print::kMargin, y = w.y - print::kMargin;
                const print::Rect dot{x, y, 0, 0};
                if (!at.grid.contains(dot)) continue;
                bool placed = false;
                for (std::size_t c = 0; c < p.cells.size(); ++c) {
                    const print::Rect r = print::cellRect(at, plan.cell, p.cells[c].row, p.cells[c].col);
                    if (r.contains(dot)) {
                        captions[c] += (captions[c].empty() ? "" : " ") + w.text;
                        placed = true;
                    }
                }
                if (!placed) text.stray.push_back(w.text);
            }
            out.push_back(captions);
        }
    }
    return text;
}

}  // namespace testing_support
