/*
 * Answers static calls through the scene's roster, if there is one.
 */
#include "battle/skills/EnemyRoster.h"

#include "engine/Reflection.h"

namespace Framework::Skills {

// The comparison is strict: 30 listed enemies still leave room, 31 do not.
bool EnemyRoster::IsFull() {
    EnemyRoster* roster = DoesInstanceExist();
    return roster && roster->HasList() && roster->EnemyCount() > MaxEnemies;
}

void EnemyRoster::Register(engine::GameObject* enemy) {
    EnemyRoster* roster = DoesInstanceExist();
    if (roster && roster->_registrar && enemy) roster->_registrar(enemy);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::EnemyRoster);
