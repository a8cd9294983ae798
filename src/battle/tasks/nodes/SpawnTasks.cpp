/*
 * Graph steps that spawn, despawn or kill objects. The spawning steps go through the shared pool,
 * and two of them can warm it in EngineAwake so that the first spawn needn't build its object.
 * They complete within Begin, except a delayed despawn, which completes from a tween callback.
 * DestroyMinionsTask instead works on the list of a summon skill that it looked up on awake.
 */
#include "battle/tasks/nodes/SpawnTasks.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/skills/ISummonSkill.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Tasks {

using BrackwynGames::Pooling::PoolFactory;

void SpawnObjectTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_template", _template);
    f("_spawnPoint", _spawnPoint);
    f("_syncRotation", _syncRotation);
    engine::Bounded(f, "_poolingAmount", _poolingAmount, 0, 1000);
}

void SpawnObjectTask::EngineAwake() {
    Task::EngineAwake();
    // Skipped for an amount of 0 or an unset template; spawning later still works the same way.
    if (_poolingAmount > 0 && _template) PoolFactory::WarmPool(_template.Get(), _poolingAmount);
}

void SpawnObjectTask::Begin() {
    Task::Begin();
    // Without a spawn point, this node's own transform supplies position and rotation.
    engine::Transform* at = _spawnPoint ? _spawnPoint.Get() : transform();
    if (engine::GameObject* tmpl = _template.Get()) {
        engine::GameObject* go = PoolFactory::Spawn(
            tmpl, at->position(), _syncRotation ? at->rotation() : engine::Quaternion::Identity());
        // Listeners hear only of a spawn that gave an object, and before the step is marked
        // complete.
        if (go) OnSpawn.Invoke(go);
    }
    SetIsCompleted(true);
}

void SpawnObjectAtTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_template", _template);
    f("_position", _position);
    engine::Bounded(f, "_poolingAmount", _poolingAmount, 0, 1000);
}

void SpawnObjectAtTask::EngineAwake() {
    Task::EngineAwake();
    if (_poolingAmount > 0 && _template) PoolFactory::WarmPool(_template.Get(), _poolingAmount);
}

void SpawnObjectAtTask::Begin() {
    Task::Begin();
    if (engine::GameObject* tmpl = _template.Get())
        PoolFactory::Spawn(tmpl, _position, engine::Quaternion::Identity());
    SetIsCompleted(true);
}

void RandomSpawnObjectsTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_templates", _templates);
    f("_weights", _weights);
}

void RandomSpawnObjectsTask::Begin() {
    Task::Begin();
    // Marked first, so the early return for an empty list also leaves a completed step.
    SetIsCompleted(true);
    if (_templates.empty()) return;
    // Stays 0 when the counts differ, so that case takes the first template rather than a random
    // one.
    int index = 0;
    if (_weights.size() == _templates.size()) {
        // The lower clamp turns a negative "no pick" result into the first template.
        index = std::max(0, BrackwynGames::Util::MathUtils::RandomCollectionIndexByChance(_weights));
    } else {
        engine::Log::Warning("RandomSpawnObjectsTask on '{}': {} weights for {} templates",
                             gameObject()->name(), _weights.size(), _templates.size());
    }
    if (engine::GameObject* tmpl = _templates[static_cast<size_t>(index)].Get())
        PoolFactory::Spawn(tmpl, transform()->position(), engine::Quaternion::Identity());
}

void DespawnObjectTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_sceneObject", _sceneObject);
    f("_delay", _delay);
}

void DespawnObjectTask::Begin() {
    Task::Begin();
    // A negative delay is treated like 0: despawn now and complete in this call.
    if (_delay <= 0) {
        if (engine::GameObject* o = _sceneObject.Get()) PoolFactory::Despawn(o);
        SetIsCompleted(true);
        return;
    }
    // Copied into the callback, so the object chosen now is the one despawned, even if the field
    // changes during the delay.
    engine::Ref<engine::GameObject> target = _sceneObject;
    engine::Tweens::Current()
        .After(_delay,
               [this, target] {
                   // Resolved again after the delay, since the object may be gone by then; the
                   // step completes either way.
                   if (engine::GameObject* o = target.Get()) PoolFactory::Despawn(o);
                   SetIsCompleted(true);
               })
        .Bind(this);
}

void DestroyMinionsTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_summonSkillGO", _summonSkillGO);
}

// Finds the component that implements the summon interface and keeps it as a component reference,
// which Begin casts back. If several match, the last one wins.
void DestroyMinionsTask::EngineAwake() {
    Task::EngineAwake();
    if (engine::GameObject* go = _summonSkillGO.Get())
        for (const auto& c : go->components())
            if (dynamic_cast<Skills::ISummonSkill*>(c.get())) _summonComponent = c.get();
}

void DestroyMinionsTask::Begin() {
    Task::Begin();
    if (auto* summon = dynamic_cast<Skills::ISummonSkill*>(_summonComponent.Get())) {
        // A local copy, so deaths that change the skill's own list can't disturb this loop.
        const Character::ActorList minions = summon->Minions();
        // Counts down without wrapping below zero, as the test comes before the decrement: size 3
        // visits 2, 1, 0 and size 0 visits nothing. Minions die by losing their health instead of
        // being despawned directly.
        for (size_t i = minions.size(); i-- > 0;)
            if (Character::Actor* m = minions[i].Get(); m && m->Health()) m->Health()->SetCurrentHealth(0);
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SpawnObjectTask);
ENGINE_COMPONENT(Framework::Tasks::SpawnObjectAtTask);
ENGINE_COMPONENT(Framework::Tasks::RandomSpawnObjectsTask);
ENGINE_COMPONENT(Framework::Tasks::DespawnObjectTask);
ENGINE_COMPONENT(Framework::Tasks::DestroyMinionsTask);
