#pragma once
// ItemNotEquip: the cell of one unworn item in the bag grid. A tap picks the item and opens its detail
// panel, or in quick-sell mode flips the item's sale mark (child "Tick"). The values it copies from the
// item order the grid.
#include "meta/inventory/ItemCell.h"

class ItemNotEquip : public ItemCell {
public:
    static constexpr const char* kTemplate = "ui/inventory/ItemNotEquip";

    int colorItem = 0, levelID = 0, levelItem = 0, levelAwaken = 0;
    bool isSell = false;

    // Shows the item and copies the values the grid sorts by.
    void SetInfo(std::shared_ptr<ItemController> items);
    // The cell's button.
    void OnclickMyseft();
    // Clears the sale mark.
    void HideTick();

protected:
    void Awake() override;
};
