/*
 * Links a summoned unit to its master: while enabled it hears of units whose health reached zero
 * and runs the template event _onMasterDie when the master is the one. What then happens to the
 * minion is up to that event; KillMinion is offered as one possible reaction.
 */
#include "battle/actors/minions/Minion.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void Minion::Fields(engine::FieldVisitor& f) {
    f("_master", _master);
    f("_onMasterDie", _onMasterDie);
    f("SummonSkillId", SummonSkillId);
}

void Minion::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &Minion::OnHealthZero));
}

void Minion::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &Minion::OnHealthZero));
}

void Minion::OnHealthZero(int objectId) {
    Actor* master = _master.Get();
    // The notification carries only an object id, so it is compared with the master's. Without a
    // master the event never runs.
    if (!master || objectId != master->gameObject()->GetInstanceID()) return;
    _onMasterDie.Invoke();
}

void Minion::KillMinion() {
    // Does nothing for an object without a health part.
    if (IHealth* health = gameObject()->GetInterface<IHealth>()) health->SetCurrentHealth(0);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::Minion);
// Registers the method by name with the engine, as no code here calls it directly.
ENGINE_METHOD(Framework::Character::Minion, KillMinion);
