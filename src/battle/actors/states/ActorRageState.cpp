/*
 * Each Execute first tries the basic attack, and only when the skill engine is not busy does it
 * deal with movement: run while the target is out of range, settle into idle once it is close.
 * Enter and Exit frame this by adding and removing the same cooldown modifier on the basic attack,
 * and Enter also caches the squared range that Execute compares against.
 */
#include "battle/actors/states/ActorRageState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Character {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;

void ActorRageState::Fields(engine::FieldVisitor& f) {
    f("_delayIdle", _delayIdle);
}

void ActorRageState::Awake() {
    State<Actor>::Awake();
    // Built once and kept, so that Exit hands RemoveCooldownModifier the very object that Enter
    // added.
    _cooldownMod = std::make_shared<AttributeModifier>(-0.5f, AttributeModType::PercentAdd);
}

void ActorRageState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    actor->SkillEngine()->InterrupAllSkills();
    if (Skills::BaseSkill* basic = actor->SkillEngine()->GetSkillById(Skills::BaseSkill::BASIC_ATTACK)) {
        basic->AddCooldownModifier(_cooldownMod);
        // Squared to match SqrMagnitude in Execute: a range of 3 is stored as 9, so a target 4
        // away (16) is chased. Without a basic attack the value stays at its initial 0.
        _sqrRange = basic->CastingRange() * basic->CastingRange();
    }
}

void ActorRageState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    actor->SkillEngine()->CastSkillById(Skills::BaseSkill::BASIC_ATTACK);
    if (actor->SkillEngine()->IsBusy()) return;
    Actor* target = actor->TargetFinder()->CurrentTargetEnemy();
    if (!target) return;
    engine::Vector3 at = target->CachedTransform()->position();
    if ((at - actor->CachedTransform()->position()).SqrMagnitude() > _sqrRange) {
        actor->AnimationEngine()->ChangeAnimation("run", true);
        actor->MovementEngine()->MoveTo(at);
        _delayTimer = 0;
    } else {
        _delayTimer += engine::Time::deltaTime();
        // With the default 0.1 and frames of 0.04 s, the timer reads 0.04, 0.08, 0.12, so idle
        // starts on the third frame in range. Busy frames return earlier and add nothing.
        if (_delayTimer >= _delayIdle) actor->AnimationEngine()->ChangeAnimation("idle", true);
    }
}

void ActorRageState::Exit() {
    State<Actor>::Exit();
    Actor* actor = machine();
    if (!actor) return;
    if (Skills::BaseSkill* basic = actor->SkillEngine()->GetSkillById(Skills::BaseSkill::BASIC_ATTACK))
        basic->RemoveCooldownModifier(_cooldownMod);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorRageState);
