// The real program writing sheets from its command line, without a display,
// read back from the PDF files it writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/logic/games.h"
#include "print/logic/page_layout.h"
#include "print/logic/paper_text.h"
#include "print/logic/sheet.h"
#include "support/pdf_text.h"
#include "support/small_disk.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// The program's start with no display to open and no locale: env's
// arguments, to which the locale's words and the program's are added.
const std::vector<std::string> kBareStart{
    "env",    "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", "-u",
    "LC_ALL", "-u", "LANG",    "-u", "LC_PAPER"};

// The program with these arguments, run under a command (prlimit …), with
// its standard streams redirected, and in the locale the environment's words
// give (C.UTF-8), if asked; the build's program unless another copy is named.
Outcome torvelin(const std::vector<std::string>& args, const std::string& under = "",
                 const std::string& redirected = "", const std::string& locale = "LC_ALL=C.UTF-8",
                 const std::string& bin = TORVELIN_BIN) {
    std::string command = "{ " + under;
    for (const std::string& a : kBareStart) command += " " + shellQuoted(a);
    command += " " + locale + " " + shellQuoted(bin);
    for (const std::string& a : args) command += " " + shellQuoted(a);
    return run(command + " " + redirected + "; }");
}

// The program started without a shell, as torvelin() starts it: its standard
// output to `out`, its standard error to a pipe, every signal as it is by
// default and no core dumped.
class Started {
public:
    Started(const std::vector<std::string>& args, int out) {
        std::vector<std::string> all = kBareStart;
        all.insert(all.end(), {"LC_ALL=C.UTF-8", TORVELIN_BIN});
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        int err[2];
        if (::pipe2(err, O_CLOEXEC) != 0) return;
        const int none = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        pid_ = ::fork();
        if (pid_ == 0) {
            sigset_t all_signals;
            sigemptyset(&all_signals);
            ::sigprocmask(SIG_SETMASK, &all_signals, nullptr);
            for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(s, SIG_DFL);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::dup2(none, 0);
            ::dup2(out, 1);
            ::dup2(err[1], 2);
            ::execvp("env", argv.data());
            ::_exit(127);
        }
        ::close(none);
        ::close(err[1]);
        err_ = err[0];
    }
    ~Started() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (err_ >= 0) ::close(err_);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t pid() const { return pid_; }
    // Readable once the program says something or ends.
    int err() const { return err_; }

    // Its standard error to the end, and how it ended: its exit status, or
    // 128 and the signal that ended it, as a shell tells it.
    Outcome ended() {
        Outcome r{-1, "", ""};
        char buffer[4096];
        for (ssize_t n; err_ >= 0 && (n = ::read(err_, buffer, sizeof buffer)) != 0;)
            if (n > 0)
                r.err.append(buffer, static_cast<std::size_t>(n));
            else if (errno != EINTR)
                break;
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_)
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
        pid_ = -1;
        return r;
    }

private:
    pid_t pid_ = -1;
    int err_ = -1;
};

// A command that runs the program as nobody when the tests run as root, who
// may write anywhere; empty otherwise, and why not if it cannot be. Nobody
// runs a copy of the program in the test's folder: the build may lie in a
// folder closed to others (a clone in root's home), and the program needs
// nothing beside itself.
struct Other {
    std::string under, skip, bin = TORVELIN_BIN;
};
Other asSomeoneElse(const fs::path& folder) {
    if (::geteuid() != 0) return {};
    if (run("command -v setpriv").status != 0) return {"", "setpriv is missing to run as nobody"};
    Other other{"setpriv --reuid=65534 --regid=65534 --clear-groups", "", (folder / "torvelin").string()};
    fs::copy_file(TORVELIN_BIN, other.bin);
    fs::permissions(other.bin, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    if (run(other.under + " test -x " + shellQuoted(other.bin)).status != 0)
        other.skip = "nobody cannot reach " + folder.string() + ": the folder of temporary files is closed to others";
    return other;
}

class SheetPdf : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name give a folder of its own to each test, even with
        // several test processes at once. Many tests list the whole folder, so it has to start
        // empty.
        dir_ = fs::temp_directory_path() / ("torvelin-sheets-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // Writes a sheet; its code.
    std::string write(const std::vector<std::string>& args, const std::string& pdf,
                      const std::string& locale = "LC_ALL=C.UTF-8") {
        // A copy of the arguments, so that the caller's list stays free of the output option and
        // can be used again.
        std::vector<std::string> all = args;
        all.insert(all.end(), {"-o", pdf});
        const Outcome r = torvelin(all, "", "", locale);
        EXPECT_EQ(r.status, 0) << r.err;
        // Success must be silent on standard error, so a warning from a library the program uses
        // fails the test as well.
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(fs::exists(pdf));
        std::string code = r.out;
        while (!code.empty() && code.back() == '\n') code.pop_back();
        // The newlines at the end are gone by now, so one still found means that something besides
        // the code was printed.
        EXPECT_EQ(code.find('\n'), std::string::npos) << "more than the code on standard output: " << r.out;
        return code;
    }

    fs::path dir_;
};

// The solutions as paper shows them: × ÷ − for the operators.
std::vector<std::string> solutionsOf(const app::Puzzle& p) {
    std::vector<std::string> s;
    for (const app::PuzzleCell& c : p.cells) s.push_back(print::paperNotation(c));
    return s;
}

// What a player would type for the texts read on paper.
std::vector<std::string> typed(std::vector<std::string> read) {
    // The way back from solutionsOf: app::solves is given the notation of the game, and the signs
    // read on paper have to be turned into it first. The list is taken by value and changed in
    // place.
    for (std::string& t : read) t = print::gameNotation(t);
    return read;
}

struct Label {
    int index;
    std::string number;
};
// Any game's sheet label, "Somme :" or "Grille n°", as a regular expression
// alternative: the table's labels without their trailing blank.
std::string sheetLabels() {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    std::set<std::string> labels;
    for (const app::GameInfo& g : app::games()) {
        std::string label(g.sheetLabel);
        while (!label.empty() && label.back() == ' ') label.pop_back();
        labels.insert(std::regex_replace(label, special, R"(\$&)"));
    }
    std::string any;
    for (const std::string& label : labels) any += (any.empty() ? "" : "|") + label;
    return any;
}

// The puzzles' labels, "3. Somme : 100", "3. Grille n° 7" or "3. Facteurs
// de 1 à 9", of pages from..to.
std::vector<Label> labelsOf(const std::string& pdf, int from, int to) {
    static const std::regex label(R"((\d+)\.\s+(?:)" + sheetLabels() + R"()\s+(\d+))");
    std::vector<Label> labels;
    for (int page = from; page <= to; ++page) {
        // Labels side by side share a line; read them left to right, line by line.
        const std::string text = readPdfLayout(pdf, page);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), label); it != std::sregex_iterator(); ++it)
            labels.push_back({std::stoi((*it)[1]), (*it)[2]});
    }
    return labels;
}

struct GameSheet {
    std::vector<std::string> args;  // after --fiche NAME
    int count;
};

