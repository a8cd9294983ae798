/*
 * Two flags separate intent from state: _armed records that the passive has been cast, and
 * _listening that the KILLED_BY handler is registered now. Casting, enabling, disabling and
 * destroying all go through Listen, which keeps the registration in step, while OnKill does the
 * resetting.
 */
#include "battle/skills/triggers/ResetCooldownOnKillPassive.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using Character::BattleEvents;

void ResetCooldownOnKillPassive::Fields(engine::FieldVisitor& f) {
    PassiveSkill::Fields(f);
    f("_chance", _chance);
    f("_skills", _skills);
}

void ResetCooldownOnKillPassive::Listen(bool on) {
    // Makes repeated calls harmless: a second cast does not register twice, and EngineDestroy
    // after EngineDisable does not unregister twice.
    if (on == _listening) return;
    _listening = on;
    BattleEvents::ActorsSkillHandler handler(this, &ResetCooldownOnKillPassive::OnKill);
    if (on)
        BattleEvents::Listen(BattleEvents::Key::KILLED_BY, handler);
    else
        BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY, handler);
}

void ResetCooldownOnKillPassive::OnCasting() {
    PassiveSkill::OnCasting();
    _armed = true;
    Listen(true);
}

void ResetCooldownOnKillPassive::EngineEnable() {
    PassiveSkill::EngineEnable();
    // _armed survives EngineDisable, so a passive that was cast before resumes without a new cast,
    // while one never cast stays silent.
    if (_armed) Listen(true);
}

void ResetCooldownOnKillPassive::EngineDisable() {
    Listen(false);
    PassiveSkill::EngineDisable();
}

void ResetCooldownOnKillPassive::EngineDestroy() {
    Listen(false);
    PassiveSkill::EngineDestroy();
}

void ResetCooldownOnKillPassive::OnKill(Character::Actor*, Character::Actor* killer, int) {
    if (!killer || killer != Caster()) return;
    // A single roll decides for the whole list: either all the skills that still exist are reset
    // or none is.
    if (!BrackwynGames::Util::MathUtils::RandomBoolean(_chance)) return;
    for (const auto& ref : _skills)
        if (BaseSkill* s = ref.Get()) s->ResetCooldown();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ResetCooldownOnKillPassive);
