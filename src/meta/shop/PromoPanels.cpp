/*
 * Runs the two promotion panels: PromoPanel holds the tab switching, the red dots and the
 * purchase, while CoolEvent and LimitEvent supply the tab count, ids, products and what follows a
 * sale. A buy tap goes through OnclickBuy to the store; a refusal ends in a notice, a grant in the
 * panel's Sold. Sold shows the toasts, logs the event, updates the milestone list where the tab
 * has one, lays out the offers again from the profile and refreshes the menu's wallet. The panels
 * credit nothing themselves, so the layout has to follow the grant.
 */
#include "meta/shop/PromoPanels.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/shop/PackageMilestones.h"
#include "meta/shop/PromoPacks.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/StoreSale.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "services/SocialPlatform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/menu/IMainMenu.h"
#include "ui/rewards/RewardInfo.h"
#include "ui/rewards/ToastReward.h"

namespace {

// The social network's app event of each tab's purchase, or none.
constexpr std::array<const char*, shop::kPromoTabs> kPromoEvents = {"Buy Starter", "Buy Monthly",
                                                                    "Buy Mini Monthly", nullptr, nullptr};
constexpr std::array<const char*, shop::kHeroPackTabs> kHeroPackEvents = {"Buy Zod", "Buy Shimon", nullptr,
                                                                          nullptr};

// Gives -1 for a tab outside the table. PromoSeen reads that id as not seen, MarkPromoSeen ignores
// it and ShowContents takes it as no hero.
template <size_t N>
int Entry(const std::array<int, N>& values, int tab) {
    return tab >= 0 && static_cast<size_t>(tab) < N ? values[static_cast<size_t>(tab)] : -1;
}

template <size_t N>
std::string Word(const std::array<const char*, N>& words, int tab) {
    return tab >= 0 && static_cast<size_t>(tab) < N ? shop::ProductOf(words[static_cast<size_t>(tab)]) : "";
}

}  // namespace

// ------------------------------------------------------------------ both panels

void PromoPanel::Fields(engine::FieldVisitor& f) {
    // _dailyRewards is not listed here: the host hands itself over through SetParent.
    f("pointReds", pointReds);
    f("systemAll", systemAll);
    f("posTabs", posTabs);
    f("btnTabs", btnTabs);
    f("tabButtons", tabButtons);
    f("txtPrice", txtPrice);
    f("txtPriceSale", txtPriceSale);
    f("btnBuy", btnBuy);
    f("rewardRows", rewardRows);
}

// Both panels share this wiring; the handlers reach the right panel through the virtual tabs(),
// PromoIdOf, ProductOf and Sold.
void PromoPanel::Awake() {
    shop::OnEachTap(tabButtons, static_cast<PromoPanel*>(this), &PromoPanel::OnclickTabAll);
    shop::OnEachTap(btnBuy, static_cast<PromoPanel*>(this), &PromoPanel::OnclickBuy);
}

void PromoPanel::OnclickTabAll(int idTab) {
    // An index outside the panel's tabs leaves the selection, the pages and the seen flags as they
    // were.
    if (idTab < 0 || idTab >= tabs()) return;
    selected_ = idTab;
    for (size_t i = 0; i < systemAll.size(); ++i)
        ravude::ui::SetActive(systemAll[i].Get(), static_cast<int>(i) == idTab);
    for (size_t i = 0; i < btnTabs.size(); ++i)
        if (engine::Panel* tab = btnTabs[i].Get())
            tab->SetStyle(static_cast<int>(i) == idTab ? "tabOn" : "tab");
    // Marked before the dots are redrawn, so the dot of the tab just opened goes out in the same
    // tap.
    shop::MarkPromoSeen(GameManager::Get(), PromoIdOf(idTab));
    CheckClickedPoint();
}

// Sets the dots from the seen flags. LimitEvent's SetBtnBuy sets the same dots from hero
// ownership, so the later of the two calls decides what shows.
void PromoPanel::CheckClickedPoint() {
    const GameManager& gm = GameManager::Get();
    for (int k = 0; k < tabs(); ++k)
        ravude::ui::SetActive(ravude::ui::At(pointReds, static_cast<size_t>(k)),
                              !shop::PromoSeen(gm, PromoIdOf(k)));
}

