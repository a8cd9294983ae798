// The shop and events screens over their rules: the tab the opener names, a gem pack bought through the
// store stand-in and never granted twice, a chest whose items are in the bag before its scene has shown
// a card, an offer sold out by its purchase dialog, and the events hub's dots and go-to.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemsRefresh.h"
#include "game/profile/GameManager.h"
#include "meta/events/SystemEventController.h"
#include "meta/ravudeui/ViewSkinHero.h"
#include "meta/shop/InfoBuyItem.h"
#include "meta/shop/OpenChest.h"
#include "meta/shop/ShopEventController.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/ShopOfferCell.h"
#include "meta/shop/SystemShopController.h"
#include "services/Payment.h"
#include "ui/rewards/DialogInfoMaterial.h"

namespace {

// Spawns real screens into a world, presses their handlers and checks both the profile and the
// objects on show. GoogleTest builds a new fixture for each test, and its members are initialised
// in order, so the world stands before gm is bound. Engine time moves when a test calls Frame or
// Seconds, so a spawned dialog or a closing screen is looked up after such a call. Find then tells
// whether a screen is still there.
struct ShopScreens : ::testing::Test {
    shopfix::World w;
    engine::GameObject* anchor = nullptr;
    GameManager& gm = GameManager::Get();

    // Names the tab before time is run, so the 0.6 seconds that follow already play with it. The
    // caller gets a settled screen; the anchor is kept in the fixture as its parent.
    SystemShopController& OpenShop(int tab) {
        anchor = w.world.Create("PointMid");
        engine::GameObject* o = w.world.Spawn("selectmap/systemShop");
        o->transform()->SetParent(anchor->transform(), false);
        auto* shop = o->GetComponent<SystemShopController>();
        shop->OpenOnTab(tab);
        shop->pointParent = anchor;
        w.world.Seconds(0.6f);
        return *shop;
    }
    // Gives null when the engine finds no object of the type, which the tests use as proof that a
    // dialog has closed or was never opened.
    template <class T>
    T* Find() {
        return w.world.engine().FindObjectOfType<T>();
    }
};

TEST_F(ShopScreens, TheShopOpensOnTheTabItsOpenerNamesWithItsOffersRolled) {
    gm.Tutorial = 24;
    SystemShopController& shop = OpenShop(4);
    for (size_t i = 0; i < shop.systemAll.size(); ++i)
        EXPECT_EQ(shop.systemAll[i]->activeSelf(), i == 4) << i;
    EXPECT_EQ(DataController::Get().ListItemRefresh.size(), 14u);
    EXPECT_EQ(gm.checkItemRefresh, 5);
    // A lower bound and not an exact value, because OpenShop has already run 0.6 seconds of the
    // countdown.
    EXPECT_GT(shop.timeCD, 14390);
    shop.OnclickBtnAllShop(1);
    EXPECT_TRUE(shop.systemAll[1]->activeSelf());
    EXPECT_FALSE(shop.systemAll[4]->activeSelf());
}

// One call closes one layer. The chest board and the energy board each use up an escape while
// closing() stays false, and the shop itself starts to close on the third call, when no board is
// open.
TEST_F(ShopScreens, EscapeClosesAnOpenBoardBeforeTheShop) {
    SystemShopController& shop = OpenShop(1);
    shop.OnclickOpenChest(3);
    ASSERT_TRUE(shop.InfoChest->activeSelf());
    shop.CloseByEscape();
    EXPECT_FALSE(shop.InfoChest->activeSelf());
    EXPECT_FALSE(shop.closing());
    shop.OnclickBuyEnergy(2);
    ASSERT_TRUE(shop.InfoBuyEnergy->activeSelf());
    shop.CloseByEscape();
    EXPECT_FALSE(shop.InfoBuyEnergy->activeSelf());
    EXPECT_FALSE(shop.closing());
    shop.CloseByEscape();
    EXPECT_TRUE(shop.closing());
}

TEST_F(ShopScreens, AGemPackIsGrantedOnceForItsReceiptAndARestoreGrantsNothingMore) {
    SystemShopController& shop = OpenShop(4);
    // The starting gems are kept so that the later checks measure what was granted, whatever a new
    // profile holds.
    const int gems = gm.totalGem;
    EXPECT_TRUE(shop.bonusFirstPurChase[1]->activeSelf());
    shop.OnclickBuyGem(1);
    // The first purchase of pack 1 gives 550, twice the 275 that the second purchase below gives.
    EXPECT_EQ(gm.totalGem, gems + 550);
    EXPECT_FALSE(shop.bonusFirstPurChase[1]->activeSelf()) << "the first-purchase mark goes";
    ASSERT_EQ(services::Payment::Get().issued().size(), 1u);
    // The receipt's transaction id is stored in the profile. The restore below meets that id again
    // and must leave both the gems and this record's meaning alone: one id, one grant.
    EXPECT_EQ(gm._listTransactionPack,
              std::vector<std::string>{services::Payment::Get().issued()[0].transactionId});
    shop.OnclickRestore();
    EXPECT_EQ(gm.totalGem, gems + 550);
    shop.OnclickBuyGem(1);
    EXPECT_EQ(gm.totalGem, gems + 550 + 275);
    shop.OnclickBuyGem(6);  // no such pack: nothing is bought
    // Still two receipts, from the two purchases of pack 1, so index 6 never led to an issued
    // receipt.
    EXPECT_EQ(services::Payment::Get().issued().size(), 2u);

    // Comes last because the switch stays on for later purchases, and the receipt counts above
    // rely on accepted ones.
    services::Payment::Get().SetDeclining(true);
    shop.OnclickBuyGem(0);
    EXPECT_EQ(gm.totalGem, gems + 550 + 275) << "a declined purchase grants nothing";
}

TEST_F(ShopScreens, AChestsItemsAreInTheBagBeforeItsSceneShowsACard) {
    // The rolls draw from catalogue entries, so these have to exist before the chest is bought.
    // The bag gets 40 slots, room enough for the ten items.
    shopfix::AddWholeCatalogue();
    gm.totalGem = 200;
    gm.totalSlotBag = 40;
    SystemShopController& shop = OpenShop(1);
    shop.OnclickOpenChest(0);
    EXPECT_TRUE(shop.InfoChest->activeSelf());
    // BuyChest takes a count and no chest id, so the chest is the one whose board OnclickOpenChest
    // opened just before. Ten items cost 180 here: 200 gems become 20.
    shop.BuyChest(10);
    EXPECT_FALSE(shop.InfoChest->activeSelf());
    EXPECT_EQ(gm.totalGem, 20);
    EXPECT_EQ(DataController::Get().ItemBags.size(), 10u) << "credited at the purchase, not at the animation";
    w.world.Frame();
    OpenChest* scene = Find<OpenChest>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->items.size(), 10u);
    EXPECT_FALSE(scene->btnOk->gameObject()->activeSelf());
    // Adds up to 3.2 seconds, of which 10 * 0.1 covers the ten cards one after another. The OK
    // button was hidden above and may show once the cards are out.
    w.world.Seconds(1.0f + 0.6f + 10 * 0.1f + 0.6f);
    EXPECT_TRUE(scene->Shown());
    EXPECT_TRUE(scene->btnOk->gameObject()->activeSelf());

