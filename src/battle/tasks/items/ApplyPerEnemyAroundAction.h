#pragma once
// Fires on the holder once for each enemy in its sight that comes within a radius (and, when a status
// kind is named, carries that status); an enemy counts again after it has left and come back.
#include <string>
#include <vector>
#include "battle/tasks/items/TriggerItemAction.h"

namespace Framework::Items {

class ApplyPerEnemyAroundAction : public TriggerItemAction {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    float _raidus = 0;
    std::string _statusFilter;
    std::vector<engine::Ref<Character::Actor>> _targets;
};

}  // namespace Framework::Items
