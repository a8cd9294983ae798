#pragma once
// The spawning nodes: an object from the pool at a point or a position (raising OnSpawn), one of
// several picked by weight, one given back (after a delay), and the minions of a summon killed.
#include <vector>

#include "battle/tasks/Task.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/ListenerList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Framework::Skills {
class ISummonSkill;
}

namespace Framework::Tasks {

class SpawnObjectTask : public BrackwynGames::TaskManagement::Task {
public:
    engine::GameObject* Template() const { return _template.Get(); }
    engine::ListenerList<engine::GameObject*> OnSpawn;
    void EngineAwake() override;
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _template;
    engine::Ref<engine::Transform> _spawnPoint;
    bool _syncRotation = false;
    int _poolingAmount = 0;
};

class SpawnObjectAtTask : public BrackwynGames::TaskManagement::Task {
public:
    engine::GameObject* Template() const { return _template.Get(); }
    void EngineAwake() override;
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _template;
    engine::Vector3 _position{};
    int _poolingAmount = 0;
};

// Weights that do not match the templates are logged and the first template is spawned.
class RandomSpawnObjectsTask : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _templates;
    std::vector<float> _weights;
};

class DespawnObjectTask : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _sceneObject;
    float _delay = 0;
};

class DestroyMinionsTask : public BrackwynGames::TaskManagement::Task {
public:
    void EngineAwake() override;
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _summonSkillGO;
    engine::Ref<engine::Component> _summonComponent;
};

}  // namespace Framework::Tasks
