/*
 * Ties a state to the unit's dash skill: Connect looks it up once and subscribes to its exit, and
 * the other methods work through the stored reference, treating an empty one as no dash.
 */
#include "battle/actors/states/DashLink.h"

#include "battle/actors/Actor.h"
#include "battle/actors/states/IDashSkill.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/util/TypeName.h"

namespace Framework::Character {

void DashLink::Connect(Actor* actor, engine::Behaviour* owner, std::function<void()> onExit) {
    if (_connected || !actor) return;
    // Set before the lookup, so a missing or unsuitable skill is logged once and not searched for
    // again. A null actor returns earlier and leaves a later call free to connect.
    _connected = true;
    Skills::BaseSkill* skill = actor->SkillEngine()->GetSkillById(Skills::BaseSkill::DASH);
    if (!skill || !dynamic_cast<IDashSkill*>(skill)) {
        engine::Log::Error("{} on '{}' needs a dash skill with id {}",
                           BrackwynGames::Util::TypeName::Short(typeid(*owner)), actor->gameObject()->name(),
                           Skills::BaseSkill::DASH);
        return;
    }
    _skill = skill;
    skill->OnExitEvent().AddListener(owner, [onExit = std::move(onExit)] { onExit(); });
}

float DashLink::Distance() const {
    // Casting a null pointer yields null, so an unconnected link also gives a distance of 0.
    const auto* dash = dynamic_cast<const IDashSkill*>(_skill.Get());
    return dash ? dash->DashDistance() : 0.0f;
}

bool DashLink::IsExecuting() const {
    const Skills::BaseSkill* skill = _skill.Get();
    return skill && skill->IsExecuting();
}

void DashLink::StopIfExecuting() {
    if (Skills::BaseSkill* skill = _skill.Get(); skill && skill->IsExecuting()) skill->Stop();
}

}  // namespace Framework::Character
