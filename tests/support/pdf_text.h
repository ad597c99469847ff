// Sheets read back from their PDF file with poppler's pdftotext, and put
// against the sheet their code makes: which text stands in which cell.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "print/logic/sheet.h"

namespace testing_support {

struct Word {
    double x, y;  // its centre, in millimetres from the page's top left
    std::string text;
    double height = 0;  // millimetres
};

struct PdfPage {
    double width, height;  // millimetres
    std::vector<Word> words;
};

// Every page of a PDF file with its words (pdftotext -bbox).
std::vector<PdfPage> readPdfWords(const std::string& path);
// One page's text as laid out (pdftotext -layout), pages from 1.
std::string readPdfLayout(const std::string& path, int page);
// Runs a shell command; its exit status, standard output and error.
struct Outcome {
    int status;
    std::string out, err;
};
Outcome run(const std::string& command);
// A word quoted for the shell.
std::string shellQuoted(const std::string& s);

// A folder of locales built with localedef for the tests alone, to be given
// as LOCPATH: fr_CA.UTF-8 (Letter paper) and fr_FR.UTF-8 (A4). Built once per
// process; the system's locales are left as they are.
const std::string& privateLocales();

// What the pages show in each cell of each puzzle of a sheet drawn on them:
// captions[puzzle][cell], puzzles in the order of sheet.puzzles and cells in
// the puzzle's order ("" for an empty cell; words of one cell joined by
// blanks; no caption at all for a puzzle not printed). The pages are found
// where print::layOut puts them: the key's after the puzzles'.
struct SheetText {
    std::vector<std::vector<std::string>> puzzles, key;
    std::vector<std::string> stray;  // words in a grid but in no cell
};
SheetText cellsOf(const print::Sheet& sheet, const std::vector<PdfPage>& pages, bool key);
SheetText cellsOf(const print::Sheet& sheet, const std::vector<PdfPage>& pages, print::Printed printed,
                  int onlyVersion = 0);

}  // namespace testing_support
