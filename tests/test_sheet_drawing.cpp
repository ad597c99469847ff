// The sheets' pages as the logic draws them, and the face it measures them
// with: the same widths as the printing engine's, texts inside their boxes
// and the page, the cells' numbers fitted, the pupils' blanks left empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/logic/games.h"
#include "print/logic/sheet_drawing.h"
#include "print/logic/sheet_face.h"
#include "print/logic/sheet_plan.h"

namespace {

using print::DrawnText;

// Widths Qt's PDF writer measured for Liberation Sans at 1200 dpi: the face
// the logic reads is the one the desktop's PDF files are set in.
TEST(SheetFace, MeasuresAsThePrintingEngine) {
    struct Measured {
        const char* text;
        double points;
        bool bold;
        double mm;
    };
    for (const Measured& m : {Measured{"Nom :", 11, false, 10.3297},
                              {"Date :", 11, false, 10.3330},
                              {"11.", 11, true, 5.1703},
                              {"1111", 9, false, 6.3566},
                              {"Somme", 14, true, 17.8147},
                              {"AVAT", 9, false, 7.5859},
                              {"-117", 11, true, 7.5383}}) {
        SCOPED_TRACE(m.text);
        EXPECT_NEAR(print::textWidth(m.text, m.points, m.bold), m.mm, 0.03);
    }
    // Kerned: 11 is narrower than two 1s set apart.
    EXPECT_LT(print::textWidth("11", 11, false), 2 * print::textWidth("1", 11, false) - 0.2);
    EXPECT_EQ(print::textWidth("", 11, false), 0);
    // Accents and the pupils' operators are the face's own, not its missing glyph.
    EXPECT_LT(print::textWidth("é", 11, false), print::textWidth("\xEF\xBF\xBD", 11, false));
    EXPECT_NEAR(print::textWidth("\xE2\x88\x92", 11, false), print::textWidth("+", 11, false), 0.01);
    // A broken UTF-8 sequence is measured, not read past the text's end.
    EXPECT_GT(print::textWidth("\xE2\x88", 11, false), 0);
}

TEST(SheetFace, WrapsAtBlanksWithinTheWidth) {
    struct Wrap {
        const char* text;
        double width;
        std::vector<std::string> lines;
    };
    for (const Wrap& w : std::vector<Wrap>{
             {"Complétez le carré.", 100, {"Complétez le carré."}},
             {"Complétez le carré.", 30, {"Complétez le", "carré."}},
             {"un  deux   trois", 12, {"un", "deux", "trois"}},
             {"anticonstitutionnellement", 10, {"anticonstitutionnellement"}},
             {"", 10, {""}},
             {"  ", 10, {""}},
         }) {
        SCOPED_TRACE(w.text);
        const auto lines = print::wrapText(w.text, w.width, 10, false);
        EXPECT_EQ(lines, w.lines);
        for (const std::string& l : lines)
            if (l.find(' ') != std::string::npos) {
                EXPECT_LE(print::textWidth(l, 10, false), w.width);
            }
    }
}

std::vector<const DrawnText*> textsOf(const print::DrawnPage& page) {
    std::vector<const DrawnText*> texts;
    for (const print::Mark& m : page.marks)
        if (const auto* t = std::get_if<DrawnText>(&m)) texts.push_back(t);
    return texts;
}

// Every game's sheet with its key on A4's printable area: the pages of the
// plan, every text set inside the page and, but for a wrapped rule's last
// words, inside its box; each cell's number within its share of the cell.
// How a sheet may be printed: as earlier codes did, today's, and with the
// choices that make its texts taller or wider.
struct Look {
    const char* name;
    void (*set)(print::SheetRequest&);
};
const Look kLooks[] = {
    {"earlier", [](print::SheetRequest& r) { r.earlier = true; }},
    {"today", [](print::SheetRequest&) {}},
    {"title, 14 pt",
     [](print::SheetRequest& r) {
         r.title = "Évaluation du 12 mars";
         r.textPoints = 14;
     }},
    {"easy reading, 14 pt, large",
     [](print::SheetRequest& r) {
         r.title = "CE2";
         r.easyReading = true;
         r.textPoints = 14;
         r.large = true;
     }},
    {"easy reading", [](print::SheetRequest& r) { r.easyReading = true; }},
};

TEST(SheetDrawing, SetsEveryTextInsideThePage) {
    constexpr double kWidth = 190, kHeight = 277;
    for (const Look& look : kLooks)
        for (const app::GameInfo& game : app::games()) {
            SCOPED_TRACE(std::string(game.caption()) + ", " + look.name);
            print::SheetRequest request;
            request.game = game.game;
            request.numbers = {game.start.highest};
            request.count = std::min(3, print::mostPuzzles(game.game, 1));
            request.seed = 12345;
            request.pupils = 2;
            look.set(request);
            const print::Sheet sheet = print::makeSheet(request);
            const auto pages = print::drawSheet(sheet, print::Printed::PuzzlesAndKey, 0, kWidth, kHeight);
            const print::SheetLayout layout = print::layOut(sheet, print::Printed::PuzzlesAndKey, 0, kWidth, kHeight);
            ASSERT_EQ(pages.size(), layout.pages.size());
            for (const auto& page : pages)
                for (const DrawnText* t : textsOf(page)) {
                    SCOPED_TRACE(t->text);
                    ASSERT_FALSE(t->lines.empty());
                    // The header's texts stay in it, whatever its rule's lines.
                    if (t->box.y < layout.frame.header.bottom()) {
                        for (const print::SetLine& l : t->lines) {
                            EXPECT_LE(l.baseline + print::descentOf(t->points, t->face),
                                      layout.frame.header.bottom() + 0.01);
                        }
                    }
                    for (const print::SetLine& l : t->lines) {
                        const double width = print::textWidth(l.text, t->points, t->bold, t->face);
                        const double start = t->across == print::Align::Start    ? l.x
                                             : t->across == print::Align::Centre ? l.x - width / 2
                                                                                 : l.x - width;
                        EXPECT_GE(start, -0.01);
                        EXPECT_LE(start + width, kWidth + 0.01);
                        EXPECT_GE(l.baseline - print::ascentOf(t->points, t->face), t->box.y - 0.01);
                        EXPECT_LE(l.baseline, kHeight);
                        if (t->wrap) {
                            EXPECT_LE(width, t->box.width + 0.01);
                        }
                        // Numbers in cells (square boxes): the size is fitted to
                        // the text with the most characters, at 62 % of the cell;
                        // one as long but kerned less may take a little more.
                        if (t->box.width == t->box.height) {
                            EXPECT_LE(width, 0.66 * t->box.width);
                        }
                    }
                }
        }
}

// A pupil's page leaves the blanks empty; the key writes them, in bold,
// and says so in its header.
TEST(SheetDrawing, TheKeyAloneWritesTheBlanksInBold) {
    print::SheetRequest request;
    request.game = app::Game::Magic4;
    request.numbers = {100};
    request.count = 1;
    request.seed = 7;
    const print::Sheet sheet = print::makeSheet(request);
    const app::Puzzle& puzzle = sheet.puzzles.front().puzzle;
    std::size_t blanks = 0, given = 0;
    for (const auto& c : puzzle.cells) (c.given ? given : blanks)++;
    ASSERT_GT(blanks, 0u);
    const auto cellsIn = [](const print::DrawnPage& page, bool bold) {
        std::size_t n = 0;
        for (const DrawnText* t : textsOf(page)) n += t->box.width == t->box.height && t->bold == bold;
        return n;
    };
    const auto pupils = print::drawSheet(sheet, print::Printed::Puzzles, 0, 190, 277);
    const auto key = print::drawSheet(sheet, print::Printed::Key, 0, 190, 277);
    ASSERT_EQ(pupils.size(), 1u);
    ASSERT_EQ(key.size(), 1u);
    EXPECT_EQ(cellsIn(pupils[0], false), given);
    EXPECT_EQ(cellsIn(pupils[0], true), 0u);
    EXPECT_EQ(cellsIn(key[0], false), given);
    EXPECT_EQ(cellsIn(key[0], true), blanks);
    EXPECT_EQ(textsOf(key[0]).front()->text, "Corrigé — " + std::string(app::gameInfo(request.game).caption()));
    EXPECT_TRUE(print::drawSheet({}, print::Printed::Key, 0, 190, 277).empty());
}

}  // namespace

