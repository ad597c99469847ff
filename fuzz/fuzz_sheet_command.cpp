// The --fiche command line and the sheet codes on any bytes: each line of the
// input is one argument. Parsing returns (an error or a command) and never
// throws; a command it accepts makes its sheet, whose code reads back as the
// same request; and any text read as a code gives a request that makes its
// sheet and writes the same code again.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "print/logic/command_line.h"
#include "print/logic/sheet.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "sheet command: %s\n", what);
    std::abort();
}

void checkRequest(const print::SheetRequest& r) {
    const print::Sheet sheet = print::makeSheet(r);
    if (static_cast<int>(sheet.puzzles.size()) != r.count) fail("a sheet without its count of puzzles");
    const auto back = print::requestOf(sheet.code);
    if (!back || !(*back == r)) fail("a code that does not read back as its request");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::string arg;
    for (char c : input) {
        if (c == '\n') {
            args.push_back(arg);
            arg.clear();
        } else {
            arg.push_back(c);
        }
    }
    if (!arg.empty()) args.push_back(arg);
    if (args.size() > 16) return 0;

    const print::ParsedCommand parsed = print::parseCommand(
        args, [] { return 0xC0FFEEu; }, [](app::Game) { return 6; });
    if (parsed.error.empty() && parsed.command.mode == print::SheetCommand::Mode::Write) {
        // Large counts of large squares are slow, not wrong: keep each run short.
        if (parsed.command.request.count <= 8) checkRequest(parsed.command.request);
    }
    if (!parsed.error.empty() && parsed.error.find('\n') != std::string::npos) fail("an error of more than one line");

    if (const auto request = print::requestOf(input)) {
        if (print::sheetCode(*request) != print::sheetCode(*print::requestOf(print::sheetCode(*request))))
            fail("a code that changes when written again");
        if (request->count <= 8) checkRequest(*request);
    }
    return 0;
}