    // Too few gems for another ten: the notice, and no scene.
    scene->OnclickOk();
    // Gives the scene time to go away. The scene pointer must not be used after this.
    w.world.Seconds(0.5f);
    shop.OnclickOpenChest(0);
    shop.BuyChest(10);
    w.world.Frame();
    // Covers two things at once: the first scene is gone, and 20 gems against a price of 180
    // opened no second one.
    EXPECT_EQ(Find<OpenChest>(), nullptr);
    EXPECT_EQ(DataController::Get().ItemBags.size(), 10u);
}

TEST_F(ShopScreens, ThePurchaseDialogSellsTheOfferOutOrStaysOpenWhenTheGemsDoNotReach) {
    gm.Tutorial = 24;
    SystemShopController& shop = OpenShop(0);
    auto& offers = DataController::Get().ListItemRefresh;
    ASSERT_EQ(offers.size(), 14u);
    // Kept by itself so that the same offer can be read again after the sale.
    const auto offer = offers[9];  // gold, always for gems
    // One gem short, to test the refusal right at the limit; the exact price follows below with
    // the same dialog.
    gm.totalGem = offer->valuePrice - 1;
    shop.ShowUIBuyItem(9);
    w.world.Frame();
    InfoBuyItem* dialog = Find<InfoBuyItem>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnclickOk();
    // The same wait as after the successful purchase. A dialog that was closing would be gone by
    // then, so finding it here means that it stayed open.
    w.world.Seconds(0.3f);
    EXPECT_NE(Find<InfoBuyItem>(), nullptr) << "too few gems: the dialog stays";
    EXPECT_EQ(offer->soldOut, 0);
    gm.totalGem = offer->valuePrice;
    const int coins = gm.totalCoin;
    dialog->OnclickOk();
    w.world.Seconds(0.3f);
    EXPECT_EQ(Find<InfoBuyItem>(), nullptr);
    EXPECT_EQ(offer->soldOut, 1);
    EXPECT_EQ(gm.totalCoin, coins + offer->numberShop);
    // The cell on the open shop screen changes with the sale, without the tab being opened again.
    EXPECT_TRUE(shop.itemS[9]->soldOut->activeSelf());
    shop.ShowUIBuyItem(9);  // a sold-out cell opens nothing
    w.world.Frame();
    EXPECT_EQ(Find<InfoBuyItem>(), nullptr);
}

