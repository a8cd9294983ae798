#pragma once
// The components of a battle drop lying on the lane: AllDrop (every drop: its amount), MaterialDrop (the
// material code) and ItemDrop (an equipment piece that becomes a bag item when a hero touches it).
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

class ItemController;
namespace engine {
class RandomSource;
}

class AllDrop : public engine::Behaviour {
public:
    int number = 0;  // coins, gems or soul stones

    static constexpr float kJumpPower = 2, kJumpSeconds = 1;
    // Throws the drop from posJump to a spot within 2 units of it, kept on wave countWave's stretch of
    // the campaign lane; the gold dungeon's form keeps it on the dungeon's floor.
    void RunDoJump(engine::Vector3 posJump, int countWave, engine::RandomSource& rng);
    void RunDoJumpGoldDungeon(engine::Vector3 posJump, engine::RandomSource& rng);
    // The jump itself: from where the drop lies to `target` in one arc; it can be picked up once it lands.
    void Throw(engine::Vector3 target);
    // The landing: the collider and the shadow come on, the picture bobs and the shadow breathes.
    void RunAnim();
    bool Landed() const { return _landed; }

    void Fields(engine::FieldVisitor& f) override;

private:
    bool _landed = false;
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
