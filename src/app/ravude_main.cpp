// The game program: reads the options, starts the embedded back end when no other is named, and hands
// the rest to the application.
#include <cstdint>
#include <random>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "backend/BackendServer.h"
#include "engine/automation/Application.h"

#ifndef RAVUDE_DEFAULT_CONTENT_DIR
#define RAVUDE_DEFAULT_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    engine::Application::Options options;
    options.contentDir = RAVUDE_DEFAULT_CONTENT_DIR;
    options.dataDir = engine::Application::DefaultDataDir();
    options.firstScene = "Boot";  // starts the services that live across scenes, then the demo
    uint32_t seed = 0;

    CLI::App cli{"Ravude Lanes", "ravude"};
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed step of 1/60 s");
    auto* script =
        cli.add_option("--script", options.scriptFile, "Play this automation script (JSON), then exit")
            ->check(CLI::ExistingFile);
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source (default: a fresh one)");
    cli.add_option("--data-dir", options.dataDir, "The player's store")->capture_default_str();
    cli.add_option("--content", options.contentDir, "The content folder")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    cli.add_option("--backend", options.backendUrl,
                   "URL of the back end (default: start one in this process)");
    cli.add_option("--frames", options.frames, "Run this many frames, then exit")
        ->check(CLI::NonNegativeNumber)
        ->excludes(script);
    cli.add_option("--scene", options.firstScene, "The first scene")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    // Every run can be replayed: a seed of its own is printed, a given one is used as is.
    options.seed = seedOption->count() ? seed : std::random_device{}();
    if (!seedOption->count())
        fmt::print(stderr, "ravude: seed {} (replay with --seed {})\n", options.seed, options.seed);

    std::string error;
    if (!engine::Application::PrepareDataDir(options.dataDir, error)) {
        fmt::print(stderr, "ravude: {}\n", error);
        return engine::Application::kExitCannotStart;
    }

    // Declared before the application, so it serves until the game has quit.
    backend::BackendServer backend;
    if (options.backendUrl.empty()) {
        if (backend.Start("127.0.0.1", 0, options.dataDir + "/backend.db"))
            options.backendUrl = backend.Url();
        else
            fmt::print(stderr, "ravude: the local back end did not start ({}); playing offline\n",
                       backend.LastError());
    }

    engine::Application app(options);
    return app.Run();
}
