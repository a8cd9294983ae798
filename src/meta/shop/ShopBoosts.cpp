/*
 * Runs the shop's boost count-downs and sells the boosts, the store bundles and the gem bundles.
 * The count-downs are recomputed from the profile's start stamps about once a second, and a boost
 * that has run out is ended in the profile there. Store purchases go straight to BuyFromStore and
 * hand the grant to the shop screen. A gem bundle takes two taps: the first stores idBundle and
 * opens the confirmation board, and OnclickOK then pays through PanelSales.
 */
#include "meta/shop/ShopBoosts.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventTime.h"
#include "meta/shop/IShopScreen.h"
#include "meta/shop/PanelSales.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/StoreSale.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

namespace {

// The same number a Sale carries in its notice for too few gems.
constexpr int kNotEnoughGems = 13;
constexpr int kKamadierHero = 7;
// In button order; index 0 is the one-time pack that OnclickStoreBundle withholds once hero 7 is
// owned.
constexpr std::array<const char*, 4> kStoreBundles = {"kamadier", "bundle1", "bundle2", "bundle.soulvorrin"};

// Ids 0 and 1 are the material bundles, 150 and 700 gems; higher ids are hero bundles at 200. The
// caller checks the range first, since a negative id would index outside the array.
int GemPrice(int id) {
    return id < 2 ? shop::kMaterialBundlePrices[static_cast<size_t>(id)] : shop::kHeroBundlePrice;
}

bool OwnsKamadier() {
    const auto& levels = GameManager::Get().levelHero;
    return levels.size() > kKamadierHero && levels[kKamadierHero] > 0;
}

}  // namespace

void ShopBoosts::Fields(engine::FieldVisitor& f) {
    f("btnBuyGold", btnBuyGold);
    f("btnBuyExp", btnBuyExp);
    f("_textTimeGold", _textTimeGold);
    f("_textTimeExp", _textTimeExp);
    f("gemBundleButtons", gemBundleButtons);
    f("storeBundleButtons", storeBundleButtons);
    f("PackFishBone", PackFishBone);
    f("NotificeBuy", NotificeBuy);
    f("textBuyBundle", textBuyBundle);
    f("btnBuyOK", btnBuyOK);
    f("btnBuyNo", btnBuyNo);
}

void ShopBoosts::Awake() {
    ravude::ui::OnTap(btnBuyGold, this, &ShopBoosts::OnclickBuygold);
    ravude::ui::OnTap(btnBuyExp, this, &ShopBoosts::OnclickBuyExp);
    shop::OnEachTap(gemBundleButtons, this, &ShopBoosts::OnclickGemBundle);
    shop::OnEachTap(storeBundleButtons, this, &ShopBoosts::OnclickStoreBundle);
    ravude::ui::OnTap(btnBuyOK, this, &ShopBoosts::OnclickOK);
    ravude::ui::OnTap(btnBuyNo, this, &ShopBoosts::OnclickNo);
}

IShopScreen* ShopBoosts::Shop() const {
    return gameObject()->GetInterfaceInParent<IShopScreen>(true);
}

// The board starts closed on each opening, so a bundle left unconfirmed earlier is not still
// waiting for OK.
void ShopBoosts::OnEnable() {
    ravude::ui::SetActive(NotificeBuy.Get(), false);
    SetPackOneTimePurchase();
    SetGoldExp();
    tick_ = 0;  // the first step comes at once
}

void ShopBoosts::Update() {
    tick_ -= engine::Time::deltaTime();
    if (tick_ > 0) return;
    tick_ += 1;
    // Adding 1 keeps the overshoot: 0.25 less a 0.5 s frame is -0.25, and the next step comes in
    // 0.75 s. After a 3 s frame the sum is still negative, so the timer restarts at 1 and the
    // missed steps are dropped, which costs nothing because the time left comes from the stamps.
    if (tick_ <= 0) tick_ = 1;
    RunTimeSingle();
}

// The count-downs from the profile: each boost's days less the time since its start. The first step
// follows at once and ends a boost whose time ran out while the game was closed.
void ShopBoosts::SetGoldExp() {
    const GameManager& gm = GameManager::Get();
    const services::Clock& clock = services::Platform::Get().clock();
    const auto seconds = [&](int days, const std::string& stamp) {
        return static_cast<int>(shop::BoostSecondsLeft(days, stamp, clock));
    };
    timeCDGold = gm._saveDayDoubleGold >= 1 ? seconds(gm._saveDayDoubleGold, gm._saveTimeDoubleGold) : 0;
    timeCDExp = gm._saveDayDoubleExp >= 1 ? seconds(gm._saveDayDoubleExp, gm._saveTimeDoubleExp) : 0;
    ravude::ui::SetActive(_textTimeGold.Get(), gm._saveDayDoubleGold >= 1);
    ravude::ui::SetActive(_textTimeExp.Get(), gm._saveDayDoubleExp >= 1);
}

