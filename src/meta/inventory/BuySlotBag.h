#pragma once
// BuySlotBag: the popup that sells four more bag slots for gems (template "SelectMap/BuySlotBag"). It shows
// the price when it starts; Buy pays through BagRules and refreshes the equipment screen's counter and slot
// boxes, or shows notice 13 when the gems do not reach; both Buy and No close it.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/inventory/IBagSlotsOwner.h"

class BuySlotBag : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "SelectMap/BuySlotBag";
    engine::Ref<IBagSlotsOwner> _Inventory;

    void OnclickOK();
    void OnclickNo();

protected:
    void Awake() override;
    void Start() override;
};
