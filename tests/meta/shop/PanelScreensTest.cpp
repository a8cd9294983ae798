// The offer panels as a player meets them: the shop's boosts tab buys a boost through the store and counts
// it down (ending one whose time ran out), its gem bundles check the purse again at payment, the potion
// shop pays its offers and redraws the stage window under it, and the gem mines are bought through the
// store from the facilities.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/IStageWindow.h"
#include "meta/events/ShopFacility.h"
#include "meta/shop/EventPacks.h"
#include "meta/shop/FirstPurchase.h"
#include "meta/shop/ShopBoosts.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/ShopPotion.h"
#include "meta/shop/SystemShopController.h"
#include "services/Clock.h"
#include "services/Payment.h"
#include "services/TimeStamp.h"

namespace {

// Stands for the stage window under the potion shop: counts its redraws.
class StageWindowProbe : public engine::Behaviour, public IStageWindow {
public:
    int redraws = 0;
    void AfterCollectBonus() override {}
    void SetAgainAfterRaid() override { ++redraws; }
    void SetTextEnergyHero() override {}
};

// The gm and clock references name shared objects that the panels read too, so a value a test
// writes reaches an open panel without being handed over. The world is declared first and is
// therefore built before the two references are taken.
struct PanelScreens : ::testing::Test {
    shopfix::World w;
    GameManager& gm = GameManager::Get();
    services::Clock& clock = services::Platform::Get().clock();

    // The clock stands still until a test advances it, and running frames does not move it. That
    // lets the tests below expect exact countdown texts.
    void SetUp() override { clock.SetFixedUtcNow(*services::Clock::FromCivil(2026, 12, 29, 10, 0, 0)); }