// The step each second recomputes from the stamps (so the panel never drifts from the clock) and ends a
// boost whose time has run out.
void ShopBoosts::RunTimeSingle() {
    // Comes first because the loop below reads the seconds it stores.
    SetGoldExp();
    GameManager& gm = GameManager::Get();
    struct Boost {
        // References, so that setting days to 0 in the loop ends the boost in the profile itself,
        // not in a copy.
        int& days;
        int& left;
        engine::Text* text;
    };
    for (Boost b : {Boost{gm._saveDayDoubleGold, timeCDGold, _textTimeGold.Get()},
                    Boost{gm._saveDayDoubleExp, timeCDExp, _textTimeExp.Get()}}) {
        if (b.days <= 0) continue;
        // Days still above 0 with no seconds left means the boost has just run out. Clearing the
        // days makes later steps skip it.
        if (b.left < 1) {
            b.left = 0;
            b.days = 0;
            ravude::ui::SetActive(b.text, false);
            continue;
        }
        ravude::ui::SetText(b.text, events::ClockText(b.left, 1));
    }
}

void ShopBoosts::BuyBoost(const std::string& word) {
    const packs::Grant g = shop::BuyFromStore(shop::ProductOf(word), roller_);
    if (IShopScreen* s = Shop()) s->ShowGrant(g);
    // Steps at once so that a bought boost's time shows without waiting for the next second; after
    // a refusal it merely recomputes.
    RunTimeSingle();
}

void ShopBoosts::OnclickBuygold() {
    BuyBoost("double.gold");
}

void ShopBoosts::OnclickBuyExp() {
    BuyBoost("double.exp");
}

void ShopBoosts::SetPackOneTimePurchase() {
    ravude::ui::SetActive(PackFishBone.Get(), !OwnsKamadier());
}

void ShopBoosts::OnclickStoreBundle(int id) {
    if (id < 0 || id >= static_cast<int>(kStoreBundles.size())) return;
    // The one-time pack sells while hero 7 is not owned, whatever the panel showed.
    if (id == 0 && OwnsKamadier()) return SetPackOneTimePurchase();
    const packs::Grant g =
        shop::BuyFromStore(shop::ProductOf(kStoreBundles[static_cast<size_t>(id)]), roller_);
    if (IShopScreen* s = Shop()) s->ShowGrant(g);
    // The grant may have changed who is owned, so the one-time pack's visibility is read again.
    SetPackOneTimePurchase();
}

void ShopBoosts::OnclickGemBundle(int id) {
    if (id < 0 || id >= kGemBundles) return;
    // Spares the player the board when the gems are short; the binding check is made at payment,
    // as the purse may change while the board is open.
    if (GameManager::Get().totalGem < GemPrice(id)) {
        if (IShopScreen* s = Shop()) s->ShowShopNotice(kNotEnoughGems);
        return;
    }
    idBundle = id;
    if (textBuyBundle)
        textBuyBundle->SetText(ravude::ui::Localized("UIText/txt_AUI_Purchare") + " " +
                               ravude::ui::Count(GemPrice(id)));
    ravude::ui::SetActive(NotificeBuy.Get(), true);
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
}

void ShopBoosts::OnclickOK() {
    ravude::ui::SetActive(NotificeBuy.Get(), false);
    ravude::ui::PlayGroup("UISFX", "closePaperScroll");
    GameManager& gm = GameManager::Get();
    // Hero bundles follow the two material ones, so id 3 buys hero bundle 1. The sale comes before
    // the screen lookup and goes through even when there is no shop screen to show it.
    const shop::Sale sale =
        idBundle < 2 ? shop::BuyMaterialBundle(gm, idBundle) : shop::BuyHeroBundle(gm, idBundle - 2);
    IShopScreen* s = Shop();
    // An unknown bundle, notice -1, ends silently; a positive notice is shown in place of rewards,
    // and 0 goes on to the toasts.
    if (!s || sale.notice < 0) return;
    if (sale.notice > 0) return s->ShowShopNotice(sale.notice);
    s->ShowRewards(sale.codes, sale.counts);
    s->OfferBought();
}

// Leaves idBundle as it is: the board opens again through OnclickGemBundle, which sets it anew.
void ShopBoosts::OnclickNo() {
    ravude::ui::SetActive(NotificeBuy.Get(), false);
    ravude::ui::PlayGroup("UISFX", "closePaperScroll");
}

// Also false when no board is assigned.
bool ShopBoosts::BoardOpen() const {
    return NotificeBuy && NotificeBuy->activeSelf();
}

ENGINE_COMPONENT(ShopBoosts);
