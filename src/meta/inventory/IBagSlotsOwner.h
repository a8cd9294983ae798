#pragma once
// IBagSlotsOwner: what the bag-slot popup (BuySlotBag) asks of the equipment screen that opened it, so the
// popup does not know the screen's type.
class IBagSlotsOwner {
public:
    virtual ~IBagSlotsOwner() = default;
    // A numbered notice (13: the gems do not reach).
    virtual void ShowNoti(int type) = 0;
    // The bag grew: the item counter and the slot boxes are drawn again.
    virtual void SettextNumberItem() = 0;
    virtual void checkBoxSlot() = 0;
};