// The sheet of every game of the table, with its key, read back: the count and numbers of
// its labels, the code on every page, each key a solution by the game's own
// check, the given cells of each puzzle those of its key.
TEST_F(SheetPdf, EachGamesSheetAndKeyReadBackRight) {
    const std::map<app::Game, GameSheet> sheets{
        {app::Game::Magic3, {{"--nombre", "100"}, 8}},        {app::Game::Magic4, {{"--nombre", "37"}, 7}},
        {app::Game::Magic5, {{"--nombre", "1000"}, 5}},       {app::Game::Magic6, {{"--nombre", "10"}, 3}},
        {app::Game::Crossed, {{"--grilles", "2,7,9,16"}, 3}}, {app::Game::Grid, {{"--nombre", "90"}, 2}},
    };
    for (const app::GameInfo& info : app::games()) {
        SCOPED_TRACE(std::string(info.cliName));
        // A game not listed: two puzzles of its highest number.
        const auto listed = sheets.find(info.game);
        const GameSheet g =
            listed != sheets.end() ? listed->second : GameSheet{{"--nombre", std::to_string(info.start.highest)}, 2};
        std::vector<std::string> args{"--fiche", std::string(info.cliName), "--combien", std::to_string(g.count),
                                      "--corrige"};
        args.insert(args.end(), g.args.begin(), g.args.end());
        const std::string pdf = file(std::string(info.cliName) + ".pdf");
        const std::string code = write(args, pdf);

        const auto request = print::requestOf(code);
        ASSERT_TRUE(request) << code;
        EXPECT_EQ(request->game, info.game);
        EXPECT_EQ(request->count, g.count);
        const print::Sheet sheet = print::makeSheet(*request);

        const std::vector<PdfPage> pages = readPdfWords(pdf);
        ASSERT_FALSE(pages.empty());
        EXPECT_NEAR(pages[0].width, 210, 0.5) << "A4 in the C locale";
        EXPECT_NEAR(pages[0].height, 297, 0.5);
        const print::Frame frame =
            print::frameOf(pages[0].width - 2 * print::kMargin, pages[0].height - 2 * print::kMargin);
        const int perPart = print::pagesFor(
            print::planPage(frame.body, sheet.puzzles[0].puzzle.rows, sheet.puzzles[0].puzzle.cols), g.count);
        ASSERT_EQ(static_cast<int>(pages.size()), 2 * perPart);

        for (int page = 1; page <= 2 * perPart; ++page) {
            const std::string text = readPdfLayout(pdf, page);
            EXPECT_NE(text.find("Code : " + code), std::string::npos) << "page " << page;
            EXPECT_NE(text.find(std::string(info.caption())), std::string::npos) << "page " << page;
            const bool key = page > perPart;
            EXPECT_EQ(text.find("Corrigé") != std::string::npos, key) << "page " << page;
            EXPECT_EQ(text.find("Prénom :") != std::string::npos, !key) << "page " << page;
            // The pupils' pages and the key's are numbered apart.
            const int inPart = key ? page - perPart : page;
            EXPECT_NE(text.find("Page " + std::to_string(inPart) + " / " + std::to_string(perPart)), std::string::npos)
                << "page " << page << ":\n"
                << text;
            // The sheet's own French: numbers, not digits, for what pupils write.
            EXPECT_EQ(text.find("chiffres"), std::string::npos) << "page " << page;
            for (const char* slip : {"Complètez", "premiére", "collonne"})
                EXPECT_EQ(text.find(slip), std::string::npos) << slip << " on page " << page;
        }

        for (const auto& labels : {labelsOf(pdf, 1, perPart), labelsOf(pdf, perPart + 1, 2 * perPart)}) {
            ASSERT_EQ(static_cast<int>(labels.size()), g.count);
            for (int i = 0; i < g.count; ++i) {
                EXPECT_EQ(labels[static_cast<std::size_t>(i)].index, i + 1);
                EXPECT_EQ(labels[static_cast<std::size_t>(i)].number,
                          sheet.puzzles[static_cast<std::size_t>(i)].puzzle.number);
            }
        }

        const SheetText cells = cellsOf(sheet, pages, true);
        EXPECT_TRUE(cells.stray.empty()) << cells.stray.front();
        for (std::size_t i = 0; i < sheet.puzzles.size(); ++i) {
            const app::Puzzle& p = sheet.puzzles[i].puzzle;
            EXPECT_TRUE(app::solves(p, typed(cells.key[i]))) << "the key of " << i + 1 << " is no solution";
            EXPECT_EQ(cells.key[i], solutionsOf(p)) << i + 1;
            int blanks = 0;
            for (std::size_t c = 0; c < p.cells.size(); ++c) {
                if (p.cells[c].given)
                    EXPECT_EQ(cells.puzzles[i][c], cells.key[i][c]) << "given cell " << c + 1 << " of " << i + 1;
                else
                    EXPECT_EQ(cells.puzzles[i][c], "") << "blank cell " << c + 1 << " of " << i + 1 << " is filled";
                blanks += !p.cells[c].given;
            }
            EXPECT_GT(blanks, 0);
        }
    }
}

TEST_F(SheetPdf, TheCodeAloneWritesTheSameSheetAgain) {
    // In this test the name typed is a path and hides the function declared above.
    const std::string first = file("first.pdf"), again = file("again.pdf"), typed = file("typed.pdf");
    const std::string code = write({"--fiche", "carre4", "--nombre", "50", "--combien", "9", "--corrige"}, first);
    EXPECT_EQ(write({"--code", code, "--corrige"}, again), code);
    // The game and the number may be repeated beside the code when they agree with it.
    EXPECT_EQ(write({"--fiche", "carre4", "--code", code, "--corrige", "--nombre", "50"}, typed), code);
    // Nine squares at six a page take two pages, and the key two more.
    for (int page = 1; page <= 4; ++page) {
        const std::string text = readPdfLayout(first, page);
        EXPECT_EQ(readPdfLayout(again, page), text) << "page " << page;
        EXPECT_EQ(readPdfLayout(typed, page), text) << "page " << page;
    }
}

TEST_F(SheetPdf, TwoSheetsWithoutACodeDiffer) {
    const std::string a = file("a.pdf"), b = file("b.pdf");
    const std::string codeA = write({"--fiche", "carre3", "--nombre", "20"}, a);
    const std::string codeB = write({"--fiche", "carre3", "--nombre", "20"}, b);
    // The codes must differ, and so must the cells read on paper: two codes leading to the same
    // puzzles would pass the first check and fail the second.
    EXPECT_NE(codeA, codeB);
    const auto ca = cellsOf(print::makeSheet(*print::requestOf(codeA)), readPdfWords(a), false);
    const auto cb = cellsOf(print::makeSheet(*print::requestOf(codeB)), readPdfWords(b), false);
    EXPECT_NE(ca.puzzles, cb.puzzles);
}

TEST_F(SheetPdf, WithoutTheKeyOnlyThePuzzlesArePrinted) {
    const std::string pdf = file("sheet.pdf");
    const std::string code = write({"--fiche", "croises", "--grilles", "toutes"}, pdf);
    const auto request = print::requestOf(code);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->count, 16) << "one of each grid";
    const auto pages = readPdfWords(pdf);
    EXPECT_EQ(pages.size(), 4u) << "four grids a page";
    // Four pages are looked at, those the count above expects; the labels read on them must name
    // 16 puzzles.
    for (int page = 1; page <= 4; ++page) EXPECT_EQ(readPdfLayout(pdf, page).find("Corrigé"), std::string::npos);
    EXPECT_EQ(labelsOf(pdf, 1, 4).size(), 16u);
}

// Every text of a page, for looking for a word without caring where it is.
std::string allText(const std::string& pdf, int pages) {
    // Pages beyond the number given are not looked at, so the caller has to know how many the file
    // has.
    std::string text;
    for (int page = 1; page <= pages; ++page) text += readPdfLayout(pdf, page);
    return text;
}

