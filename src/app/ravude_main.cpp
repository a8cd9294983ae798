// The game program: reads the options, starts the embedded back end when no other is named, and hands
// the rest to the application.
#include <time.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "backend/BackendServer.h"
#include "engine/Engine.h"
#include "engine/automation/Application.h"
#include "services/Platform.h"
#include "services/SignIn.h"

// The game's engines hold the platform services from the start, whatever the first scene: its texts by key
// and its number format must be there before any screen shows.
ENGINE_START_MODULE(services::Platform);

#ifndef RAVUDE_DEFAULT_CONTENT_DIR
#define RAVUDE_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

// The monotonic clock in nanoseconds: the same clock in every process, so a program that starts the game
// can set these readings against its own.
int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// When the dynamic loader had loaded and started every library: this runs before any other static
// initialiser of the program (the lowest priority the program's constructors can have), after those of
// the shared libraries.
int64_t g_librariesLoaded = 0;
__attribute__((constructor(101))) void StampLibrariesLoaded() {
    g_librariesLoaded = MonotonicNanoseconds();
}

// With RAVUDE_STARTUP_TIMES naming a file, the game writes there the monotonic times (ns) of its start's
// stages: "loaded" (libraries), "main" (the program's own static initialisers done) and "interactive" (the
// first scene's first frame run, so it takes taps).
void WriteStartupTimes(const char* file, int64_t mainEntered) {
    const int64_t interactive = MonotonicNanoseconds();
    if (FILE* out = std::fopen(file, "w")) {
        fmt::print(out, "loaded {}\nmain {}\ninteractive {}\n", g_librariesLoaded, mainEntered, interactive);
        std::fclose(out);
    }
}

// A whole number in [lo, hi] for option name, or a one-line reason.
std::optional<int64_t> WholeOption(const std::string& name, const std::string& text, int64_t lo, int64_t hi,
                                   std::string& error) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) {
        error = fmt::format("{}: expected a whole number from {} to {}, got \"{}\"", name, lo, hi, text);
        return std::nullopt;
    }
    return value;
}

// A back-end URL the game can talk to: http or https (any case; the scheme comes back in lower case, as
// the clients expect it), a host, and a port from 1 to 65535 when one is given. Empty and a reason when
// it is not one.
std::string CheckedBackendUrl(const std::string& url, std::string& error) {
    const size_t sep = url.find("://");
    std::string scheme = sep == std::string::npos ? std::string() : url.substr(0, sep);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") {
        error = fmt::format("--backend: expected an http:// or https:// URL, got \"{}\"", url);
        return {};
    }
    const std::string rest = url.substr(sep + 3);
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string host = authority;
    std::string port;
    if (!authority.empty() && authority.front() == '[') {  // [v6 address], then :port
        const size_t close = authority.find(']');
        if (close == std::string::npos) {
            error = fmt::format("--backend: an unclosed [ in the host of \"{}\"", url);
            return {};
        }
        host = authority.substr(0, close + 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                error = fmt::format("--backend: expected :port after the host of \"{}\"", url);
                return {};
            }
            port = authority.substr(close + 2);
            if (port.empty()) port = "-";  // "host:" with no number
        }
    } else if (const size_t colon = authority.rfind(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) port = "-";
    }
    if (host.empty() || host == "[]") {
        error = fmt::format("--backend: no host in \"{}\"", url);
        return {};
    }
    if (!port.empty()) {
        std::string why;
        if (!WholeOption("--backend port", port, 1, 65535, why)) {
            error = fmt::format("--backend: the port of \"{}\" must be a whole number from 1 to 65535", url);
            return {};
        }
    }
    return scheme + url.substr(sep);
}

// A name the back end takes for a test account once "test_" is put before it.
bool TestAccountName(const std::string& name) {
    return !name.empty() &&
           backend::BackendServer::IsAccountName(services::SignIn::kTestAccountPrefix + name);
}

int CannotStart(const std::string& why) {
    fmt::print(stderr, "ravude: {}\n", why);
    return engine::Application::kExitCannotStart;
}

}  // namespace

