/*
 * Everything here is driven by two battle events, listened to only while the component is enabled.
 * A mine event may retire the current turret and spawn another, and a health event lets go of a
 * turret that has fallen. Both handlers work on _currentActor, the single turret this skill keeps
 * track of.
 */
#include "battle/skills/strikes/SpiritAssault.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/LifeTimeActor.h"
#include "battle/skills/MinionSpawning.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Skills {

using Character::Actor;
using Character::BattleEvents;

void SpiritAssault::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_turret", _turret);
    f("_summonEffect", _summonEffect);
    f("_chance", _chance);
    f("_skillId", _skillId);
    f("_turretLifeTime", _turretLifeTime);
}

void SpiritAssault::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &SpiritAssault::OnHealthZero));
    BattleEvents::Listen(BattleEvents::Key::TRIGGER_MINE,
                         BattleEvents::ActorPairHandler(this, &SpiritAssault::OnTriggerMine));
}

void SpiritAssault::EngineDisable() {
    // The handler is built again from the same object and method as in EngineEnable; the two must
    // stay alike for the removal to match.
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &SpiritAssault::OnHealthZero));
    BattleEvents::Unlisten(BattleEvents::Key::TRIGGER_MINE,
                           BattleEvents::ActorPairHandler(this, &SpiritAssault::OnTriggerMine));
    BaseSkill::EngineDisable();
}

void SpiritAssault::OnTriggerMine(Actor* mine, Actor* owner) {
    Actor* caster = Caster();
    // The event is broadcast, so mines that belong to other actors are filtered out here.
    if (!mine || !owner || owner != caster) return;
    // With a chance of 0.3, a draw of 0.25 goes on and a draw of 0.6 stops.
    if (!(_chance >= engine::Random::value())) return;
    // The old turret is retired through its life time and not despawned directly. This happens
    // before the spawn, so if the spawn fails there is no current turret.
    if (auto* old = dynamic_cast<Character::LifeTimeActor*>(_currentActor.Get())) old->SetLifeTime(0);
    _currentActor = nullptr;

    engine::Vector3 spot = caster->MovementEngine()->Bound(mine->CachedTransform()->position());
    engine::GameObject* spawned = MinionSpawning::SpawnAt(_turret, _summonEffect.Get(), spot);
    Actor* turret = spawned ? spawned->GetInterface<Actor>() : nullptr;
    if (!turret) return;
    // A turret of another type is still bound and linked, but gets no life time here.
    if (auto* timed = dynamic_cast<Character::LifeTimeActor*>(turret)) timed->SetLifeTime(_turretLifeTime);
    MinionSpawning::Bind(turret, _turret, caster);
    MinionSpawning::Link(turret, caster, Id());
    _currentActor = turret;
}

void SpiritAssault::OnHealthZero(int objectId) {
    auto* turret = dynamic_cast<Character::LifeTimeActor*>(_currentActor.Get());
    // Health events arrive for other objects too; only the tracked turret's instance id counts.
    if (!_currentActor || objectId != _currentActor->gameObject()->GetInstanceID()) return;
    if (turret) turret->SetLifeTime(14);
    // Once let go, the fallen turret is no longer touched by the next mine event.
    _currentActor = nullptr;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SpiritAssault);
