/*
 * Records what minion tests need to observe as plain lines of text that they can count. The probe
 * listens on the battle bus from Awake to OnDestroy, and its two handlers append one line per
 * event to the same list, which Count then searches. The test item manager works the same way for
 * gifts, noting who was given what instead of creating an item. The registrations at the end make
 * these types known to the engine.
 */
#include "MinionsProbe.h"

#include <algorithm>

#include "battle/actors/BattleEvents.h"
#include "battle/actors/minions/LifeTimeActor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace battletest {

using Framework::Character::BattleEvents;
using Framework::Character::LifeTimeActor;

void MinionsProbe::Awake() {
    BattleEvents::Listen(BattleEvents::Key::END_LIFE_TIME,
                         BattleEvents::EndLifeTimeHandler(this, &MinionsProbe::OnEndLifeTime));
    BattleEvents::Listen(BattleEvents::Key::WHITE_GHOST_DEATH,
                         BattleEvents::DeathByContactHandler(this, &MinionsProbe::OnDeathByContact));
}

// Removes both listeners with handlers built from the same object and method as in Awake. The two
// lists have to stay in step, or the bus would keep calling a destroyed probe.
void MinionsProbe::OnDestroy() {
    BattleEvents::Unlisten(BattleEvents::Key::END_LIFE_TIME,
                           BattleEvents::EndLifeTimeHandler(this, &MinionsProbe::OnEndLifeTime));
    BattleEvents::Unlisten(BattleEvents::Key::WHITE_GHOST_DEATH,
                           BattleEvents::DeathByContactHandler(this, &MinionsProbe::OnDeathByContact));
}

void MinionsProbe::OnEndLifeTime(int objectId, Framework::Character::Actor* actor) {
    // All parts have to agree: the id, a non-null actor and the actor's object. An event with the
    // right id but the wrong actor is therefore logged with its number and not as self.
    const bool self =
        objectId == gameObject()->GetInstanceID() && actor && actor->gameObject() == gameObject();
    heard.push_back(self ? "endlifetime self" : "endlifetime " + std::to_string(objectId));
}

void MinionsProbe::OnDeathByContact(int objectId, engine::Transform* at) {
    heard.push_back("wghd " + std::to_string(objectId) + (at ? "" : " no place"));
}

// Counts whole lines that match exactly, so a changed wording in a handler silently turns a test's
// count into 0.
int MinionsProbe::Count(const std::string& line) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), line));
}

void TestItemData::Fields(engine::FieldVisitor& f) {
    f("label", label);
}

void TestItemManager::AddItem(Framework::Character::Actor* actor, engine::Asset* itemData) {
    // The cast gives null for a null asset as well as for one of another type, and both are
    // written as a question mark. A missing actor becomes none, so a gift always leaves a line.
    auto* item = dynamic_cast<TestItemData*>(itemData);
    given.push_back((actor ? actor->gameObject()->name() : std::string("none")) + " " +
                    (item ? item->label : std::string("?")));
}

}  // namespace battletest

ENGINE_COMPONENT(battletest::MinionsProbe);
ENGINE_METHOD(battletest::MinionsProbe, Mark);
ENGINE_ASSET(battletest::TestItemData);
ENGINE_COMPONENT(battletest::TestItemManager);
