// The workshop's rules: what a craft costs and refuses in which order, the enhance tab's list and whole
// roll, what an awakening feeds, climbs and caps, the artifact feeding and its prices, the affix reroll's
// price, roll, keep and discard, and where a material is won.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Reflection.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/ScriptedRolls.h"
#include "meta/inventory/ItemUpgrade.h"
#include "meta/inventory/PricedEntry.h"
#include "meta/workshop/AffixReroll.h"
#include "meta/workshop/ArtifactUpgrade.h"
#include "meta/workshop/CraftRules.h"
#include "meta/workshop/ItemAwakening.h"
#include "meta/workshop/MaterialSources.h"
#include "meta/workshop/WorkshopLists.h"
#include "support/TestWorld.h"
#include "ui/kit/ScreenParts.h"

namespace workshopprobe {
// Hears the mission events and the coins held when each was raised.
class CraftProbe : public engine::Behaviour {
public:
    std::vector<std::pair<int, int>> heard;  // (id, coins held)
    // The coins are read while the event is being raised, which is what lets a test tell an event
    // before the payment from one after it. Data that is no number is recorded as -1.
    void On(const EventParam& p) {
        heard.emplace_back(static_cast<int>(EventParam::Number(p.data).value_or(-1)),
                           GameManager::Get().totalCoin);
    }
};
}  // namespace workshopprobe
ENGINE_COMPONENT(workshopprobe::CraftProbe);

