// From process start to the main menu being interactive: the game program is started headless on a
// returning player's store with the main menu as its first scene, runs the menu's creation and its first
// frame (the first frame in which a tap is taken), and quits. The time includes the program's start
// (content, texts, the embedded back end and the store) and its exit, so it bounds the wait from above.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

int RunGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void BM_StartToMainMenu(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("ravude-menu-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    const std::vector<std::string> args = {
        RAVUDE_GAME_BINARY, "--headless", "--seed",     "1",           "--scene",   "Main",
        "--frames",         "1",          "--data-dir", data.string(), "--content", RAVUDE_TEST_CONTENT_DIR};
    // The first launch writes the new player's profile; every timed launch is a returning player's.
    if (RunGame(args) != 0) state.SkipWithError("the game did not run");
    for (auto _ : state) {
        if (RunGame(args) != 0) {
            state.SkipWithError("the game did not run");
            break;
        }
    }
    fs::remove_all(data);
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
