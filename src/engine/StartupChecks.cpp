/*
 * Registrars fill one shared table of checks during static initialisation, and the run walks it in
 * name order.
 */
#include "engine/StartupChecks.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, StartupCheck>& Checks() {
    // Built on first use, so registrars in other files can run in any order.
    static std::map<std::string, StartupCheck> checks;
    return checks;
}

}  // namespace

detail::StartupCheckRegistrar::StartupCheckRegistrar(const char* name, StartupCheck check) {
    // A second check under the same name replaces the first.
    Checks()[name] = check;
}

std::string RunStartupChecks(Engine& engine) {
    for (const auto& [name, check] : Checks())
        if (std::string why = check(engine); !why.empty()) return why;
    return {};
}

}  // namespace engine