// The crossed grids' operators as pupils write them: × ÷ −, on the pupils'
// pages and in the key; never the keyboard's * / -.
TEST_F(SheetPdf, CrossedGridsPrintThePupilsOperators) {
    const std::string pdf = file("croises.pdf");
    const std::string code = write({"--fiche", "croises", "--grilles", "toutes", "--corrige"}, pdf);
    const print::Sheet sheet = print::makeSheet(*print::requestOf(code));
    const SheetText cells = cellsOf(sheet, readPdfWords(pdf), true);
    std::map<std::string, int> operators;
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i) {
        const app::Puzzle& p = sheet.puzzles[i].puzzle;
        for (std::size_t c = 0; c < p.cells.size(); ++c) {
            if (p.cells[c].kind != app::CellKind::Operation) continue;
            ++operators[cells.key[i][c]];
            EXPECT_EQ(cells.puzzles[i][c], p.cells[c].given ? cells.key[i][c] : "");
        }
    }
    for (const auto& [op, times] : operators) EXPECT_TRUE(op == "+" || op == "×" || op == "÷" || op == "−") << op;
    for (const char* op : {"×", "÷", "−"}) EXPECT_GT(operators[op], 0) << op;
    const std::string text = allText(pdf, 8);
    EXPECT_NE(text.find("Complète chaque grille"), std::string::npos);
    EXPECT_EQ(text.find('*'), std::string::npos);
}

TEST_F(SheetPdf, TheRulesAndLabelsSpeakToPupils) {
    const std::string grid = file("grille.pdf"), square = file("carre.pdf");
    write({"--fiche", "grille", "--nombre", "9"}, grid);
    write({"--fiche", "carre3", "--nombre", "100", "--combien", "2"}, square);
    const std::string gridText = allText(grid, 1), squareText = allText(square, 1);
    EXPECT_NE(gridText.find("première ligne"), std::string::npos) << gridText;
    EXPECT_NE(gridText.find("Facteurs de 1 à 9"), std::string::npos) << gridText;
    EXPECT_NE(squareText.find("Somme : 100"), std::string::npos) << squareText;
    EXPECT_NE(squareText.find("nombres manquants"), std::string::npos) << squareText;
    for (const std::string* text : {&gridText, &squareText}) EXPECT_EQ(text->find("Nombre :"), std::string::npos);
}

// The key alone, from the same code: what the key's pages of the whole sheet
// show, numbered as a document of its own.
TEST_F(SheetPdf, TheKeyAloneIsTheSheetsKey) {
    const std::string whole = file("whole.pdf"), keyOnly = file("key.pdf");
    const std::string code = write({"--fiche", "carre5", "--nombre", "80", "--combien", "6", "--corrige"}, whole);
    EXPECT_EQ(write({"--code", code, "--corrige-seul"}, keyOnly), code);
    const auto pages = readPdfWords(keyOnly);
    // Six squares at four a page take two pages, so the whole sheet has four and its key starts on
    // the third.
    ASSERT_EQ(pages.size(), 2u) << "four 5 x 5 squares a page";
    for (int page = 1; page <= 2; ++page) {
        const std::string text = readPdfLayout(keyOnly, page);
        // The texts can be equal down to the page numbers because the key's pages are numbered
        // apart in the whole sheet too: its third page already says "Page 1 / 2".
        EXPECT_EQ(text, readPdfLayout(whole, page + 2)) << page;
        EXPECT_NE(text.find("Corrigé"), std::string::npos);
        EXPECT_NE(text.find("Page " + std::to_string(page) + " / 2"), std::string::npos) << text;
    }
    const print::Sheet sheet = print::makeSheet(*print::requestOf(code));
    // Read as the key part of a sheet whose pupils' pages are left out.
    std::vector<PdfPage> asWhole = readPdfWords(whole);
    // The key printed alone takes the place of pages 3 and 4 of the whole sheet, so that cellsOf
    // finds it where it expects a key. The copy needs those two pages to be there.
    std::copy(pages.begin(), pages.end(), asWhole.begin() + 2);
    const SheetText cells = cellsOf(sheet, asWhole, true);
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i)
        EXPECT_EQ(cells.key[i], solutionsOf(sheet.puzzles[i].puzzle)) << i + 1;
    // The key with the puzzles and the key alone exclude each other: the arguments are refused
    // with status 2, as other wrong arguments are.
    const Outcome both = torvelin({"--code", code, "--corrige", "--corrige-seul", "-o", file("never.pdf")});
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("pas les deux"), std::string::npos) << both.err;
}

// Letter where the locale's paper is Letter (Québec), A4 in France, with
// locales of the test's own.
TEST_F(SheetPdf, ThePaperIsTheLocales) {
    struct LocalePaper {
        std::string environment;
        double width, height;
    };
    // LOCPATH names the folder where the C library looks for locales, so the result does not
    // depend on those installed on the machine. The third case sets LANG and LC_PAPER apart: the
    // paper must follow LC_PAPER.
    const std::string path = "LOCPATH=" + shellQuoted(privateLocales());
    for (const LocalePaper& l : std::vector<LocalePaper>{
             {path + " LANG=fr_CA.UTF-8", 215.9, 279.4},
             {path + " LANG=fr_FR.UTF-8", 210, 297},
             {path + " LANG=fr_FR.UTF-8 LC_PAPER=fr_CA.UTF-8", 215.9, 279.4},
             {path + " LC_ALL=fr_CA.UTF-8", 215.9, 279.4},
         }) {
        SCOPED_TRACE(l.environment);
        const std::string pdf = file("paper.pdf");
        const std::string code = write({"--fiche", "carre4", "--nombre", "60"}, pdf, l.environment);
        const auto pages = readPdfWords(pdf);
        ASSERT_FALSE(pages.empty());
        EXPECT_NEAR(pages[0].width, l.width, 0.5);
        EXPECT_NEAR(pages[0].height, l.height, 0.5);
        // A page by default: as many squares as that paper holds.
        EXPECT_EQ(print::requestOf(code)->count, print::puzzlesPerPage(app::Game::Magic4, l.width, l.height));
        EXPECT_EQ(pages.size(), 1u);
    }
}

// Every puzzle a PDF file prints, read back and put against the sheet its
// code makes: the key's cells its solution, the pupils' given cells the
// key's and the others empty. The number of puzzles printed on each part.
struct ReadBack {
    print::Sheet sheet;
    SheetText cells;
    // How many puzzles had cells read in the pupils' part, and how many in the key.
    int puzzles = 0, keys = 0;
};
// A puzzle that a part does not print has an empty list of cells there and is passed over, so a
// page that shows nothing raises no failure here; callers must check the two counts. onlyVersion
// names the one pupil's version that was printed, and 0 is the value for a whole sheet.
ReadBack readBack(const std::string& pdf, const std::string& code, print::Printed printed, int onlyVersion = 0) {
    ReadBack r{print::makeSheet(*print::requestOf(code)), {}, 0, 0};
    r.cells = cellsOf(r.sheet, readPdfWords(pdf), printed, onlyVersion);
    EXPECT_TRUE(r.cells.stray.empty()) << r.cells.stray.front();
    for (std::size_t i = 0; i < r.sheet.puzzles.size(); ++i) {
        const app::Puzzle& p = r.sheet.puzzles[i].puzzle;
        const auto& key = r.cells.key[i];
        const auto& pupils = r.cells.puzzles[i];
        if (!key.empty()) {
            ++r.keys;
            EXPECT_EQ(key, solutionsOf(p)) << "the key of puzzle " << i;
            EXPECT_TRUE(app::solves(p, typed(key)));
        }
        if (!pupils.empty()) {
            ++r.puzzles;
            for (std::size_t c = 0; c < p.cells.size(); ++c)
                EXPECT_EQ(pupils[c], p.cells[c].given ? print::paperNotation(p.cells[c]) : "")
                    << "cell " << c + 1 << " of puzzle " << i;
        }
    }
    return r;
}

