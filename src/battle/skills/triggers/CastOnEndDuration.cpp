/*
 * Reacts to the end of the owner's timed life while enabled, first raising a battle event for the
 * owner and then spawning the configured templates. Despite the class name, it requests no skill
 * itself; a cast has to come from whatever listens to that event.
 */
#include "battle/skills/triggers/CastOnEndDuration.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOnEndDuration::Fields(engine::FieldVisitor& f) {
    f("_templates", _templates);
}

void CastOnEndDuration::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::HEALTH_DURATION_END,
                         BattleEvents::ObjectIdHandler(this, &CastOnEndDuration::OnDurationEnd));
}

void CastOnEndDuration::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_DURATION_END,
                           BattleEvents::ObjectIdHandler(this, &CastOnEndDuration::OnDurationEnd));
}

void CastOnEndDuration::OnDurationEnd(int objectId) {
    Character::Actor* actor = Owner();
    // Ends of other actors' durations arrive here as well and are filtered out by instance id.
    if (!actor || objectId != actor->gameObject()->GetInstanceID()) return;
    // Announced before the spawns, so listeners that run at once act before the templates exist.
    BattleEvents::CastOnEndDuration(actor->gameObject());
    // Empty entries are skipped, and the rest spawn at this component's position, not the actor's.
    for (const auto& t : _templates)
        if (engine::GameObject* tmpl = t.Get())
            BrackwynGames::Pooling::PoolFactory::Spawn(tmpl, transform()->position(),
                                                       engine::Quaternion::Identity());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOnEndDuration);
