// The limited gift offer and the two promotion panels as a player meets them: the offer screen shows the
// running offer's pieces, currencies, prices and time left, previews a piece's stats, needs seven free bag
// slots, grants through the store and refuses once its time ran out; the main menu opens an armed offer by
// itself once. The promotions panel lays its tabs and red dots out by what was bought and seen, shows a
// running card's days, and rebuilds the team list when the bundle is bought; the hero-pack panel hides the
// offer of an owned hero and rebuilds hero 17's list when his pack is bought.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventCells.h"
#include "meta/shop/LimitGift.h"
#include "meta/shop/PackageMilestones.h"
#include "meta/shop/PromoPanels.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/SystemLimitGift.h"
#include "services/Clock.h"
#include "services/TimeStamp.h"
#include "ui/menu/IMainMenu.h"
#include "ui/menu/MainController.h"

namespace {

// Stands for the daily calendar that hosts a panel, and for the main menu that opened it.
class HostProbe : public engine::Behaviour, public IPromoHost, public IMainMenu {
public:
    // Counts the wallet refreshes; the other calls a panel may make on its host or menu leave no
    // trace here.
    int wallets = 0;
    // The probe is its own menu, so a refresh sent through Menu() comes back to this same object
    // and is counted in wallets.
    ravude::ui::Owner<IMainMenu> menu{this};
    void ShowInfoItem(int) override {}
    bool PromoShowAfter() const override { return true; }
    const ravude::ui::Owner<IMainMenu>& Menu() const override { return menu; }
    engine::GameObject* PopupPoint() const override { return nullptr; }
    void RefreshDots() override {}
    void RefreshWallet() override { ++wallets; }
};

struct PromoScreens : ::testing::Test {
    shopfix::World w;
    GameManager& gm = GameManager::Get();
    services::Clock& clock = services::Platform::Get().clock();

    void SetUp() override { clock.SetFixedUtcNow(*services::Clock::FromCivil(2026, 12, 29, 10, 0, 0)); }

    // Spawns the template under a new anchor, runs 0.6 s of frames and returns the wanted
    // component. The tests check the result for null before using it.
    template <class T>
    T* Open(const char* templ) {
        engine::GameObject* anchor = w.world.Create("PointMid");
        engine::GameObject* o = w.world.Spawn(templ);
        o->transform()->SetParent(anchor->transform(), false);
        w.world.Seconds(0.6f);
        return o->GetComponent<T>();
    }
    std::string StampAgo(int64_t seconds) {
        return services::TimeStamp::Encode(
            {clock.LocalNow() - std::chrono::seconds(seconds), services::DateKind::Local}, clock);
    }
    // Sets up a running offer in gm: its number, cleared marks for having opened by itself, and a
    // stamp of the given age. It also adds an item entry for every piece, so the offer's items
    // exist in the data. Call it before opening the screen, which takes its offer from gm.
    void Arm(int offer, int64_t ago) {
        gm.idLimitGift = offer;
        gm.FirstLimitGift.assign(7, 0);
        gm._saveTimeLimitGift = StampAgo(ago);
        for (int piece = 0; piece < shop::kLimitGiftPieces; ++piece) {
            const chest::Card c = shop::LimitGiftPiece(offer, piece);
            shopfix::AddEntry(c.typesItem, c.levelID, c.idColor, c.heroID);
        }
    }
    // A bag of `items` unworn items and room for `slots`.
    void Bag(int items, int slots) {
        // The bag belongs to the shared DataController, so it is emptied before filling. A new
        // item is made on each pass; pushing one pointer several times would make the slots share
        // an item.
        DataController::Get().ItemBags.clear();
        for (int i = 0; i < items; ++i) {
            auto item = std::make_shared<ItemController>();
            item->isUse = -1;
            DataController::Get().ItemBags.push_back(item);
        }
        gm.totalSlotBag = slots;
    }
};

TEST_F(PromoScreens, TheLimitedOfferShowsItsPiecesPricesAndTimeLeft) {
    // The offer runs for a day, so ten seconds of age leave 86390 s, shown as 23:59:50.
    Arm(5, 10);
    auto* offer = Open<SystemLimitGift>("selectmap/SystemLimitGift2");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->offer(), 5);
    EXPECT_EQ(offer->textCoin->text(), "x200000");
    EXPECT_EQ(offer->textGem->text(), "x2000");
    EXPECT_TRUE(offer->currencies->activeSelf());
    EXPECT_EQ(offer->textPriceBuy->text(), "$49.99");
    EXPECT_EQ(offer->textPriceSale->text(), "$249") << "five times the price";
    EXPECT_EQ(offer->textTime->text(), "23:59:50");
    ASSERT_EQ(offer->ImageItemSell.size(), 7u);
    EXPECT_EQ(offer->ImageItemSell[0]->sprite(), "ImageItem/WpGodslayer");
    // The clock jumps five seconds while the frames cover about one. The label drops by five, so
    // it is worked out from the stamp and not counted down per redraw.
    clock.Advance(std::chrono::seconds(5));
    w.world.Seconds(1.05f);
    EXPECT_EQ(offer->textTime->text(), "23:59:45");
}

