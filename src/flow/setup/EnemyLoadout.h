#pragma once
// EnemyLoadout: what the enemy stat calculator computed for one monster, put on its actor. Every spawner
// computes a monster with SetDataEnemiesGamePlay::SetDataInfo and then calls Apply before the next one:
// health, attack, crit, speed, armour, evasion, anti-magic, attack time, moving chance, the damage taken
// unchanged and a 10 % hurt chance; the actor's health is then full.
#include <optional>

namespace Framework::Character {
class Actor;
}
class SetDataEnemiesGamePlay;

namespace EnemyLoadout {

// The campaign's monsters move on an even chance; the other modes' on their stat row's percent.
inline constexpr float kCampaignMovingChance = 0.5f;

// Writes the monster's attributes; movingChance none: the row's moving percent as a fraction. False,
// with nothing written, when the actor has no attribute group.
bool Apply(Framework::Character::Actor& actor, const SetDataEnemiesGamePlay& computed,
           std::optional<float> movingChance);

}  // namespace EnemyLoadout