// The cells left for the pupil, counted in the puzzle itself, to put beside the empty cells read
// on paper.
int blanksOf(const app::Puzzle& p) {
    return static_cast<int>(std::count_if(p.cells.begin(), p.cells.end(), [](const auto& c) { return !c.given; }));
}

TEST_F(SheetPdf, TablesAndLevelsAreWhatThePagesShow) {
    const std::string tables = file("tables.pdf");
    const std::string code = write({"--fiche", "grille", "--tables", "6,7,8", "--combien", "2", "--corrige"}, tables);
    const ReadBack grid = readBack(tables, code, print::Printed::PuzzlesAndKey);
    EXPECT_EQ(grid.puzzles, 2);
    EXPECT_EQ(grid.keys, 2);
    for (std::size_t i = 0; i < grid.sheet.puzzles.size(); ++i) {
        const app::Puzzle& p = grid.sheet.puzzles[i].puzzle;
        // Each row a table, times 2 to 10 along the first row.
        std::multiset<std::string> top;
        for (std::size_t c = 0; c < p.cells.size(); ++c)
            if (p.cells[c].kind == app::CellKind::Factor) {
                const std::string& read = grid.cells.puzzles[i][c];
                if (p.cells[c].row == 1)
                    top.insert(read);
                else
                    EXPECT_TRUE(read == "6" || read == "7" || read == "8") << read;
            }
        EXPECT_EQ(top, (std::multiset<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    }
    EXPECT_NE(allText(tables, 1).find("1. Tables de 6 à 8"), std::string::npos);

    // À trous: the factors left blank on the page are blank in the puzzle, and
    // the key fills them.
    const std::string holes = file("trous.pdf");
    const std::string holesCode =
        write({"--fiche", "grille", "--tables", "7", "--niveau", "3", "--combien", "1", "--corrige"}, holes);
    const ReadBack holed = readBack(holes, holesCode, print::Printed::PuzzlesAndKey);
    EXPECT_EQ(holed.keys, 1);
    const auto& read = holed.cells.puzzles[0];
    EXPECT_EQ(std::count(read.begin(), read.end(), ""), blanksOf(holed.sheet.puzzles[0].puzzle));
    EXPECT_EQ(blanksOf(holed.sheet.puzzles[0].puzzle), 81 - 6 + 6);
    EXPECT_NE(allText(holes, 1).find("Table de 7 — trouve aussi les facteurs effacés"), std::string::npos);

    for (const auto& [level, blanks] : std::vector<std::pair<std::string, int>>{{"1", 4}, {"3", 7}}) {
        const std::string pdf = file("niveau" + level + ".pdf");
        const std::string levelCode =
            write({"--fiche", "carre4", "--nombre", "60", "--niveau", level, "--corrige"}, pdf);
        const ReadBack square = readBack(pdf, levelCode, print::Printed::PuzzlesAndKey);
        EXPECT_EQ(square.puzzles, 6);
        for (std::size_t i = 0; i < square.sheet.puzzles.size(); ++i) {
            const auto& read = square.cells.puzzles[i];
            EXPECT_EQ(std::count(read.begin(), read.end(), ""), blanks) << "level " << level;
            EXPECT_EQ(blanksOf(square.sheet.puzzles[i].puzzle), blanks);
        }
    }
}

// Crossed grids drawn at a level: each label names a grid a teacher can make
// again from its number and level alone, the level and its class on the key
// and not on the pupils' pages, and the key read back from the page passes
// the game's own check for that grid.
TEST_F(SheetPdf, GeneratedGridsAreNamedAndTheirKeySolvesTheGridNamed) {
    const std::string pdf = file("hasard.pdf");
    const std::string code = write({"--fiche", "croises", "--niveau", "2", "--combien", "25", "--corrige"}, pdf);
    const ReadBack read = readBack(pdf, code, print::Printed::PuzzlesAndKey);
    EXPECT_EQ(read.puzzles, 25);
    EXPECT_EQ(read.keys, 25);

    static const std::regex label(R"((\d+)\.\s+Grille au hasard n° (\d+))");
    static const std::regex keyLabel(R"((\d+)\.\s+Grille au hasard n° (\d+), niveau (\d) \((C[EM]\d)\))");
    const std::string text = allText(pdf, 7);  // 25 grids on 7 pages, 4 a page
    EXPECT_EQ(text.find("niveau"), std::string::npos) << "the level on a pupil's page";
    std::string key;
    for (int page = 8; page <= 14; ++page) key += readPdfLayout(pdf, page);
    std::vector<std::string> numbers(25);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), label); it != std::sregex_iterator(); ++it) {
        const int index = std::stoi((*it)[1]);
        ASSERT_TRUE(index >= 1 && index <= 25) << it->str();
        numbers[static_cast<std::size_t>(index - 1)] = (*it)[2];
    }
    int onKey = 0;
    for (auto it = std::sregex_iterator(key.begin(), key.end(), keyLabel); it != std::sregex_iterator(); ++it) {
        const int index = std::stoi((*it)[1]);
        ASSERT_TRUE(index >= 1 && index <= 25) << it->str();
        EXPECT_EQ((*it)[2], numbers[static_cast<std::size_t>(index - 1)]);
        EXPECT_EQ((*it)[3], "2");
        EXPECT_EQ((*it)[4].str(), app::levelClass(app::gameInfo(app::Game::Crossed).sheetChoices, 2));
        ++onKey;
    }
    EXPECT_EQ(onKey, 25);
    std::set<std::string> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), 25u) << "a grid twice, or a label unread";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_FALSE(numbers[i].empty()) << "no label for grid " << i + 1;
        app::Board named{numbers[i], {}, 0, 2, std::stoull(numbers[i])};
        named.ladder = app::Ladder::Classes;
        const app::Puzzle grid = app::puzzleOf(app::Game::Crossed, named);
        EXPECT_TRUE(app::solves(grid, typed(read.cells.key[i]))) << "the key of grid n° " << numbers[i];
        EXPECT_FALSE(app::solves(grid, std::vector<std::string>(grid.cells.size())));
    }
}

