#pragma once
// The daily rewards' two promotion panels. PromoPanel is what both share: tab pages with their buttons and
// red dots (lit until a tab is seen in the run), each tab's price, crossed-out price and buy button, and
// the purchase through the store (StoreSale), whose grant credits the pack; the panel then shows what was
// granted and lays itself out again. CoolEvent ("SelectMap/CoolEvent") sells the starter pack, the two
// monthly cards (a running card shows its days left), the double pack and the team bundle, whose page
// holds the team-level milestone list. LimitEvent ("SelectMap/LimitEvent") sells the packs of heroes 7, 13,
// 14 and 17 while the hero is not owned; hero 17's page holds its level milestone list. The rules are
// PromoPacks'.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/events/IPromoPanel.h"
#include "meta/shop/PackGrants.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Panel;
class Text;
}  // namespace engine

class PackageMilestones;

class PromoPanel : public engine::Behaviour, public IPromoPanel {
public:
    // In tab order.
    std::vector<engine::Ref<engine::GameObject>> pointReds, systemAll, posTabs;
    std::vector<engine::Ref<engine::Panel>> btnTabs;
    std::vector<engine::Ref<engine::Button>> tabButtons;
    std::vector<engine::Ref<engine::Text>> txtPrice, txtPriceSale;
    std::vector<engine::Ref<engine::Button>> btnBuy;
    std::vector<engine::Ref<engine::GameObject>> rewardRows;  // where each tab's contents show
    ravude::ui::Owner<IPromoHost> _dailyRewards;

    void SetParent(const ravude::ui::Owner<IPromoHost>& host) override { _dailyRewards = host; }
    void OnclickTabAll(int idTab) override;
    // Shows each tab's red dot while the tab is not seen.
    void CheckClickedPoint();
    // The buy button of a tab.
    void OnclickBuy(int tab);

    int selectedTab() const { return selected_; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    virtual int tabs() const = 0;
    virtual int PromoIdOf(int tab) const = 0;
    virtual std::string ProductOf(int tab) const = 0;
    // After the grant credited tab's pack: the panel's own handler.
    virtual void Sold(int tab, const packs::Granted& granted) = 0;
    // A tab's price and crossed-out price filled and its buy button shown, or all three hidden.
    void SetOffer(int tab, bool onSale, int saleTimes);
    // Each tab's contents as reward icons: what its pack credits, after the tab's hero.
    void ShowContents();
    virtual int HeroOf(int tab) const { return -1; }
    // The reward toasts of what a grant gave (display only: the grant has credited).
    void ShowGranted(const packs::Granted& granted);
    void LogBuy(const char* name) const;

private:
    int selected_ = -1;
    SetDataItemsInGame roller_;
    engine::Ref<NotificeController> toast_;
};

class CoolEvent : public PromoPanel {
public:
    static constexpr const char* kTemplate = "SelectMap/CoolEvent";

    engine::Ref<PackageMilestones> _packageLevelTeam;

    void checkPromoPack() override;
    // The offers' prices, a running card's days left and the buy buttons, from the profile.
    void RefreshPromo();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    int tabs() const override;
    int PromoIdOf(int tab) const override;
    std::string ProductOf(int tab) const override;
    void Sold(int tab, const packs::Granted& granted) override;
};

class LimitEvent : public PromoPanel {
public:
    static constexpr const char* kTemplate = "SelectMap/LimitEvent";

    engine::Ref<PackageMilestones> _packWuku;
    engine::Ref<engine::GameObject> bgBuyWuku;  // hero 17's offer background

    void checkPromoPack() override;
    // A tab's offer while its hero is not owned (and its red dot lit), none once owned.
    void SetBtnBuy(int tab);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    int tabs() const override;
    int PromoIdOf(int tab) const override;
    std::string ProductOf(int tab) const override;
    int HeroOf(int tab) const override;
    void Sold(int tab, const packs::Granted& granted) override;
};
