/*
 * Receives each HIT_TARGET event while enabled, keeps those where the holder is the one struck,
 * and rolls the chance before calling the inherited Fire.
 */
#include "battle/tasks/items/ApplyOnHitAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void ApplyOnHitAction::Fields(engine::FieldVisitor& f) {
    f("_chance", _chance);
    TriggerItemAction::Fields(f);
}

void ApplyOnHitAction::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::HIT_TARGET,
                         BattleEvents::ActorsSkillHandler(this, &ApplyOnHitAction::OnHitTarget));
}

void ApplyOnHitAction::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HIT_TARGET,
                           BattleEvents::ActorsSkillHandler(this, &ApplyOnHitAction::OnHitTarget));
}

// The second actor is the one compared. The attacker and the skill id are ignored, so a hit by
// anyone with any skill counts.
void ApplyOnHitAction::OnHitTarget(Character::Actor*, Character::Actor* hit, int) {
    if (!Holder() || hit != Holder()) return;
    if (Roll(_chance)) Fire(hit);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyOnHitAction);
