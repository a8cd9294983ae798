/*
 * Spawns projectiles at the children of an aim object, each child being both the starting point
 * and the target of its projectile. FireAt does the work for both paths: Attack walks through all
 * children, while OnFiringEvent advances _currentIndex by one per event. Begin resets that index,
 * so each run starts again at the first child.
 */
#include "battle/tasks/RangeSpawnAtPattern.h"

#include "battle/actors/Actor.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeSpawnAtPattern::Fields(engine::FieldVisitor& f) {
    RangeShotTask::Fields(f);
    f("_aimTrans", _aimTrans);
}

void RangeSpawnAtPattern::Begin() {
    SkillTask::Begin();
    if (FiresOnEvent()) {
        FaceTarget();
        // The event handler increments before it reads, so -1 makes the first event use child 0;
        // with 3 children, events one to three use 0, 1 and 2.
        _currentIndex = -1;
        return;
    }
    Attack();
    SetIsCompleted(true);
}

bool RangeSpawnAtPattern::CompletesEarly() const {
    Actor* caster = Caster();
    if (!caster) return true;
    if (caster->EnableAI()) return AiWithoutEnemy();
    return !caster->IsCurrentState<Character::ActorCastSkillState>();
}

void RangeSpawnAtPattern::FireAt(engine::Transform* marker) {
    Actor* caster = Caster();
    if (!caster || !marker) return;
    auto* bullet =
        BulletLauncher::Spawn(_bulletTemplate.Get(), marker->position(), engine::Quaternion::Identity());
    if (!bullet) return;
    bullet->Target = marker;
    // Raised here rather than in OnFiringEvent, so listeners hear it once per projectile really
    // spawned, on the immediate path as well.
    _onSpawnBullet.Invoke();
    BulletLauncher::Arm(bullet, caster, SkillId(), _damageDealer.Get());
}

void RangeSpawnAtPattern::Attack() {
    engine::GameObject* aim = _aimTrans.Get();
    if (!aim) return;
    // The child list is copied first, so reparenting during a shot does not disturb the loop.
    for (engine::Transform* marker : std::vector<engine::Transform*>(aim->transform()->children()))
        FireAt(marker);
}

void RangeSpawnAtPattern::OnFiringEvent() {
    engine::GameObject* aim = _aimTrans.Get();
    if (!aim) return;
    ++_currentIndex;
    const auto& markers = aim->transform()->children();
    if (_currentIndex < static_cast<int>(markers.size())) FireAt(markers[static_cast<size_t>(_currentIndex)]);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangeSpawnAtPattern);