TEST_F(PromoScreens, AWeaponsPreviewShowsItsHerosSecondMainStatAndItsSubStatRanges) {
    Arm(3, 0);
    auto* offer = Open<SystemLimitGift>("selectmap/SystemLimitGift2");
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->Info->activeSelf());
    ASSERT_TRUE(offer->pieceButtons[0]->Press());
    EXPECT_TRUE(offer->Info->activeSelf());
    EXPECT_EQ(offer->CS2->sprite(), "Ui/StatIcon3") << "hero 0's weapon: crit rate";
    // The text is searched for the stat's name alone, so the test does not depend on the value
    // printed beside it.
    EXPECT_NE(offer->textCs2->text().find("Crit"), std::string::npos) << offer->textCs2->text();
    // A weapon lists damage, attack speed and crit rate; the fourth line is hidden.
    EXPECT_EQ(offer->textSubStat[0]->text(), "Damage(1-3)");
    EXPECT_TRUE(offer->textSubStat[2]->gameObject()->activeSelf());
    EXPECT_FALSE(offer->textSubStat[3]->gameObject()->activeSelf());
    // The weapon just hid the fourth line, so this press also shows that a preview turns lines
    // back on and keeps nothing from the piece before.
    ASSERT_TRUE(offer->pieceButtons[1]->Press());  // the helmet: HP, armor, attack speed, speed
    EXPECT_TRUE(offer->textSubStat[3]->gameObject()->activeSelf());
    EXPECT_EQ(offer->textSubStat[1]->text(), "Armor (1-3)");
    offer->CloseByEscape();
    EXPECT_FALSE(offer->Info->activeSelf()) << "escape closes the preview first";
    EXPECT_FALSE(offer->closing());
    // Opens the preview again after Escape, so that the close button has something to close.
    ASSERT_TRUE(offer->pieceButtons[2]->Press());
    offer->btnCloseInfo->Press();
    EXPECT_FALSE(offer->Info->activeSelf());
}

