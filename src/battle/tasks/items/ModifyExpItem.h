#pragma once
// An item that adds a share of every experience gain of its holder to the hero's stored experience.
#include "battle/tasks/items/BaseItem.h"

namespace Framework::Items {

class ModifyExpItem : public BaseItem {
public:
    void Begin() override {}
    void Execute() override {}
    void End() override {}
    void OnGainExp(int objectId, int experience);
    // The bonus for a gain: the whole part of the share, truncated toward zero.
    int Bonus(int experience) const {
        return static_cast<int>(_buffPercentage * static_cast<float>(experience));
    }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _buffPercentage = 0;
};

}  // namespace Framework::Items
