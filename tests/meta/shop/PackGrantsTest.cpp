// The pack grants: what every product id credits (a table of the whole catalogue), the first-purchase
// rules, the refusals that charge nothing, and receipts: granted only when verified, once per transaction
// id, an unknown product never.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/data/DataController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/ScriptedRolls.h"
#include "meta/shop/PackGrants.h"
#include "meta/shop/ShopFixture.h"
#include "services/Payment.h"
#include "services/TimeStamp.h"

namespace {

using Counts = std::map<std::string, int>;

// The profile values a pack may change, by name.
Counts Snapshot(const GameManager& g) {
    // Two snapshots of the same profile hold the same keys, which Changed relies on. The expected
    // tables use these names, so a value that a new pack changes must be added here, or no test in
    // this file that compares snapshots will notice it.
    Counts c = {
        {"coin", g.totalCoin},
        {"gem", g.totalGem},
        {"stone", g.totalStone},
        {"energy", g.totalEnergy},
        {"ticket", g.totalTicket},
        {"superTicket", g.totalTicketSuper},
        {"token", g.totalAncientToken},
        {"raid", g.totalTicketRaid},
        {"pearl", g.totalBlackPearl},
        {"leaf", g.totalLeafSpecial},
        {"snowman", g.numberSnowman},
        {"condition1", g.MaterialCondition[1]},
        {"ingots", g.progressCollectIngotEvent},
        {"team", g.BonusPackageLevelTeam[0]},
        {"doubleExp", g._saveDayDoubleExp},
        {"doubleGold", g._saveDayDoubleGold},
        {"smallMine", g._saveTimeReceiveSmallGemMine},
        {"bigMine", g._saveTimeReceiveBigGemMine},
        {"firstPurchase", g.countFirstPurchase},
        {"items", static_cast<int>(DataController::Get().ItemBags.size())},
    };
    // The four heroes the packs unlock. Index 17 needs a levelHero of at least 18 entries, which
    // PackWorld sets up.
    for (int h : {7, 13, 14, 17}) c["hero" + std::to_string(h)] = g.levelHero[static_cast<size_t>(h)];
    // Pet 5 is watched although no product in the table credits it, so a grant that hits the wrong
    // pet index shows up as an extra change.
    for (int p = 2; p <= 7; ++p) c["pet" + std::to_string(p)] = g.levelPet[static_cast<size_t>(p)];
    for (int k = 3; k <= 5; ++k) c["upgrade" + std::to_string(k)] = g.MaterialUpgrade[static_cast<size_t>(k)];
    for (int k = 0; k <= 2; ++k)
        c["fragment" + std::to_string(k)] = g.MaterialFragment[static_cast<size_t>(k)];
    for (int k = 0; k <= 2; ++k)
        c["eventItem" + std::to_string(k)] = g.numberItemEvent[static_cast<size_t>(k)];
    // All 18 flags are watched while the table raises just 2 to 9, so a flag set at a wrong index
    // fails the comparison.
    for (int k = 0; k < 18; ++k) c["promo" + std::to_string(k)] = g._promoPack[static_cast<size_t>(k)];
    // These hold purchases left, not purchases made: a sale takes one off, which is why the table
    // expects -1.
    for (int k = 0; k < 6; ++k) c["limit" + std::to_string(k)] = g.limitBuyEvent[static_cast<size_t>(k)];
    // One flag for each gem pack, raised by its first purchase; the table reaches 0 to 5 and entry
    // 6 must stay as it was.
    for (int k = 0; k < 7; ++k) c["firstGem" + std::to_string(k)] = g.FistBonusGem[static_cast<size_t>(k)];
    return c;
}

// Keeps the nonzero differences only, so 500 coins before and 10500 after give {"coin", 10000},
// and an untouched profile gives an empty map. A key absent from the earlier snapshot makes at()
// throw.
Counts Changed(const Counts& before, const Counts& after) {
    Counts d;
    for (const auto& [k, v] : after)
        if (v != before.at(k)) d[k] = v - before.at(k);
    return d;
}

// Product ids are matched whole, prefix and letter case included, as the refusal cases for another
// prefix and for "100Diamond" show.
std::string Id(const std::string& word) {
    return "com.telvar.vaskorel." + word;
}

// A new world for each case, so flags, balances and heard events do not carry over. Members are
// initialised in the order written: rolls has to stand before roller, which is built from it, and
// the shopfix::World base is ready before gm and clock are bound.
struct PackWorld : shopfix::World {
    ScriptedRolls rolls;
    SetDataItemsInGame roller{rolls};
    GameManager& gm = GameManager::Get();
    services::Clock& clock = services::Platform::Get().clock();
    // Forty slots leave room for the seven pieces of an equipment pack. Eighteen hero entries make
    // index 17 valid, and their level 0 means not owned, without which shimon, azula and wuku
    // would be refused; only hero 0 is owned.
    PackWorld() {
        gm.totalSlotBag = 40;
        gm.levelHero.assign(18, 0);
        gm.levelHero[0] = 1;
    }
    // Goes straight to the grant with no receipt or transaction id, so the same product can be
    // granted repeatedly in one world. Redeem, which adds those checks, has its own test below.
    packs::Grant Grant(const std::string& id) { return packs::GrantProduct(gm, clock, roller, id); }
};

TEST(PackGrants, EveryProductCreditsItsTable) {
    // Every other value of Snapshot stays; "firstPurchase" +1 and "gem" by the gem amount come from the
    // shared tail (a first purchase of a new profile).
    const std::vector<std::pair<std::string, Counts>> cases = {
        {"100diamond", {{"gem", 100}, {"firstGem0", 1}, {"firstPurchase", 1}}},
        {"550diamond", {{"gem", 550}, {"firstGem1", 1}, {"firstPurchase", 1}}},
        {"1200diamond", {{"gem", 1200}, {"firstGem2", 1}, {"firstPurchase", 1}}},
        {"2600diamond", {{"gem", 2600}, {"firstGem3", 1}, {"firstPurchase", 1}}},
        {"7000diamond", {{"gem", 7000}, {"firstGem4", 1}, {"firstPurchase", 1}}},
        {"15000diamond", {{"gem", 15000}, {"firstGem5", 1}, {"firstPurchase", 1}}},
        {"kamadier",
         {{"hero7", 1},
          {"coin", 10000},
          {"gem", 300},
          {"stone", 200},
          {"condition1", 2},
          {"promo2", 1},
          {"firstPurchase", 1}}},
        {"shimon",
         {{"hero13", 1}, {"coin", 20000}, {"gem", 200}, {"stone", 300}, {"promo6", 1}, {"firstPurchase", 1}}},
        {"azula",
         {{"hero14", 1},
          {"coin", 40000},
          {"gem", 300},
          {"stone", 500},
          {"condition1", 2},
          {"promo7", 1},
          {"firstPurchase", 1}}},
        {"wuku", {{"hero17", 1}, {"firstPurchase", 1}}},
        {"pet.timon", {{"pet2", 1}, {"firstPurchase", 1}}},
        {"pet.shu", {{"pet3", 1}, {"firstPurchase", 1}}},
        {"pet.rady", {{"pet4", 1}, {"firstPurchase", 1}}},
        {"pet.geru", {{"pet6", 1}, {"firstPurchase", 1}}},
        {"pet.kuma", {{"pet7", 1}, {"firstPurchase", 1}}},
        {"starter.pack",
         {{"coin", 10000},
          {"gem", 150},
          {"stone", 200},
          {"energy", 30},
          {"ticket", 5},
          {"promo3", 1},
          {"firstPurchase", 1}}},
        {"big.monthly", {{"gem", 500}, {"promo4", 1}, {"firstPurchase", 1}}},
        {"small.monthly", {{"gem", 300}, {"promo5", 1}}},  // never opens the first-purchase bonus
        {"double.pack", {{"doubleExp", 7}, {"doubleGold", 7}, {"promo8", 1}, {"firstPurchase", 1}}},
        {"team.bundle", {{"team", 1}, {"promo9", 1}, {"firstPurchase", 1}}},
        {"double.gold", {{"doubleGold", 3}, {"firstPurchase", 1}}},
        {"double.exp", {{"doubleExp", 3}, {"firstPurchase", 1}}},
        {"small.gem.mining", {{"gem", 300}, {"smallMine", 30}, {"firstPurchase", 1}}},
        {"big.gem.mining", {{"gem", 500}, {"bigMine", 30}, {"firstPurchase", 1}}},
        {"bundle1",
         {{"upgrade3", 10},
          {"upgrade4", 10},
          {"upgrade5", 10},
          {"ingots", 30},
          {"condition1", 1},
          {"coin", 10000},
          {"gem", 100},
          {"firstPurchase", 1}}},
        {"bundle2",
         {{"upgrade3", 30},
          {"upgrade4", 30},
          {"upgrade5", 30},
          {"ingots", 90},
          {"condition1", 2},
          {"coin", 25000},
          {"gem", 250},
          {"firstPurchase", 1}}},
        {"bundle.soulvorrin",
         {{"token", 500},
          {"fragment0", 100},
          {"fragment1", 100},
          {"fragment2", 100},
          {"gem", 250},
          {"firstPurchase", 1}}},
        {"pack.equip15", {{"items", 7}, {"firstPurchase", 1}}},
        {"pack.equip20", {{"items", 7}, {"coin", 10000}, {"gem", 100}, {"firstPurchase", 1}}},
        {"pack.equip25", {{"items", 7}, {"coin", 20000}, {"gem", 200}, {"firstPurchase", 1}}},
        {"pack.equip30", {{"items", 7}, {"coin", 50000}, {"gem", 500}, {"firstPurchase", 1}}},
        {"pack.equip35", {{"items", 7}, {"coin", 100000}, {"gem", 1000}, {"firstPurchase", 1}}},
        {"pack.equip40", {{"items", 7}, {"coin", 200000}, {"gem", 2000}, {"firstPurchase", 1}}},
        {"event.pack1", {{"coin", 10000}, {"gem", 50}, {"snowman", 50}, {"firstPurchase", 1}}},
        {"event.pack2", {{"raid", 40}, {"gem", 100}, {"snowman", 150}, {"firstPurchase", 1}}},
        {"event.pack3", {{"stone", 500}, {"gem", 275}, {"snowman", 250}, {"firstPurchase", 1}}},
        {"event.pack4", {{"token", 5000}, {"gem", 1000}, {"snowman", 200}, {"firstPurchase", 1}}},
        {"event.pack5", {{"gem", 600}, {"pearl", 30}, {"snowman", 500}, {"firstPurchase", 1}}},
        {"event.pack6", {{"gem", 1300}, {"leaf", 15}, {"snowman", 1000}, {"firstPurchase", 1}}},
        {"event.monthly1", {{"superTicket", 2}, {"gem", 50}, {"stone", 200}, {"firstPurchase", 1}}},
        {"event.monthly2",
         {{"superTicket", 5}, {"gem", 160}, {"condition1", 1}, {"stone", 700}, {"firstPurchase", 1}}},
        {"event.monthly3",
         {{"superTicket", 8}, {"gem", 275}, {"condition1", 2}, {"stone", 1200}, {"firstPurchase", 1}}},
        {"event.monthly4",
         {{"superTicket", 14},
          {"gem", 600},
          {"condition1", 3},
          {"stone", 2300},
          {"leaf", 3},
          {"firstPurchase", 1}}},
        {"event.monthly5",
         {{"superTicket", 25},
          {"gem", 1300},
          {"condition1", 5},
          {"stone", 4500},
          {"leaf", 10},
          {"firstPurchase", 1}}},
        {"event.bundle1",
         {{"eventItem0", 15}, {"eventItem1", 15}, {"eventItem2", 15}, {"limit0", -1}, {"firstPurchase", 1}}},
        {"event.bundle2",
         {{"eventItem0", 35}, {"eventItem1", 35}, {"eventItem2", 35}, {"limit1", -1}, {"firstPurchase", 1}}},
        {"event.bundle3",
         {{"eventItem0", 100},
          {"eventItem1", 100},
          {"eventItem2", 100},
          {"limit2", -1},
          {"firstPurchase", 1}}},
        {"event.snowman1", {{"snowman", 5}, {"limit3", -1}, {"firstPurchase", 1}}},
        {"event.snowman2", {{"gem", 150}, {"snowman", 15}, {"limit4", -1}, {"firstPurchase", 1}}},
        {"event.snowman3", {{"gem", 250}, {"snowman", 30}, {"limit5", -1}, {"firstPurchase", 1}}},
    };
    // A product added to the catalogue without a row here stops the test before any case runs.
    ASSERT_EQ(cases.size(), packs::ProductIds().size()) << "the table covers every product";
    // Each product gets its own world because a grant changes later ones: a second gem pack of the
    // same id would pay half, and firstPurchase would no longer rise from 0 to 1.
    for (const auto& [word, expected] : cases) {
        PackWorld w;
        shopfix::AddWholeCatalogue();
        // An equipment pack sells only while its own offer runs. The number follows the ten
        // characters of "pack.equip": 15 gives 15 / 5 - 3 = 0 and 40 gives 8 - 3 = 5. Without this
        // the grant would end in OfferEnded.
        if (word.rfind("pack.equip", 0) == 0) w.gm.idLimitGift = std::stoi(word.substr(10)) / 5 - 3;
        // Taken after the set-up, so that only what the grant itself does is counted.
        const Counts before = Snapshot(w.gm);
        const packs::Grant g = w.Grant(Id(word));
        EXPECT_EQ(g.refusal, packs::Refusal::None) << word;
        // The whole map is compared: a credit missing from the grant fails, and so does a credit
        // the table does not list.
        EXPECT_EQ(Changed(before, Snapshot(w.gm)), expected) << word;
        // The shared tail's mission events: 52 with the purchase's gem amount (a gem pack's only), 64 with 1.
        const int packGems = word.find("diamond") != std::string::npos ? expected.at("gem") : 0;
        // Both the order and the number of events count. 550diamond is heard as {52, 550} and then
        // {64, 1}, while starter.pack, which also credits 150 gems, is heard as {52, 0} and then
        // {64, 1}.
        EXPECT_EQ(w.ears->heard, (std::vector<std::pair<int, int>>{{52, packGems}, {64, 1}})) << word;
        const auto bought = shopfix::AnalyticsNamed("BuySuccessInapp");
        // Exactly one purchase event for each grant; the check also has to stop the test here,
        // since the next line reads entry 0.
        ASSERT_EQ(bought.size(), 1u) << word;
        EXPECT_EQ(bought[0]["params"]["product_ID"], Id(word));
    }
}

// The first purchase of a pack pays in full and raises that pack's entry in FistBonusGem; once the
// entry is raised, the same pack pays half, so 550 becomes 275. The entries are independent, so
// using up one pack's first purchase leaves the others at full price value.
TEST(PackGrants, AGemPackGivesHalfAfterItsFirstPurchaseAndEachPackHasItsOwnFirst) {
    PackWorld w;
    EXPECT_EQ(w.Grant(Id("550diamond")).granted.gems, 550);
    EXPECT_EQ(w.gm.FistBonusGem[1], 1);
    EXPECT_EQ(w.Grant(Id("550diamond")).granted.gems, 275);
    EXPECT_EQ(w.Grant(Id("100diamond")).granted.gems, 100) << "another pack is still a first buy";
    EXPECT_EQ(w.Grant(Id("15000diamond")).granted.gems, 15000);
    EXPECT_EQ(w.Grant(Id("15000diamond")).granted.gems, 7500);
    // A new profile starts with no gems, so the balance is the plain sum of the five grants,
    // 23425. It confirms that the amounts reported in granted.gems are the ones really credited.
    EXPECT_EQ(w.gm.totalGem, 550 + 275 + 100 + 15000 + 7500);
}

// Despite its name countFirstPurchase is a state, not a count: 0 is closed, 1 is open to claim and
// 2 is claimed. A grant may only move it from 0 to 1, so starter.pack bought at 1 leaves 1, and a
// purchase at 2 must not reopen a bonus already paid.
TEST(PackGrants, TheFirstPurchaseBonusOpensOnceAndNeverGoesBack) {
    struct Case {
        int before;
        std::string id;
        int after;
    } cases[] = {
        {0, Id("small.monthly"), 0},  // the small monthly card leaves it closed
        {0, Id("100diamond"), 1},
        {1, Id("starter.pack"), 1},
        {2, Id("100diamond"), 2},    // claimed stays claimed
        {0, Id("no.such.pack"), 0},  // an unknown id is refused and opens nothing
        {0, "", 0},
    };
    for (const Case& c : cases) {
        PackWorld w;
        // The state is written directly, so a case can start from claimed without going through a
        // claim.
        w.gm.countFirstPurchase = c.before;
        w.Grant(c.id);
        EXPECT_EQ(w.gm.countFirstPurchase, c.after) << "'" << c.id << "' from " << c.before;
    }
}

// CanSell and GrantProduct must give the same reason for the same profile, and neither may leave a
// trace. Ownership means a level above 0, a limit at or below 0 counts as used up, and an
// equipment pack needs both its own offer and room for all seven pieces.
TEST(PackGrants, WhatCannotBeGrantedIsRefusedBeforeAnythingChanges) {
    struct Case {
        const char* what;
        std::string id;
        std::function<void(GameManager&)> set;
        packs::Refusal refusal;
    } cases[] = {
        {"unknown id", Id("200diamond"), [](GameManager&) {}, packs::Refusal::Unknown},
        {"another prefix", "com.other.100diamond", [](GameManager&) {}, packs::Refusal::Unknown},
        {"case differs", Id("100Diamond"), [](GameManager&) {}, packs::Refusal::Unknown},
        {"shimon owned", Id("shimon"), [](GameManager& g) { g.levelHero[13] = 4; },
         packs::Refusal::HeroOwned},
        {"azula owned", Id("azula"), [](GameManager& g) { g.levelHero[14] = 1; }, packs::Refusal::HeroOwned},
        {"wuku owned", Id("wuku"), [](GameManager& g) { g.levelHero[17] = 2; }, packs::Refusal::HeroOwned},
        {"pet owned", Id("pet.kuma"), [](GameManager& g) { g.levelPet[7] = 1; }, packs::Refusal::HeroOwned},
        {"event pack at its limit", Id("event.snowman2"), [](GameManager& g) { g.limitBuyEvent[4] = 0; },
         packs::Refusal::LimitReached},
        {"a stored limit below 0", Id("event.bundle1"), [](GameManager& g) { g.limitBuyEvent[0] = -2; },
         packs::Refusal::LimitReached},
        {"no limited offer running", Id("pack.equip15"), [](GameManager& g) { g.idLimitGift = -1; },
         packs::Refusal::OfferEnded},
        {"another offer running", Id("pack.equip40"), [](GameManager& g) { g.idLimitGift = 2; },
         packs::Refusal::OfferEnded},
        {"six free slots", Id("pack.equip20"),
         [](GameManager& g) {
             // Offer 1 is the one for pack.equip20, as 20 / 5 - 3 = 1. It has to be running, or
             // the case would show OfferEnded instead of BagFull.
             g.idLimitGift = 1;
             // Six empty slots are one short of the seven pieces, so the pack is refused whole and
             // no part of it is delivered.
             g.totalSlotBag = 6;
         },
         packs::Refusal::BagFull},
    };
    for (const Case& c : cases) {
        PackWorld w;
        shopfix::AddWholeCatalogue();
        // Starting from closed makes a refused purchase that wrongly opens the bonus visible as a
        // firstPurchase change.
        w.gm.countFirstPurchase = 0;
        c.set(w.gm);
        // Taken after the case's own set-up and before both calls, so the comparison below also
        // proves that asking CanSell changes nothing.
        const Counts before = Snapshot(w.gm);
        EXPECT_EQ(packs::CanSell(w.gm, c.id), c.refusal) << c.what;
        EXPECT_EQ(w.Grant(c.id).refusal, c.refusal) << c.what;
        EXPECT_EQ(Changed(before, Snapshot(w.gm)), Counts{}) << c.what;
        // A refusal must not count towards missions: neither 52 nor 64 is sent.
        EXPECT_TRUE(w.ears->heard.empty()) << c.what;
        // No currency is reported as earned either, which keeps the analytics in step with the
        // unchanged balances.
        EXPECT_TRUE(shopfix::AnalyticsNamed(services::Analytics::Names::kEarnCurrency).empty()) << c.what;
        // The refusals in this table must all have a message key, so that the player can be told
        // why the pack was not granted.
        EXPECT_NE(std::string(packs::MessageKey(c.refusal)), "") << c.what;
    }
}

// kamadier differs from shimon, azula and wuku, which are refused once their hero is owned. Here
// the goods are still credited, and the hero's level is left alone rather than set back to 1 or
// raised.
TEST(PackGrants, AnOwnedHerosKamadierPackStillSellsItsGoodsAndTheHeroKeepsItsLevel) {
    PackWorld w;
    w.gm.levelHero[7] = 9;
    const int coins = w.gm.totalCoin;
    ASSERT_EQ(w.Grant(Id("kamadier")).refusal, packs::Refusal::None);
    EXPECT_EQ(w.gm.levelHero[7], 9);
    EXPECT_EQ(w.gm.totalCoin, coins + 10000);
    // The promotion flag is raised for an owned hero as well, just as in a purchase that unlocks
    // it.
    EXPECT_EQ(w.gm._promoPack[2], 1);
}

// Both kinds of period keep their original start stamp while they run and grow by adding days.
// Only a period with nothing left gets a new stamp.
TEST(PackGrants, BoostsExtendARunningPeriodAndAGemMineBoughtAgainAddsDays) {
    PackWorld w;
    // A fixed clock moves only by Advance, so stamps can be compared exactly and a rewritten one
    // is certain to differ.
    w.clock.SetFixedLocalNow(*services::Clock::FromCivil(2026, 12, 1, 9));
    w.Grant(Id("double.exp"));
    const std::string firstStamp = w.gm._saveTimeDoubleExp;
    EXPECT_EQ(w.gm._saveDayDoubleExp, 3);
    EXPECT_FALSE(firstStamp.empty());
    w.clock.Advance(std::chrono::hours(24));
    w.Grant(Id("double.exp"));
    EXPECT_EQ(w.gm._saveDayDoubleExp, 6);
    // With 6 days counted from the first stamp and one day gone, 5 are left: the 2 that remained
    // plus the 3 bought. Moving the stamp to now would give the player the used day again.
    EXPECT_EQ(w.gm._saveTimeDoubleExp, firstStamp) << "a running period keeps its start";

    w.Grant(Id("small.gem.mining"));
    const std::string mineStamp = w.gm._saveTimeSmallGemMine;
    // Eighteen of the thirty payouts are taken as made, in step with the 18 days the clock is
    // moved on below.
    w.gm._saveTimeReceiveSmallGemMine = 12;  // payouts left
    w.clock.Advance(std::chrono::hours(24 * 18));
    w.Grant(Id("small.gem.mining"));
    // The 12 payouts left are kept and 30 are added; setting the value to 30 would cost the player
    // the rest of the first purchase.
    EXPECT_EQ(w.gm._saveTimeReceiveSmallGemMine, 42);
    EXPECT_EQ(w.gm._saveTimeSmallGemMine, mineStamp);
    // No payouts left means no running period, so the next purchase must start afresh.
    w.gm._saveTimeReceiveBigGemMine = 0;
    w.Grant(Id("big.gem.mining"));
    EXPECT_EQ(w.gm._saveTimeReceiveBigGemMine, 30);
    // The new period is stamped with the moment of purchase, 20 December at 9:00 after the
    // advances of 1 and 18 days.
    EXPECT_EQ(services::TimeStamp::ReadLocal(w.gm._saveTimeBigGemMine, w.clock), w.clock.LocalNow());
}

TEST(PackGrants, AnEquipmentPackPutsItsSevenPiecesInTheBagAndEndsTheOffer) {
    PackWorld w;
    shopfix::AddWholeCatalogue();
    // Offer 5 belongs to pack.equip40, since 40 / 5 - 3 = 5.
    w.gm.idLimitGift = 5;
    // A start other than 0 shows that new item ids are taken from this counter: the seven pieces
    // get 3 to 9.
    w.gm.countList = 3;
    ASSERT_EQ(w.Grant(Id("pack.equip40")).refusal, packs::Refusal::None);
    const auto& bag = DataController::Get().ItemBags;
    // The loop below indexes seven entries, so a shorter bag has to stop the test here.
    ASSERT_EQ(bag.size(), 7u);
    // The types in the order the pack adds them; 1 and 2 are not part of it.
    const int types[] = {0, 3, 4, 5, 6, 7, 8};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(bag[i]->type, types[i]);
        EXPECT_EQ(bag[i]->colour, 2);
        // The piece of type 0 has its own level id, 6, while the six others share 11.
        EXPECT_EQ(bag[i]->levelID, i == 0 ? 6 : 11);
        EXPECT_EQ(bag[i]->ItemID, 3 + static_cast<int>(i));
        // The position stored in a piece equals its index in the bag, which started empty.
        EXPECT_EQ(bag[i]->posList, static_cast<int>(i));
    }
    EXPECT_EQ(bag[0]->heroID, 1);
    // Granting the pack sets the offer to -1, so it sells once for each time the offer runs.
    EXPECT_EQ(w.gm.idLimitGift, -1);
    EXPECT_EQ(packs::CanSell(w.gm, Id("pack.equip40")), packs::Refusal::OfferEnded)
        << "an ended offer sells nothing";
}