namespace {

// Pages drawn one at a time, in any order, as a reader of a long sheet asks
// for them: each the page its plan says, past the last none.
TEST(SheetDrawing, DrawsAnyPageAlone) {
    constexpr double kWidth = 190, kHeight = 277;
    const app::GameInfo& game = app::games().front();
    print::SheetRequest request;
    request.game = game.game;
    request.numbers = {game.start.highest};
    request.count = print::mostPuzzles(game.game, 1);
    request.seed = 99;
    request.pupils = 3;
    const print::Sheet sheet = print::makeSheet(request);
    const print::SheetDrawing drawing(sheet, print::Printed::PuzzlesAndKey, 0, kWidth, kHeight);
    const auto plan = print::layOut(sheet, print::Printed::PuzzlesAndKey, 0, kWidth, kHeight).pages;
    ASSERT_EQ(drawing.pageCount(), plan.size());
    ASSERT_GT(plan.size(), 2u);
    for (std::size_t p = plan.size(); p-- > 0;) {
        SCOPED_TRACE(p);
        std::vector<std::string> texts;
        const print::DrawnPage page = drawing.page(p);
        for (const DrawnText* t : textsOf(page)) texts.push_back(t->text);
        const std::string footer = "Page " + std::to_string(plan[p].number) + " / " + std::to_string(plan[p].of);
        const std::string version = "Fiche " + std::to_string(plan[p].version) + " / 3";
        EXPECT_NE(std::find(texts.begin(), texts.end(), footer), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), version), texts.end());
        EXPECT_EQ(texts.front().rfind("Corrigé", 0) == 0, plan[p].key);
    }
    EXPECT_THROW(drawing.page(plan.size()), std::out_of_range);
    EXPECT_EQ(print::SheetDrawing({}, print::Printed::Key, 0, kWidth, kHeight).pageCount(), 0u);
}

}  // namespace

