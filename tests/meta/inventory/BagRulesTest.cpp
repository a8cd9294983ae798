// The bag rules on small hand-made bags: who may wear what, taking items off with a full bag, the bag's
// order, single and quick sales with their coins, bag-slot purchases and the repair of a stored bag.
#include "meta/inventory/BagRules.h"

#include <gtest/gtest.h>

#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace {

// Builds a record from the fields these tests pass in. An isUse of -1 means the item lies in the
// bag; 0 and up is the index of the hero wearing it.
std::shared_ptr<ItemController> Item(int id, int type, int colour = 0, int level = 0, int isUse = -1) {
    auto item = std::make_shared<ItemController>();
    item->ItemID = id;
    item->type = type;
    item->colour = colour;
    item->levelItem = level;
    item->isUse = isUse;
    return item;
}

std::vector<int> Ids(const RecordList<ItemController>& items) {
    std::vector<int> ids;
    for (const auto& i : items) ids.push_back(i->ItemID);
    return ids;
}

class BagRulesTest : public testing::Test {
protected:
    // Declared before profile because members initialise in this order: the engine must exist
    // before GameManager::Get() is called for the reference below.
    TestWorld world;  // the profile of a fresh engine
    GameManager& profile = GameManager::Get();
};

// Heroes and items are plain numbers here: type 2 is an artifact bound to heroID, and requied is
// compared with heroLevel. Level 10 against 10 passes, 11 against 10 is refused. The row that
// breaks both rules (hero 1, level 5 against 20) must report the other hero, which fixes the order
// of the two tests.
TEST_F(BagRulesTest, EquipRefusals) {
    struct Case {
        const char* name;
        int type, heroID, requied, idHr, heroLevel, notice;
    } cases[] = {
        {"level reached", 4, 0, 10, 0, 10, 0},
        {"level one short", 4, 0, 11, 0, 10, bag_rules::kNoticeLevel},
        {"own artifact", 2, 2, 1, 2, 5, 0},
        {"another hero's artifact", 2, 2, 1, 1, 5, bag_rules::kNoticeOtherHero},
        {"artifact test before level", 2, 2, 20, 1, 5, bag_rules::kNoticeOtherHero},
        {"own artifact, level too low", 2, 2, 20, 2, 5, bag_rules::kNoticeLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordList<ItemController> bag{Item(1, c.type)};
        bag[0]->heroID = c.heroID;
        bag[0]->requied = c.requied;
        EXPECT_EQ(bag_rules::Equip(bag, 1, c.idHr, c.heroLevel), c.notice);
        // A refusal has to leave the item unworn; success writes the wearer's index, so the
        // artifact case ends at 2.
        EXPECT_EQ(bag[0]->isUse, c.notice == 0 ? c.idHr : -1);
    }
}

TEST_F(BagRulesTest, EquipSwapsTheWornItemBackWithoutBagRoom) {
    // Hero 0 wears ring 1; hero 1 wears ring 2; the bag is full.
    RecordList<ItemController> bag{Item(1, 4, 0, 0, 0), Item(2, 4, 0, 0, 1), Item(3, 4), Item(4, 0)};
    // Worn items take no bag room: of the four records only 3 and 4 count, which fills two slots.
    ASSERT_TRUE(bag_rules::BagFull(bag, 2));
    // Ring 3 leaves the bag as ring 1 returns to it, so the unworn count stays at 2 and a full bag
    // is no reason to refuse.
    EXPECT_EQ(bag_rules::Equip(bag, 3, 0, 1), 0);
    EXPECT_EQ(bag[0]->isUse, -1);
    EXPECT_EQ(bag[1]->isUse, 1);  // another hero's ring stays where it is
    EXPECT_EQ(bag[2]->isUse, 0);
    EXPECT_EQ(bag_rules::CountUnworn(bag), 2);
    // A worn item, an unknown id or a wearer that is no hero changes nothing.
    EXPECT_EQ(bag_rules::Equip(bag, 2, 0, 1), bag_rules::kNoticeNone);
    EXPECT_EQ(bag_rules::Equip(bag, 99, 0, 1), bag_rules::kNoticeNone);
    EXPECT_EQ(bag_rules::Equip(bag, 4, 18, 1), bag_rules::kNoticeNone);
    EXPECT_EQ(bag[1]->isUse, 1);
    EXPECT_EQ(bag[3]->isUse, -1);
}

TEST_F(BagRulesTest, UnequipNeedsBagRoom) {
    // One worn and two unworn items. With 2 slots ring 1 has nowhere to go and stays on; with 3
    // slots it comes off.
    RecordList<ItemController> bag{Item(1, 4, 0, 0, 0), Item(2, 0), Item(3, 3)};
    EXPECT_EQ(bag_rules::Unequip(bag, 1, 2), bag_rules::kNoticeFullBag);
    EXPECT_EQ(bag[0]->isUse, 0);
    EXPECT_EQ(bag_rules::Unequip(bag, 1, 3), 0);
    EXPECT_EQ(bag[0]->isUse, -1);
    EXPECT_EQ(bag_rules::Unequip(bag, 1, 3), bag_rules::kNoticeNone);  // already in the bag
}

TEST_F(BagRulesTest, BagOrder) {
    auto artifact = Item(10, 2, 4), red = Item(11, 1, 3), weapon2 = Item(12, 0, 2), helmet2 = Item(13, 3, 2),
         weapon0 = Item(14, 0, 0), ring5 = Item(16, 4, 1, 5), ring3 = Item(15, 4, 1, 3),
         older = Item(17, 4, 1, 3), worn = Item(9, 0, 4, 0, 3);
    // An equal levelID takes that field out of the comparison, so level and then id must order the
    // four rings.
    ring5->levelID = ring3->levelID = older->levelID = 2;
    auto olderTwin = Item(8, 4, 1, 3);
    olderTwin->levelID = 2;
    // Ring 15 stands ahead of its twin 8 on purpose: a sort that merely kept the input order of
    // equals would fail.
    RecordList<ItemController> bag{weapon0, ring3, worn,      helmet2,  older,
                                   ring5,   red,   olderTwin, artifact, weapon2};
    // Colour falls from 4 to 0; within colour 2 type 0 comes before type 3. Among the rings level
    // 5 leads, then the level 3 ones follow by rising id: 8, 15, 17. Item 9 is worn and left out.
    EXPECT_EQ(Ids(bag_rules::SortedUnworn(bag)), (std::vector<int>{10, 11, 12, 13, 16, 8, 15, 17, 14}));
}

TEST_F(BagRulesTest, SalesCreditTheSoldItemsOwnPrice) {
    struct Case {
        const char* name;
        std::vector<int> marked;
        int coins, sold;
        std::vector<int> left;
    } cases[] = {
        {"colour 0 at level 0", {1}, 5, 1, {2, 3, 4, 5}},
        {"colour 2 at level 15", {2}, 600, 1, {1, 3, 4, 5}},
        {"red item", {3}, 10000, 1, {1, 2, 4, 5}},
        {"colour 1 at 12 and colour 0 at 3", {4, 5}, 131, 2, {1, 2, 3}},
        {"marked twice, paid once", {4, 4, 5, 4}, 131, 2, {1, 2, 3}},
        {"a worn item is not sold", {6, 1}, 5, 1, {2, 3, 4, 5}},
        {"nothing marked", {}, 0, 0, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag is rebuilt for each case. Items 1 to 5 can be sold; item 6 is worn by hero 0 and
        // must survive even when marked.
        RecordList<ItemController> bag{Item(1, 0, 0, 0),  Item(2, 0, 2, 15), Item(3, 1, 3, 0),
                                       Item(4, 4, 1, 12), Item(5, 5, 0, 3),  Item(6, 6, 0, 0, 0)};
        profile.totalCoin = 1000;
        // A single mark goes through Sell, none or several through QuickSell, so both paths answer
        // to the same price table.
        const bag_rules::SaleResult r = c.marked.size() == 1 ? bag_rules::Sell(profile, bag, c.marked[0])
                                                             : bag_rules::QuickSell(profile, bag, c.marked);
        EXPECT_EQ(r.coins, c.coins);
        EXPECT_EQ(r.sold, c.sold);
        EXPECT_EQ(profile.totalCoin, 1000 + c.coins);
        std::vector<int> left = c.left;
        left.push_back(6);
        EXPECT_EQ(Ids(bag), left);
        // After a sale posList must equal the index again without gaps, and this holds when
        // nothing was marked too.
        for (size_t i = 0; i < bag.size(); ++i) EXPECT_EQ(bag[i]->posList, static_cast<int>(i));
    }
}

// A purchase adds 4 slots. The price is 100 gems at 40 slots, 200 at 44, and 500 at both 56 and
// 76. One gem short (199) is refused, and at 80 slots nothing more is sold however many gems there
// are.
TEST_F(BagRulesTest, BagSlotPurchases) {
    struct Case {
        int slots, gems, notice, paid, slotsAfter;
    } cases[] = {
        {40, 100, 0, 100, 44}, {44, 199, bag_rules::kNoticeFewGems, 0, 44},
        {44, 200, 0, 200, 48}, {56, 1000, 0, 500, 60},
        {76, 500, 0, 500, 80}, {80, 1000, bag_rules::kNoticeNone, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        profile.totalSlotBag = c.slots;
        profile.totalGem = c.gems;
        profile.progressSpendGemEvent = 0;
        const bag_rules::SlotPurchase p = bag_rules::BuyBagSlots(profile);
        EXPECT_EQ(p.notice, c.notice);
        EXPECT_EQ(p.gems, c.paid);
        EXPECT_EQ(profile.totalGem, c.gems - c.paid);
        // Only gems really paid count towards the event, so a refused purchase leaves the progress
        // at 0.
        EXPECT_EQ(profile.progressSpendGemEvent, c.paid);
        EXPECT_EQ(profile.totalSlotBag, c.slotsAfter);
    }
}

TEST_F(BagRulesTest, RepairReturnsWhatNoSlotCanHold) {
    // Item 2 claims the slot ring 1 already holds, type 9 has no slot and 40 is no hero. Item 5 is
    // worn properly and must stay on hero 2.
    RecordList<ItemController> bag{Item(1, 4, 0, 0, 0), Item(2, 4, 0, 0, 0), Item(3, 9, 0, 0, 1),
                                   Item(4, 0, 0, 0, 40), Item(5, 0, 0, 0, 2)};
    // Numbers the positions 0 to 4 first, so that the 7 set next is the only wrong one.
    bag_rules::SortPostList(bag);
    bag[4]->posList = 7;
    // Three wearers cleared plus one position corrected make 4. The second call below returns 0,
    // because a repaired bag needs no further change.
    EXPECT_EQ(bag_rules::Repair(bag), 4);
    std::vector<int> wearers;
    for (const auto& i : bag) wearers.push_back(i->isUse);
    EXPECT_EQ(wearers, (std::vector<int>{0, -1, -1, -1, 2}));
    EXPECT_EQ(bag[4]->posList, 4);
    EXPECT_EQ(bag_rules::Repair(bag), 0);
}

}  // namespace
