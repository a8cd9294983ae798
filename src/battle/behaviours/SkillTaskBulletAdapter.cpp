/*
 * Listens for a bullet's start and hands the bullet's owner to the skill task as its caster. Both
 * references are settled in Awake, before the subscription is made.
 */
#include "battle/behaviours/SkillTaskBulletAdapter.h"

#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/SkillTask.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Util {

using BrackwynGames::Bullet2D::Bullet2D;
using StartCallback = BrackwynGames::EventSystem::Callback<Bullet2D*>;

void SkillTaskBulletAdapter::Fields(engine::FieldVisitor& f) {
    f("_bullet", _bullet);
    f("_task", _task);
}

void SkillTaskBulletAdapter::Awake() {
    // A reference that is already set wins; only an empty one is filled from this object.
    if (!_bullet) _bullet = gameObject()->GetInterface<Bullet2D>();
    if (!_task) _task = gameObject()->GetInterface<Tasks::SkillTask>();
    if (Bullet2D* b = _bullet.Get())
        b->OnBulletStart.Add(StartCallback(this, &SkillTaskBulletAdapter::OnBulletStarted));
}

void SkillTaskBulletAdapter::OnDestroy() {
    // No separate record of the subscription is kept, so _bullet must still be the one used in
    // Awake.
    if (Bullet2D* b = _bullet.Get())
        b->OnBulletStart.Remove(StartCallback(this, &SkillTaskBulletAdapter::OnBulletStarted));
}

void SkillTaskBulletAdapter::OnBulletStarted(Bullet2D* bullet) {
    // Runs at each start, so a bullet started again under another owner updates the caster; a null
    // bullet passes none.
    if (Tasks::SkillTask* task = _task.Get()) task->SetCaster(bullet ? bullet->Owner() : nullptr);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::SkillTaskBulletAdapter);
