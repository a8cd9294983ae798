#pragma once
// Puts every object its spawn node spawns (while this node is enabled) on the battle's enemy list, so
// wave and end-of-battle rules count it.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace Framework::Tasks {

class SpawnObjectTask;

class AddToEnemyList : public BrackwynGames::TaskManagement::Task {
public:
    void EngineEnable() override;
    void EngineDisable() override;
    void Begin() override;
    void OnSpawn(engine::GameObject* spawned);
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<SpawnObjectTask> _spawner;
};

}  // namespace Framework::Tasks