    // Spawns a panel under a fresh anchor and runs 0.6 s of frames, so a test gets it after its
    // opening steps. The caller picks the component it needs from the returned object.
    engine::GameObject* Open(const char* templ) {
        engine::GameObject* anchor = w.world.Create("PointMid");
        engine::GameObject* o = w.world.Spawn(templ);
        o->transform()->SetParent(anchor->transform(), false);
        w.world.Seconds(0.6f);
        return o;
    }
    // Gives a stamp the given number of seconds before the clock's present local time. The date is
    // tagged Local because it comes from LocalNow; the two must agree or the age would shift by
    // the UTC offset.
    std::string StampAgo(int64_t seconds) {
        return services::TimeStamp::Encode(
            {clock.LocalNow() - std::chrono::seconds(seconds), services::DateKind::Local}, clock);
    }
};

TEST_F(PanelScreens, TheBoostsTabBuysThreeDaysAndCountsThemDown) {
    gm._saveDayDoubleExp = 3;  // an experience boost that ran out while the game was closed
    // Three days are 259200 s and the stamp is 259205 s old, so the boost ended five seconds ago.
    gm._saveTimeDoubleExp = StampAgo(3 * 86400 + 5);
    auto* shop = Open("selectmap/systemShop")->GetComponent<SystemShopController>();
    shop->OnclickBtnAllShop(3);
    // These frames give the freshly opened tab its first step, which clears the expired boost; the
    // expectations below depend on it.
    w.world.Seconds(0.1f);
    auto* boosts = shop->systemAll[3]->GetComponent<ShopBoosts>();
    ASSERT_NE(boosts, nullptr);
    EXPECT_EQ(gm._saveDayDoubleExp, 0) << "the first step ends a boost whose time ran out";
    EXPECT_FALSE(boosts->_textTimeExp->gameObject()->activeSelf());
    EXPECT_FALSE(boosts->_textTimeGold->gameObject()->activeSelf());

    ASSERT_TRUE(boosts->btnBuyGold->Press());
    EXPECT_EQ(gm._saveDayDoubleGold, 3);
    EXPECT_EQ(boosts->_textTimeGold->text(), "72:00:00");
    clock.Advance(std::chrono::seconds(3600));
    ASSERT_TRUE(boosts->btnBuyGold->Press());
    EXPECT_EQ(gm._saveDayDoubleGold, 6) << "a purchase during a boost adds three days to the same start";
    // Six days are 144 hours, less the one hour gone since the first purchase. Had the second
    // purchase restarted the count, the label would read 144:00:00.
    EXPECT_EQ(boosts->_textTimeGold->text(), "143:00:00");
    // Clock and frames move apart: the clock supplies the two seconds taken off the label, and the
    // 1.1 s of frames give the panel time to redraw it.
    clock.Advance(std::chrono::seconds(2));
    w.world.Seconds(1.1f);
    EXPECT_EQ(boosts->_textTimeGold->text(), "142:59:58");
    EXPECT_EQ(gm._saveDayDoubleExp, 0) << "the boosts run apart";
}

TEST_F(PanelScreens, AGemBundleChecksThePurseAgainAtPayment) {
    // The bundle costs 150 gems, so the purse holds exactly its price.
    gm.totalGem = 150;
    auto* shop = Open("selectmap/systemShop")->GetComponent<SystemShopController>();
    shop->OnclickBtnAllShop(3);
    w.world.Seconds(0.1f);
    auto* boosts = shop->systemAll[3]->GetComponent<ShopBoosts>();
    boosts->OnclickGemBundle(0);
    ASSERT_TRUE(boosts->BoardOpen());
    gm.totalGem = 100;  // spent elsewhere while the board stood open
    // The purse is now 50 gems short, so OK takes nothing and gives no material.
    boosts->OnclickOK();
    EXPECT_EQ(gm.totalGem, 100);
    EXPECT_EQ(gm.MaterialUpgrade[0], 0);
    gm.totalGem = 150;
    boosts->OnclickGemBundle(0);
    shop->CloseByEscape();
    EXPECT_FALSE(boosts->BoardOpen()) << "Escape closes the board before the shop";
    EXPECT_FALSE(shop->closing());
    // Escape bought nothing, so the bundle is chosen anew; this time 150 gems become five of
    // material 0 and the purse ends at zero.
    boosts->OnclickGemBundle(0);
    boosts->OnclickOK();
    EXPECT_EQ(gm.totalGem, 0);
    EXPECT_EQ(gm.MaterialUpgrade[0], 5);
    gm.levelHero[7] = 1;
    boosts->OnclickStoreBundle(0);
    // A gem bundle was paid for just above, so an empty list also shows that gem bundles take from
    // the purse and do not pass through the store.
    EXPECT_TRUE(services::Payment::Get().issued().empty())
        << "the kamadier pack is not sold once hero 7 is owned";
    EXPECT_FALSE(boosts->PackFishBone->activeSelf());
}

TEST_F(PanelScreens, ThePotionShopPaysItsOffersAndRedrawsTheStageWindow) {
    // The probe stands in the world before the shop opens and is not handed to it, so the redraw
    // counted below shows that the shop found the window by itself.
    auto* window = w.world.Create("Stage")->AddComponent<StageWindowProbe>();
    // From 249 gems the offer of ten takes 200 and leaves 49, one short of the 50 asked by the
    // offer of two.
    gm.totalGem = 249;
    auto* shop = Open("selectmap/ShopPotion")->GetComponent<ShopPotion>();
    ASSERT_NE(shop, nullptr);
    shop->OnclickKind(2);
    ASSERT_TRUE(shop->btnBuyTen->Press());
    ASSERT_TRUE(shop->Notifice->activeSelf());
    ASSERT_TRUE(shop->btnOK->Press());
    EXPECT_EQ(gm.numberPotionSupport[2], 11);
    EXPECT_EQ(gm.totalGem, 49);
    EXPECT_EQ(shop->textOwned[2]->text(), "x11");
    EXPECT_EQ(window->redraws, 1);
    // The button still takes the press; the refusal comes from a price check made before the board
    // opens.
    ASSERT_TRUE(shop->btnBuyTwo->Press());
    EXPECT_FALSE(shop->Notifice->activeSelf()) << "49 gems do not open the board for 50";
    EXPECT_EQ(gm.numberPotionSupport[2], 11);
}

TEST_F(PanelScreens, TheGemMinesAreBoughtThroughTheStore) {
    const int gems = gm.totalGem;
    auto* facilities = Open("selectmap/ShopFacility")->GetComponent<events::ShopFacility>();
    ASSERT_NE(facilities, nullptr);
    facilities->OnclickBuyFacility(1);
    facilities->OnclickOK();
    EXPECT_EQ(gm._saveTimeReceiveSmallGemMine, 30);
    EXPECT_EQ(gm.totalGem, gems + 300);
    ASSERT_EQ(services::Payment::Get().issued().size(), 1u);
    EXPECT_EQ(gm._listTransactionPack.size(), 1u);
    facilities->OnclickBuyFacility(2);
    facilities->OnclickOK();
    EXPECT_EQ(gm._saveTimeReceiveBigGemMine, 30);
    // The first mine gave 300 gems at once and the second adds 500, which makes 800 over the
    // starting purse.
    EXPECT_EQ(gm.totalGem, gems + 800);
}

TEST_F(PanelScreens, TheFirstPurchaseBonusIsClaimedOnceAfterAPurchase) {
    auto* dialog = Open("selectmap/FirstPurchase")->GetComponent<FirstPurchase>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->btnGet->gameObject()->activeSelf()) << "nothing bought yet: only the hint";
    EXPECT_TRUE(dialog->textReward->activeSelf());
    // The handler is called directly although its button is hidden, to show that it checks the
    // counter itself.
    dialog->OnclickGetReward();
    EXPECT_EQ(gm.countFirstPurchase, 0);