TEST_F(ShopScreens, AChestsBoardSaysWhatItsItemsAreForAndACellsPictureWhatItsGoodsAre) {
    shopfix::AddWholeCatalogue();
    gm.Tutorial = 24;
    SystemShopController& shop = OpenShop(1);
    for (int chest : {3, 7}) {
        shop.OnclickOpenChest(chest);
        // Compares the text's key and not the words shown, so the check does not depend on a
        // language.
        EXPECT_EQ(shop.BonusChest->key(), "UIText/txt_BonusChest_" + std::to_string(chest));
    }
    shop.OnclickCloseChest();
    shop.OnclickBtnAllShop(0);

    // Item-shop cells: slot 12 sells condition material 1, slot 8 energy.
    for (const auto& [slot, reward] : {std::pair{12, 4}, std::pair{8, 5}}) {
        ASSERT_TRUE(shop.itemS[static_cast<size_t>(slot)]->btnInfo->Press());
        w.world.Frame();
        auto* info = Find<DialogInfoMaterial>();
        ASSERT_NE(info, nullptr) << slot;
        EXPECT_EQ(info->shownReward(), reward);
        info->CloseDialog();
        // Lets the closed dialog disappear, or the next round's Find could return the old one with
        // the previous reward.
        w.world.Seconds(0.5f);
    }
    EXPECT_EQ(Find<InfoBuyItem>(), nullptr) << "telling buys nothing";
}

TEST_F(ShopScreens, AnEventShopSkinSlotPreviewsItsHeroInThatSkin) {
    anchor = w.world.Create("PointMid");
    engine::GameObject* o = w.world.Spawn("selectmap/ShopEvent");
    o->transform()->SetParent(anchor->transform(), false);
    auto* shop = o->GetComponent<ShopEventController>();
    shop->pointParent = anchor;
    w.world.Seconds(0.5f);
    // One preview button for each of the skin slots 0 to 6; slot 7 is the pet's.
    ASSERT_EQ(shop->btnViewSkin.size(), 7u);
    const int leaves = gm.totalLeafSpecial;
    ASSERT_TRUE(shop->btnViewSkin[2]->Press());
    w.world.Seconds(0.5f);
    auto* view = Find<ViewSkinHero>();
    ASSERT_NE(view, nullptr);
    // Slot 2 leads to hero 3, the same pairing that a purchase of the slot uses, so the slot
    // number is not the hero id.
    EXPECT_EQ(view->idHr, 3);
    EXPECT_EQ(view->textNameSkin->key(), "HeroDescription/Skin_Assassin_0");
    // The preview hangs under pointParent beside the shop, not inside it, which is why the anchor
    // is set before the press.
    EXPECT_EQ(view->transform()->parent(), anchor->transform());
    EXPECT_EQ(gm.totalLeafSpecial, leaves) << "a preview buys nothing";
    EXPECT_FALSE(shop->NotiBuy->activeSelf());
    view->OnclickClose();
    w.world.Seconds(0.5f);
    EXPECT_EQ(Find<ViewSkinHero>(), nullptr);
    EXPECT_EQ(shop->OnclickViewSkin(7), nullptr) << "the pet slot has no skin";
}

TEST_F(ShopScreens, TheEventsHubShowsItsDotsAndAMissionsGoToClosesIt) {
    // The profile is filled before the hub is spawned, so the dots can be right on the first
    // opening without a refresh.
    gm.typeEventWeek = 1;
    gm.progressSummonEvent = 10;
    gm.BonusHeroSummonEvent = 1;
    gm.progressCollectIngotEvent = 50;
    anchor = w.world.Create("PointMid");
    engine::GameObject* o = w.world.Spawn("selectmap/systemEvent1");
    o->transform()->SetParent(anchor->transform(), false);
    auto* hub = o->GetComponent<SystemEventController>();
    w.world.Seconds(0.6f);
    EXPECT_TRUE(hub->pointRedWeek[0]->activeSelf());
    EXPECT_TRUE(hub->pointRedWeek[1]->activeSelf());
    // The dark dots matter as much as the lit ones: they show that the marks are set one by one
    // and not for the whole group.
    EXPECT_FALSE(hub->pointRedMonth[0]->activeSelf());
    EXPECT_TRUE(hub->pointRedMonth[1]->activeSelf());
    EXPECT_FALSE(hub->pointRedMonth[2]->activeSelf());
    EXPECT_TRUE(hub->systemAll[0]->activeSelf());
    hub->OnclickBtnAll(2);
    EXPECT_TRUE(hub->systemAll[2]->activeSelf());
    EXPECT_FALSE(hub->systemAll[0]->activeSelf());

    const int coins = gm.totalCoin;
    // Shows rewards 0 and 1 with amounts 500 and 5. The coins must not move, since a popup that
    // granted as well would pay a reward twice.
    hub->ShowNotificeRewardMulti({0, 1}, {500, 5});
    EXPECT_EQ(gm.totalCoin, coins) << "the popups grant nothing";

    hub->ShowInfoItem(105);
    w.world.Frame();
    auto* info = Find<DialogInfoMaterial>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->shownReward(), 105);
    // As a child of the hub the dialog cannot be left behind on the screen when the hub closes.
    EXPECT_TRUE(info->transform()->IsChildOf(hub->transform())) << "the dialog goes with the hub";

    hub->OnclickShopEvent();
    w.world.Frame();
    EXPECT_NE(Find<ShopEventController>(), nullptr);

    hub->GotoMission(12);
    w.world.Frame();
    // A single frame is enough here, while other screens in these tests get half a second to
    // close.
    EXPECT_EQ(Find<SystemEventController>(), nullptr) << "closed at once";
}

}  // namespace
