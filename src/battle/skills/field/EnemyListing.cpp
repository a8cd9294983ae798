/*
 * Guards the shared list of live enemies against double entries by searching it before each
 * addition.
 */
#include "battle/skills/field/EnemyListing.h"

#include <algorithm>

#include "battle/actors/BattleSetupContext.h"
#include "engine/GameObject.h"

namespace Framework::Skills {

// Compares addresses, so a null argument would match emptied references; ListOnce turns null away
// before asking.
int EnemyListing::Count(const engine::GameObject* enemy) {
    const auto& enemies = Character::IBattleSetupContext::Current().LiveEnemies();
    return static_cast<int>(std::count_if(enemies.begin(), enemies.end(),
                                          [enemy](const auto& ref) { return ref.Get() == enemy; }));
}

void EnemyListing::ListOnce(engine::GameObject* enemy) {
    if (!enemy || Count(enemy) > 0) return;
    Character::IBattleSetupContext::Current().LiveEnemies().push_back(enemy);
}

}  // namespace Framework::Skills
