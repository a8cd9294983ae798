/*
 * Begin enters each hero in _buffDict as not buffed, and each health event then acts only when
 * that flag and the hero's side of the threshold disagree. Begin reads no health, so a hero who is
 * already low gets the status at the next health event.
 */
#include "battle/skills/talents/BuffOnHealthBelowTalent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

using Character::BattleEvents;

void BuffOnHealthBelowTalent::Fields(engine::FieldVisitor& f) {
    f("_healthThreshold", _healthThreshold);
    f("_status", _status);
}

void BuffOnHealthBelowTalent::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::HEALTH_CHANGE,
                         BattleEvents::HealthChangeHandler(this, &BuffOnHealthBelowTalent::OnHealthChange));
}

void BuffOnHealthBelowTalent::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_CHANGE,
                           BattleEvents::HealthChangeHandler(this, &BuffOnHealthBelowTalent::OnHealthChange));
}

void BuffOnHealthBelowTalent::Begin() {
    ForEachPlayer([this](Actor* hero) { _buffDict[hero->gameObject()->GetInstanceID()] = false; });
}

void BuffOnHealthBelowTalent::OnHealthChange(int objectId, float) {
    auto it = _buffDict.find(objectId);
    if (it == _buffDict.end()) return;
    // The event carries only an object id, so the actor is looked up among the listed heroes.
    Actor* hero = nullptr;
    ForEachPlayer([&](Actor* a) {
        if (a->gameObject()->GetInstanceID() == objectId) hero = a;
    });
    if (!hero || !hero->Health()) return;
    float fraction = hero->Health()->CurrentHealthPercentage();
    // With a threshold of 0.3, a fall from 0.5 to 0.3 gives the status and sets the flag, a
    // further fall to 0.2 does nothing, and a rise to 0.4 clears both.
    if (fraction <= _healthThreshold && !it->second) {
        GiveStatus(hero, _status.Get(), false);
        it->second = true;
    } else if (fraction > _healthThreshold && it->second) {
        hero->StatusEngine()->ClearStatuses(SourceId(), false);
        it->second = false;
    }
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::BuffOnHealthBelowTalent);
