// ravude-tools: the developer tools, one subcommand each; no player's game reaches them. The back end's
// address and the operators' key come from the tools' local configuration (tools/ToolConfig.h).
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <random>

#include "engine/Engine.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "online/persistence/ProfileStore.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"
#include "tools/AdminPost.h"
#include "tools/ArenaSeeder.h"
#include "tools/EndlessSeeder.h"
#include "tools/GiftCodeMaker.h"
#include "tools/Rescaler.h"
#include "tools/TestHooks.h"
#include "tools/ToolConfig.h"

// Runs one developer command per call, with the checks ordered by what each command needs.
// Printing the scaled lists needs neither configuration nor engine, the debug hooks need a
// configuration and a player's store, and the commands that post also need a backend. Each branch
// returns its own exit code, 1 when a step reports failure. Tables and platform services are used
// only after GameEngine has built the engine, which main holds until it returns.
ENGINE_START_MODULE(services::Platform);

#ifndef RAVUDE_DEFAULT_CONTENT_DIR
// A build may define its own folder; this fallback is a relative path and so depends on the
// working directory.
#define RAVUDE_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

// Flushed line by line so progress shows at once even when the output is piped. AdminPost is also
// handed this function for its own reports.
void Line(bool error, const std::string& line) {
    std::fprintf(error ? stderr : stdout, "%s\n", line.c_str());
    std::fflush(error ? stderr : stdout);
}

