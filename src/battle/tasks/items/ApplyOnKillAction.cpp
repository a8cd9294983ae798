/*
 * Receives each KILLED_BY event while enabled, keeps those where the holder did the killing, and
 * rolls the chance before calling the inherited Fire.
 */
#include "battle/tasks/items/ApplyOnKillAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void ApplyOnKillAction::Fields(engine::FieldVisitor& f) {
    f("_chance", _chance);
    TriggerItemAction::Fields(f);
}

void ApplyOnKillAction::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &ApplyOnKillAction::OnKilledBy));
}

void ApplyOnKillAction::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &ApplyOnKillAction::OnKilledBy));
}

// The victim comes first and the killer second. Fire is given the killer, so the effect lands on
// the holder and not on the victim.
void ApplyOnKillAction::OnKilledBy(Character::Actor*, Character::Actor* killer, int) {
    if (!Holder() || killer != Holder()) return;
    if (Roll(_chance)) Fire(killer);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyOnKillAction);
