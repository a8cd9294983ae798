/*
 * Polls the enemies in sight of the mine on each Run and raises the mine event for the first one
 * found inside the collider. Without a caster or collider it keeps waiting.
 */
#include "battle/tasks/nodes/MineIdleTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/minions/Minion.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

void MineIdleTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_collider", _collider);
}

void MineIdleTask::Run() {
    SkillTask::Run();
    Character::Actor* mine = Caster();
    engine::Collider2D* area = _collider.Get();
    if (!mine || !area) return;
    const Character::ActorList enemies = mine->TargetFinder()->InSightEnemy();
    for (const auto& ref : enemies) {
        Character::Actor* enemy = ref.Get();
        if (!enemy) continue;
        engine::Vector3 p = enemy->CachedTransform()->position();
        // Only x and y count, so depth does not keep an enemy out.
        if (!area->OverlapPoint(engine::Vector2{p.x, p.y})) continue;
        // Completing and then returning limits this pass to one report, even with several enemies
        // inside.
        SetIsCompleted(true);
        auto* link = mine->gameObject()->GetComponent<Character::Minion>();
        Character::BattleEvents::TriggerMine(mine, link ? link->Master() : nullptr);
        return;
    }
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::MineIdleTask);
