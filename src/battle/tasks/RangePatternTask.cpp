#include "battle/tasks/RangePatternTask.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/shooter/PatternShot.h"
#include "engine/shooter/ShotController.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Tasks {

using BrackwynGames::Pooling::PoolFactory;

namespace {
// Projectiles made ready in a template's pool the first time the pattern needs one (the pool grows on
// demand after that).
constexpr int kPreAllocation = 5;

engine::GameObject* SpawnFromPool(engine::GameObject* tmpl, engine::Vector3 position,
                                  engine::Quaternion rotation) {
    // A template without a pool would be copied afresh and destroyed on return; warming is a no-op
    // once its pool exists.
    PoolFactory::WarmPool(tmpl, kPreAllocation);
    return PoolFactory::Spawn(tmpl, position, rotation);
}
}  // namespace

void RangePatternTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_shotController", _shotController);
    f("_patternShot", _patternShot);
    f("_damageDealer", _damageDealer);
}

void RangePatternTask::SetShotController(engine::ShotController* controller) {
    _shotController = controller;
}
void RangePatternTask::SetPatternShot(engine::PatternShot* shot) {
    _patternShot = shot;
}

void RangePatternTask::EngineAwake() {
    SkillTask::EngineAwake();
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
}

void RangePatternTask::EngineEnable() {
    SkillTask::EngineEnable();
    engine::PatternShot* shot = _patternShot.Get();
    if (_subscribedShot.Get() != shot) Unsubscribe();
    if (!shot) return;
    // Keyed by the node: enabling twice still arms each projectile once.
    shot->OnBulletSpawn.Add([this](engine::GameObject* spawned) { OnBulletSpawn(spawned); }, this);
    shot->SetSpawner(&SpawnFromPool);
    _subscribedShot = shot;
}

void RangePatternTask::EngineDisable() {
    SkillTask::EngineDisable();
    Unsubscribe();
}

void RangePatternTask::OnDestroy() {
    Unsubscribe();
    SkillTask::OnDestroy();
}

void RangePatternTask::Unsubscribe() {
    if (engine::PatternShot* shot = _subscribedShot.Get()) shot->OnBulletSpawn.RemoveKey(this);
    _subscribedShot = nullptr;
}

void RangePatternTask::Begin() {
    SkillTask::Begin();
    if (Ignore()) return;
    if (engine::ShotController* controller = _shotController.Get()) controller->StartShotRoutine();
}

void RangePatternTask::End() {
    SkillTask::End();
    if (engine::ShotController* controller = _shotController.Get()) controller->StopShotRoutine();
}

void RangePatternTask::Interrupt() {
    if (engine::ShotController* controller = _shotController.Get()) controller->StopShotRoutine();
}

void RangePatternTask::OnBulletSpawn(engine::GameObject* spawned) {
    auto* bullet = spawned ? spawned->GetInterface<BrackwynGames::Bullet2D::Bullet2D>() : nullptr;
    if (!bullet) return;
    Character::Actor* caster = Caster();
    if (!caster) {
        // Without a caster the projectile would have no side to hit for: it goes straight back.
        engine::Log::Warning("pattern node '{}' has no caster: projectile returned unfired", name());
        PoolFactory::Despawn(spawned);
        return;
    }
    BulletLauncher::Arm(bullet, caster, SkillId(), _damageDealer.Get());
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangePatternTask);