// A headless engine over the game's content (and a player's store when one is named), its tables read.
std::unique_ptr<engine::Engine> GameEngine(const std::string& contentDir, const std::string& dataDir) {
    engine::EngineOptions options;
    options.headless = true;
    options.contentDir = contentDir;
    options.dataDir = dataDir;
    auto engine = std::make_unique<engine::Engine>(options);
    return engine;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ravude-tools: the Ravude Lanes developer tools"};
    // Exactly one subcommand is accepted, so at most one of the parsed() tests below can hold.
    app.require_subcommand(1);
    std::string configPath;
    app.add_option(
        "--config", configPath,
        "The tools' configuration (JSON: backend, adminKey, testAccount); default $RAVUDE_TOOLS_CONFIG "
        "or ~/.config/ravude-tools/config.json");
    std::string contentDir = RAVUDE_DEFAULT_CONTENT_DIR;
    app.add_option("--content", contentDir, "The game's content folder")->capture_default_str();
    // Drawn before the parse, so --seed overwrites it and a run without the option starts from a
    // new random number.
    std::uint32_t seed = std::random_device{}();
    app.add_option("--seed", seed, "The seed of the seeders' draws");

    CLI::App* gift = app.add_subcommand("make-gift-codes", "Ask the back end for 100 gift codes of event 10");
    CLI::App* rescale = app.add_subcommand("rescale", "Print the built-in balance lists scaled by 1.2");
    // Both seeders bind to this one pair, which works because only one of them can be parsed. The
    // defaults give the empty run 0 to 0; --min 5 --max 8 means 5, 6 and 7.
    int min = 0, max = 0;
    CLI::App* arena =
        app.add_subcommand("seed-arena", "Post generated opponents to the arena, one at a time");
    arena->add_option("--min", min, "First index of the run")->capture_default_str();
    arena->add_option("--max", max, "End of the run (exclusive)")->capture_default_str();
    CLI::App* endless =
        app.add_subcommand("seed-endless", "Post generated players to the endless leaderboard");
    endless->add_option("--min", min, "First leaderboard position")->capture_default_str();
    endless->add_option("--max", max, "End of the positions (exclusive)")->capture_default_str();
#if !defined(NDEBUG)
    // The options keep references to these variables, so they are declared outside the block that
    // adds the subcommand and live through the parse and the run.
    std::string dataDir;
    bool localTest = false;
    std::vector<int> items;
    CLI::App* hooks = nullptr;
    {
        hooks = app.add_subcommand("test-hooks",
                                   "Debug builds: switch a stored profile to the test account, "
                                   "or put rolled items of catalogue ids in its bag");
        hooks->add_option("--data-dir", dataDir, "The player's store folder")->required();
        hooks->add_flag("--local-test", localTest,
                        "Sign the profile in under the configuration's test account and open the "
                        "arena and world-boss lobbies while the back end reports them closed");
        hooks->add_option("--add-item", items, "Catalogue ids to roll an item of, each into the bag");
    }
#endif
    // On a parse error or a help request this macro returns from main, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    // Handled before the configuration is loaded, so it works on a machine that has none.
    if (rescale->parsed()) {
        ravude::tools::Rescaler tool;
        std::string why;
        if (!tool.Calculate(why)) {
            Line(true, "rescale: " + why);
            return 1;
        }
        Line(false, tool.A);
        return 0;
    }

    std::string why;
    // configPath is still empty here when --config was not given.
    const auto config = ravude::tools::ToolConfig::Load(configPath, why);
    if (!config) {
        Line(true, "ravude-tools: " + why);
        return 1;
    }

#if !defined(NDEBUG)
    // Comes before the backend check, so a configuration without a backend is enough for this
    // command.
    if (hooks && hooks->parsed()) {
        auto engine = GameEngine(contentDir, dataDir);
        services::PreferencesStore* store = services::Platform::Get().preferences();
        if (!store) {
            Line(true, "test-hooks: " + services::Platform::Get().PreferencesError());
            return 1;
        }
        // The stored profile is read before anything changes it, because the Save below writes to
        // the same store.
        ProfileStore::Load(*store, services::Platform::Get().clock());
        if (!PlayerRecords::FillFromTables()) return 1;
        GameManager& profile = GameManager::Get();
        if (!ravude::tools::TestHooks::LocalTest(profile, *store, localTest, config->testAccount, why)) {
            Line(true, "test-hooks: " + why);
            return 1;
        }
        ravude::tools::TestHooks hook;
        // An id given twice rolls two items. An unknown id returns before the Save below, so items
        // made for earlier ids are not written by it.
        for (const int id : items) {
            const auto entry = DataController::Get().GetListItemByID(id);
            if (!entry) {
                Line(true, fmt::format("test-hooks: no catalogue item {}", id));
                return 1;
            }
            // One hook serves every id, so all four fields are set again for each entry.
            hook.type = entry->type;
            hook.heroId = entry->heroID;
            hook.levelID = entry->levelID;
            hook.colorItem = entry->colour;
            const auto made = hook.AddItemToList(*entry);
            Line(false, fmt::format("test-hooks: item {} in the bag", made->ItemID));
        }
        if (auto saved = ProfileStore::Save(*store); !saved) {
            Line(true, "test-hooks: " + saved.Message());
            return 1;
        }
        return 0;
    }

#endif

    if (config->backend.empty()) {
        Line(true, "ravude-tools: the configuration names no backend");
        return 1;
    }
    // The posting commands name no player's store. The client is declared before the poster and so
    // outlives it.
    auto engine = GameEngine(contentDir, "");
    services::HttpClient http;
    ravude::tools::AdminPost post(*config, http, Line);
    if (gift->parsed()) return ravude::tools::GiftCodeMaker::MakeEvent(post) ? 0 : 1;
    if (endless->parsed()) {
        ravude::tools::EndlessSeeder tool(seed);
        tool.min = min;
        tool.max = max;
        Line(false, fmt::format("seed-endless: {} bots posted", tool.AddBot(post)));
        return 0;
    }
    if (arena->parsed()) {
        if (!PlayerRecords::FillFromTables()) return 1;
        // Complete follows the table fill, and only the arena seeder asks for it.
        PlayerRecords::Complete();
        ravude::tools::ArenaSeeder tool(seed);
        tool.min = min;
        tool.max = max;
        int posted = 0;
        if (!tool.AddBot(post, posted, why)) {
            Line(true, "seed-arena: " + why);
            return 1;
        }
        Line(false, fmt::format("seed-arena: {} bots posted", posted));
        return 0;
    }
    // Every subcommand has returned by now; the one-subcommand rule leaves no other way here.
    return 0;
}
