#pragma once
// The loot pick-up trigger of a hero or a pet. Which battle screen shows the picked-up amounts (the
// campaign screen, or the gold-dungeon screen; none in other modes) and the gold bonus in percent added
// to every picked-up gold amount are set by the controller that spawns the hero. A touched object goes to
// the crediting of that screen (an IPickupCredit component on the screen's object), which recognises a
// drop by its tag and credits it to the player profile; without a screen nothing is picked up.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

class CollectAllItems;

// The crediting of picked-up drops, implemented by the battle screens' loot code.
class IPickupCredit {
public:
    virtual ~IPickupCredit() = default;
    // The collector touched `object`: credit it when it is a drop. True when the drop was taken (and is
    // gone from the lane); false when it stays (another object, an item a full bag refuses).
    virtual bool Collect(CollectAllItems& collector, engine::GameObject* object) = 0;
};

class CollectAllItems : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _UIGamePlay;
    engine::Ref<engine::GameObject> _UIGoldDungeon;
    float percentGold = 0;

    // The crediting of the screen this collector serves, or none.
    IPickupCredit* Credit() const;
    // Hands a touched object to the crediting; false when nothing was taken.
    bool Collect(engine::GameObject* object);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
