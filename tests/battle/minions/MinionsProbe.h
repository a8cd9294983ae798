#pragma once
// Test parts for the side-role components: a recorder of "endlifetime" and "wghd" traffic (and of Mark
// calls from template events), a test item data asset and an item manager that records what it gives.
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/minions/IBattleItemManager.h"
#include "engine/Asset.h"
#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace battletest {

class MinionsProbe : public engine::Behaviour {
public:
    // "endlifetime self" for this probe's own unit, "endlifetime <id>" otherwise; "wghd <id>".
    std::vector<std::string> heard;
    int marks = 0;

    void Mark() { ++marks; }
    void OnEndLifeTime(int objectId, Framework::Character::Actor* actor);
    void OnDeathByContact(int objectId, engine::Transform* at);
    int Count(const std::string& line) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class TestItemData : public engine::Asset {
public:
    std::string label;
    void Fields(engine::FieldVisitor& f) override;
};

class TestItemManager : public engine::Behaviour, public Framework::Character::IBattleItemManager {
public:
    std::vector<std::string> given;  // "<unit object name> <item label>"
    void AddItem(Framework::Character::Actor* actor, engine::Asset* itemData) override;
};

}  // namespace battletest
