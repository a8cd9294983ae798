#pragma once
// The components of a battle drop lying on the lane: AllDrop (every drop: its amount), MaterialDrop (the
// material code) and ItemDrop (an equipment piece that becomes a bag item when a hero touches it).
#include <memory>

#include "engine/Component.h"

class ItemController;
namespace engine {
class RandomSource;
}

class AllDrop : public engine::Behaviour {
public:
    int number = 0;  // coins, gems or soul stones
    void Fields(engine::FieldVisitor& f) override;
};

class MaterialDrop : public engine::Behaviour {
public:
    int type = 0;  // a monster id, 100..105 (upgrade) or 1000..1001 (condition)
    void Fields(engine::FieldVisitor& f) override;
};

class ItemDrop : public engine::Behaviour {
public:
    int typesItemDrop = 0, levelID = 0, idColor = 0, heroID = -1;
    std::shared_ptr<ItemController> itemGet;  // the catalogue entry
    bool inBag = false;                       // already added (the forced tutorial shoes)

    // Rolls the type and level of the piece for the current tutorial step and stage and looks up its
    // catalogue entry; at tutorial step 1 the piece goes into the bag at once.
    void Prepare(engine::RandomSource& rng);
    // Adds the piece to the bag: false (and the "NotificeItemsFull" notice) when the bag is full or the
    // catalogue has no such piece.
    bool AddItemToList();
    // A hero touched the drop: true when it is gone (credited now or before), false when it stays.
    bool Touch();

    static int LevelIdFor(int stage, int type, engine::RandomSource& rng);
    void Fields(engine::FieldVisitor& f) override;
};
