#pragma once
// The loot pick-up trigger of a hero or a pet: which battle screen shows the picked-up amounts (the
// campaign screen, or the gold-dungeon screen; none in other modes) and the gold bonus in percent added
// to every picked-up gold amount. The pick-up itself belongs to the battle set-up and is not here yet.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class CollectAllItems : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _UIGamePlay;
    engine::Ref<engine::GameObject> _UIGoldDungeon;
    float percentGold = 0;

    void Fields(engine::FieldVisitor& f) override;
};
