// Start-up: the time from spawning a program to its first window shown,
// painted and idle, for the chooser as the program starts it and for a bare
// Qt window of the same size (the floor). Each program reports its phases on
// stdout (startup_probe.h); the time of an iteration runs from just before
// the spawn to the "idle" line, so the program's teardown is not counted.
//
// The programs inherit the environment; QT_QPA_PLATFORM defaults to
// offscreen. Run under Xvfb with QT_QPA_PLATFORM=xcb for the X11 figures.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Run {
    bool ok = false;
    std::string error;
    // Milliseconds from the spawn to each phase the program marked, in order.
    std::vector<std::pair<std::string, double>> phases;
    double idleMs = 0;
};

// Spawns the program, reads its phase lines until "idle", then waits for it
// to end (outside the measured span).
Run spawnAndProbe(const char* path, const std::vector<std::string>& args) {
    Run run;
    int fds[2];
    if (pipe(fds) != 0) {
        run.error = "pipe failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The offscreen platform warns at every raise(); run a program by hand to see its messages.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv{const_cast<char*>(path)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long start = nowNs();
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        run.error = std::string("cannot spawn ") + path;
        return run;
    }

    FILE* out = fdopen(fds[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        std::istringstream in(line);
        std::string phase;
        long long at = 0;
        if (!(in >> phase >> at)) continue;
        const double ms = static_cast<double>(at - start) / 1e6;
        run.phases.emplace_back(phase, ms);
        if (phase == "idle") {
            run.ok = true;
            run.idleMs = ms;
            break;
        }
    }
    while (std::fgets(line, sizeof line, out)) {}
    std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!run.ok)
        run.error = std::string(path) + " ended before it was idle";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.ok = false;
        run.error = std::string(path) + " did not end cleanly";
    }
    return run;
}

// One spawn per iteration; every phase the program marks becomes a counter
// (mean milliseconds from the spawn).
void BM_Startup(benchmark::State& state, const char* path, std::vector<std::string> args) {
    std::map<std::string, double> sums;
    std::vector<std::string> order;
    for (auto _ : state) {
        const Run run = spawnAndProbe(path, args);
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetIterationTime(run.idleMs / 1e3);
        for (const auto& [phase, ms] : run.phases) {
            if (!sums.count(phase)) order.push_back(phase);
            sums[phase] += ms;
        }
    }
    for (const std::string& phase : order)
        state.counters[phase + "_ms"] = benchmark::Counter(sums[phase], benchmark::Counter::kAvgIterations);
}

// The chooser and the floor spawned in turn, the order swapped at every
// iteration so that a change in the machine's load hits both alike. The time
// is the chooser's; excess_pct is the median over the pairs of how much
// longer the chooser took than the floor.
void BM_ChooserOverFloor(benchmark::State& state) {
    double floorSum = 0, chooserSum = 0;
    std::vector<double> excess;
    bool chooserFirst = false;
    for (auto _ : state) {
        Run floor, chooser;
        if (chooserFirst) {
            chooser = spawnAndProbe(STARTUP_LAUNCHER, {});
            floor = spawnAndProbe(FLOOR_WINDOW, {});
        } else {
            floor = spawnAndProbe(FLOOR_WINDOW, {});
            chooser = spawnAndProbe(STARTUP_LAUNCHER, {});
        }
        chooserFirst = !chooserFirst;
        if (!floor.ok || !chooser.ok) {
            state.SkipWithError((floor.ok ? chooser.error : floor.error).c_str());
            return;
        }
        state.SetIterationTime(chooser.idleMs / 1e3);
        floorSum += floor.idleMs;
        chooserSum += chooser.idleMs;
        excess.push_back(100.0 * (chooser.idleMs / floor.idleMs - 1.0));
    }
    std::sort(excess.begin(), excess.end());
    state.counters["floor_ms"] = benchmark::Counter(floorSum, benchmark::Counter::kAvgIterations);
    state.counters["chooser_ms"] = benchmark::Counter(chooserSum, benchmark::Counter::kAvgIterations);
    state.counters["excess_pct"] = excess[excess.size() / 2];
}

void configure(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10)
        ->Repetitions(5)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK_CAPTURE(BM_Startup, floor, FLOOR_WINDOW, std::vector<std::string>{})->Apply(configure);
BENCHMARK_CAPTURE(BM_Startup, chooser, STARTUP_LAUNCHER, std::vector<std::string>{})->Apply(configure);
BENCHMARK_CAPTURE(BM_Startup, chooser_each_window, STARTUP_LAUNCHER, std::vector<std::string>{"--each-window"})
    ->Apply(configure);
BENCHMARK(BM_ChooserOverFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(3);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
