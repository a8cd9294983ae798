// The warehouse's lists (empty tabs, order, counts of 0 left out, the event's entries only while it
// runs), the reward ids and pictures of its codes, and the event chest's coin bands.
#include <gtest/gtest.h>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/ScriptedRolls.h"
#include "meta/warehouse/WarehouseRules.h"
#include "support/TestWorld.h"

namespace {

using warehouse::CellKind;
using warehouse::Entry;

// Each test fills a few counts on the shared GameManager and DataController, asks warehouse::List
// for a tab and compares the whole entry list, so order matters as much as content. The fixture
// first sets the held counts to zero, which lets a test treat each returned entry as the result of
// its own lines. Two further tests go over the pure code and coin tables row by row, and the last
// one opens a chest with scripted rolls and checks the profile it changes.
class Warehouse : public testing::Test {
protected:
    void SetUp() override {
        gm.totalEnergy = gm.totalTicket = gm.totalTicketSuper = gm.totalCoinChao = gm.totalTicketRaid = 0;
        gm.totalBlackPearl = gm.totalAncientToken = gm.numberSnowman = gm.ItemOpenInvenEvent = 0;
        // An index in these lists becomes part of the entry's code: MaterialUpgrade[2] is listed
        // as 102, MaterialFragment[0] as 150, MaterialCondition[3] as 1003, numberItemEvent[1] as
        // 3001, and NumberMaterial[5] simply as 5.
        gm.MaterialUpgrade.assign(6, 0);
        gm.MaterialCondition.assign(4, 0);
        gm.MaterialFragment.assign(3, 0);
        gm.NumberMaterial.assign(100, 0);
        gm.numberItemEvent.assign(3, 0);
        gm.isEvent = 0;
        gm.totalCoin = 0;
        // Heroes 0 to 2 exist with no souls set, so GetHeroByID(2) has a record to write to.
        for (int id = 0; id < 3; ++id)
            data.ListHeroInfo.push_back(HeroInfo::Create(id, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0},
                                                         {0, 0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                                         0));
    }
    // The list is built anew on each call, so a test may change counts between two calls.
    std::vector<Entry> Tab(int tab) { return warehouse::List(tab, gm, data); }