TEST_F(PromoScreens, TheOfferNeedsSevenFreeSlotsAndGrantsItsPiecesAndCurrencies) {
    Arm(5, 60);
    // Twenty slots less 14 items leave six, one fewer than the offer's seven pieces. The button
    // still takes the press; the refusal happens in the purchase.
    Bag(14, 20);  // six free slots
    // Small odd amounts show that the grant adds to the purse and does not replace it: 5 becomes
    // 200005 and 7 becomes 2007.
    gm.totalCoin = 5;
    gm.totalGem = 7;
    auto* offer = Open<SystemLimitGift>("selectmap/SystemLimitGift2");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->btnBuy->Press());
    EXPECT_EQ(DataController::Get().ItemBags.size(), 14u) << "six free slots: nothing bought";
    EXPECT_EQ(gm.idLimitGift, 5);
    EXPECT_EQ(gm.totalCoin, 5);

    // The room changes while the screen stays open, so the free slots must be counted at the press
    // and not when the screen opened.
    Bag(14, 21);  // exactly seven
    ASSERT_TRUE(offer->btnBuy->Press());
    EXPECT_EQ(DataController::Get().ItemBags.size(), 21u);
    EXPECT_EQ(gm.totalCoin, 200005);
    EXPECT_EQ(gm.totalGem, 2007);
    // A granted offer is over at once: its number goes back to -1 and the buy button disappears,
    // so it cannot be bought twice.
    EXPECT_EQ(gm.idLimitGift, -1);
    EXPECT_FALSE(offer->btnBuy->gameObject()->activeSelf());
}

TEST_F(PromoScreens, AnOfferWhoseTimeRanOutWhileOpenIsRefused) {
    // The offer opens with two seconds left, and the three seconds added below put it one second
    // past its end.
    Arm(0, 86400 - 2);
    // Forty free slots rule out a full bag as the reason for the refusal.
    Bag(0, 40);
    auto* offer = Open<SystemLimitGift>("selectmap/SystemLimitGift");
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->currencies->activeSelf()) << "the first offer has no coins or gems";
    clock.Advance(std::chrono::seconds(3));
    w.world.Seconds(1.05f);
    // No button was pressed yet: the screen's own time check ended the offer and cleared its
    // number.
    EXPECT_EQ(gm.idLimitGift, -1);
    EXPECT_EQ(offer->textTime->text(), "00:00:00");
    // Calls the handler directly, so the refusal is tested whatever state the button is in.
    offer->OnclickBuy();
    EXPECT_TRUE(DataController::Get().ItemBags.empty()) << "the offer ended: nothing granted";
}

TEST_F(PromoScreens, TheMenuOpensAnArmedOfferByItselfOnceAndItsButtonAlways) {
    Arm(2, 0);
    auto* hub = w.world.Create("Main")->AddComponent<MainController>();
    // The controller is added to a bare object and not spawned from a template, so the point where
    // it opens panels is set by hand.
    hub->pointMid = w.world.Create("PointMid");
    IMainMenu& menu = *hub;
    menu.OfferLimitedGift();  // the hero screen closed
    w.world.Seconds(0.6f);
    EXPECT_EQ(w.world.engine().FindObjectsOfType<SystemLimitGift>().size(), 1u);
    // The mark is kept per offer; this one makes the second OfferLimitedGift call open nothing.
    EXPECT_EQ(gm.FirstLimitGift[2], 1);
    menu.OfferLimitedGift();
    w.world.Seconds(0.1f);
    EXPECT_EQ(w.world.engine().FindObjectsOfType<SystemLimitGift>().size(), 1u) << "once only";
    hub->OnclickLimitedGift();
    w.world.Seconds(0.6f);
    // The first screen was not closed, so a second one beside it shows that the button ignores the
    // mark.
    EXPECT_EQ(w.world.engine().FindObjectsOfType<SystemLimitGift>().size(), 2u)
        << "its button opens it any time";
}

