#pragma once
// ItemNotEquip: the cell of one unworn item in the bag grid. A tap picks the item and opens its detail
// panel, or in quick-sell mode flips the item's sale mark (tick). The values it copies from the item order
// the grid.
#include "meta/inventory/ItemCell.h"

namespace engine {
class GameObject;
}

class ItemNotEquip : public ItemCell {
public:
    static constexpr const char* kTemplate = "ui/inventory/ItemNotEquip";

    int colorItem = 0, levelID = 0, levelItem = 0, levelAwaken = 0;
    bool isSell = false;
    engine::Ref<engine::GameObject> tick;  // the sale mark

    // Shows the item and copies the values the grid sorts by.
    void SetInfo(std::shared_ptr<ItemController> items);
    // The cell's button.
    void OnclickMyseft();
    // Sets or clears the sale mark.
    void ShowTick(bool marked);
    void HideTick() { ShowTick(false); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
};
