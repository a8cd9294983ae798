#pragma once
// IBagSlotsOwner: what the bag-slot purchase popup asks of the screen that opened it (the equipment screen):
// a refusal shown as a numbered toast, or, once slots were bought, the counter and the slot boxes redrawn.
class IBagSlotsOwner {
public:
    virtual ~IBagSlotsOwner() = default;
    virtual void ShowNoti(int type) = 0;
    virtual void BagSlotsBought() = 0;
};
