// The --fiche command line and the sheet codes on any bytes: each line of the
// input is one argument. Parsing returns (an error or a command) and never
// throws; a command it accepts makes its sheet, whose code reads back as the
// same request. Any text read as a code, and the versioned code of the
// input's bytes taken as digits, gives a request that makes its sheet and
// whose code reads back as the same request; a versioned code read is the
// one its request writes, but for the first version's; a code refused as a
// newer version's gives nothing.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "print/logic/command_line.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_code.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "sheet command: %s\n", what);
    std::abort();
}

// The puzzles a request asks for: each section's count, for every pupil.
int puzzlesAskedFor(const print::SheetRequest& r) {
    int each = 0;
    for (const print::SheetSection& s : print::sectionsOf(r)) each += s.count;
    return each * r.pupils;
}

void checkRequest(const print::SheetRequest& r) {
    const print::Sheet sheet = print::makeSheet(r);
    if (static_cast<int>(sheet.puzzles.size()) != puzzlesAskedFor(r)) fail("a sheet without its count of puzzles");
    const auto back = print::requestOf(sheet.code);
    if (!back || !(*back == r)) fail("a code that does not read back as its request");
}

void checkCode(const std::string& code) {
    const print::CodeReading reading = print::readCode(code);
    if (!reading.request) return;
    if (reading.newer) fail("a code both read and refused as a newer version's");
    const std::string written = print::sheetCode(*reading.request);
    const auto digits = print::codeDigits(code);
    // A code of the first versioned version (its first digit 01…) is written no more.
    const bool firstVersion = digits->size() >= print::kVersionedDigits && digits->front() >> 3 == 1;
    if (digits->size() >= print::kVersionedDigits && !firstVersion && print::codeDigits(written) != digits)
        fail("a versioned code that its request does not write");
    if (puzzlesAskedFor(*reading.request) <= 8)
        checkRequest(*reading.request);
    else if (print::requestOf(written) != reading.request)
        fail("a code that does not read back as its request");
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
        args, [] { return 0xC0FFEEu; }, [](app::Game, const print::SheetRequest&) { return 6; });
    if (parsed.error.empty() && parsed.command.mode == print::SheetCommand::Mode::Write) {
        // Large counts of large squares are slow, not wrong: keep each run short.
        if (puzzlesAskedFor(parsed.command.request) <= 8) checkRequest(parsed.command.request);
    }
    if (!parsed.error.empty() && parsed.error.find('\n') != std::string::npos) fail("an error of more than one line");

    checkCode(input);
    // The bytes as the digits of a versioned code, with its right check.
    print::CodeDigits digits;
    for (std::size_t i = 0; i < size && digits.size() < 40; ++i) digits.push_back(data[i] & 31u);
    if (digits.size() >= print::kVersionedDigits) checkCode(print::codeText(digits));
    return 0;
}
