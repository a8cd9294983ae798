#pragma once
// Checks of the shipped content that the game makes once as it starts, before its first scene: the art
// table, the theme, the data tables. Each gives an empty text when its content reads, or the one line
// that says why the game cannot start (file, entry, field); the game then stops with exit code 2 rather
// than play on with missing or broken content.
#include <string>

namespace engine {

class Engine;

using StartupCheck = std::string (*)(Engine&);

namespace detail {
struct StartupCheckRegistrar {
    StartupCheckRegistrar(const char* name, StartupCheck check);
};
}  // namespace detail

// Runs every registered check, by name; the first failure's line, or empty when all read.
std::string RunStartupChecks(Engine& engine);

}  // namespace engine

// Registers a check (use in a .cpp of the library whose content it reads).
#define ENGINE_STARTUP_CHECK_CAT_(a, b) a##b
#define ENGINE_STARTUP_CHECK_CAT(a, b) ENGINE_STARTUP_CHECK_CAT_(a, b)
#define ENGINE_STARTUP_CHECK(name, fn)                                                                      \
    static ::engine::detail::StartupCheckRegistrar ENGINE_STARTUP_CHECK_CAT(engineStartupCheck_, __LINE__)( \
        name, fn)
