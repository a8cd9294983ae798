#pragma once
// Battle set-up's side of the upgrader contract: the hero's stored skill levels reach its upgrader once,
// after its attributes are set. A set-up may run again on the same hero (a level gained mid-battle, the
// pooled hero's next battle); every row therefore writes the same values for the same levels, and the
// rows that add something keep what they added and only replace its value (BaseLevelUpgrader).
#include <span>

namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

class BaseLevelUpgrader;

// The fixed level indices of the set-ups that pass one index for all six skills.
inline constexpr int kBossEventCompetitorLevelIndex = 5;
inline constexpr int kCompanionDragonLevelIndex = 3;
inline constexpr int kLevelledMonsterLevelIndex = 0;
// Monsters with these ids carry an upgrader too.
inline constexpr int kFirstLevelledMonster = 180;
inline constexpr int kLastLevelledMonster = 199;

// For each skill id 0 to 5: a stored level below 1 (or none stored) locks the skill on the actor's
// scheduler; any other level goes to the upgrader as the level index level − 1. An actor without an
// upgrader only gets the locks.
void ApplyStoredSkillLevels(Character::Actor& actor, std::span<const int> storedLevels);
// Passes levelIndex for all six skill ids, locking nothing.
void ApplyFixedSkillLevel(Character::Actor& actor, int levelIndex);

}  // namespace Framework::Skills