    TestWorld world;
    GameManager& gm = GameManager::Get();
    DataController& data = DataController::Get();
};

// Tabs -1 and 3 lie just outside the three that the next test fills; they must give an empty list
// too.
TEST_F(Warehouse, EveryTabIsEmptyWithNothingHeld) {
    for (int tab = -1; tab <= 3; ++tab) EXPECT_TRUE(Tab(tab).empty()) << tab;
}

TEST_F(Warehouse, TabsListWhatIsHeldInTheirOrder) {
    gm.totalEnergy = 4;
    gm.totalTicketSuper = 2;
    gm.totalTicket = 1;
    gm.totalBlackPearl = 3;
    gm.MaterialUpgrade[2] = 7;
    gm.numberItemEvent[1] = 5;  // the event does not run: not listed
    // A held chest also stays out of the first list, because it belongs to the event.
    gm.ItemOpenInvenEvent = 2;
    // The order is not numeric: the upgrade material 102 comes after 2001.
    EXPECT_EQ(Tab(0), (std::vector<Entry>{{1002, 4, CellKind::Energy},
                                          {1003, 1, CellKind::Ordinary},
                                          {1015, 2, CellKind::Ordinary},
                                          {2001, 3, CellKind::Ordinary},
                                          {102, 7, CellKind::Ordinary}}));
    gm.isEvent = 1;
    gm.numberSnowman = 6;
    const auto withEvent = Tab(0);
    // Only the tail is compared, since the five entries checked above still come first. They also
    // guarantee that end() - 3 is a valid iterator. The chest differs from its neighbours by its
    // kind.
    EXPECT_EQ(std::vector<Entry>(withEvent.end() - 3, withEvent.end()),
              (std::vector<Entry>{
                  {3001, 5, CellKind::Ordinary}, {3006, 6, CellKind::Ordinary}, {3007, 2, CellKind::Chest}}));

    gm.totalAncientToken = 9;
    gm.MaterialFragment[0] = 1;
    // Souls are listed as 300 plus the hero's id, here 302.
    data.GetHeroByID(2)->soul = 12;
    EXPECT_EQ(Tab(1), (std::vector<Entry>{{2000, 9}, {150, 1}, {302, 12}}));

    gm.MaterialCondition[3] = 2;
    gm.NumberMaterial[5] = 8;
    // Code 0 is a real material, not an empty mark, and comes before 5 although it is set later.
    gm.NumberMaterial[0] = 1;
    EXPECT_EQ(Tab(2), (std::vector<Entry>{{1003, 2}, {0, 1}, {5, 8}}));
}

TEST_F(Warehouse, CodesNameTheirPictureAndRewardId) {
    struct Case {
        int code, reward;
        const char* picture;
        const char* soul;
    } cases[] = {
        {5, 205, "ImageMaterial/Material5", ""},
        {0, 200, "ImageMaterial/Material0", ""},
        {102, 102, "ImageMaterial/Material102", ""},
        {151, 151, "ImageMaterial/Material151", ""},
        {305, 305, "ImageMaterial/Material300", "ImageSoulRavude/5"},
        {1002, 5, "ImageMaterial/Material1002", ""},
        {1003, 6, "ImageMaterial/Material1003", ""},
        {1011, 14, "ImageMaterial/Material1011", ""},
        {2000, 9, "ImageMaterial/Material2000", ""},
        {2001, 15, "ImageMaterial/Material2001", ""},
        {3002, 3002, "ImageMaterial/Material3002", ""},
        {3007, 3007, "ImageMaterial/Material3007", ""},
        {2500, 2500, "ImageMaterial/Material2500", ""},
    };
    // Plain materials get 200 added for their reward id (5 becomes 205), while a code such as 1002
    // maps to a separate small id. Soul codes share picture 300 and name the hero in a second
    // picture, so 305 gives 5. The unlisted code 2500 passes through unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(warehouse::RewardId(c.code), c.reward);
        EXPECT_EQ(warehouse::Picture(c.code), c.picture);
        EXPECT_EQ(warehouse::SoulPicture(c.code), c.soul);
    }
}

TEST_F(Warehouse, ChestCoinsByBand) {
    struct Case {
        float roll;
        int coins;
    } cases[] = {{0, 1000},        {408.9f, 1000},   {409, 2000},       {708.9f, 2000}, {709, 5000},
                 {929, 10000},     {969, 20000},     {989, 50000},      {999, 100000},  {999.5f, 100000},
                 {999.6f, 200000}, {999.9f, 500000}, {999.95f, 500000}, {1000, 500000}};
    // A band includes its lower bound: 408.9 still pays 1000 and 409 pays 2000. The top band takes
    // in 1000 itself.
    for (const Case& c : cases) EXPECT_EQ(warehouse::ChestCoins(c.roll), c.coins) << c.roll;
}

TEST_F(Warehouse, OpeningTheLastChestCreditsItsCoinsAndLeavesNone) {
    ScriptedRolls rolls;
    // The first unit, 0.5, must land in the band from 409 to below 709, which pays 2000.
    rolls.units = {0.5f, 0.1f};
    gm.ItemOpenInvenEvent = 1;
    EXPECT_EQ(warehouse::OpenChest(gm, rolls), 2000);
    EXPECT_EQ(gm.totalCoin, 2000);
    EXPECT_EQ(gm.ItemOpenInvenEvent, 0);
    // A refused opening returns 0 and leaves the coins as they were.
    EXPECT_EQ(warehouse::OpenChest(gm, rolls), 0) << "no chest left: nothing opens";
    EXPECT_EQ(gm.totalCoin, 2000);
}

}  // namespace