void PromoPanel::OnclickBuy(int tab) {
    if (tab < 0 || tab >= tabs()) return;
    const packs::Grant g = shop::BuyFromStore(ProductOf(tab), roller_);
    // On a refusal the player gets the message for its reason and Sold is not reached, so the
    // offers stay as they are.
    if (g.refusal != packs::Refusal::None) {
        NotificeController::OpenText(toast_, gameObject(),
                                     ravude::ui::Localized(packs::MessageKey(g.refusal)), 0, 0);
        return;
    }
    Sold(tab, g.granted);
}

// Hides the buy button and the crossed-out price when the tab is not on sale, but leaves txtPrice
// alone: CoolEvent writes a running card's days into it, and LimitEvent switches it itself.
void PromoPanel::SetOffer(int tab, bool onSale, int saleTimes) {
    const size_t i = static_cast<size_t>(tab);
    engine::Text* sale = ravude::ui::At(txtPriceSale, i);
    ravude::ui::SetActive(ravude::ui::At(btnBuy, i), onSale);
    ravude::ui::SetActive(sale, onSale);
    if (!onSale) return;
    ravude::ui::SetText(ravude::ui::At(txtPrice, i), shop::PriceText(ProductOf(tab)));
    ravude::ui::SetText(sale, shop::SaleText(ProductOf(tab), saleTimes));
}

// Clears no row before adding icons, so it belongs in Start and not in the refresh after a sale.
void PromoPanel::ShowContents() {
    for (int tab = 0; tab < tabs(); ++tab) {
        engine::GameObject* row = ravude::ui::At(rewardRows, static_cast<size_t>(tab));
        if (!row) continue;
        // CoolEvent keeps the default HeroOf of -1 and gets no hero icon; LimitEvent's tab 0 gives
        // hero 7, shown as code kHeroFirst + 7 with count 1.
        if (const int hero = HeroOf(tab); hero >= 0)
            MakeRewardIcon(reward_info::kHeroFirst + hero, 1, true, row);
        for (const auto& [code, count] : packs::ContentsOf(ProductOf(tab)))
            MakeRewardIcon(code, count, true, row);
    }
}

void PromoPanel::ShowGranted(const packs::Granted& granted) {
    if (!granted.codes.empty())
        GameManager::Get().GetYourNoReward(granted.codes, granted.counts, gameObject());
}

// A null name means the tab has no event and nothing is logged. Without a host the flag counts as
// false: "Buy Starter" with three promotions shown becomes "Buy Starter_False_3".
void PromoPanel::LogBuy(const char* name) const {
    if (!name) return;
    const IPromoHost* host = _dailyRewards.Get();
    services::SocialPlatform::Get().LogAppEvent(
        shop::PromoAppEvent(name, host && host->PromoShowAfter(), GameManager::Get().countShowPromo));
}

// ------------------------------------------------------------------ the promotions

void CoolEvent::Fields(engine::FieldVisitor& f) {
    PromoPanel::Fields(f);
    f("_packageLevelTeam", _packageLevelTeam);
}

int CoolEvent::tabs() const {
    return shop::kPromoTabs;
}
int CoolEvent::PromoIdOf(int tab) const {
    return Entry(shop::kPromoIds, tab);
}
std::string CoolEvent::ProductOf(int tab) const {
    return Word(shop::kPromoWords, tab);
}

// Tab visibility is set here and not in Sold, so a starter pack bought now keeps its tab on screen
// with the offer hidden.
void CoolEvent::Start() {
    ShowContents();
    checkPromoPack();
    RefreshPromo();
}

void CoolEvent::checkPromoPack() {
    const GameManager& gm = GameManager::Get();
    for (int tab = 0; tab < shop::kPromoTabs; ++tab)
        ravude::ui::SetActive(ravude::ui::At(posTabs, static_cast<size_t>(tab)),
                              shop::PromoTabShown(gm, tab));
}