// A class: a version for each pupil from one code, each headed with its
// number, one key for all; a version reprinted alone is the class's page.
TEST_F(SheetPdf, EachPupilHasAVersionAndOneKeyCoversThemAll) {
    const std::string pdf = file("classe.pdf");
    const std::string code =
        write({"--fiche", "carre3", "--nombre", "100", "--eleves", "3", "--corrige", "--corrige-complet"}, pdf);
    ASSERT_EQ(readPdfWords(pdf).size(), 6u) << "a page for each pupil, then a page of key for each";
    for (int page = 1; page <= 6; ++page) {
        const std::string text = readPdfLayout(pdf, page);
        const int version = page <= 3 ? page : page - 3;
        EXPECT_NE(text.find("Fiche " + std::to_string(version) + " / 3"), std::string::npos) << page;
        EXPECT_NE(text.find(page <= 3 ? "Page 1 / 1" : "Page " + std::to_string(version) + " / 3"), std::string::npos)
            << page << ":\n"
            << text;
        EXPECT_EQ(text.find("Corrigé") != std::string::npos, page > 3) << page;
    }
    const ReadBack all = readBack(pdf, code, print::Printed::PuzzlesAndKey);
    EXPECT_EQ(all.puzzles, 18);
    EXPECT_EQ(all.keys, 18);
    const auto& puzzles = all.sheet.puzzles;
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        for (std::size_t j = i + 1; j < puzzles.size(); ++j)
            EXPECT_FALSE(print::samePuzzle(puzzles[i].puzzle, puzzles[j].puzzle)) << i << " and " << j;

    const std::string second = file("eleve2.pdf");
    EXPECT_EQ(write({"--code", code, "--eleve", "2", "--corrige"}, second), code);
    ASSERT_EQ(readPdfWords(second).size(), 2u);
    EXPECT_EQ(readPdfLayout(second, 1), readPdfLayout(pdf, 2));
    const ReadBack alone = readBack(second, code, print::Printed::PuzzlesAndKey, 2);
    EXPECT_EQ(alone.puzzles, 6);
    EXPECT_EQ(alone.keys, 6);
}

// A class's key, compact by default: every pupil's answers on as few pages
// as they legibly fit, each grid labelled with its pupil's sheet and its
// number there, each read back from the page as the key of that puzzle.
TEST_F(SheetPdf, AClasssKeyIsCompactAndEachGridSaysWhoseItIs) {
    struct CompactCase {
        std::vector<std::string> args;
        int fullPages;  // the key of each pupil on its own pages
        int atMost;     // the compact key's
    };
    const std::vector<CompactCase> cases{
        {{"--fiche", "grille", "--tables", "6,7,8", "--combien", "1", "--eleves", "25"}, 25, 7},
        {{"--fiche", "carre3:100:combien=6,croises:niveau=1:combien=4,grille:9:combien=1", "--eleves", "25"}, 75, 25},
    };
    for (const CompactCase& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const std::string pdf = file("compact.pdf"), full = file("complet.pdf");
        std::vector<std::string> args = c.args;
        args.push_back("--corrige-seul");
        const std::string code = write(args, pdf);
        EXPECT_EQ(write({"--code", code, "--corrige-seul", "--corrige-complet"}, full), code);
        EXPECT_EQ(static_cast<int>(readPdfWords(full).size()), c.fullPages);
        const auto pages = readPdfWords(pdf);
        EXPECT_LE(static_cast<int>(pages.size()), c.atMost);
        const ReadBack key = readBack(pdf, code, print::Printed::CompactKey);
        EXPECT_EQ(key.keys, static_cast<int>(key.sheet.puzzles.size())) << "every pupil's every puzzle";
        EXPECT_EQ(key.puzzles, 0);
        std::string text;
        for (int page = 1; page <= static_cast<int>(pages.size()); ++page) text += readPdfLayout(pdf, page);
        for (const print::SheetPuzzle& p : key.sheet.puzzles) {
            const std::string label = "Fiche " + std::to_string(p.version) + " / 25, n° " + std::to_string(p.index);
            EXPECT_NE(text.find(label), std::string::npos) << label;
        }
        std::size_t labels = 0;
        for (std::size_t at = text.find("Fiche "); at != std::string::npos; at = text.find("Fiche ", at + 1)) ++labels;
        EXPECT_EQ(labels, key.sheet.puzzles.size()) << "no pupil's number in a header, only above each grid";
    }
}

// Grids chosen by their numbers, every one on every sheet, cannot differ from
// pupil to pupil: the command says so, and prints one key.
TEST_F(SheetPdf, VersionsAlikeAreSaidAndHaveOneKey) {
    const std::string pdf = file("pareilles.pdf");
    const Outcome r = torvelin({"--fiche", "croises", "--nombre", "7", "--eleves", "25", "--corrige", "-o", pdf});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err,
              "torvelin : Les 25 fiches sont les mêmes : chacune a toutes les grilles demandées. Pour des "
              "fiches différentes, demandez plus de grilles que d'exercices, ou un niveau. Un seul corrigé.\n");
    const auto pages = readPdfWords(pdf);
    ASSERT_EQ(pages.size(), 26u) << "25 pupils' pages and one of key";
    const std::string key = readPdfLayout(pdf, 26);
    EXPECT_NE(key.find("Corrigé"), std::string::npos);
    EXPECT_EQ(key.find("Fiche"), std::string::npos) << "the key of every pupil's sheet";
    EXPECT_NE(key.find("1. Grille n° 7"), std::string::npos);
    // Other grids than exercises: the versions differ, each its key.
    const Outcome other = torvelin(
        {"--fiche", "croises", "--grilles", "1,7,9", "--combien", "1", "--eleves", "3", "--corrige", "-o", pdf});
    EXPECT_EQ(other.err, "");
    EXPECT_EQ(readPdfWords(pdf).size(), 4u) << "3 pupils' pages, a compact key";
}

TEST_F(SheetPdf, EachPartOfAMixedSheetKeepsItsTitleAndRule) {
    const std::string pdf = file("melange.pdf");
    const std::string code = write({"--fiche", "carre3:50,croises:7,grille:9", "--corrige"}, pdf);
    ASSERT_EQ(readPdfWords(pdf).size(), 6u);
    for (int page = 1; page <= 6; ++page) {
        const std::string text = readPdfLayout(pdf, page);
        const app::Game game = std::array{app::Game::Magic3, app::Game::Crossed, app::Game::Grid}[(page - 1) % 3];
        const app::GameInfo& info = app::gameInfo(game);
        EXPECT_NE(text.find(std::string(info.caption())), std::string::npos) << page;
        if (page <= 3) {
            // The rule's first words: wrapped lines break the rest.
            const std::string rule(info.rule->paperToPupil.substr(0, 20));
            EXPECT_NE(text.find(rule), std::string::npos) << page << ": " << rule;
        }
    }
    const ReadBack r = readBack(pdf, code, print::Printed::PuzzlesAndKey);
    EXPECT_EQ(r.puzzles, 6 + 1 + 1);
    EXPECT_EQ(r.keys, 8);
    EXPECT_NE(allText(pdf, 3).find("1. Grille n° 7"), std::string::npos);
    EXPECT_NE(allText(pdf, 3).find("1. Facteurs de 1 à 9"), std::string::npos);
}

TEST_F(SheetPdf, LargePrintHasBigCellsAndABigRule) {
    const std::string square = file("grand.pdf");
    const std::string code = write({"--fiche", "carre5", "--nombre", "500", "--grand", "--corrige"}, square);
    const ReadBack r = readBack(square, code, print::Printed::PuzzlesAndKey);
    const auto pages = readPdfWords(square);
    EXPECT_GE(r.sheet.puzzles.size(), 1u);
    // The key's first row is whole: its first and last cells give the side.
    const Word* left = nullptr;
    const Word* right = nullptr;
    const app::Puzzle& p = r.sheet.puzzles.front().puzzle;
    const std::size_t keyPage = pages.size() / 2;
    for (const Word& w : pages[keyPage].words) {
        if (w.text == r.cells.key[0][0] && !left) left = &w;
        if (w.text == r.cells.key[0][4] && left && w.x > left->x + 50 && std::abs(w.y - left->y) < 1) right = &w;
    }
    ASSERT_TRUE(left && right);
    EXPECT_GE((right->x - left->x) / (p.cols - 1), 25 - 0.2) << "cells of at least 25 mm";
    // The rule, the second line of the header: its words at least 14 pt high.
    double ruleHeight = 0;
    for (const Word& w : pages[0].words)
        if (w.text == "Écris") ruleHeight = w.height;
    EXPECT_GE(ruleHeight / (25.4 / 72), 14) << "the rule in at least 14 pt";

    const std::string grid = file("grille-grand.pdf");
    write({"--fiche", "grille", "--nombre", "9", "--grand"}, grid);
    const auto gridPages = readPdfWords(grid);
    // From the corner's × to the last factor of the top row: nine cells.
    const auto corner =
        std::find_if(gridPages[0].words.begin(), gridPages[0].words.end(), [](const Word& w) { return w.text == "×"; });
    ASSERT_NE(corner, gridPages[0].words.end());
    double last = corner->x;
    for (const Word& w : gridPages[0].words)
        if (std::abs(w.y - corner->y) < 1) last = std::max(last, w.x);
    EXPECT_GT((last - corner->x) / 9 * 10, 0.95 * (gridPages[0].width - 2 * print::kMargin)) << "the whole width";
}

