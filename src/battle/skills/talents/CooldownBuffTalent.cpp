/*
 * Run adds up frame time and, once the cooldown is reached, checks each listed hero's health at
 * that moment; a dip that recovers between two checks goes unnoticed.
 */
#include "battle/skills/talents/CooldownBuffTalent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Talents {

void CooldownBuffTalent::Fields(engine::FieldVisitor& f) {
    f("_cooldown", _cooldown);
    f("_status", _status);
    f("_healthBelowPercentage", _healthBelowPercentage);
}

void CooldownBuffTalent::Run() {
    _timer += engine::Time::deltaTime();
    if (_timer < _cooldown) return;
    // The overshoot is dropped: with a cooldown of 5, reaching 5.02 restarts from 0, not from
    // 0.02.
    _timer = 0;
    ForEachPlayer([this](Actor* hero) {
        if (hero->Health() && hero->Health()->CurrentHealthPercentage() <= _healthBelowPercentage)
            GiveStatus(hero, _status.Get(), true);
    });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::CooldownBuffTalent);