namespace {

std::vector<std::string> wordsOf(const print::DrawnPage& page) {
    std::vector<std::string> out;
    for (const DrawnText* t : textsOf(page)) out.push_back(t->text);
    return out;
}

bool has(const std::vector<std::string>& texts, std::string_view part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

}  // namespace

// Today's sheets speak to the pupil, ask for a first name and print the
// multiplication corner as pupils write it; a sheet of an earlier code
// prints as it did.
TEST(SheetDrawing, TodaysSheetsSpeakToThePupilEarlierOnesAsTheyDid) {
    for (const app::GameInfo& game : app::games()) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(game.caption()) + (earlier ? ", earlier" : ", today"));
            print::SheetRequest request{game.game, {game.start.highest}, 1, 99};
            request.earlier = earlier;
            const print::Sheet sheet = print::makeSheet(request);
            const auto words = wordsOf(print::drawSheet(sheet, print::Printed::Puzzles, 0, 190, 277).front());
            const app::Rule& rule = app::rule(game);
            EXPECT_TRUE(has(words, std::string(earlier ? rule.paper : rule.paperToPupil).substr(0, 12)));
            EXPECT_EQ(has(words, "Prénom :"), !earlier);
            EXPECT_EQ(has(words, "Nom :"), earlier);
            const bool corner = std::any_of(sheet.puzzles[0].puzzle.cells.begin(), sheet.puzzles[0].puzzle.cells.end(),
                                            [](const app::PuzzleCell& c) { return c.kind == app::CellKind::Corner; });
            if (corner) {
                EXPECT_EQ(std::count(words.begin(), words.end(), "×"), earlier ? 0 : 1);
                EXPECT_EQ(std::count(words.begin(), words.end(), "X"), earlier ? 1 : 0);
            }
        }
        // Addressed to one pupil, as primary sheets are: no « -ez » verb left.
        const std::string toPupil(app::rule(game).paperToPupil);
        EXPECT_EQ(toPupil.find("ez "), std::string::npos) << toPupil;
    }
}

// A levelled sheet of today's code climbs the classes' ladder and speaks to
// the pupil like any of today's; its rule says what the pupils' page gives:
// where a square's sum is not given, the rule does not send the pupil to it.
// Read back from a code of before, the first ladder's sheet prints as it did.
TEST(SheetDrawing, LevelledSheetsSpeakAsTheirCodeAndTheirRuleSaysWhatThePageGives) {
    int hidden = 0;
    for (const app::GameInfo& game : app::games()) {
        const app::SheetChoices& offered = game.sheetChoices;
        for (int level = 1; level <= offered.levels; ++level) {
            if (level == offered.gameLevel) continue;
            SCOPED_TRACE(std::string(game.caption()) + ", level " + std::to_string(level));
            print::SheetRequest asked{game.game, {}, 1, 99};
            if (!offered.levelInPlaceOfNumber) asked.numbers = {game.start.highest};
            asked.choices.level = level;
            const auto request = print::requestOf(print::sheetCode(asked));
            ASSERT_TRUE(request);
            EXPECT_EQ(request->choices.ladder, app::Ladder::Classes);
            const print::Sheet sheet = print::makeSheet(*request);
            const auto words = wordsOf(print::drawSheet(sheet, print::Printed::Puzzles, 0, 190, 277).front());
            std::string page;
            for (const std::string& w : words) page += w + " ";
            EXPECT_TRUE(has(words, "Prénom :"));
            EXPECT_FALSE(has(words, "Nom :"));
            const std::string rule(print::puzzleRule(*request, print::sectionsOf(*request)[0]));
            EXPECT_EQ(rule.find("ez "), std::string::npos) << rule;
            EXPECT_TRUE(has(words, rule.substr(0, 12))) << rule;
            const std::string label = print::puzzleLabel(print::sectionsOf(*request)[0], sheet.puzzles[0].puzzle);
            if (label.find('?') == std::string::npos) continue;
            ++hidden;
            EXPECT_EQ(page.find("indiquée au-dessus"), std::string::npos) << page;
            EXPECT_NE(page.find("total"), std::string::npos) << page;
        }
    }
    EXPECT_GT(hidden, 0) << "no level whose sum is found from the total";
    // The first ladder's level 3, read from a code of version 2: the class
    // is addressed and sent to the sum, which its page gives.
    print::SheetRequest before{app::Game::Magic4, {34}, 1, 99};
    before.choices.level = 3;
    before.choices.ladder = app::Ladder::First;
    before.earlier = true;
    const auto request = print::requestOf(print::sheetCode(before));
    ASSERT_TRUE(request);
    EXPECT_EQ(*request, before);
    const auto words =
        wordsOf(print::drawSheet(print::makeSheet(*request), print::Printed::Puzzles, 0, 190, 277).front());
    EXPECT_TRUE(has(words, "Nom :"));
    EXPECT_TRUE(has(words, std::string(app::rule(app::gameInfo(app::Game::Magic4)).paper).substr(0, 12)));
    EXPECT_TRUE(has(words, "Somme : 34"));
}