// Today's choices on paper: the title on every pupil's page, the rule at
// 14 pt in the easy-reading face, which the file embeds, and each version
// starting on a front page; the sheets' face without them.
TEST_F(SheetPdf, TodaysChoicesShowOnPaper) {
    const std::string pdf = file("choix.pdf");
    const std::string code = write({"--fiche", "croises", "--grilles", "1,2", "--combien", "1", "--eleves", "2",
                                    "--titre", "Évaluation du 12 mars", "--taille", "14", "--lecture-facile",
                                    "--recto-verso", "--corrige", "--corrige-complet"},
                                   pdf);
    const auto request = print::requestOf(code);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->title, "Évaluation du 12 mars");
    const auto pages = readPdfWords(pdf);
    // Two versions of one page each, a blank page after each, then the key.
    ASSERT_EQ(pages.size(), 2u * 2 + 2);
    for (const std::size_t blank : {1u, 3u}) EXPECT_TRUE(pages[blank].words.empty()) << blank;
    for (const std::size_t page : {0u, 2u}) {
        const std::string text = readPdfLayout(pdf, static_cast<int>(page) + 1);
        EXPECT_NE(text.find("Évaluation du 12 mars"), std::string::npos) << page;
        EXPECT_NE(text.find("Prénom :"), std::string::npos) << page;
        double ruleHeight = 0;
        for (const Word& w : pages[page].words)
            if (w.text == "Complète") ruleHeight = w.height;
        EXPECT_GE(ruleHeight / (25.4 / 72), 14) << "the rule in at least 14 pt";
    }
    const Outcome fonts = run("pdffonts " + shellQuoted(pdf));
    EXPECT_NE(fonts.out.find("OpenDyslexic"), std::string::npos) << fonts.out;

    const std::string plain = file("simple.pdf");
    write({"--fiche", "croises", "--grilles", "1,2", "--combien", "1", "--eleves", "2"}, plain);
    EXPECT_EQ(readPdfWords(plain).size(), 2u);
    const Outcome plainFonts = run("pdffonts " + shellQuoted(plain));
    EXPECT_EQ(plainFonts.out.find("OpenDyslexic"), std::string::npos) << plainFonts.out;
}

struct Wrong {
    std::vector<std::string> args;
    const char* says;  // part of the message
};

