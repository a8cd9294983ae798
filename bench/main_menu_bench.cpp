// From process start to the main menu: the game program is started headless on a returning player's
// store with the main menu as its first scene, runs the menu's creation and its first frame (the first
// frame in which a tap is taken), and quits.
//
// BM_StartToInteractiveMenu times the wait a player has: from just before the program is started to the
// end of the menu's first frame, which the game stamps on the monotonic clock (RAVUDE_STARTUP_TIMES), the
// same clock this program reads. Its counters split that wait: "loader_ms" until the dynamic loader had
// loaded and started every library (the kernel's exec included), "static_init_ms" the program's own static
// initialisers, "to_menu_ms" from main to the interactive menu. BM_StartToMainMenu times the whole launch
// to the program's exit, which bounds the wait from above.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Runs the program to its end with this process's environment and the extra entries; its exit status.
int RunGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (const std::string& e : extraEnv) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

// A returning player's store: the first launch writes the new player's profile, so every timed launch
// reads one. Removed with the object.
class ReturningPlayer {
public:
    ReturningPlayer()
        : dir_(fs::temp_directory_path() / ("ravude-menu-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        args_ = {RAVUDE_GAME_BINARY, "--headless",  "--seed",    "1",
                 "--scene",          "Main",        "--frames",  "1",
                 "--data-dir",       dir_.string(), "--content", RAVUDE_TEST_CONTENT_DIR};
        ready_ = RunGame(args_) == 0;
    }
    ~ReturningPlayer() { fs::remove_all(dir_); }
    ReturningPlayer(const ReturningPlayer&) = delete;
    ReturningPlayer& operator=(const ReturningPlayer&) = delete;

    bool ready() const { return ready_; }
    const std::vector<std::string>& args() const { return args_; }
    fs::path TimesFile() const { return dir_.parent_path() / (dir_.filename().string() + ".times"); }

private:
    fs::path dir_;
    std::vector<std::string> args_;
    bool ready_ = false;
};

// The stamps the game wrote ("loaded", "main", "interactive"); empty when it wrote none.
std::map<std::string, int64_t> ReadStamps(const fs::path& file) {
    std::map<std::string, int64_t> stamps;
    std::ifstream in(file);
    std::string name;
    int64_t ns = 0;
    while (in >> name >> ns) stamps[name] = ns;
    return stamps;
}

void BM_StartToInteractiveMenu(benchmark::State& state) {
    ReturningPlayer player;
    if (!player.ready()) {
        state.SkipWithError("the game did not run");
        return;
    }
    const fs::path times = player.TimesFile();
    const std::vector<std::string> env = {"RAVUDE_STARTUP_TIMES=" + times.string()};
    double loader = 0, staticInit = 0, toMenu = 0;
    for (auto _ : state) {
        fs::remove(times);
        const int64_t started = MonotonicNanoseconds();
        if (RunGame(player.args(), env) != 0) {
            state.SkipWithError("the game did not run");
            break;
        }
        const std::map<std::string, int64_t> stamps = ReadStamps(times);
        if (!stamps.count("loaded") || !stamps.count("main") || !stamps.count("interactive")) {
            state.SkipWithError("the game wrote no start-up times");
            break;
        }
        state.SetIterationTime(static_cast<double>(stamps.at("interactive") - started) * 1e-9);
        loader += static_cast<double>(stamps.at("loaded") - started) * 1e-6;
        staticInit += static_cast<double>(stamps.at("main") - stamps.at("loaded")) * 1e-6;
        toMenu += static_cast<double>(stamps.at("interactive") - stamps.at("main")) * 1e-6;
    }
    fs::remove(times);
    state.counters["loader_ms"] = benchmark::Counter(loader, benchmark::Counter::kAvgIterations);
    state.counters["static_init_ms"] = benchmark::Counter(staticInit, benchmark::Counter::kAvgIterations);
    state.counters["to_menu_ms"] = benchmark::Counter(toMenu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToInteractiveMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_StartToMainMenu(benchmark::State& state) {
    ReturningPlayer player;
    if (!player.ready()) {
        state.SkipWithError("the game did not run");
        return;
    }
    for (auto _ : state) {
        if (RunGame(player.args()) != 0) {
            state.SkipWithError("the game did not run");
            break;
        }
    }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
