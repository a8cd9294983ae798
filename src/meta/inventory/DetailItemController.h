#pragma once
// DetailItemController: the item detail panel (template "ui/inventory/DetailItem"). It shows one bag item:
// picture on the background and frame of its colour, name, description, required level and item level, the
// two main stats with the gain of the upgrades, sub stats and special bonus, a red item's bonus and
// drawback, an artifact's five affixes, the set steps lit by the selected hero's worn pieces and the
// awakening block; then the upgrade cap, the coin and gem prices with the support-talent discount and their
// success chances, the material need, the sell price and the buttons that fit how the item was picked.
//
// Open(ItemID, typeClick) is the one entry point of the screens: the item is found by its id in the bag.
// The panel keeps the record it shows (not a copy) and only reads it. Its upgrade button opens the upgrade
// overlay (UpgradeItemController, the field upgrade), which runs the try on the panel's quote. Its widgets
// are bound in the template.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/inventory/ItemUpgrade.h"
#include "meta/inventory/UpgradeItemController.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class IDetailItemOwner;
class ItemController;

// A panel of the inventory frame: it hides when it closes, and Escape goes to the frame.
class DetailItemController : public ravude::ui::Screen, public IUpgradeOverlayOwner {
public:
    DetailItemController() : Screen({}, ravude::ui::ScreenEnd::Hide) {}

    static constexpr const char* kTemplate = "ui/inventory/DetailItem";
    // How the shown item was picked.
    static constexpr int kBagItem = 0, kWornItem = 1, kQuickSell = 2;

    // Shows bag item ItemID as picked in typeClick and opens the panel (its upgrade overlay closed); false
    // (panel unchanged) when the bag holds no such item or an upgrade try is running.
    bool Open(int ItemID, int typeClick);

    // The steps, as the screens and the workshop entry points combine them.
    void SetInfomationItem(const std::shared_ptr<ItemController>& item, int typeClick);
    void SetInfomationItemCompare(const std::shared_ptr<ItemController>& item);
    void SetInfomationItemAwaken(const std::shared_ptr<ItemController>& item);
    void SetInfomationItemEnhance(const std::shared_ptr<ItemController>& item);
    void SetInfomationItemUpgradeArtifact(const std::shared_ptr<ItemController>& item);
    void SetLevel();
    void SetPriceUpgradeAndSell();
    void SetBtn();

    // Buttons.
    void OnclickClose();
    void OnclickCloseCompare();
    void OnclickBtnUpgrade();
    // Opens or closes the upgrade overlay.
    void ShowUpgrade(bool shown);
    void OnclickEquip();
    void OnclickUnequip();
    void OnclickSell();
    void OnclickAwaken();
    void OnclickUpgradeArtifact();
    void OnclickRefreshAffix();

    void SetOwner(IDetailItemOwner* owner, engine::Object* ownerObject);
    IDetailItemOwner* owner() const override;

    // IUpgradeOverlayOwner
    bool ShowsItem() const override { return static_cast<bool>(_ItemPick); }
    ItemUpgrade::Quote Requote() override;
    void ShowRaised(const std::shared_ptr<ItemController>& item) override {
        SetInfomationItem(item, typeClick);
    }
    void CloseUpgrade() override { ShowUpgrade(false); }
    // The compare panel the main panel closes with itself.
    engine::Ref<DetailItemController> compare;

    const std::shared_ptr<ItemController>& item() const { return _ItemPick; }
    const std::shared_ptr<ItemController>& itemBase() const { return _itemBase; }
    // The quote of the shown item's next try, as SetPriceUpgradeAndSell left it.
    const ItemUpgrade::Quote& quote() const { return quote_; }

    int typeClick = kBagItem;
    int lvMax = 0;
    int priceUpgradeCoin = 0, priceUpgradeGem = 0;
    float percentCoin = 0, percentGem = 0;
    int priceSell = 0;
    int countSet = 0;

    // Widgets, bound in the template (content/ui/inventory/DetailItem.json). The board folds; its content
    // fades while it does.
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::CanvasGroup> content;
    engine::Ref<engine::Image> headIcon, headBg, headFrame;
    engine::Ref<engine::Text> textHeadLevel, textName, textRequired, textDes;
    // The blocks that show by the kind of item: stats, a red item's text, an artifact's affixes, the set
    // steps and the awakening.
    engine::Ref<engine::GameObject> normal, red, artifact, setBlock, awaken;
    engine::Ref<engine::Text> textSpecial, textRed;
    // The stat rows in order: the two main stats, then the two sub stats.
    std::vector<engine::Ref<engine::GameObject>> statRows;
    std::vector<engine::Ref<engine::Image>> statIcons;
    std::vector<engine::Ref<engine::Text>> statTexts;
    std::vector<engine::Ref<engine::Text>> textAffixes;  // five
    std::vector<engine::Ref<engine::Image>> setIcons;    // the three set steps
    std::vector<engine::Ref<engine::Text>> setTexts;
    engine::Ref<engine::Text> textAwakenLevel, textAwakenProgress, textAwaken, textSellPrice;
    engine::Ref<engine::GameObject> awakenBar;
    engine::Ref<engine::Image> awakenIcon;
    // The button bar: the bag item's and the worn item's groups, and the buttons shown by the item's kind;
    // the board's close button.
    engine::Ref<engine::GameObject> buttons, bagButtons, wornButtons;
    engine::Ref<engine::Button> btnEquip, btnSell, btnUnequip, btnUpgrade, btnAwaken, btnUpgradeArtifact,
        btnRefreshAffix, btnClose;
    // The upgrade overlay and what the panel writes on it.
    engine::Ref<UpgradeItemController> upgrade;
    engine::Ref<engine::Image> upgradeIcon, upgradeBg, upgradeFrame, materialIcon;
    engine::Ref<engine::Text> textUpgradeLevel, textMaterial, textCoinPrice, textCoinRate, textGemPrice,
        textGemRate;
    engine::Ref<engine::GameObject> material;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    // The board unfolds from 30 % of its height and folds back; its content shows once it stands.
    void PreShow() override;
    void OpenMotion(std::function<void()> shown) override;
    void PostShow() override { ShowContent(true); }
    void CloseMotion(std::function<void()> closed) override;
    void OnClosed() override;
    bool CanBack() const override { return false; }

private:
    void Show(const std::shared_ptr<ItemController>& item);
    void SetImage(bool second);
    void SetTextOther();
    void SetTextSpecialRedItem();
    void SetTextArtiface();
    void SetTextSpecial();
    void SetState();
    void SetStat(int slot, int statIcon);
    void checkSetItem();
    void SetCSSet();
    void SetCSAwaken();
    void ShowStatBlocks();
    void ShowAwakenButton();
    void ShowContent(bool shown);
    void Fold(float to, std::function<void()> done);
    bool UpgradeBusy() const;

    std::shared_ptr<ItemController> _ItemPick;
    std::shared_ptr<ItemController> _itemBase;
    ItemUpgrade::Quote quote_;
    engine::Ref<engine::Object> owner_;
    IDetailItemOwner* ownerPtr_ = nullptr;  // read only while owner_ lives
    int tween_ = 0;
    bool compareClose_ = false;  // closing as the compare panel, which does not tell the owner
};
