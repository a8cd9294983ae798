/*
 * Listens to the linked SummonTotem while enabled; a totem death it reports moves the caster to
 * that totem and starts the skill found on this object.
 */
#include "battle/skills/field/JumpTotem.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/field/SummonTotem.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Skills {

void JumpTotem::Fields(engine::FieldVisitor& f) {
    f("_summonTotemSkill", _summonTotemSkill);
}

void JumpTotem::Awake() {
    _skill = gameObject()->GetInterface<BaseSkill>();
}

void JumpTotem::OnEnable() {
    if (SummonTotem* totems = _summonTotemSkill.Get())
        totems->OnChosenTotemDie.AddListener(this, &JumpTotem::OnChosenTotemDie);
}

void JumpTotem::OnDisable() {
    if (SummonTotem* totems = _summonTotemSkill.Get())
        totems->OnChosenTotemDie.RemoveListener(this, &JumpTotem::OnChosenTotemDie);
}

void JumpTotem::OnChosenTotemDie(Character::Actor* totem) {
    BaseSkill* skill = _skill.Get();
    Character::Actor* caster = skill ? skill->Caster() : nullptr;
    // Tested before anything changes: a locked scheduler leaves both the running cast and the
    // caster's position as they are.
    if (!caster || !totem || caster->SkillEngine()->IsLocked()) return;
    // The old cast is reset before the teleport and the new one starts after it, so the new cast
    // begins at the totem's position.
    if (skill->IsExecuting()) skill->Reset();
    caster->MovementEngine()->Teleport(totem->CachedTransform()->position());
    skill->Cast();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::JumpTotem);
