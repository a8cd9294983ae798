/*
 * While enabled, the talent listens for critical hits and gives its status to the attacker, not to
 * the actor that was hit.
 */
#include "battle/skills/talents/StatusOnCritTalent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

using Character::BattleEvents;

void StatusOnCritTalent::Fields(engine::FieldVisitor& f) {
    f("_status", _status);
}

void StatusOnCritTalent::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CRIT,
                         BattleEvents::ActorPairHandler(this, &StatusOnCritTalent::OnCrit));
}

void StatusOnCritTalent::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CRIT,
                           BattleEvents::ActorPairHandler(this, &StatusOnCritTalent::OnCrit));
}

void StatusOnCritTalent::OnCrit(Actor* attacker, Actor*) {
    // The membership test keeps attackers outside the talent's team from getting the status, and
    // it reads the live list, so a hero taken off it no longer qualifies.
    if (attacker && IsListed(attacker)) GiveStatus(attacker, _status.Get(), false);
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::StatusOnCritTalent);
