/*
 * Each status flips one switch on the unit's skill side in OnBegin and flips it back in OnFinish.
 * Silence and Disarm go straight to the skill engine, while Blind hangs an effect on the damage
 * dealer of the basic attack. Blind finds that effect on its own object at awake, before any run
 * needs it.
 */
#include "battle/effects/status/Silence.h"

#include "battle/actors/Actor.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Status {

using Character::Actor;
using Skills::BaseSkill;

void Silence::OnBegin(Actor& actor) {
    actor.SkillEngine()->SetSilence(true);
}

void Silence::OnFinish(Actor& actor) {
    actor.SkillEngine()->SetSilence(false);
}

void Disarm::OnBegin(Actor& actor) {
    actor.SkillEngine()->SetLockSkill(BaseSkill::BASIC_ATTACK, true);
}

void Disarm::OnFinish(Actor& actor) {
    actor.SkillEngine()->SetLockSkill(BaseSkill::BASIC_ATTACK, false);
}

void Blind::EngineAwake() {
    ActorStatus::EngineAwake();
    _tempEffect = gameObject()->GetInterface<Damage::BaseDamageEffect>();
}

void Blind::OnBegin(Actor& actor) {
    BaseSkill* basic = actor.SkillEngine()->GetSkillById(BaseSkill::BASIC_ATTACK);
    Damage::DamageDealer* dealer =
        basic ? basic->gameObject()->GetComponentInChildren<Damage::DamageDealer>(true) : nullptr;
    // Remembered so that OnFinish takes the effect off this very dealer, without looking up the
    // skill again; it is null when there is no basic attack.
    _damageDealer = dealer;
    if (dealer && _tempEffect) dealer->AddEffect(_tempEffect.Get());
}

void Blind::OnFinish(Actor&) {
    if (Damage::DamageDealer* dealer = _damageDealer.Get())
        if (_tempEffect) dealer->RemoveEffect(_tempEffect.Get());
    _damageDealer = nullptr;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Silence);
ENGINE_COMPONENT(Framework::Status::Disarm);
ENGINE_COMPONENT(Framework::Status::Blind);
// Shock's only method is inline in the header, so just its registration stands here.
ENGINE_COMPONENT(Framework::Status::Shock);
