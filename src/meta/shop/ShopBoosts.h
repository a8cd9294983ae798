#pragma once
// ShopBoosts: the shop's boosts and bundles tab. The double gold and double experience boosts are sold by
// the store (three days a purchase) and count down what they have left once a second; a boost whose time
// ran out ends on the panel. The bundles: the kamadier pack while hero 7 is not owned, two material
// bundles and three hero bundles for gems (confirmed on the panel's board and paid by PanelSales), and
// three bundles sold by the store. The shop screen shows the notices and reward toasts.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class IShopScreen;

class ShopBoosts : public engine::Behaviour {
public:
    // The gem bundles on the confirmation board: material bundles 0 and 1, hero bundles 2 to 4.
    static constexpr int kGemBundles = 5;

    engine::Ref<engine::Button> btnBuyGold, btnBuyExp;
    engine::Ref<engine::Text> _textTimeGold, _textTimeExp;
    // The gem bundles' buttons (material 0, 1, hero 0, 1, 2) and the store bundles' (kamadier, bundle1,
    // bundle2, soulvorrin).
    std::vector<engine::Ref<engine::Button>> gemBundleButtons, storeBundleButtons;
    engine::Ref<engine::GameObject> PackFishBone;  // the kamadier pack's cell
    engine::Ref<engine::GameObject> NotificeBuy;   // the confirmation board
    engine::Ref<engine::Text> textBuyBundle;
    engine::Ref<engine::Button> btnBuyOK, btnBuyNo;

    int idBundle = 0;
    int timeCDGold = 0, timeCDExp = 0;

    void OnclickBuygold();
    void OnclickBuyExp();
    void OnclickGemBundle(int id);
    void OnclickStoreBundle(int id);
    void OnclickOK();
    void OnclickNo();
    bool BoardOpen() const;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    IShopScreen* Shop() const;
    void SetGoldExp();
    void RunTimeSingle();
    void SetPackOneTimePurchase();
    void BuyBoost(const std::string& word);

    float tick_ = 0;
    EngineRollSource rolls_;
    SetDataItemsInGame roller_{rolls_};
};