int main(int argc, char** argv) {
    const int64_t mainEntered = MonotonicNanoseconds();
    engine::Application::Options options;
    options.contentDir = RAVUDE_DEFAULT_CONTENT_DIR;
    options.dataDir = engine::Application::DefaultDataDir();
    options.firstScene = "Boot";  // starts the services that live across scenes, then the scene chain
    std::string seedText, framesText, screenText;

    CLI::App cli{"Ravude Lanes", "ravude"};
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed step of 1/60 s");
    auto* script =
        cli.add_option("--script", options.scriptFile, "Play this automation script (JSON), then exit");
    auto* seedOption = cli.add_option("--seed", seedText, "Seed of the random source (default: a fresh one)");
    cli.add_option("--data-dir", options.dataDir, "The player's store")->capture_default_str();
    cli.add_option("--content", options.contentDir, "The content folder")->capture_default_str();
    auto* backendOption = cli.add_option("--backend", options.backendUrl,
                                         "URL of the back end (default: start one in this process)");
    auto* accountOption = cli.add_option("--account", options.testAccount,
                                         "Sign in as the test account test_NAME (letters, digits, _ - or .; "
                                         "up to 59), for two data folders to share");
    auto* framesOption =
        cli.add_option("--frames", framesText, "Run this many frames, then exit")->excludes(script);
    cli.add_option("--scene", options.firstScene, "The first scene")->capture_default_str();
    auto* screenOption = cli.add_option("--screen", screenText,
                                        "The screen size to lay out for, as WIDTHxHEIGHT (default 1280x720)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", cli.help());
        return 0;
    } catch (const CLI::ParseError& e) {
        // One line, the same exit code for every refusal.
        std::string what = e.what();
        return CannotStart(what.substr(0, what.find('\n')) + " (see --help)");
    }

    std::string error;
    if (!options.scriptFile.empty() && !std::filesystem::is_regular_file(options.scriptFile))
        return CannotStart(fmt::format("--script: no file \"{}\"", options.scriptFile));
    if (!std::filesystem::is_directory(options.contentDir))
        return CannotStart(fmt::format("--content: no folder \"{}\"", options.contentDir));
    if (framesOption->count()) {  // given, even as "", it must be a number
        auto frames = WholeOption("--frames", framesText, 0, INT32_MAX, error);
        if (!frames) return CannotStart(error);
        options.frames = static_cast<int>(*frames);
    }
    if (screenOption->count()) {
        const size_t x = screenText.find('x');
        auto width = WholeOption("--screen width", screenText.substr(0, x), 320, 8192, error);
        auto height = x == std::string::npos
                          ? std::nullopt
                          : WholeOption("--screen height", screenText.substr(x + 1), 240, 8192, error);
        if (!width || !height)
            return CannotStart(error.empty()
                                   ? fmt::format("--screen: expected WIDTHxHEIGHT, got \"{}\"", screenText)
                                   : error);
        options.screenWidth = static_cast<int>(*width);
        options.screenHeight = static_cast<int>(*height);
    }
    if (backendOption->count()) {
        options.backendUrl = CheckedBackendUrl(options.backendUrl, error);
        if (options.backendUrl.empty()) return CannotStart(error);
    }

    if (accountOption->count() && !TestAccountName(options.testAccount))
        return CannotStart(
            fmt::format("--account: \"{}\" must be 1 to 59 letters, digits, _ - or .", options.testAccount));

    // Every run can be replayed: a seed of its own is printed, a given one is used as is.
    if (seedOption->count()) {
        auto seed = WholeOption("--seed", seedText, 0, UINT32_MAX, error);
        if (!seed) return CannotStart(error);
        options.seed = static_cast<uint32_t>(*seed);
    } else {
        options.seed = std::random_device{}();
        fmt::print(stderr, "ravude: seed {} (replay with --seed {})\n", options.seed, options.seed);
    }

    if (!engine::Application::PrepareDataDir(options.dataDir, error)) return CannotStart(error);

    // Declared before the application, so it serves until the game has quit.
    backend::BackendServer backend;
    // The game's own back end listens on 127.0.0.1 for this player alone, so its test accounts (the
    // stand-in of a platform account both of a player's devices share) reach no one else's data.
    backend::BackendServer::Options backendOptions;
    backendOptions.testAccounts = true;
    backendOptions.workers = 2;  // one player's requests: a pool per core would only slow the start
    backend.SetOptions(backendOptions);
    if (options.backendUrl.empty()) {
        if (backend.Start("127.0.0.1", 0, options.dataDir + "/backend.db"))
            options.backendUrl = backend.Url();
        else
            fmt::print(stderr, "ravude: the local back end did not start ({}); playing offline\n",
                       backend.LastError());
    }

    if (const char* times = std::getenv("RAVUDE_STARTUP_TIMES"); times && *times)
        options.firstFrameDone = [times = std::string(times), mainEntered] {
            WriteStartupTimes(times.c_str(), mainEntered);
        };
    engine::Application app(options);
    return app.Run();
}
