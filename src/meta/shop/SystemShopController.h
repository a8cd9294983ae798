#pragma once
// SystemShopController: the shop screen (template "SelectMap/systemShop"). Its six tabs: the item shop's
// fourteen rolled offers with their renewal count-down, the nine chests with their info board, the four
// energy offers with their confirmation, the boosts and bundles (ShopBoosts), the six gem packs sold
// through the store (with their first-purchase marks and a restore of past purchases), and the production
// facilities. The rules are ItemShopRules, ChestRules, ShopRules and PackGrants; this screen calls them
// and draws. It shows the currencies every frame, its notices as toasts over the screen, and refreshes the
// main menu's counters and dots when it closes.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/screenapi/ITabScreen.h"
#include "meta/shop/IShopScreen.h"
#include "meta/shop/PackGrants.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace services {
struct Receipt;
}

class NotificeController;
class ShopOfferCell;

class SystemShopController : public ravude::ui::Screen,
                             public ITabScreen,
                             public IShopScreen,
                             public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemShop";
    static constexpr const char* kFacilitiesTemplate = "SelectMap/ShopFacility";
    static constexpr float kSlideIn = 0.5f, kSlideOut = 0.25f, kSlideFrom = 2000;

    int typeClickShop = 0;                        // the tab shown first
    engine::Ref<engine::GameObject> pointParent;  // notices and popups; the menu's middle by default
    ravude::ui::Owner<IMainMenu> _Main;           // the menu that opened it: its wallet and dots on closing

    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) override {
        _Main = menu;
        if (!pointParent) pointParent = popupPoint;
    }

    // Widgets, bound in the template.
    engine::Ref<engine::RectTransform> board;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Text> textCoin, textGem, textSoulStone, textEnergy;
    std::vector<engine::Ref<engine::Button>> tabButtons;  // six
    std::vector<engine::Ref<engine::GameObject>> tabMarks, systemAll;
    engine::Ref<engine::GameObject> _pointRedFacility;
    // Item shop.
    std::vector<engine::Ref<ShopOfferCell>> itemS;
    engine::Ref<engine::Text> textTime;
    // Chests.
    std::vector<engine::Ref<engine::Button>> chestButtons;  // nine
    engine::Ref<engine::GameObject> InfoChest;
    engine::Ref<engine::Text> nameChest, DesChest, BonusChest, textPriceChestOne, textPriceChestTen;
    engine::Ref<engine::Button> btnOpenOne, btnOpenTen, btnRedItem, btnArtifact, btnCloseChest;
    // Energy.
    std::vector<engine::Ref<engine::Button>> energyButtons;  // four
    engine::Ref<engine::GameObject> InfoBuyEnergy;
    engine::Ref<engine::Text> textBuyEnergy;
    engine::Ref<engine::Button> btnEnergyYes, btnEnergyNo;
    // Gems.
    std::vector<engine::Ref<engine::Button>> gemButtons;  // six
    std::vector<engine::Ref<engine::GameObject>> bonusFirstPurChase;
    engine::Ref<engine::Button> btnRestore;
    // Facilities.
    engine::Ref<engine::Button> btnFacilities;

    int idChest = 0;
    int _idEnergy = 0;
    int timeCD = 0;  // seconds to the item shop's next renewal; 0 while nothing renews

    // ITabScreen
    void OpenOnTab(int tab) override { typeClickShop = tab; }

    void OnclickBtnAllShop(int idBtn);
    void OnclickBack();
    // Item shop.
    void ShowUIBuyItem(int cell);
    // The reward information dialog over the shop: of a reward id, and of the goods of an item-shop cell.
    void ShowInfoItem(int id);
    void ShowInfoOffer(int cell);
    void CheckBtnBuy();
    // Chests.
    void OnclickOpenChest(int idC);
    void OnclickCloseChest();
    void BuyChest(int cards);
    void OnclickOpenRedItem() { BuyChest(1); }
    void OnclickOpenArtifact() { BuyChest(1); }
    // Energy.
    void OnclickBuyEnergy(int idEnergy);
    void OnclickOKBuyEnergy();
    void OnclickCloseBuyEnergy();
    // Gems: the pack is bought from the store and granted for its receipt.
    void OnclickBuyGem(int idGem);
    void OnclickRestore();
    void OnclickFacilities();

    void SettextGemCoin();
    void SetFirstPurchase();
    void CheckPointRed();

    // IShopScreen
    void ShowShopNotice(int number) override;
    void OfferBought() override;
    void ShowGrant(const packs::Grant& grant) override;
    void ShowRewards(const std::vector<int>& codes, const std::vector<int>& counts) override;

    // Parents a popup under pointParent at its centre, scale 1, and shows it.
    void SetChild(engine::GameObject* child);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void Update() override;
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;
    void OnClosed() override;
    // Escape closes an open board (a chest's, the energy confirmation) first, then the shop.
    void Back() override;

private:
    engine::GameObject* Anchor() const;
    void ShowToastKey(const std::string& key);
    void Redeem(const services::Receipt& receipt);
    void StartRenewal();
    engine::Routine RunRenewal();
    void SetTimerText();

    engine::Ref<NotificeController> noti_;
    EngineRollSource rolls_;
    SetDataItemsInGame roller_{rolls_};
    int renewal_ = 0;  // the running count-down routine
};