TEST_F(PromoScreens, ThePromotionsLayTheirTabsAndDotsOutByWhatWasBoughtAndSeen) {
    gm._promoPack.assign(18, 0);
    // Flag 5 with a stamp ten days old is a running small card, which leaves 20 of its 30 days for
    // tab 2.
    gm._promoPack[5] = 1;
    gm._saveDayMiniCard = StampAgo(10 * 86400);
    gm.CheckClickPromo.assign(2, 0);
    auto* panel = Open<CoolEvent>("selectmap/CoolEvent");
    ASSERT_NE(panel, nullptr);
    // Choosing a tab marks its promotion as seen, so in the loop tab 1 is the one without a dot
    // and the one whose page is open.
    panel->OnclickTabAll(1);
    for (int tab = 0; tab < 5; ++tab) {
        EXPECT_TRUE(panel->posTabs[static_cast<size_t>(tab)]->activeSelf()) << tab;
        EXPECT_EQ(panel->pointReds[static_cast<size_t>(tab)]->activeSelf(), tab != 1) << tab;
        EXPECT_EQ(panel->systemAll[static_cast<size_t>(tab)]->activeSelf(), tab == 1) << tab;
    }
    panel->OnclickTabAll(2);
    EXPECT_FALSE(panel->pointReds[2]->activeSelf()) << "promo 5 seen";
    EXPECT_TRUE(panel->pointReds[0]->activeSelf());
    EXPECT_EQ(panel->txtPrice[2]->text(), "20 days left");
    EXPECT_FALSE(panel->btnBuy[2]->gameObject()->activeSelf()) << "a running card is not sold";
    EXPECT_TRUE(panel->btnBuy[1]->gameObject()->activeSelf());
    EXPECT_EQ(panel->txtPrice[1]->text(), "$9.99");
    // Ten times $0.99 is $9.90, and the cents are cut off.
    EXPECT_EQ(panel->txtPriceSale[0]->text(), "$9") << "the starter pack's ten times";

    panel->OnclickTabAll(0);
    ASSERT_TRUE(panel->btnBuy[0]->Press());
    // The purchase sets the flag and hides the button at once. The tab itself goes when
    // checkPromoPack lays the tabs out again from the flags.
    EXPECT_EQ(gm._promoPack[3], 1);
    EXPECT_FALSE(panel->btnBuy[0]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->posTabs[0]->activeSelf()) << "its tab stays until the panel is built again";
    panel->checkPromoPack();
    EXPECT_FALSE(panel->posTabs[0]->activeSelf());
}

TEST_F(PromoScreens, TheDoublePackTellsTheMenuToShowItsBadges) {
    gm._promoPack.assign(18, 0);
    // Both boosts start at zero, so the 7 read later is exactly what the pack gave.
    gm._saveDayDoubleExp = gm._saveDayDoubleGold = 0;
    auto* panel = Open<CoolEvent>("selectmap/CoolEvent");
    ASSERT_NE(panel, nullptr);
    auto* host = w.world.Create("Calendar")->AddComponent<HostProbe>();
    // The panel reaches the menu through this host, which must be set before the purchase for the
    // refresh to be counted. The test above buys without a host, so a panel must also work without
    // one.
    panel->SetParent(host);
    panel->OnclickTabAll(shop::kDoublePackTab);
    ASSERT_TRUE(panel->btnBuy[shop::kDoublePackTab]->Press());
    EXPECT_EQ(gm._saveDayDoubleExp, 7);
    EXPECT_EQ(gm._saveDayDoubleGold, 7);
    EXPECT_EQ(host->wallets, 1) << "the menu's double badges are shown again";
    EXPECT_FALSE(panel->btnBuy[shop::kDoublePackTab]->gameObject()->activeSelf());
    panel->checkPromoPack();
    EXPECT_FALSE(panel->posTabs[shop::kDoublePackTab]->activeSelf());
}

