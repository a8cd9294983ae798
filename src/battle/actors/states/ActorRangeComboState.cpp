/*
 * Driven by events rather than by Execute. Initialize subscribes to the exit of both skills, while
 * OnEnable and OnDisable add and remove two projectile listeners on the battle bus. A hit leads to
 * the trigger skill, whose exit starts the range skill's cooldown and returns the unit to its
 * default state; a projectile that ends without a hit goes straight to the default state.
 */
#include "battle/actors/states/ActorRangeComboState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void ActorRangeComboState::Fields(engine::FieldVisitor& f) {
    f("_rangeSkill", _rangeSkill);
    f("_triggerSkill", _triggerSkill);
}

void ActorRangeComboState::Initialize() {
    State<Actor>::Initialize();
    if (auto* s = _rangeSkill.Get())
        s->OnExitEvent().AddListener(this, &ActorRangeComboState::OnRangeSkillExit);
    if (auto* s = _triggerSkill.Get())
        s->OnExitEvent().AddListener(this, &ActorRangeComboState::OnTriggerSkillExit);
}

void ActorRangeComboState::OnEnable() {
    State<Actor>::OnEnable();
    BattleEvents::Bus::AddListener(
        BattleEvents::Key::BULLET_HIT,
        BattleEvents::BulletReportHandler(this, &ActorRangeComboState::OnBulletHit));
    BattleEvents::Bus::AddListener(
        BattleEvents::Key::BULLET_MAX_DISTANCE,
        BattleEvents::BulletReportHandler(this, &ActorRangeComboState::OnBulletEnd));
}

void ActorRangeComboState::OnDisable() {
    State<Actor>::OnDisable();
    // The handler is rebuilt from the same object and method as in OnEnable, which is what
    // identifies the listener to remove.
    BattleEvents::Unlisten(BattleEvents::Key::BULLET_HIT,
                           BattleEvents::BulletReportHandler(this, &ActorRangeComboState::OnBulletHit));
    BattleEvents::Unlisten(BattleEvents::Key::BULLET_MAX_DISTANCE,
                           BattleEvents::BulletReportHandler(this, &ActorRangeComboState::OnBulletEnd));
}

bool ActorRangeComboState::Mine(engine::GameObject* owner) const {
    Skills::BaseSkill* trigger = _triggerSkill.Get();
    // The bus reports projectiles of other owners too, so the owner is compared first. While the
    // trigger skill is executing, further reports are ignored, so a second hit neither casts it
    // again nor ends the state under it.
    return owner == gameObject() && trigger && !trigger->IsExecuting();
}

void ActorRangeComboState::OnBulletHit(engine::GameObject* owner, engine::Vector3) {
    if (!Mine(owner)) return;
    // Mine has already established that _triggerSkill is set, so it can be dereferenced here.
    if (Actor* actor = machine()) actor->SkillEngine()->CastSkillById(_triggerSkill->Id());
}

void ActorRangeComboState::OnBulletEnd(engine::GameObject* owner, engine::Vector3) {
    if (!Mine(owner)) return;
    if (Actor* actor = machine()) actor->BackToDefaultState();
}

void ActorRangeComboState::OnRangeSkillExit() {
    // Only the animation changes; the state is kept because the projectile's hit or end is still
    // to be reported.
    if (Actor* actor = machine()) actor->AnimationEngine()->ChangeAnimation("idle", true);
}

void ActorRangeComboState::OnTriggerSkillExit() {
    if (auto* s = _rangeSkill.Get()) s->StartCooldown();
    if (Actor* actor = machine()) actor->BackToDefaultState();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorRangeComboState);
