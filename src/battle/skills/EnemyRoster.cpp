#include "battle/skills/EnemyRoster.h"

#include "engine/Reflection.h"

namespace Framework::Skills {

bool EnemyRoster::IsFull() {
    EnemyRoster* roster = DoesInstanceExist();
    return roster && roster->HasList() && roster->EnemyCount() > MaxEnemies;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::EnemyRoster);