    // The counter runs from 0, nothing bought, through 1, a bonus to claim, to 2, claimed. It is
    // raised here from outside, so SetPurchase must follow to make the open dialog show it.
    gm.countFirstPurchase = 1;
    dialog->SetPurchase();
    const int coins = gm.totalCoin;
    ASSERT_TRUE(dialog->btnGet->Press());
    EXPECT_EQ(gm.countFirstPurchase, 2);
    EXPECT_EQ(gm.totalCoin - coins, 5000);
    EXPECT_GE(gm.levelHero[16], 1);
    EXPECT_FALSE(dialog->btnGet->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->textReward->activeSelf());
    dialog->OnclickGetReward();
    EXPECT_EQ(gm.totalCoin - coins, 5000) << "claimed once";
}

TEST_F(PanelScreens, AnEventPackSlotWithNoBuysLeftIsGreyAndRefused) {
    gm.limitBuyEvent = {4, 4, 0, 4, 4, 4};
    gm.numberSnowman = 0;
    auto* packs = Open("selectmap/BuyPackEvent")->GetComponent<EventPacks>();
    ASSERT_NE(packs, nullptr);
    EXPECT_FALSE(packs->_button[2]->interactable());
    EXPECT_TRUE(packs->_button[1]->interactable());
    EXPECT_EQ(packs->_textNumberLimit[2]->text(), "Limit: 0");
    // Slot 2 has no buys left and 6 is one past the last of the six slots; both calls must end
    // before reaching the store.
    packs->OnclickBuy(2);
    packs->OnclickBuy(6);
    EXPECT_TRUE(services::Payment::Get().issued().empty()) << "nothing is sold for a slot without buys";

    const int gems = gm.totalGem;
    packs->OnclickBuy(0);
    EXPECT_EQ(gm.numberSnowman, 50);
    EXPECT_EQ(gm.totalGem - gems, 50);
    EXPECT_EQ(gm.limitBuyEvent[0], 4) << "the event packs keep their slot's buys";
    w.world.Frame();
    EXPECT_EQ(packs->_textNumberItemEvent->text(), "50");
    packs->OnclickBuyMonthly(0);
    EXPECT_EQ(gm.totalTicketSuper, 2);
    packs->OnclickBuyMonthly(5);
    // One sale came from event slot 0 and one from monthly slot 0, so the call with 5 sold
    // nothing.
    EXPECT_EQ(services::Payment::Get().issued().size(), 2u);
}

}  // namespace

ENGINE_COMPONENT(StageWindowProbe);