// Redeem is told whether the receipt was verified; asking the store is the caller's part. It then
// refuses a transaction id it has already granted, and records an id only when the product was
// really credited.
TEST(PackGrants, AReceiptIsGrantedOnlyWhenVerifiedAndOncePerTransaction) {
    PackWorld w;
    services::Payment& store = services::Payment::Get();
    const services::Receipt r = store.Purchase(Id("100diamond")).Value();
    EXPECT_FALSE(r.transactionId.empty());
    ASSERT_TRUE(store.Verify(r));

    // A receipt the store did not issue, or one changed to another product, is not verified.
    EXPECT_FALSE(store.Verify({r.transactionId, Id("15000diamond")}));
    EXPECT_FALSE(store.Verify({"forged", Id("100diamond")}));
    EXPECT_EQ(packs::Redeem(w.gm, w.clock, w.roller, {"forged", Id("100diamond")}, false).refusal,
              packs::Refusal::NotVerified);
    // Nothing was credited, so the genuine receipt below still meets an untouched profile.
    EXPECT_EQ(w.gm.totalGem, 0);

    EXPECT_EQ(packs::Redeem(w.gm, w.clock, w.roller, r, store.Verify(r)).refusal, packs::Refusal::None);
    EXPECT_EQ(w.gm.totalGem, 100);
    // This list is what makes a later delivery of the same receipt recognisable, so the id has to
    // be in it once the gems are credited.
    EXPECT_EQ(w.gm._listTransactionPack, std::vector<std::string>{r.transactionId});
    // Delivered again (a restore, a replay): nothing more.
    EXPECT_EQ(packs::Redeem(w.gm, w.clock, w.roller, r, store.Verify(r)).refusal,
              packs::Refusal::AlreadyGranted);
    // A second grant would have paid the half amount and left 150.
    EXPECT_EQ(w.gm.totalGem, 100);
    EXPECT_EQ(w.gm.FistBonusGem[0], 1);

    // A second purchase of the same pack is a new transaction.
    const services::Receipt r2 = store.Purchase(Id("100diamond")).Value();
    EXPECT_NE(r2.transactionId, r.transactionId);
    EXPECT_EQ(packs::Redeem(w.gm, w.clock, w.roller, r2, store.Verify(r2)).refusal, packs::Refusal::None);
    // The new transaction is granted, but the pack's first purchase is used up: 100 + 50 = 150.
    EXPECT_EQ(w.gm.totalGem, 150);

    // An unknown product's receipt is verified by the store but refused by the game, and not kept.
    const services::Receipt unknown = store.Purchase(Id("1000000diamond")).Value();
    EXPECT_EQ(packs::Redeem(w.gm, w.clock, w.roller, unknown, store.Verify(unknown)).refusal,
              packs::Refusal::Unknown);
    EXPECT_EQ(w.gm.totalGem, 150);
    // Only r and r2 are listed. The refused id is left out, so it is not marked as paid when
    // nothing was credited.
    EXPECT_EQ(w.gm._listTransactionPack.size(), 2u);

    // While the store declines, a purchase gives a result that is not Ok and so no receipt to
    // redeem; callers must test Ok before they take the value.
    store.SetDeclining(true);
    EXPECT_FALSE(store.Purchase(Id("100diamond")).Ok());
    EXPECT_FALSE(store.Purchase("").Ok());
}

}  // namespace