namespace {

// An isUse of -1 means unworn; 0 and above mean worn, so 0 must not be taken for "not in use".
std::shared_ptr<ItemController> Item(int id, int type, int colour, int levelID = 0, int isUse = -1) {
    auto i = std::make_shared<ItemController>();
    i->ItemID = id;
    i->type = type;
    i->colour = colour;
    i->levelID = levelID;
    i->isUse = isUse;
    return i;
}

// A catalogue entry for crafting. Material ids and amounts are two texts joined by underscores and
// paired by position: "3_7" with "5_2" asks for five of material 3 and two of material 7.
std::shared_ptr<ItemController> CraftEntry(int type, int levelID, int colour, std::string ids,
                                           std::string amounts, int price) {
    auto e = Item(0, type, colour, levelID);
    e->idMaterial = std::move(ids);
    e->numberMaterial = std::move(amounts);
    e->priceCraft = price;
    e->nameImage = "Test";
    e->ATK = 40;
    e->stringsubATK = "5-9";
    e->stringsubHP = "10-20";
    return e;
}

// Keeps the list's order, so comparing the ids checks the sorting as well as the selection.
std::vector<int> Ids(const RecordList<ItemController>& list) {
    std::vector<int> ids;
    for (const auto& i : list) ids.push_back(i->ItemID);
    return ids;
}

// Sets the profile to known amounts and empties the bag and the awakening table; tests add the
// rows and items they need. The rules take the profile, the bag and the rolls as arguments, so
// most tests need no scene objects.
class WorkshopTest : public testing::Test {
protected:
    void SetUp() override {
        gm.totalCoin = 10000;
        gm.totalGem = 100;
        // Forty slots is the limit that the full-bag row of the refusal test reaches.
        gm.totalSlotBag = 40;
        gm.progressSpendGemEvent = 0;
        gm.NumberMaterial.assign(100, 0);
        gm.MaterialCondition.assign(4, 0);
        gm.MaterialUpgrade.assign(6, 0);
        // The next new item takes this number as its id, so the first crafted item gets 50.
        gm.countList = 50;
        data.ItemBags.clear();
        data.ListItemAwaken.clear();
    }
    TestWorld world;
    GameManager& gm = GameManager::Get();
    DataController& data = DataController::Get();
};

// ------------------------------------------------------------------ crafting

TEST(CraftRules, SoulLampsByTierColourAndType) {
    // The first three numbers go in, tier and need are expected. A weapon's tier is its levelID,
    // while sets are paired: set 3 is tier 2 and set 9 tier 5. Set 12 is still tier 5 here, unlike
    // in item_awaken::LevelKey, which gives 6 for it.
    struct Case {
        int type, levelID, colour, tier, need;
    } cases[] = {
        {4, 9, 2, 5, 7},  // a colour-2 ring of set 9
        {0, 6, 1, 6, 5},  // a colour-1 weapon of tier 6
        {0, 6, 2, 6, 10}, {3, 12, 2, 5, 4}, {3, 1, 1, 1, 1}, {7, 2, 2, 1, 1}, {6, 2, 2, 1, 2},
        {8, 8, 2, 4, 3},  {5, 0, 2, 0, 1},  {4, 3, 1, 2, 2}, {4, 5, 0, 3, 0},  // colour 0 needs none
        {1, 3, 2, 2, 0},  {2, 0, 2, 0, 0},  // red items and artifacts are never crafted
        {0, 7, 2, 7, 0},                    // past the table's tiers
    };
    for (const Case& c : cases) {
        EXPECT_EQ(craft::getLevel(c.type, c.levelID), c.tier) << c.type << " set " << c.levelID;
        // The expected tier is passed on, not the computed one, so an error in getLevel does not
        // also show up as a wrong need.
        EXPECT_EQ(craft::SoulLampNeed(c.tier, c.colour, c.type), c.need)
            << c.type << " set " << c.levelID << " colour " << c.colour;
    }
}

TEST(CraftRules, TabsAndCellsNameTheirEntries) {
    EXPECT_EQ(craft::TabType(0), 0);
    // Tabs after the first skip types 1 and 2, which are not crafted: tab 1 is type 3 and tab 6 is
    // type 8.
    EXPECT_EQ(craft::TabType(1), 3);
    EXPECT_EQ(craft::TabType(6), 8);
    // The weapon tab has four cells a tier, so cell 9 is 2 * 4 + 1 and cell 27 is 6 * 4 + 3. On
    // the other tab checked, the cell number is the set itself.
    EXPECT_EQ(craft::CellEntry(0, 9), std::make_pair(2, 1));  // weapon cell 9: tier 2, kind 1
    EXPECT_EQ(craft::CellEntry(0, 27), std::make_pair(6, 3));
    EXPECT_EQ(craft::CellEntry(5, 12), std::make_pair(12, 0));
}

TEST(CraftRules, TheCostPairsIdsWithAmountsAndAddsTheLampsOfItsColour) {
    // Id 0 is an empty place: it is dropped together with its amount, and only material 4 remains.
    const craft::Cost zeroes = craft::CostOf(*CraftEntry(3, 0, 0, "0_4", "0_3", 100));
    EXPECT_EQ(zeroes.materials, (std::vector<std::pair<int, int>>{{4, 3}}));
    EXPECT_EQ(zeroes.lampIndex, -1) << "colour 0 needs no soul lamp";
    const craft::Cost ring = craft::CostOf(*CraftEntry(4, 9, 2, "3_7_12", "5_5_2", 900));
    EXPECT_EQ(ring.materials, (std::vector<std::pair<int, int>>{{3, 5}, {7, 5}, {12, 2}}));
    // The lamp index is the colour minus 1 and points into MaterialCondition. The need of 7 is
    // that of a colour-2 ring of set 9, as in the table above.
    EXPECT_EQ(ring.lampIndex, 1);
    EXPECT_EQ(ring.lampNeed, 7);
    EXPECT_EQ(ring.priceCraft, 900);
}

TEST_F(WorkshopTest, CraftRefusesInOrderBagCoinsThenMaterials) {
    auto entry = CraftEntry(4, 9, 2, "3_7", "5_2", 900);
    struct Case {
        // Each row sets the whole state anew, from the number of unworn and worn items to the
        // lamps. A notice of 0 means that the craft may go ahead.
        const char* what;
        int unworn, worn, coins, m3, m7, lamps, notice;
    } cases[] = {
        {"all held exactly", 0, 0, 900, 5, 2, 7, 0},
        {"a full bag first, even with coins", 40, 0, 900, 5, 2, 7, craft::kNoticeFullBag},
        {"worn items do not fill the bag", 39, 5, 900, 5, 2, 7, 0},
        {"coins before materials", 0, 0, 899, 0, 0, 0, craft::kNoticeFewCoins},
        {"a material short", 0, 0, 900, 5, 1, 7, craft::kNoticeFewMaterial},
        {"the lamps short", 0, 0, 900, 5, 2, 6, craft::kNoticeFewMaterial},
    };
    for (const Case& c : cases) {
        data.ItemBags.clear();
        for (int i = 0; i < c.unworn; ++i) data.ItemBags.push_back(Item(i, 3, 0));
        // Worn items get ids from 100 on, apart from the unworn ones. With 39 unworn and 5 worn
        // the bag holds 44 records but only 39 filled slots.
        for (int i = 0; i < c.worn; ++i) data.ItemBags.push_back(Item(100 + i, 3, 0, 0, 1));
        gm.totalCoin = c.coins;
        // Material ids start at 1 while the list starts at 0, so material 3 is counted at index 2
        // and material 7 at index 6.
        gm.NumberMaterial[2] = c.m3;
        gm.NumberMaterial[6] = c.m7;
        gm.MaterialCondition[1] = c.lamps;
        EXPECT_EQ(craft::Refusal(entry.get(), gm, data.ItemBags), c.notice) << c.what;
    }
    // A missing entry is answered with the notice about materials instead of being read.
    EXPECT_EQ(craft::Refusal(nullptr, gm, {}), craft::kNoticeFewMaterial);
}

TEST_F(WorkshopTest, ACraftRaisesItsMissionsBeforePayingThenRollsTheItemIntoTheBag) {
    // The event manager is created before the probe registers with it.
    world.Create("Events")->AddComponent<EventManager>();
    auto& probe = *world.Create("Probe")->AddComponent<workshopprobe::CraftProbe>();
    // One probe listens to both keys, so its list shows the order across them.
    for (const char* key : {"MissionEvent", "MissionSystem"})
        EventManager::RegisterListener(key, EventManager::Listener(&probe, &workshopprobe::CraftProbe::On));
    // The empty id sits in the middle here. Its 9 must be skipped with it, otherwise material 7
    // would be charged nine instead of two.
    auto entry = CraftEntry(4, 9, 2, "3_0_7", "5_9_2", 900);
    gm.totalCoin = 1000;
    gm.NumberMaterial[2] = 6;
    gm.NumberMaterial[6] = 2;
    gm.MaterialCondition[1] = 8;
    data.ItemBags.push_back(Item(7, 3, 0));
    ScriptedRolls rolls;
    SetDataItemsInGame roller(rolls);

    const craft::Outcome out = craft::Craft(entry, gm, roller);
    ASSERT_EQ(out.notice, 0);
    ASSERT_TRUE(out.item);
    // Each event saw 1000 coins, the amount held before the 900 were paid.
    EXPECT_EQ(probe.heard, (std::vector<std::pair<int, int>>{{11, 1000}, {1004, 1000}, {77, 1000}}));
    // What is left follows from the entry: 1000 - 900 coins, 6 - 5 of material 3, 2 - 2 of
    // material 7 and 8 - 7 lamps.
    EXPECT_EQ(gm.totalCoin, 100);
    EXPECT_EQ(gm.NumberMaterial[2], 1);
    EXPECT_EQ(gm.NumberMaterial[6], 0);
    EXPECT_EQ(gm.MaterialCondition[1], 1);
    ASSERT_EQ(data.ItemBags.size(), 2u);
    // The outcome points to the record in the bag, not to a copy.
    EXPECT_EQ(data.ItemBags[1], out.item);
    // The id is the counter's value before the craft; the counter then moves on to 51. posList is
    // the item's index in the bag.
    EXPECT_EQ(out.item->ItemID, 50);
    EXPECT_EQ(out.item->posList, 1);
    EXPECT_EQ(out.item->type, 4);
    EXPECT_EQ(out.item->isUse, -1);
    EXPECT_EQ(gm.countList, 51);

    // Now a material is short: nothing is paid and nothing raised.
    probe.heard.clear();
    // One piece of material 3 is left where five are needed. The coins are raised so that the
    // refusal comes from the materials and not from the price.
    gm.totalCoin = 5000;
    EXPECT_EQ(craft::Craft(entry, gm, roller).notice, craft::kNoticeFewMaterial);
    EXPECT_EQ(gm.totalCoin, 5000);
    EXPECT_EQ(data.ItemBags.size(), 2u);
    EXPECT_TRUE(probe.heard.empty());
}

// ------------------------------------------------------------------ enhance tab

TEST(EnhanceList, OffersEveryUpgradableItemWornOrNotSortedByColourTypeSetAndId) {
    // Item 3 (type 1) and item 4 (an artifact) are left out, while item 5 stays although it is
    // worn. Higher colours come first, then lower types, higher sets and lower ids: in colour 2
    // the weapon 2 leads, then 6 and 7 of set 7, then 5 of set 5.
    RecordList<ItemController> bag = {Item(1, 3, 1, 2),    Item(2, 0, 2, 0), Item(3, 1, 3),    Item(4, 2, 4),
                                      Item(5, 3, 2, 5, 1), Item(6, 3, 2, 7), Item(7, 3, 2, 7), Item(8, 0, 1)};
    EXPECT_EQ(Ids(workshop::EnhanceItems(bag)), (std::vector<int>{2, 6, 7, 5, 8, 1}));
}

TEST_F(WorkshopTest, TheEnhanceRollIsWholeSoAChanceIsRoundedUpAndAHundredNeverFails) {
    ScriptedRolls rolls;
    rolls.ints = {40, 41, 99};
    EXPECT_EQ(workshop::EnhanceRoll(rolls), 40.0f);
    // Both ends count, so there are a hundred possible rolls from 0 to 99.
    EXPECT_EQ(rolls.asked.back(), std::make_pair(0, 99));
    auto entry = PricedEntry(3, 0, 0);
    // A roll below the chance succeeds. With 40.5 the rolls 0 to 40 pass, which is 41 of 100, and
    // with a chance of 100 even the highest roll, 99, passes.
    struct Case {
        int colour, level;
        float failed;
        int roll;
        bool success;
    } cases[] = {
        {0, 5, 0.5f, 40, true},   // 40.5 succeeds on 0 to 40
        {0, 5, 0.5f, 41, false},  // and on no more
        {0, 0, 0, 99, true},      // a chance of 100 never fails
        {0, 9, 0, 19, true},     {0, 9, 0, 20, false},
    };
    for (const Case& c : cases) {
        // Each row settles its own copy, so the catalogue entry keeps its values for the next one.
        auto item = std::make_shared<ItemController>(*entry);
        item->ItemID = 9;
        item->colour = c.colour;
        item->levelItem = c.level;
        item->numberFailed = c.failed;
        // The coins are filled up again for each row, so that the roll alone decides.
        gm.totalCoin = 100000;
        const ItemUpgrade::Quote q = ItemUpgrade::QuoteFor(*item, entry.get(), gm);
        const auto out =
            ItemUpgrade::Settle(*item, *entry, q, ItemUpgrade::kCoins, static_cast<float>(c.roll), gm);
        EXPECT_EQ(out.success, c.success) << "chance " << q.percentCoin << " roll " << c.roll;
    }
}

// ------------------------------------------------------------------ item awakening

TEST(ItemAwakenRules, TheLevelKeyOfAFedItem) {
    // For weapons the key is the levelID itself. For the other types two sets share a key: 7 gives
    // 4, and both 11 and 12 give 6. Set 0 and set 13, outside the range 1 to 12, give 0.
    struct Case {
        int type, levelID, key;
    } cases[] = {
        {3, 7, 4}, {0, 7, 7}, {5, 0, 0},  {0, 0, 0},  {6, 13, 0}, {4, 1, 1},
        {4, 2, 1}, {7, 9, 5}, {7, 10, 5}, {8, 11, 6}, {8, 12, 6}, {0, 12, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(item_awaken::LevelKey(c.type, c.levelID), c.key) << c.type << " " << c.levelID;
}

TEST(ItemAwakenRules, ClimbsAsManyLevelsAsTheExperiencePaysUpToTheCap) {
    // needs lists the price of each level gained, in order. In the first row 130 pays 52 and then
    // 62, and the remaining 16 stay on level 2. One point short changes nothing: 51 is kept at
    // level 0, and 36792 at level 29.
    struct Case {
        int colour, level, exp;
        std::vector<int> needs;
        int reached, kept;
    } cases[] = {
        {0, 0, 130, {52, 62}, 2, 16},   {0, 0, 51, {}, 0, 51},        {0, 0, 52, {52}, 1, 0},
        {0, 9, 5000, {268}, 10, 0},  // the cap of colour 0 is 10: the rest is lost
        {0, 10, 99, {}, 10, 0},         {1, 19, 3386, {3386}, 20, 0}, {2, 29, 36792, {}, 29, 36792},
        {2, 29, 36793, {36793}, 30, 0},
    };
    for (const Case& c : cases) {
        const item_awaken::Climb climb = item_awaken::ClimbFrom(c.colour, c.level, c.exp);
        EXPECT_EQ(climb.needs, c.needs) << c.colour << " from " << c.level << " with " << c.exp;
        EXPECT_EQ(climb.levelAwaken, c.reached) << c.colour << " from " << c.level << " with " << c.exp;
        EXPECT_EQ(climb.expAwaken, c.kept) << c.colour << " from " << c.level << " with " << c.exp;
    }
    EXPECT_EQ(item_awaken::Cap(0), 10);
    EXPECT_EQ(item_awaken::Cap(1), 20);
    EXPECT_EQ(item_awaken::Cap(2), 30);
}

TEST_F(WorkshopTest, AFedItemGivesItsOwnLevelsAndItsRowAndAMissingRowGivesNothingMore) {
    // The rows are found by level key, colour and item level. The first fits the item below: set 7
    // gives key 4, with colour 1 and level 2. It adds 40 experience and costs 300 coins.
    data.ListItemAwaken = {ItemAwakenInfo::Create(1, 4, 1, 2, 40, 300),
                           ItemAwakenInfo::Create(2, 0, 0, 0, 20, 50)};
    auto fed = Item(1, 3, 1, 7);
    fed->levelItem = 2;
    fed->levelAwaken = 3;
    fed->expAwaken = 500;  // its own stored experience gives nothing
    const item_awaken::Value v = item_awaken::FeedValue(*fed, data);
    EXPECT_TRUE(v.known);
    // The item's three awaken levels give 79 and its row adds 40, so 119 in all.
    EXPECT_EQ(v.exp, 79 + 40);
    EXPECT_EQ(v.gold, 300);
    fed->levelItem = 5;  // no row
    // The awaken levels still count without a row. The known flag is what tells a missing row from
    // one that costs nothing.
    const item_awaken::Value none = item_awaken::FeedValue(*fed, data);
    EXPECT_FALSE(none.known);
    EXPECT_EQ(none.exp, 79);
    EXPECT_EQ(none.gold, 0);
}

TEST_F(WorkshopTest, OnlyUnwornOrdinaryItemsOtherThanTheTargetAndTheFedAreCandidates) {
    auto target = Item(1, 3, 0, 0, 2);  // the awakened item may be worn
    auto fed = Item(6, 4, 0);
    // Item 4 has isUse 0, which already counts as worn. Item 2 is of type 1 and item 3 an
    // artifact, so 7 and 5 remain once the target and the fed item are left out.
    data.ItemBags = {target,        Item(2, 1, 3), Item(3, 2, 4),   Item(4, 5, 1, 0, 0),
                     Item(5, 7, 1), fed,           Item(7, 0, 1, 3)};
    EXPECT_EQ(Ids(item_awaken::Candidates(data.ItemBags, *target, {fed})), (std::vector<int>{7, 5}));
    // The number is how many items are already fed. With five a sixth still fits, with six the
    // slots are full. Null means no refusal.
    EXPECT_EQ(item_awaken::FeedRefusal(*target, 5), nullptr);
    EXPECT_STREQ(item_awaken::FeedRefusal(*target, 6), item_awaken::kKeyFull);
    // Ten is the cap of colour 0, and it refuses even with no item fed yet.
    target->levelAwaken = 10;
    EXPECT_STREQ(item_awaken::FeedRefusal(*target, 0), item_awaken::kKeyMax);
}

TEST_F(WorkshopTest, AnAwakeningPaysRemovesTheFedItemsAndClimbs) {
    // Items 2 and 3 are of set 0, colour 0 and level 0, so both use this row. Together they give
    // 130 experience and cost 400 coins.
    data.ListItemAwaken = {ItemAwakenInfo::Create(1, 0, 0, 0, 65, 200)};
    auto target = Item(1, 3, 0);
    data.ItemBags = {Item(9, 3, 0), target, Item(2, 4, 0), Item(3, 5, 0), Item(4, 6, 0, 0, 1)};
    gm.totalCoin = 400;

    // Refusals first: nothing to feed (a worn item does not count), then too few coins.
    EXPECT_STREQ(item_awaken::Awaken(*target, {}, gm, data.ItemBags, data).refusal, item_awaken::kKeyEmpty);
    // Item 4 is worn and item 1 is the target itself, so nothing remains to feed although two ids
    // were passed.
    EXPECT_STREQ(item_awaken::Awaken(*target, {4, 1}, gm, data.ItemBags, data).refusal,
                 item_awaken::kKeyEmpty);
    // One coin below the price; the refusal must leave the five items in the bag.
    gm.totalCoin = 399;
    EXPECT_STREQ(item_awaken::Awaken(*target, {2, 3}, gm, data.ItemBags, data).refusal,
                 item_awaken::kKeyFewCoins);
    EXPECT_EQ(data.ItemBags.size(), 5u);

    gm.totalCoin = 400;
    const item_awaken::Outcome out = item_awaken::Awaken(*target, {2, 3}, gm, data.ItemBags, data);
    EXPECT_EQ(out.refusal, nullptr);
    EXPECT_EQ(out.paid, 400);
    EXPECT_EQ(gm.totalCoin, 0);
    // 130 - 52 - 62 leaves the 16 that the target keeps at level 2.
    EXPECT_EQ(out.climb.needs, (std::vector<int>{52, 62}));
    EXPECT_EQ(target->levelAwaken, 2);
    EXPECT_EQ(target->expAwaken, 16);
    EXPECT_EQ(Ids(data.ItemBags), (std::vector<int>{9, 1, 4}));
    // After the removal posList must match the new indexes again, or the stored positions would
    // point past the gap.
    for (size_t i = 0; i < data.ItemBags.size(); ++i)
        EXPECT_EQ(data.ItemBags[i]->posList, static_cast<int>(i));

    // At the cap even a valid item is refused, before any payment.
    target->levelAwaken = 10;
    EXPECT_STREQ(item_awaken::Awaken(*target, {9}, gm, data.ItemBags, data).refusal, item_awaken::kKeyMax);
}

// ------------------------------------------------------------------ artifact upgrade

TEST(ArtifactUpgradeRules, PricesByLevel) {
    // From level 1 the price doubles with each level: 2000 at 1, 2000 * 8 at 4 and 2000 * 256 at
    // 9. Level 0 is free, and levels outside 1 to 9 also give 0, so a price of 0 alone does not
    // mean that an upgrade is possible.
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {1, 2000}, {4, 16000}, {9, 512000},
                                                    {10, 0}, {-1, 0},   {11, 0}};
    for (const auto& [level, price] : cases) EXPECT_EQ(artifact_upgrade::Price(level), price) << level;
}

TEST_F(WorkshopTest, ArtifactFeedingAndUpgradeRefuseInOrder) {
    auto target = Item(1, 2, 4);
    target->levelItem = 3;
    auto same = Item(2, 2, 4);
    same->levelItem = 3;
    auto other = Item(3, 2, 4);
    other->levelItem = 4;
    using artifact_upgrade::FeedRefusal;
    // A refusal without a key converts to false. Otherwise key names the text and arg fills it in,
    // here with the target's level 3.
    EXPECT_FALSE(FeedRefusal(*target, *same, 0));
    EXPECT_STREQ(FeedRefusal(*target, *other, 0).key, artifact_upgrade::kKeyOtherLevel);
    EXPECT_EQ(FeedRefusal(*target, *other, 0).arg, 3);
    // There is a single place for food, so one fed artifact already fills it.
    EXPECT_STREQ(FeedRefusal(*target, *same, 1).key, artifact_upgrade::kKeyFull);
    // Level 3 costs 8000. At one coin less, the empty slot is still reported before the lack of
    // coins.
    gm.totalCoin = 7999;
    EXPECT_STREQ(artifact_upgrade::UpgradeRefusal(*target, 0, gm).key, artifact_upgrade::kKeyEmpty);
    EXPECT_STREQ(artifact_upgrade::UpgradeRefusal(*target, 1, gm).key, artifact_upgrade::kKeyFewCoins);
    gm.totalCoin = 8000;
    EXPECT_FALSE(artifact_upgrade::UpgradeRefusal(*target, 1, gm));
    // At level 10 the maximum is reported first, whatever is fed or held.
    target->levelItem = 10;
    EXPECT_STREQ(FeedRefusal(*target, *same, 0).key, artifact_upgrade::kKeyMax);
    EXPECT_STREQ(artifact_upgrade::UpgradeRefusal(*target, 1, gm).key, artifact_upgrade::kKeyMax);
}

TEST_F(WorkshopTest, AnArtifactUpgradeEatsTheFedArtifactAndPaysTheLevelsPrice) {
    auto target = Item(1, 2, 4, 0, 3);  // worn
    auto fed = Item(2, 2, 4);
    data.ItemBags = {Item(5, 3, 0), target, fed};
    gm.totalCoin = 0;
    // Level 0 to 1 is free but still eats a level-0 artifact.
    auto out = artifact_upgrade::Upgrade(*target, 2, gm, data.ItemBags);
    EXPECT_FALSE(out.refusal);
    EXPECT_EQ(target->levelItem, 1);
    EXPECT_EQ(Ids(data.ItemBags), (std::vector<int>{5, 1}));
    EXPECT_EQ(data.ItemBags[1]->posList, 1);

    // The fed artifact is checked again at the payment: one worn or of another level meanwhile is refused.
    auto late = Item(3, 2, 4);
    late->levelItem = 1;
    data.ItemBags.push_back(late);
    gm.totalCoin = 600000;
    late->isUse = 0;
    EXPECT_STREQ(artifact_upgrade::Upgrade(*target, 3, gm, data.ItemBags).refusal.key,
                 artifact_upgrade::kKeyEmpty);
    // Unworn again, but now at level 2 against the target's level 1, so it is still not accepted.
    late->isUse = -1;
    late->levelItem = 2;
    EXPECT_STREQ(artifact_upgrade::Upgrade(*target, 3, gm, data.ItemBags).refusal.key,
                 artifact_upgrade::kKeyEmpty);
    // Both refusals left the level and the coins untouched.
    EXPECT_EQ(target->levelItem, 1);
    EXPECT_EQ(gm.totalCoin, 600000);

    target->levelItem = 9;
    late->levelItem = 9;
    out = artifact_upgrade::Upgrade(*target, 3, gm, data.ItemBags);
    EXPECT_EQ(out.paid, 512000);
    // 600000 - 512000 leaves 88000.
    EXPECT_EQ(gm.totalCoin, 88000);
    EXPECT_EQ(target->levelItem, 10);
}

TEST(ArtifactUpgradeRules, CandidatesAreUnwornArtifactsByLevelHeroAndNewest) {
    auto target = Item(1, 2, 4);
    auto make = [](int id, int level, int hero, int isUse = -1) {
        auto a = Item(id, 2, 4, 0, isUse);
        a->levelItem = level;
        a->heroID = hero;
        return a;
    };
    auto fed = make(8, 3, 0);
    // Level comes first, downwards, then the hero's id upwards and the item's id downwards: 3 is
    // at level 5, then 5 and 4 of hero 0, then 2 of hero 1. Item 6 is worn despite its level 9, 7
    // is no artifact and 8 is already fed. Levels are not filtered here; FeedRefusal turns down
    // those that differ from the target's.
    RecordList<ItemController> bag = {target,        make(2, 3, 1),    make(3, 5, 2), make(4, 3, 0),
                                      make(5, 3, 0), make(6, 9, 0, 2), Item(7, 3, 2), fed};
    EXPECT_EQ(Ids(artifact_upgrade::Candidates(bag, *target, {fed})), (std::vector<int>{3, 5, 4, 2}));
}

// ------------------------------------------------------------------ affix reroll

TEST_F(WorkshopTest, ARollCostsTwentyGemsOrFiveThousandCoins) {
    struct Case {
        bool gems;
        int held;
        const char* refusal;
        int left, spentEvent;
    } cases[] = {
        {true, 20, nullptr, 0, 20},
        {true, 19, affix_reroll::kKeyFewGems, 19, 0},
        {false, 5000, nullptr, 0, 0},
        {false, 4999, affix_reroll::kKeyFewCoins, 4999, 0},
    };
    for (const Case& c : cases) {
        // Only gems count towards the event's spending, so this is reset to make each row show its
        // own share. The coin rows and the refused ones must leave it at 0.
        gm.progressSpendGemEvent = 0;
        (c.gems ? gm.totalGem : gm.totalCoin) = c.held;
        const char* refusal = affix_reroll::Pay(gm, c.gems);
        // Null stands for no refusal and is turned into an empty text on both sides before the
        // comparison.
        EXPECT_STREQ(refusal ? refusal : "", c.refusal ? c.refusal : "") << c.held;
        EXPECT_EQ(c.gems ? gm.totalGem : gm.totalCoin, c.left) << c.held;
        EXPECT_EQ(gm.progressSpendGemEvent, c.spentEvent) << c.held;
    }
}

TEST_F(WorkshopTest, TheRolledIdFollowsTheWeightsAndItsValueTheRollersRange) {
    // Weights sum to 2470: a draw below 300/2470 is id 1, the last 50/2470 id 18.
    struct Case {
        // 300/2470 is about 0.1215, so 0.12 still falls on id 1 and 0.125 on id 2. The draw of
        // 0.999 is about 2467.5, inside the last 50.
        float unit;
        int id, low, high;
    } cases[] = {
        {0.0f, 1, 100, 450}, {0.12f, 1, 100, 450}, {0.125f, 2, 3, 13}, {0.999f, 18, 1, 5}, {0.5f, 9, 50, 250},
    };
    for (const Case& c : cases) {
        ScriptedRolls rolls;
        // The first unit picks the id and the second is left for the value, which is checked only
        // against the range of that id.
        rolls.units = {c.unit, 0.0f};
        SetDataItemsInGame roller(rolls);
        const affix_reroll::Rolled r = affix_reroll::Roll(rolls, roller);
        EXPECT_EQ(r.id, c.id) << c.unit;
        EXPECT_GE(r.value, c.low) << c.unit;
        EXPECT_LE(r.value, c.high) << c.unit;
    }
}

TEST(AffixRerollRules, AKeptRollReplacesIdAndValueOfItsSlotOnly) {
    auto artifact = Item(1, 2, 4);
    // Ids and values are parallel lists; the sixth place, with id 0, holds no affix.
    artifact->idArtifact = {3, 4, 5, 6, 7, 0};
    artifact->attributeArtifact = {10, 20, 30, 40, 50, 0};
    // The slot is an index, so 2 means the third place. Id and value change together, while the
    // other places stay as they are.
    EXPECT_TRUE(affix_reroll::Keep(*artifact, 2, {9, 77}));
    EXPECT_EQ(artifact->idArtifact, (std::vector<int>{3, 4, 9, 6, 7, 0}));
    EXPECT_EQ(artifact->attributeArtifact, (std::vector<int>{10, 20, 77, 40, 50, 0}));
    // The place without an affix cannot take one. The next line is refused for its id, since ids
    // end at 18.
    EXPECT_FALSE(affix_reroll::Keep(*artifact, 5, {9, 77}));
    EXPECT_FALSE(affix_reroll::Keep(*artifact, 0, {19, 77}));
    auto helmet = Item(2, 3, 2);
    // A type-3 item has no affixes to replace, so it is refused.
    EXPECT_FALSE(affix_reroll::Keep(*helmet, 0, {9, 77}));
    EXPECT_EQ(artifact->idArtifact[0], 3);
}

TEST_F(WorkshopTest, TheRangeHelpDescribesKindIndexPlusOne) {
    const std::string damage = ravude::ui::Localized("UIText/txt_Damage");
    // Index 0 describes id 1, with the same 100 to 450 as in the roll test; index 17 describes the
    // last id, 18. An index outside that range gives an empty text.
    EXPECT_EQ(affix_reroll::RangeLine(0), ". 100 - 450 " + damage);
    EXPECT_EQ(affix_reroll::RangeLine(1), ". 3% - 13% " + damage);
    EXPECT_EQ(affix_reroll::RangeLine(17), ". 1% - 5% " + ravude::ui::Localized("UIText/txt_CDSkill"));
    EXPECT_EQ(affix_reroll::RangeLine(18), "");
    EXPECT_EQ(affix_reroll::RangeLine(-1), "");
    // This takes the affix id itself, not an index, so 2 is the percentage that RangeLine(1)
    // describes. The last argument decides whether the affix is revealed; without it neither value
    // nor name is shown.
    EXPECT_EQ(affix_reroll::AffixLine(2, 7, true), "+ 7% " + damage);
    EXPECT_EQ(affix_reroll::AffixLine(2, 7, false), "+ ?");
}

// ------------------------------------------------------------------ ways to gain a material

TEST_F(WorkshopTest, ASourceLocksUntilTheCampaignReachesIt) {
    // With kind 0 a stage opens once the progress reaches its number minus 1: stage 13 needs 12 on
    // easy and stage 24 needs 23 on hard. In the rows of kinds 1 and 2, difficulty 1 needs 12 on
    // easy and difficulty 2 needs 12 on hard. The 99 in the other column shows that progress there
    // does not help.
    struct Case {
        int idStage, type, easy, hard;
        bool locked;
        int difficulty;
    } cases[] = {
        {13, 0, 11, 0, true, 0}, {13, 0, 12, 0, false, 0}, {24, 0, 40, 22, true, 1}, {24, 0, 0, 23, false, 1},
        {1, 0, 0, 0, false, 0},  {2, 1, 11, 99, true, 1},  {2, 1, 12, 0, false, 1},  {3, 1, 99, 11, true, 2},
        {5, 1, 0, 12, false, 2}, {0, 2, 12, 0, false, 1},  {0, 2, 11, 99, true, 1},  {1, 2, 99, 11, true, 2},
        {3, 2, 0, 12, false, 2},
    };
    for (const Case& c : cases) {
        gm.key_stageEasy = c.easy;
        gm.key_stageHard = c.hard;
        const auto s = material_sources::SourceFor(c.idStage, c.type, gm);
        EXPECT_TRUE(s.valid);
        EXPECT_EQ(s.locked, c.locked) << c.idStage << " kind " << c.type;
        EXPECT_EQ(s.difficulty, c.difficulty) << c.idStage << " kind " << c.type;
    }
    // A kind without rules gives an invalid source instead of a locked one.
    EXPECT_FALSE(material_sources::SourceFor(5, 3, gm).valid);
    EXPECT_FALSE(material_sources::SourceFor(0, 0, gm).valid) << "no stage 0 button";
}

TEST_F(WorkshopTest, TheButtonsOfAMaterialAndWhereATapLeads) {
    // Both campaigns are far enough along to unlock the stages tapped below, so a tap is not
    // swallowed by a lock.
    gm.key_stageEasy = 50;
    gm.key_stageHard = 50;
    std::vector<int> stages;
    for (const auto& s : material_sources::SourcesOf(material_sources::kCraftMaterial, 4, gm))
        stages.push_back(s.idStage);
    EXPECT_EQ(stages, (std::vector<int>{8, 10, 11}));
    EXPECT_TRUE(material_sources::SourcesOf(material_sources::kCraftMaterial, 40, gm).empty())
        << "the table's empty entries are no buttons";
    EXPECT_EQ(material_sources::StagesOf(86), (std::vector<int>{84}));
    EXPECT_EQ(material_sources::SourcesOf(material_sources::kSoulLamp, 1, gm).size(), 1u);
    EXPECT_EQ(material_sources::PicturePath(material_sources::kSoulLamp, 1), "ImageMaterial/Material1001");

    // Maps hold twelve stages and both numbers count from 0: stage 13 is map 1 with pick 12, while
    // stage 12 is still map 0 with pick 11.
    struct Case {
        int idStage, map, pick, difficulty;
    } cases[] = {{13, 1, 12, 0}, {12, 0, 11, 1}, {25, 2, 24, 0}, {36, 2, 35, 1}};
    for (const Case& c : cases) {
        // Set to 2, which no row expects, so the tap must have written the difficulty itself.
        gm.key_EasyHardHelll = 2;
        EXPECT_EQ(material_sources::Tap(material_sources::SourceFor(c.idStage, 0, gm), gm), c.map)
            << c.idStage;
        EXPECT_EQ(gm.indexPickStage, c.pick);
        EXPECT_EQ(gm.key_EasyHardHelll, c.difficulty);
    }
    EXPECT_EQ(material_sources::Tap(material_sources::SourceFor(3, 1, gm), gm),
              material_sources::kToCampaignMap);
    // This source leads to the campaign map as a whole, so the pick left by the last row is
    // cleared to -1.
    EXPECT_EQ(gm.indexPickStage, -1);
    // Stage 13 is locked again without progress, and the 7 shows whether the refused tap writes a
    // pick.
    gm.key_stageEasy = 0;
    gm.indexPickStage = 7;
    EXPECT_EQ(material_sources::Tap(material_sources::SourceFor(13, 0, gm), gm), material_sources::kNothing);
    EXPECT_EQ(gm.indexPickStage, 7) << "a locked button ignores taps";

    const std::string text = material_sources::SourceFor(13, 0, gm).text;
    // The text counts from 1: stage 13 is the first stage of the second map. It is built even
    // though the source is locked at this point.
    EXPECT_EQ(text, ravude::ui::Localized("UIText/txt_AUI_Map") + " 2 - " +
                        ravude::ui::Localized("UIText/txt_AUI_Stage") + " 1\n (" +
                        ravude::ui::Localized("UIText/txt_Button_Normal") + ")");
}

}  // namespace
