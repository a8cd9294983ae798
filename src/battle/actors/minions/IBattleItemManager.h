#pragma once
// What the pets need of the battle item manager: give a unit a battle item effect. The item manager of
// the battle scene implements it; each call adds a new effect bound to the unit.
namespace engine {
class Asset;
}

namespace Framework::Character {

class Actor;

class IBattleItemManager {
public:
    virtual ~IBattleItemManager() = default;
    virtual void AddItem(Actor* actor, engine::Asset* itemData) = 0;
};

}  // namespace Framework::Character
