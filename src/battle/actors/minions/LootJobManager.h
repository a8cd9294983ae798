#pragma once
// Sends the heroes to pick up loot when a wave ends: around the centre of the first hero's movement
// bound it finds every collider on the loot layers within the loot distance, and queues for each hero
// under AI control that has a loot state every found item lying inside that hero's own movement bound,
// then sets it looting. Heroes under manual control and heroes without a loot state are skipped.
#include <cstdint>

#include "battle/actors/BattleEvents.h"
#include "framework/util/SceneSingleton.h"

namespace Framework {

class LootJobManager : public BrackwynGames::Util::SceneSingleton<LootJobManager> {
public:
    void OnEndWave(const Character::BattleEvents::HeroList* heroes);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _itemMask = 0;
    float _lootDistance = 0;
};

}  // namespace Framework