// Holes of a crossed grid are filled black in the strong print, and the
// lines drawn thicker; each version of a sheet printed on both sides starts
// on a front page.
TEST(SheetDrawing, StrongPrintFillsHolesAndBothSidesPadsEachVersion) {
    print::SheetRequest request{app::Game::Crossed, {1}, 1, 5};
    const auto marksOf = [](const print::SheetRequest& r) {
        return print::drawSheet(print::makeSheet(r), print::Printed::Puzzles, 0, 190, 277).front().marks;
    };
    const auto filled = [](const std::vector<print::Mark>& marks) {
        return std::count_if(marks.begin(), marks.end(), [](const print::Mark& m) {
            const auto* box = std::get_if<print::DrawnBox>(&m);
            return box && box->filled;
        });
    };
    const auto widest = [](const std::vector<print::Mark>& marks) {
        double w = 0;
        for (const print::Mark& m : marks)
            if (const auto* line = std::get_if<print::DrawnLine>(&m)) w = std::max(w, line->width);
        return w;
    };
    EXPECT_EQ(filled(marksOf(request)), 0);
    for (const auto set :
         {+[](print::SheetRequest& r) { r.large = true; }, +[](print::SheetRequest& r) { r.textPoints = 12; },
          +[](print::SheetRequest& r) { r.easyReading = true; }}) {
        print::SheetRequest strong = request;
        set(strong);
        const auto marks = marksOf(strong);
        EXPECT_GT(filled(marks), 0);
        EXPECT_GE(widest(marks), print::kStrongThinLine);
        // An earlier code's large print stays as it was.
        strong.earlier = true;
        strong.textPoints = 0;
        strong.easyReading = false;
        EXPECT_EQ(filled(marksOf(strong)), 0);
    }

    // Three pupils, pages of 5 and then 1 puzzles: each version's two pages
    // or a blank one after an odd count; the key after them on a front page.
    for (const int count : {1, 5, 9}) {
        print::SheetRequest sides{app::Game::Magic5, {300}, count, 5};
        sides.pupils = 3;
        sides.twoSided = true;
        const print::Sheet sheet = print::makeSheet(sides);
        const print::SheetLayout one = print::layOut(sheet, print::Printed::PuzzlesAndKey, 0, 190, 277);
        const print::SheetDrawing drawing(sheet, print::Printed::PuzzlesAndKey, 0, 190, 277);
        int version = 0;
        for (std::size_t p = 0; p < one.pages.size(); ++p) {
            const print::SheetPage& page = one.pages[p];
            if (page.blank) {
                EXPECT_TRUE(drawing.page(p).marks.empty());
                continue;
            }
            if (!page.key && page.number == 1) {
                EXPECT_EQ(p % 2, 0u) << "version " << page.version << " starts on a front page";
                EXPECT_EQ(page.version, ++version);
            }
            if (page.key && page.number == 1) {
                EXPECT_EQ(p % 2, 0u) << "the key";
            }
        }
        EXPECT_EQ(version, 3);
        sides.twoSided = false;
        const print::Sheet plain = print::makeSheet(sides);
        const auto plainPages = print::layOut(plain, print::Printed::Puzzles, 0, 190, 277).pages;
        EXPECT_TRUE(
            std::none_of(plainPages.begin(), plainPages.end(), [](const print::SheetPage& p) { return p.blank; }));
    }
}
