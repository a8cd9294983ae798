#pragma once
// BattleDump: the pieces of a battle controller's dump section. Numbers are rounded to two places (a
// value that is not finite dumps as 0), so two runs of one seed dump the same text.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Character {
class Actor;
}
class BattleTeam;

namespace BattleDump {

double Rounded(float value);
// A unit: its template, health, maximum health, whether it still stands, and its fighting attributes.
nlohmann::json Unit(const Framework::Character::Actor& actor);
// The placed heroes in entry order: each unit with its hero id, level, experience and worn items.
nlohmann::json Heroes(const BattleTeam& team);
// The enemies still in the scene, each unit with its monster id and the level it was spawned at.
nlohmann::json Enemies(const std::vector<engine::Ref<engine::GameObject>>& enemies, int level);

}  // namespace BattleDump