TEST_F(SheetPdf, WrongArgumentsSayWhyInOneLineAndWriteNothing) {
    const std::string pdf = file("never.pdf");
    const std::vector<Wrong> table{
        {{"--fiche", "carre3", "--nombre", "100", "--format", "3", "-o", pdf}, "option inconnue"},
        {{"--fiche", "carre3", "--nombre", "100", "--taille", "3", "-o", pdf}, "12 ou 14"},
        {{"--fiche", "sudoku", "--nombre", "100", "-o", pdf}, "jeu inconnu"},
        {{"--fiche", "carre3", "--nombre", "5", "-o", pdf}, "Donnez un nombre à calculer de 10 à 1000."},
        {{"--fiche", "grille", "--nombre", "x", "-o", pdf}, "'x' n'est pas une valeur entière correcte"},
        {{"--fiche", "croises", "--grilles", "1,2", "--combien", "3", "-o", pdf}, "(de 1 à 2)"},
        {{"--fiche", "carre3", "--nombre", "100", "--combien", "0", "-o", pdf}, "(de 1 à 60)"},
        {{"--code", "ZZZZ-ZZZZ-Z", "-o", pdf}, "ce n'est le code d'aucune fiche"},
        {{"--fiche", "carre3", "--nombre", "100", "-o", file("fiche.ps")}, "doit finir par .pdf"},
        {{"--fiche", "carre3", "--nombre", "100"}, "« -o » manque"},
        {{"--fiche", "carre3", "--nombre"}, "attend une valeur"},
        {{"--fiche", "carre3", "--nombre", "100", "--combien", "-o", pdf}, "« --combien » attend une valeur."},
    };
    for (const Wrong& w : table) {
        const Outcome r = torvelin(w.args);
        std::string all;
        for (const auto& a : w.args) all += a + " ";
        EXPECT_EQ(r.status, 2) << all;
        EXPECT_EQ(r.out, "") << all;
        EXPECT_EQ(r.err.rfind("torvelin : ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(w.says), std::string::npos) << all << "→ " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(pdf)) << all;
        EXPECT_FALSE(fs::exists(file("fiche.ps")));
    }
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before tests compare
    // them with a fixed list. Links and hidden files are listed too, which lets a leftover
    // temporary file show up.
    std::sort(names.begin(), names.end());
    return names;
}

std::string contentOf(const fs::path& file) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty, so
    // callers that look for content fail on it as well.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, closed at the end of the statement: the text is in the file before
// the program is started on it.
void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A sheet too large for the small places below: sixty squares and their key.
std::vector<std::string> largeSheet(const fs::path& pdf) {
    return {"--fiche", "carre3", "--nombre", "100", "--combien", "60", "--corrige", "-o", pdf.string()};
}

// One line on standard error, "torvelin : impossible d'écrire « FILE » : WHY.".
void expectCannotWrite(const Outcome& r, const fs::path& pdf, const std::string& why) {
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("torvelin : impossible d'écrire « " + pdf.string() + " » : ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
    // A message broken over two lines, or one followed by a library's own complaint, fails here.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Where the sheet does not fit (run under `under`), a new file is not left
// in part, and a file of that name stays as it was; nothing else is left in
// the folder.
void expectLeftAsItWas(const fs::path& folder, const std::string& under, const std::string& why) {
    // The folder must be empty at the start, because the lists of names below are compared as a
    // whole.
    const fs::path fresh = folder / "new.pdf", old = folder / "old.pdf";
    expectCannotWrite(torvelin(largeSheet(fresh), under), fresh, why);
    // An empty folder rules out both a partial sheet under the requested name and a temporary file
    // under another.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{});
    writeText(old, "the sheet of last week");
    expectCannotWrite(torvelin(largeSheet(old), under), old, why);
    // The old text must survive byte for byte, so the program may not empty the file before it
    // knows that the new sheet fits.
    EXPECT_EQ(contentOf(old), "the sheet of last week");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"old.pdf"});
}

TEST_F(SheetPdf, AFullDiskLeavesTheFileAsItWas) {
    const fs::path small = dir_ / "small";
    fs::create_directories(small);
    const SmallDisk disk(small.string(), 12);
    // Where the small disk cannot be set up the test is skipped with the reason, so that a machine
    // without the means does not report a failure of the program.
    if (!disk.skipReason().empty()) GTEST_SKIP() << disk.skipReason();
    expectLeftAsItWas(small, "", "le disque est plein");
}

// prlimit gives the limit, 12288 bytes or 12 KiB, to the program it starts and not to the test
// itself, which goes on writing freely.
TEST_F(SheetPdf, AFileSizeLimitLeavesTheFileAsItWas) {
    // Past the limit, writes fail rather than end the program.
    expectLeftAsItWas(dir_, "prlimit --fsize=12288", "le fichier dépasse la taille permise");
}

struct Unwritable {
    std::string name;  // in the test's folder
    std::string why;   // in the test's folder, $ for its path
};

TEST_F(SheetPdf, AFileThatCannotBeWrittenSaysWhy) {
    // A folder that bears the very name of the sheet, and below it a plain file used as if it were
    // a folder: the first and third rows of the table need them.
    fs::create_directories(dir_ / "d.pdf");
    writeText(dir_ / "plain", "");
    const std::vector<Unwritable> table{
        {"d.pdf", "c'est un dossier."},
        {"no/such/folder/f.pdf", "le dossier « $/no/such/folder » n'existe pas."},
        {"plain/f.pdf", "un élément du chemin n'est pas un dossier."},
    };
    for (const Unwritable& u : table) {
        SCOPED_TRACE(u.name);
        const fs::path pdf = dir_ / u.name;
        // The dollar sign is escaped in the pattern because in a regular expression it means the
        // end of the text.
        expectCannotWrite(torvelin({"--fiche", "carre3", "--nombre", "100", "-o", pdf.string()}), pdf,
                          std::regex_replace(u.why, std::regex("\\$"), dir_.string()));
    }
    // The refusal must not have cost the folder: it is still there and nothing was written inside
    // it.
    EXPECT_TRUE(fs::is_directory(dir_ / "d.pdf"));
    EXPECT_TRUE(fs::is_empty(dir_ / "d.pdf"));
}

TEST_F(SheetPdf, AFolderWithoutPermissionSaysSo) {
    const fs::path locked = dir_ / "locked", pdf = locked / "f.pdf";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const Other other = asSomeoneElse(dir_);
    if (!other.skip.empty()) GTEST_SKIP() << other.skip;
    expectCannotWrite(torvelin({"--fiche", "carre3", "--nombre", "100", "-o", pdf.string()}, other.under, "",
                               "LC_ALL=C.UTF-8", other.bin),
                      pdf, "permission refusée dans le dossier « " + locked.string() + " ».");
    EXPECT_TRUE(fs::is_empty(locked));
}

// A file the user may not write is not replaced, though the folder would let
// it be: permission is refused, as cp refuses it.
TEST_F(SheetPdf, AFileWithoutWritePermissionIsLeftAsItWas) {
    const fs::path open = dir_ / "open", pdf = open / "old.pdf";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    writeText(pdf, "the sheet of last week");
    fs::permissions(pdf, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct stat before {};
    ASSERT_EQ(::stat(pdf.c_str(), &before), 0);
    const Other other = asSomeoneElse(dir_);
    if (!other.skip.empty()) GTEST_SKIP() << other.skip;
    expectCannotWrite(torvelin({"--fiche", "carre3", "--nombre", "100", "-o", pdf.string()}, other.under, "",
                               "LC_ALL=C.UTF-8", other.bin),
                      pdf, " : permission refusée.\n");
    EXPECT_TRUE(contentOf(pdf) == "the sheet of last week") << "replaced";
    struct stat after {};
    ASSERT_EQ(::stat(pdf.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(namesIn(open), std::vector<std::string>{"old.pdf"});
}

struct Ending {
    int signal;
    bool replacing;  // a file of that name stands
};

// A sheet long enough to be stopped while it is written.
std::vector<std::string> longSheet(const fs::path& pdf) {
    return {"--fiche", "grille", "--nombre", "9", "--combien", "60", "--eleves", "4", "--corrige", "-o", pdf.string()};
}

// The program ended by a signal while it writes leaves nothing of the new
// file, and the one it was to replace as it was.
TEST_F(SheetPdf, ASignalWhileWritingLeavesTheFolderAsItWas) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    for (const Ending& e :
         std::vector<Ending>{{SIGINT, true}, {SIGTERM, true}, {SIGHUP, true}, {SIGQUIT, true}, {SIGTERM, false}}) {
        SCOPED_TRACE(std::string(sigabbrev_np(e.signal)) + (e.replacing ? ", replacing" : ", a new file"));
        const fs::path pdf = dir_ / (e.replacing ? "old.pdf" : "new.pdf");
        if (e.replacing) writeText(pdf, "the sheet of last week");
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, dir_.c_str(), IN_MODIFY), 0);
        Started program(longSheet(pdf), null);
        ASSERT_GT(program.pid(), 0);
        // Its first bytes written into the new file beside it.
        const std::string beside = "." + pdf.filename().string() + ".";
        bool writing = false;
        while (!writing) {
            pollfd ready[2] = {{watch, POLLIN, 0}, {program.err(), POLLIN, 0}};
            ASSERT_GT(::poll(ready, 2, 60000), 0) << "no write for a minute";
            if (ready[1].revents != 0) break;
            alignas(inotify_event) char events[4096];
            const ssize_t n = ::read(watch, events, sizeof events);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                writing = writing || (event->len > 0 && std::string(event->name).rfind(beside, 0) == 0);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        ::close(watch);
        ASSERT_TRUE(writing) << "ended before it wrote: " << program.ended().err;
        ASSERT_EQ(::kill(program.pid(), e.signal), 0);
        const Outcome r = program.ended();
        EXPECT_EQ(r.status, 128 + e.signal) << r.err;
        EXPECT_EQ(namesIn(dir_), e.replacing ? std::vector<std::string>{"old.pdf"} : std::vector<std::string>{});
        if (e.replacing) {
            EXPECT_TRUE(contentOf(pdf) == "the sheet of last week") << "replaced";
        }
        fs::remove(pdf);
    }
    ::close(null);
}

// Only a regular file, or a new one, is written; a symbolic link leads to
// the file it names.
TEST_F(SheetPdf, ANamedPipeIsRefusedAndLinksAreFollowed) {
    const fs::path pipe = dir_ / "pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Opening a pipe for writing normally waits until someone reads from it, and nobody does here:
    // the program has to look at the kind of file before opening it, or the test would hang.
    expectCannotWrite(torvelin({"--fiche", "carre3", "--nombre", "100", "-o", pipe.string()}), pipe,
                      "c'est un tube nommé, pas un fichier ordinaire.");
    // The status of the name itself, without following links: the pipe must still be a pipe and
    // not a sheet put in its place.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));

    // A chain of two links to an existing file, and a link to a name that does not exist yet. The
    // targets are relative, so they are resolved from the test's folder and not from where the
    // program runs.
    writeText(dir_ / "target.pdf", "old");
    fs::create_symlink("target.pdf", dir_ / "link.pdf");
    fs::create_symlink("link.pdf", dir_ / "link2.pdf");
    fs::create_symlink("nothing-yet.pdf", dir_ / "dangling.pdf");
    write({"--fiche", "carre3", "--nombre", "100"}, file("link2.pdf"));
    write({"--fiche", "carre3", "--nombre", "100"}, file("dangling.pdf"));
    // Writing a new file over the given name would turn a link into a regular file. The links must
    // stay, and the sheet must be in the file at the end of the chain.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.pdf"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link2.pdf"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.pdf"));
    EXPECT_EQ(contentOf(dir_ / "target.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(contentOf(dir_ / "nothing-yet.pdf").rfind("%PDF-", 0), 0u);
    // The complete list also shows that no temporary file was left beside the target.
    EXPECT_EQ(namesIn(dir_), (std::vector<std::string>{"dangling.pdf", "link.pdf", "link2.pdf", "nothing-yet.pdf",
                                                       "pipe.pdf", "target.pdf"}));
}

TEST_F(SheetPdf, ADeviceIsNeverReplaced) {
    const fs::path device = dir_ / "device.pdf";
    // The test is skipped with the reason where the device cannot be made.
    if (const std::string why = makeDevice(device.string(), 1, 3); !why.empty()) GTEST_SKIP() << why;
    fs::create_symlink(device, dir_ / "null.pdf");
    // The device is tried under its own name and through a link. In both cases the message must
    // give the name as it was typed and not the one the link leads to.
    for (const fs::path& pdf : {device, dir_ / "null.pdf"}) {
        SCOPED_TRACE(pdf.string());
        expectCannotWrite(torvelin({"--fiche", "carre3", "--nombre", "100", "-o", pdf.string()}), pdf,
                          "c'est un périphérique, pas un fichier ordinaire.");
        struct stat st {};
        // lstat looks at the name itself. A regular file or a link put in the device's place would
        // fail the kind check, and another device the check of its two numbers.
        ASSERT_EQ(::lstat(device.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        EXPECT_EQ(st.st_rdev, makedev(1, 3));
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "null.pdf"));
    EXPECT_EQ(namesIn(dir_), (std::vector<std::string>{"device.pdf", "null.pdf"}));
}

// The code as the pages' footer gives it.
std::string footerCode(const std::string& pdf) {
    static const std::regex code(R"(Code : ([0-9A-Z-]+))");
    const std::string text = readPdfLayout(pdf, 1);
    std::smatch m;
    // An empty text means that no code was found; expectCodeNotShown relies on it to tell that
    // there is no readable sheet.
    return std::regex_search(text, m, code) ? m[1].str() : "";
}

// The code that cannot be shown ends the run with status 1; the message
// carries it, and the file, which carries it too, stays.
void expectCodeNotShown(const Outcome& r, const std::string& pdf, const std::string& why) {
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("sur la sortie standard : " + why + "."), std::string::npos) << r.err;
    // The code is taken from the PDF, since standard output could not give it, and must be the
    // same one the message reports: the user can still make the sheet again.
    const std::string code = footerCode(pdf);
    ASSERT_FALSE(code.empty()) << "no sheet in " << pdf;
    EXPECT_NE(r.err.find(code), std::string::npos) << r.err;
}

TEST_F(SheetPdf, AClosedStandardOutputIsAFailure) {
    // The redirection ">&-" closes standard output before the program starts, so the sheet itself
    // can be written and only the showing of the code fails.
    const std::string pdf = file("f.pdf");
    expectCodeNotShown(torvelin({"--fiche", "carre3", "--nombre", "100", "-o", pdf}, "", ">&-"), pdf,
                       "la sortie standard est fermée");
}

TEST_F(SheetPdf, AFullStandardOutputIsAFailure) {
    const std::string full = file("full"), pdf = file("f.pdf");
    if (const std::string why = makeDevice(full, 1, 7); !why.empty()) GTEST_SKIP() << why;
    // The shell's ":" writes nothing, so this tests just that the device can be opened. Some file
    // systems allow a device to be made but not used, and the test is then skipped.
    if (run(": > " + shellQuoted(full)).status != 0) GTEST_SKIP() << "devices cannot be opened in " << dir_;
    expectCodeNotShown(torvelin({"--fiche", "carre3", "--nombre", "100", "-o", pdf}, "", ">" + shellQuoted(full)), pdf,
                       "le disque est plein");
}

// A pipe no one reads any more: the reader ended before the program wrote.
class ClosedPipe {
public:
    ClosedPipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        ::close(ends[0]);
        write_ = ends[1];
    }
    ~ClosedPipe() {
        if (write_ >= 0) ::close(write_);
    }
    ClosedPipe(const ClosedPipe&) = delete;
    ClosedPipe& operator=(const ClosedPipe&) = delete;
    int fd() const { return write_; }

private:
    int write_ = -1;
};

TEST_F(SheetPdf, AClosedPipeIsAFailureThatIsSaid) {
    const ClosedPipe pipe;
    ASSERT_GE(pipe.fd(), 0);
    Started help({"--help"}, pipe.fd());
    const Outcome r = help.ended();
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err,
              "torvelin : impossible d'écrire l'aide sur la sortie standard : le tube est fermé de l'autre côté.\n");

    const std::string pdf = file("f.pdf");
    Started sheet({"--fiche", "carre3", "--nombre", "100", "-o", pdf}, pipe.fd());
    expectCodeNotShown(sheet.ended(), pdf, "le tube est fermé de l'autre côté");
}

// A name with a line break or bytes of another encoding leaves every message
// on one line, in UTF-8, the name between « » with its controls written out.
TEST_F(SheetPdf, AFileNameKeepsItsMessageOnOneLine) {
    const std::string folder = file("dossier\nabsent"), pdf = folder + "/a\tb\n\xe9.pdf";
    const std::string shown = "« " + dir_.string() + "/dossier\\nabsent/a\\tb\\n\\xE9.pdf »";
    const Outcome missing = torvelin({"--fiche", "carre3", "--nombre", "100", "-o", pdf});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "torvelin : impossible d'écrire " + shown + " : le dossier « " + dir_.string() +
                               "/dossier\\nabsent » n'existe pas.\n");

    const std::string written = file("a\nb.pdf");
    const Outcome closed = torvelin({"--fiche", "carre3", "--nombre", "100", "-o", written}, "", ">&-");
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err.rfind("torvelin : « " + dir_.string() + "/a\\nb.pdf » est écrit, mais son code", 0), 0u)
        << closed.err;
    EXPECT_EQ(std::count(closed.err.begin(), closed.err.end(), '\n'), 1) << closed.err;

    const Outcome notPdf = torvelin({"--fiche", "carre3", "--nombre", "100", "-o", file("a\nb.ps")});
    EXPECT_EQ(notPdf.status, 2);
    EXPECT_EQ(notPdf.err, "torvelin : le fichier à écrire doit finir par .pdf : « " + dir_.string() + "/a\\nb.ps ».\n");
}

TEST_F(SheetPdf, TheFileHasTheNameGivenByteForByte) {
    // Latin-1, bytes that are no text, UTF-8, a line break.
    for (const std::string name : {"caf\xe9.pdf", "\xff\xfe.pdf", "caf\xc3\xa9.pdf", "a\nb.pdf"}) {
        write({"--fiche", "carre3", "--nombre", "100"}, file(name));
        EXPECT_EQ(contentOf(dir_ / name).rfind("%PDF-", 0), 0u);
    }
    EXPECT_EQ(namesIn(dir_), (std::vector<std::string>{"a\nb.pdf", "caf\xc3\xa9.pdf", "caf\xe9.pdf", "\xff\xfe.pdf"}));
}

TEST_F(SheetPdf, HelpListsTheOptionsAndGamesInFrench) {
    const Outcome r = torvelin({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("Usage : torvelin"), std::string::npos);
    // The names come from the program's own table, so a game added there must appear in the help
    // too.
    for (const app::GameInfo& info : app::games()) EXPECT_NE(r.out.find(std::string(info.cliName)), std::string::npos);
}

}  // namespace