void CoolEvent::RefreshPromo() {
    const GameManager& gm = GameManager::Get();
    const services::Clock& clock = services::Platform::Get().clock();
    for (int tab = 0; tab < shop::kPromoTabs; ++tab) {
        SetOffer(tab, shop::PromoOnSale(gm, clock, tab), shop::kPromoSaleTimes[static_cast<size_t>(tab)]);
        // Must follow SetOffer. A card with 12 days left is not on sale, so SetOffer returned
        // without touching txtPrice and the days take the price's place; on the day it runs out,
        // days is 0 and SetOffer has written the price.
        if (const int days = shop::PromoCardDaysLeft(gm, clock, tab); days > 0)
            ravude::ui::SetText(
                ravude::ui::At(txtPrice, static_cast<size_t>(tab)),
                services::NumberFormat::Format(ravude::ui::Localized("UIText/txt_cardRemaining"), days));
    }
}

// OnclickBuy has checked the tab, so the event table can be indexed directly.
void CoolEvent::Sold(int tab, const packs::Granted& granted) {
    ShowGranted(granted);
    LogBuy(kPromoEvents[static_cast<size_t>(tab)]);
    // Milestones already reached can be collected once the team bundle is bought, so its list is
    // updated right after the sale.
    if (tab == shop::kTeamBundleTab)
        if (PackageMilestones* list = _packageLevelTeam.Get()) list->SetProgressAndName();
    RefreshPromo();
    if (const IPromoHost* host = _dailyRewards.Get())
        if (IMainMenu* menu = host->Menu().Get()) menu->RefreshWallet();
}

// ------------------------------------------------------------------ the limited hero packs

void LimitEvent::Fields(engine::FieldVisitor& f) {
    PromoPanel::Fields(f);
    f("_packWuku", _packWuku);
    f("bgBuyWuku", bgBuyWuku);
}

int LimitEvent::tabs() const {
    return shop::kHeroPackTabs;
}
int LimitEvent::PromoIdOf(int tab) const {
    return Entry(shop::kHeroPackIds, tab);
}
std::string LimitEvent::ProductOf(int tab) const {
    return Word(shop::kHeroPackWords, tab);
}

int LimitEvent::HeroOf(int tab) const {
    return Entry(shop::kHeroPackHeroes, tab);
}

void LimitEvent::Start() {
    ShowContents();
    for (int tab = 0; tab < shop::kHeroPackTabs; ++tab) SetBtnBuy(tab);
}

// Goes by the purchase flags while SetBtnBuy goes by hero levels: a hero gained another way leaves
// the tab visible with its offer hidden.
void LimitEvent::checkPromoPack() {
    const GameManager& gm = GameManager::Get();
    for (int tab = 0; tab < shop::kHeroPackTabs; ++tab)
        ravude::ui::SetActive(ravude::ui::At(posTabs, static_cast<size_t>(tab)),
                              shop::HeroPackTabShown(gm, tab));
}

// Unlike CoolEvent, this panel has no other use for the price text, so the price is hidden
// together with the button.
void LimitEvent::SetBtnBuy(int tab) {
    const bool offered = shop::HeroPackOffered(GameManager::Get(), tab);
    SetOffer(tab, offered, shop::kHeroPackSaleTimes[static_cast<size_t>(tab)]);
    ravude::ui::SetActive(ravude::ui::At(txtPrice, static_cast<size_t>(tab)), offered);
    ravude::ui::SetActive(ravude::ui::At(pointReds, static_cast<size_t>(tab)), offered);
    // The last tab, index 3, is hero 17's and has a background of its own behind the offer.
    if (tab == shop::kHeroPackTabs - 1) ravude::ui::SetActive(bgBuyWuku.Get(), offered);
}

void LimitEvent::Sold(int tab, const packs::Granted& granted) {
    ShowGranted(granted);
    LogBuy(kHeroPackEvents[static_cast<size_t>(tab)]);
    if (tab == shop::kHeroPackTabs - 1)
        if (PackageMilestones* list = _packWuku.Get()) list->SetProgressAndName();
    // Lays out just the tab that was sold, after the grant, so that the hero's new level is what
    // HeroPackOffered reads.
    SetBtnBuy(tab);
    if (const IPromoHost* host = _dailyRewards.Get())
        if (IMainMenu* menu = host->Menu().Get()) menu->RefreshWallet();
}

ENGINE_COMPONENT(CoolEvent);
ENGINE_COMPONENT(LimitEvent);
