/*
 * Listens for experience gains while enabled and passes a share of the holder's gains to the
 * experience store that ItemManager holds. Without a manager or a store the bonus is dropped.
 */
#include "battle/tasks/items/ModifyExpItem.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/tasks/items/ItemManager.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void ModifyExpItem::Fields(engine::FieldVisitor& f) {
    f("_buffPercentage", _buffPercentage);
}

void ModifyExpItem::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::GAIN_EXP,
                         BattleEvents::GainExpHandler(this, &ModifyExpItem::OnGainExp));
}

void ModifyExpItem::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::GAIN_EXP,
                           BattleEvents::GainExpHandler(this, &ModifyExpItem::OnGainExp));
}

void ModifyExpItem::OnGainExp(int objectId, int experience) {
    Character::Actor* holder = Actor();
    // The event names the scene object by instance id, whereas the store below is addressed by the
    // actor's own Id; the two are not interchangeable.
    if (!holder || holder->gameObject()->GetInstanceID() != objectId) return;
    ItemManager* manager = ItemManager::DoesInstanceExist();
    IExperienceStore* store = manager ? manager->ExperienceStore() : nullptr;
    if (!store) return;
    // With a share of 0.25, a gain of 10 gives 2.5 and so adds 2.
    store->AddExperience(holder->Id(), Bonus(experience));
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ModifyExpItem);
