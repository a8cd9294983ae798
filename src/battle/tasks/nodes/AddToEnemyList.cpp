/*
 * Listens to a spawn task and registers each object it reports with the enemy roster. The listener
 * follows enable and disable, not the step, so spawns are caught before Begin and after completion
 * too.
 */
#include "battle/tasks/nodes/AddToEnemyList.h"

#include "battle/skills/EnemyRoster.h"
#include "battle/tasks/nodes/SpawnTasks.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void AddToEnemyList::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_spawner", _spawner);
}

void AddToEnemyList::EngineEnable() {
    Task::EngineEnable();
    if (SpawnObjectTask* spawner = _spawner.Get())
        spawner->OnSpawn.AddListener(this, &AddToEnemyList::OnSpawn);
}

void AddToEnemyList::EngineDisable() {
    if (SpawnObjectTask* spawner = _spawner.Get())
        spawner->OnSpawn.RemoveListener(this, &AddToEnemyList::OnSpawn);
    Task::EngineDisable();
}

void AddToEnemyList::Begin() {
    Task::Begin();
    // The step has nothing to wait for, since the work is done in OnSpawn.
    SetIsCompleted(true);
}

void AddToEnemyList::OnSpawn(engine::GameObject* spawned) {
    Skills::EnemyRoster::Register(spawned);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::AddToEnemyList);
