// The command line's time and peak memory against the pages it writes, run
// by hand: sheets of multiplication tables, a page each, with their key, from
// 50 to 28 800 pages, each written by the built program as a user runs it
// (A4, no display), its peak resident memory as the kernel counts it (wait4).
//
//   sheet_command_peak [--runs N] [--folder DIR] [--program PATH]
//
// (default: 3 runs, in /tmp, of the program built beside this one).
//
// Each line gives the median of the runs, the file's size, and the memory
// the sheet's puzzles take, which the program holds for the whole run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/logic/games.h"
#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"
#include "print/logic/sheet_plan.h"

namespace {

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    std::string code;
    bool ok = false;
};

// The program writing a sheet to pdf; its code read from standard output.
Run write(const std::string& program, const std::vector<std::string>& sheet, const std::string& pdf) {
    std::vector<std::string> args{
        "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", "LC_ALL=C.UTF-8", program};
    args.insert(args.end(), sheet.begin(), sheet.end());
    args.insert(args.end(), {"-o", pdf});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execvp("env", argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    Run r;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        r.code.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return {};
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakKiB = usage.ru_maxrss;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    while (!r.code.empty() && r.code.back() == '\n') r.code.pop_back();
    return r;
}

// The sheet's puzzles as the program holds them.
double puzzlesMiB(const print::Sheet& sheet) {
    std::size_t bytes = sheet.puzzles.capacity() * sizeof(print::SheetPuzzle);
    for (const print::SheetPuzzle& p : sheet.puzzles) bytes += p.puzzle.cells.capacity() * sizeof(app::PuzzleCell);
    return static_cast<double>(bytes) / (1 << 20);
}

template <typename T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    std::string folder = "/tmp", program = TORVELIN_BIN;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--folder") == 0) folder = argv[i + 1];
        if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
    }
    const std::string grid(app::gameInfo(app::Game::Grid).cliName);
    // Parts of 60 tables or fewer, for 1 to 40 pupils.
    const auto parts = [&](int count, int many) {
        std::string s;
        for (int i = 0; i < many; ++i)
            s += (i ? "," : "") + grid + ":" + (i % 2 ? "90" : "9") + ":combien=" + std::to_string(count);
        return s;
    };
    const std::vector<std::vector<std::string>> sheets{
        {"--fiche", parts(25, 1), "--corrige"},
        {"--fiche", parts(50, 1), "--eleves", "5", "--corrige"},
        {"--fiche", parts(50, 2), "--eleves", "25", "--corrige"},
        {"--fiche", parts(60, 6), "--eleves", "40", "--corrige"},
    };
    const std::string pdf = folder + "/sheet_command_peak-" + std::to_string(::getpid()) + ".pdf";
    std::printf("| Pages | Time | Peak resident | File | Puzzles held |\n|---:|---:|---:|---:|---:|\n");
    for (const auto& sheet : sheets) {
        std::vector<double> seconds;
        std::vector<long> peaks;
        std::string code;
        for (int i = 0; i < runs; ++i) {
            const Run r = write(program, sheet, pdf);
            if (!r.ok) {
                std::fprintf(stderr, "the program failed on %s\n", sheet[1].c_str());
                return 1;
            }
            seconds.push_back(r.seconds);
            peaks.push_back(r.peakKiB);
            code = r.code;
        }
        const print::Sheet made = print::makeSheet(*print::requestOf(code));
        const std::size_t pages =
            print::layOut(made, print::Printed::PuzzlesAndKey, 0, 210 - 2 * print::kMargin, 297 - 2 * print::kMargin)
                .pages.size();
        const auto size = std::filesystem::file_size(pdf);
        std::printf("| %zu | %.2f s | %.0f MiB | %.1f MiB | %.1f MiB |\n", pages, median(seconds),
                    static_cast<double>(median(peaks)) / 1024, static_cast<double>(size) / (1 << 20), puzzlesMiB(made));
        std::fflush(stdout);
    }
    std::filesystem::remove(pdf);
    return 0;
}
