/*
 * Binds the node to its skill and caster at awake, then lets each step hook do the base Task's
 * bookkeeping before it acts on the skill. Begin, End and OnStop share the two cooldown flags,
 * which count only for a skill that leaves its cooldown to its tasks. The skill is read from its
 * handle at each use, since a call into it may unbind it.
 */
#include "battle/tasks/SkillTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Tasks {

void SkillTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_skillId", _skillId);
    f("_invokeCastingSkill", _invokeCastingSkill);
    f("_cooldownAtBegin", _cooldownAtBegin);
    f("_cooldownAtEnd", _cooldownAtEnd);
    f("_skill", _skill);
    f("_actor", _actor);
}

void SkillTask::SetCaster(Character::Actor* actor) {
    _actor = actor;
}

int SkillTask::SkillId() const {
    if (Skills::BaseSkill* skill = _skill.Get()) return skill->Id();
    return _skillId;
}

void SkillTask::EngineAwake() {
    Task::EngineAwake();
    // A caster or skill that is already set is kept; the search up the parents fills only the
    // gaps.
    if (!_actor) _actor = gameObject()->GetInterfaceInParent<Character::Actor>(true);
    if (!_skill) _skill = gameObject()->GetInterfaceInParent<Skills::BaseSkill>(true);
}

void SkillTask::Begin() {
    Task::Begin();
    // The runner begins ignored nodes too in the first step, and those must neither cast nor start
    // a cooldown.
    if (Ignore()) return;
    Skills::BaseSkill* skill = _skill.Get();
    if (!skill) return;
    if (skill->InvokeCastingSkillManually() && _invokeCastingSkill) skill->InvokeCastingSkill();
    // The casting step may run handlers that unbind the skill; look it up again.
    skill = _skill.Get();
    // With both flags set neither Begin nor End starts the cooldown; such a node leaves it to
    // OnStop.
    if (skill && skill->StartCooldownManually() && _cooldownAtBegin && !_cooldownAtEnd)
        skill->StartCooldown();
}

void SkillTask::End() {
    Task::End();
    if (Ignore()) return;
    Skills::BaseSkill* skill = _skill.Get();
    if (skill && skill->StartCooldownManually() && _cooldownAtEnd && !_cooldownAtBegin)
        skill->StartCooldown();
}

void SkillTask::OnStop() {
    Skills::BaseSkill* skill = _skill.Get();
    // The IsCooldowning test keeps a cooldown begun earlier from starting over when the skill is
    // stopped.
    if (skill && !skill->IsCooldowning() && skill->StartCooldownManually() &&
        (_cooldownAtEnd || _cooldownAtBegin))
        skill->StartCooldown();
    SetIsCompleted(true);
    Interrupt();
}

void SkillTask::SubscribeAnimationEvents(Character::Actor* caster) {
    // One handler for every event the node listens to, kept for the node's life.
    caster->AnimationEngine()->SubcribeEvent(
        this, [this](engine::TrackEntry& entry, const engine::Event& e) { OnAnimationEvent(entry, e); });
    // Kept apart from _actor, which SetCaster can change, so that OnDestroy unsubscribes from the
    // actor that was given the handler.
    _subscribedCaster = caster;
}

void SkillTask::FollowAttackTimeScale() const {
    Character::Actor* caster = Caster();
    if (caster && caster->Attribute())
        caster->AnimationEngine()->SetTimeScale(
            caster->Attribute()->GetAttributeValue(AttributeKey::TIMESCALE_ATTACK));
}

bool SkillTask::PlayerSteersAway() const {
    Character::Actor* caster = Caster();
    // A negative product means opposite signs: stick -0.5 with direction 1 gives -0.5, so true; a
    // centred stick gives 0, so false.
    return caster && SkillId() == Skills::BaseSkill::BASIC_ATTACK && !caster->EnableAI() &&
           caster->PlayerInput()->JoystickDirection().x * caster->MovementEngine()->CurrentDirection().x < 0;
}

void SkillTask::OnDestroy() {
    if (Character::Actor* caster = _subscribedCaster.Get()) caster->AnimationEngine()->UnsubcribeEvent(this);
    _subscribedCaster = nullptr;
    BrackwynGames::TaskManagement::Task::OnDestroy();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SkillTask);
