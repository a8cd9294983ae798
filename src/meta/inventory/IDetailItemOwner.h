#pragma once
// IDetailItemOwner: what the item detail panel asks of the screen that holds it (the equipment screen).
// The panel shows an item and computes its numbers; the owner does what its buttons ask (equip, take off,
// sell, awaken, the artifact screens: upgrade and affix reroll) for the item id the panel showed, and redraws
// its cells and the hero after an upgrade. A panel without an owner only shows items.
#include <memory>

class ItemController;

class IDetailItemOwner {
public:
    virtual ~IDetailItemOwner() = default;

    // The hero selected on the screen (its level colours the required level and its worn pieces count
    // toward the set bonus); -1 for none.
    virtual int SelectedHero() const = 0;
    // Quick-sell marking is on (the panel then offers no awakening).
    virtual bool IsQuickSell() const = 0;
    // A numbered notice as a toast.
    virtual void ShowNoti(int type) = 0;

    // The panel's buttons, each for the item the panel shows.
    virtual void OnclickEquip(int ItemID) = 0;
    virtual void OnclickUnequip(int ItemID) = 0;
    virtual void OnclickSell(int ItemID) = 0;
    virtual void OnclickAwaken(int ItemID) = 0;
    virtual void OnclickUpgradeArtifact(int ItemID) = 0;
    virtual void OnclickRefreshAffix(int ItemID) = 0;

    // A try raised the item a level: refresh its cell and the hero's stats and power.
    virtual void AfterUpgradeSuccess(const std::shared_ptr<ItemController>& item) = 0;
    // The effects of a try ended (the tutorial may go on from here).
    virtual void UpgradeEffectsEnded() {}
    // The main panel finished closing: the screen hides its selection marks.
    virtual void DetailClosed() {}
};
