/*
 * Runs a fixed sequence when the owner's health-zero event arrives: skill, effects, templates,
 * task runners. It listens only while enabled and keeps no flag of its own, so each such event for
 * this actor runs the whole sequence again.
 */
#include "battle/skills/triggers/CastOnDeath.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOnDeath::Fields(engine::FieldVisitor& f) {
    f("_effectTemplates", _effectTemplates);
    f("_templates", _templates);
    f("_taskRunners", _taskRunners);
    f("_skill", _skill);
}

void CastOnDeath::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &CastOnDeath::OnHealthZero));
}

void CastOnDeath::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &CastOnDeath::OnHealthZero));
}

void CastOnDeath::OnHealthZero(int objectId) {
    Character::Actor* actor = Owner();
    // The event reaches listeners for other actors too, so the id has to match the owner's.
    if (!actor || objectId != actor->gameObject()->GetInstanceID()) return;
    // Calls Cast on the skill itself, so the scheduler's lock is not consulted here.
    if (BaseSkill* skill = _skill.Get()) skill->Cast();
    // Read after the cast, so effects appear where the actor stands once Cast has returned.
    const engine::Vector3 at = actor->CachedTransform()->position();
    for (const auto& t : _effectTemplates)
        if (engine::GameObject* tmpl = t.Get())
            if (engine::GameObject* go =
                    BrackwynGames::Pooling::PoolFactory::Spawn(tmpl, at, engine::Quaternion::Identity()))
                go->SetActive(true);
    // These spawn at this component's own transform and, unlike the effects above, are not
    // activated here.
    for (const auto& t : _templates)
        if (engine::GameObject* tmpl = t.Get())
            BrackwynGames::Pooling::PoolFactory::Spawn(tmpl, transform()->position(),
                                                       engine::Quaternion::Identity());
    for (const auto& r : _taskRunners)
        if (auto* runner = r.Get()) runner->RunTask();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOnDeath);
