#pragma once
// The world boss's shared health, which the mode's configuration (ModeConfigEndpoints) reports and every
// fight's damage lowers (WorldBossEndpoints).
#include <cstdint>
#include <string>

namespace backend {

class Database;

// {"dataBoss":[{"maxHP":M,"currentHP":C},...]}: the three bosses' health in the season, in boss order. A
// season's bosses are made at full health from the configuration's boss list (seasonBosses, the same
// form) the first time the season is asked for.
std::string WorldBossHealth(Database& database, std::int64_t season, const std::string& seasonBosses);

}  // namespace backend