TEST_F(PromoScreens, BuyingTheTeamBundleOpensTheReachedTeamLevels) {
    gm._promoPack.assign(18, 0);
    // Entry 0 is the one at 0, and the purchase sets it to 1. Rows 1 and 2 already hold 1 yet show
    // no button before that, so a reached level alone does not open a row.
    gm.BonusPackageLevelTeam = {0, 1, 1, 1, 1, 1, 1, 1};
    // Row 1 asks for team level 10 and row 3 for 30, so level 25 reaches rows 0 to 2 and leaves
    // row 3 at 25/30.
    gm.levelTeam = 25;
    auto* panel = Open<CoolEvent>("selectmap/CoolEvent");
    ASSERT_NE(panel, nullptr);
    panel->OnclickTabAll(shop::kTeamBundleTab);
    // A frame runs between opening the tab and reading its list, so that the rows are there to be
    // counted.
    w.world.Frame();
    PackageMilestones* list = panel->_packageLevelTeam.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 8);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(list->row(row)->button->gameObject()->activeSelf()) << row;
    EXPECT_EQ(list->row(3)->detail->text(), "25/30");
    EXPECT_EQ(list->row(1)->title->text(), "Reach team level 10.");

    ASSERT_TRUE(panel->btnBuy[shop::kTeamBundleTab]->Press());
    EXPECT_EQ(gm.BonusPackageLevelTeam[0], 1);
    // The list pointer is kept across the purchase, but the rows are fetched again through row(),
    // because the purchase rebuilds them.
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(list->row(row)->button->gameObject()->activeSelf()) << row;
    EXPECT_FALSE(list->row(3)->button->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btnBuy[shop::kTeamBundleTab]->gameObject()->activeSelf());

    const int gems = gm.totalGem;
    ASSERT_TRUE(list->row(1)->button->Press());
    EXPECT_EQ(gm.totalGem, gems + 200);
    EXPECT_TRUE(list->row(1)->done->activeSelf());
    // The handler is called directly on a collected row, and the unchanged gems show that it
    // checks the row's state itself.
    list->OnclickCollect(1);
    EXPECT_EQ(gm.totalGem, gems + 200) << "a row collects once";
}

TEST_F(PromoScreens, TheHeroPacksHideAnOwnedHerosOfferAndRebuildHero17sList) {
    gm._promoPack.assign(18, 0);
    gm.levelHero.assign(18, 0);
    gm.levelHero[0] = 1;
    // Hero 13 belongs to tab 1. His flag 6 stays 0, so the tab remains, but being owned takes away
    // its offer and its dot.
    gm.levelHero[13] = 1;  // owned, though his pack was never bought
    gm.BonusPackageWuku.assign(5, 0);
    gm.CheckClickPromo.assign(2, 0);
    auto* panel = Open<LimitEvent>("selectmap/LimitEvent");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->posTabs[1]->activeSelf());
    EXPECT_FALSE(panel->btnBuy[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->pointReds[1]->activeSelf()) << "an owned hero's tab has no dot";
    EXPECT_TRUE(panel->pointReds[2]->activeSelf());
    EXPECT_EQ(panel->txtPrice[2]->text(), "$14.99");

    panel->OnclickTabAll(2);
    ASSERT_TRUE(panel->btnBuy[2]->Press());
    // The pack gives hero 14 at level 1 and sets flag 7. Owning him hides the button at once; the
    // flag removes the tab at the next layout.
    EXPECT_EQ(gm.levelHero[14], 1);
    EXPECT_EQ(gm._promoPack[7], 1);
    EXPECT_FALSE(panel->btnBuy[2]->gameObject()->activeSelf());
    panel->checkPromoPack();
    EXPECT_FALSE(panel->posTabs[2]->activeSelf()) << "a bought hero pack's tab goes";

    panel->OnclickTabAll(3);
    w.world.Frame();
    PackageMilestones* list = panel->_packWuku.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 5);
    EXPECT_EQ(list->row(0)->detail->text(), "0/10");
    ASSERT_TRUE(panel->btnBuy[3]->Press());
    // The same list shows the new level with no frame in between, so the purchase itself must
    // rebuild it.
    EXPECT_EQ(list->row(0)->detail->text(), "1/10") << "hero 17 joins at level 1";
    EXPECT_FALSE(panel->bgBuyWuku->activeSelf());
    // Unlike tab 2, this tab outlives its purchase, because the list of hero 17's rewards is
    // reached through it. Only the part that sells the pack is hidden.
    EXPECT_TRUE(panel->posTabs[3]->activeSelf());
}

}  // namespace
