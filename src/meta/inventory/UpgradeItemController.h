#pragma once
// UpgradeItemController: the upgrade overlay of the item detail panel (its child "Upgrade"): the item's
// picture and level, the material need and, for coins and for gems, the price and success chance of the
// next try with its button. A tap binds the try to the panel's quote of that moment (item id, level,
// prices, chance) and draws the roll; the effects play for about 1.4 s; then ItemUpgrade::Settle checks the
// quote again against the item and the purses, pays and decides. One try runs at a time: taps during a try
// are ignored, and the panel does not close under it.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include "meta/inventory/ItemUpgrade.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class IDetailItemOwner;
class ItemController;

// What the upgrade overlay asks of the detail panel that holds it.
class IUpgradeOverlayOwner {
public:
    virtual ~IUpgradeOverlayOwner() = default;
    // Whether the panel shows an item now.
    virtual bool ShowsItem() const = 0;
    // Prices the shown item's next try anew and returns the quote.
    virtual ItemUpgrade::Quote Requote() = 0;
    // A try raised the item: the panel shows it again as it was picked.
    virtual void ShowRaised(const std::shared_ptr<ItemController>& item) = 0;
    virtual void CloseUpgrade() = 0;
    // The screen that holds the panel (notices, the tutorial); none for a panel that only shows.
    virtual IDetailItemOwner* owner() const = 0;
};

class UpgradeItemController : public engine::Behaviour {
public:
    // Seconds of the effects before the result.
    static constexpr float kFirstShake = 1.0f, kSecondShake = 0.1f, kFlash = 0.3f;

    ravude::ui::Owner<IUpgradeOverlayOwner> panel;
    // Widgets, bound in the template: the window that shakes, the glow layer over it, the flash and the
    // buttons (the tutorial points at the coin button).
    engine::Ref<engine::GameObject> window, effect;
    engine::Ref<engine::Image> flash;
    engine::Ref<engine::Button> btnCoin, btnGem, btnClose;

    // The coin (0) or gem (1) button.
    void OnclickUpgrade(int typeUp);
    void OnclickClose();
    bool busy() const { return busy_; }
    // The roll of the try running (or last run).
    float rdPercentSucess = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine UpgradeItem(ItemUpgrade::Quote quote, int typeUp);
    void Ending();
    void ShowNoti(int type);

    bool busy_ = false;
    int shake_ = 0;
};
