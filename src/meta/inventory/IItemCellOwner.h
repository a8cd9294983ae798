#pragma once
// IItemCellOwner: what an item cell asks of the screen that holds it. The equipment screen is the one
// owner in the game; a panel that only shows an item in a cell needs none (a cell without an owner draws
// its item and ignores taps and drags).
#include <memory>

namespace engine {
class GameObject;
}  // namespace engine

class ItemController;
class ObjItemController;

class IItemCellOwner {
public:
    virtual ~IItemCellOwner() = default;

    // Quick-sell marking is on: bag taps mark instead of picking, worn cells do not drag.
    virtual bool IsQuickSell() const = 0;
    // Picks an item; the cell is the scene object of the cell that was tapped.
    virtual void SetInfoItem(const std::shared_ptr<ItemController>& item, engine::GameObject* cell) = 0;
    // A bag item was picked: the detail panel opens for it.
    virtual void Setclick() = 0;
    virtual void SetSelectItemNotEquip(engine::GameObject* parent) = 0;
    // A worn item was picked; parent holds the worn cell.
    virtual void SetSelectItemEquiped(engine::GameObject* parent) = 0;
    // Quick-sell marks.
    virtual void SetInfoItemBuyQuickSell(const std::shared_ptr<ItemController>& item,
                                         engine::GameObject* cell) = 0;
    virtual void HideInfoItem(const std::shared_ptr<ItemController>& item) = 0;
    // The number of bag items no hero wears, and the bag's capacity for them.
    virtual int checkCountItem() const = 0;
    virtual int SlotCapacity() const = 0;
    // Takes a worn item off (a worn cell dropped away from its slot).
    virtual void InstanceItemClose(const std::shared_ptr<ItemController>& item) = 0;
    // A numbered notice as a toast.
    virtual void ShowNoti(int type) = 0;
    // The shared drag icon, or none.
    virtual ObjItemController* DragIcon() = 0;
};
