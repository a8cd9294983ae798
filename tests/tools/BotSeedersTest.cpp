// The arena bot seeder and its item generator over the game's own tables, and the test hooks: bots of a
// run in the first band with two different heroes, fixed talents, a power that is the sum of the game's
// own ratings, names never drawn twice, the player's records untouched; items by star and hero level,
// raised by the team level, carrying only the sub-stats they drew; the test switch with its local test
// flag and the rolled bag items.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/ItemController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "game/profile/LocalTest.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravude/SetPowerHero.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"
#include "support/TestWorld.h"
#include "tools/ArenaSeeder.h"
#include "tools/TestHooks.h"

namespace {

using namespace ravude::tools;

// The world is a member, so it is built before SetUp runs and outlives the test body. A failed
// assertion in SetUp skips the body, so no test here draws a bot without the tables loaded.
class ToolsArenaSeederTest : public testing::Test {
protected:
    void SetUp() override {
        // The records are filled from the tables first and completed after, and a failed fill
        // stops the test here.
        ASSERT_TRUE(PlayerRecords::FillFromTables());
        PlayerRecords::Complete();
    }
    TestWorld world;
};

TEST_F(ToolsArenaSeederTest, ARunsBotsStandInTheFirstBandWithTwoHeroesAndTheGamesOwnPower) {
    ArenaSeeder seeder(11);
    // Read before the first draw, as the baseline for the comparison after the loop.
    const auto before = HeroInfo::CreateList(DataController::Get().ListHeroInfo);
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // The star alternates between 0 and 1. Both belong to the first band, so the same ranges,
        // 3 to 5 for team and hero level, hold for either.
        const ArenaBot bot = seeder.RandomFollowTOP(i % 2);
        // The set lives outside the loop and insert reports false for a name it already holds, so
        // a name repeated in a later pass fails here.
        EXPECT_TRUE(names.insert(bot._name).second) << "a name is drawn once a run: " << bot._name;
        EXPECT_GE(bot.levelTeam, 3);
        EXPECT_LE(bot.levelTeam, 5);
        const auto& team = bot._infoTeam;
        // Asserted, not expected, because the next lines index all three places: two heroes, then
        // -1 for the place left empty.
        ASSERT_EQ(team.ravudeBattle.size(), 3u);
        EXPECT_NE(team.ravudeBattle[0], team.ravudeBattle[1]);
        EXPECT_EQ(team.ravudeBattle[2], -1);
        // The avatar is the first hero's id written as text, so it changes with the team that was
        // drawn.
        EXPECT_EQ(bot._avatar, std::to_string(team.ravudeBattle[0]));
        int power = 0;
        for (int slot = 0; slot < 2; ++slot) {
            const int hero = team.ravudeBattle[static_cast<std::size_t>(slot)];
            EXPECT_GE(hero, 0);
            EXPECT_LE(hero, 6);
            const InfoHeroArena& entry = team.InfoHero[static_cast<std::size_t>(slot)];
            // A bot has one hero level, and both of its heroes must carry it.
            EXPECT_EQ(entry.levelHero, bot.levelHero);
            EXPECT_GE(entry.levelHero, 3);
            EXPECT_LE(entry.levelHero, 5);
            for (const int level : entry.heroInfo.lvlSk) {
                EXPECT_GE(level, 1);
                EXPECT_LE(level, 2);
            }
            // One weapon: set 0, colour 0, the team level, one sub-stat of its list and no second.
            ASSERT_EQ(entry.listItem.size(), 1u);
            const ItemControllerObs& weapon = entry.listItem[0];
            // A slot owns a run of seven item ids, even when it holds one item: slot 0's weapon is
            // 0 and slot 1's is 7, so ids of the two heroes never meet.
            EXPECT_EQ(weapon.ItemID, 7 * slot);
            EXPECT_EQ(weapon.type, 0);
            EXPECT_EQ(weapon.levelID, 0);
            EXPECT_EQ(weapon.colour, 0);
            EXPECT_EQ(weapon.levelItem, bot.levelTeam);
            // isUse holds the id of the hero that wears the item, not a yes or no; the bag items
            // in the hooks test hold -1 there.
            EXPECT_EQ(weapon.isUse, hero);
            // Id 0 is one of the three that can be drawn, so a 0 here is a real sub-stat, while a
            // 0 in idSubStat2 goes with having no second one.
            EXPECT_TRUE(weapon.idSubStat == 0 || weapon.idSubStat == 3 || weapon.idSubStat == 7);
            EXPECT_EQ(weapon.idSubStat2, 0);
            // Declared inside the loop so that the second hero's sums start from a fresh object.
            // The power is worked out again from what the bot's entry says, its level, hero info
            // and items, together with the fixed talents.
            SetDataRavude sums;
            ASSERT_TRUE(sums.SetDataInfoBot(hero, entry.levelHero, ArenaSeeder::SetTalentArena(),
                                            *HeroInfo::Create(entry.heroInfo),
                                            ItemController::CreateList(entry.listItem)));
            power += SetPowerHero::PowerOf(sums.Sums());
        }
        // The two heroes are rated one by one and their whole-number ratings added, so the match
        // has to be exact.
        EXPECT_EQ(bot.power, power);
        EXPECT_GT(bot.power, 0);
        // The form: the fixed talents and the team as the arena reads them.
        const services::HttpFields form = bot.Form();
        // The form is read by position below, so its size is settled first: field 1 is the id, 6
        // the team and 7 the talents.
        ASSERT_EQ(form.size(), 10u);
        EXPECT_EQ(form[1].second, "Bot_" + bot._name);
        const auto talent = nlohmann::json::parse(form[7].second);
        // The three lists differ in length but open alike: talentDefense, for example, is three
        // ones followed by nine zeros.
        for (const auto& [key, size] : {std::pair<const char*, std::size_t>{"talentAttack", 14},
                                        {"talentDefense", 12},
                                        {"talentSupport", 13}}) {
            std::vector<int> expected(size, 0);
            expected[0] = expected[1] = expected[2] = 1;
            EXPECT_EQ(talent[key].get<std::vector<int>>(), expected) << key;
        }
        EXPECT_EQ(nlohmann::json::parse(form[6].second)["ravudeBattle"][2], -1);
    }
    // The player's own hero records are as they were.
    EXPECT_EQ(HeroInfo::CreateList(DataController::Get().ListHeroInfo).size(), before.size());
    // Skill levels are compared because a bot draws its own, 1 or 2; written through to the
    // player's records, they could show up here.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(HeroInfo::CreateList(DataController::Get().ListHeroInfo)[i].lvlSk, before[i].lvlSk);
}

TEST_F(ToolsArenaSeederTest, TheBandsColoursAndSetsFollowTheirEdges) {
    // Rows sit on both sides of the edges. Colour and levels do not change together: from star 19
    // to 20 the colour goes from 1 to 2 while the team stays at 9 to 13 and the heroes at 11 to
    // 15.
    struct Band {
        int star, teamLow, teamHigh, heroLow, heroHigh, colour;
    } bands[] = {{4, 3, 5, 3, 5, 0},      {5, 6, 7, 7, 8, 0},      {9, 6, 7, 7, 8, 0},
                 {10, 7, 8, 9, 10, 0},    {14, 7, 8, 9, 10, 0},    {15, 9, 13, 11, 15, 1},
                 {19, 9, 13, 11, 15, 1},  {20, 9, 13, 11, 15, 2},  {29, 9, 13, 11, 15, 2},
                 {30, 14, 18, 16, 20, 2}, {44, 14, 18, 16, 20, 2}, {45, 19, 25, 21, 27, 2}};
    for (const Band& b : bands) {
        SCOPED_TRACE(b.star);
        const ArenaSeeder::Levels l = ArenaSeeder::LevelsOfStar(b.star);
        EXPECT_EQ(l.teamLow, b.teamLow);
        EXPECT_EQ(l.teamHigh, b.teamHigh);
        EXPECT_EQ(l.heroLow, b.heroLow);
        EXPECT_EQ(l.heroHigh, b.heroHigh);
        EXPECT_EQ(ArenaSeeder::ColourOfStar(b.star), b.colour);
    }
    // Star 2 or more: seven items, the weapon's set following the armour's in pairs.
    ArenaSeeder seeder(5);
    // The fields are set by hand because RandomItemFollowLevelHero is called directly, with no
    // RandomFollowTOP before it.
    seeder.star = 20;
    seeder.levelTeam = 4;
    // The armour set a hero level may draw, lowest and highest: level 5 has set 0 alone, 6 and 9
    // share sets 1 and 2, 10 and 14 share 3 and 4.
    struct Sets {
        int levelHero, low, high;
    } sets[] = {{5, 0, 0}, {6, 1, 2}, {9, 1, 2}, {10, 3, 4}, {14, 3, 4}, {15, 5, 6}, {20, 7, 8}};
    for (const Sets& s : sets) {
        SCOPED_TRACE(s.levelHero);
        seeder.levelHero = s.levelHero;
        // The set is drawn at random within its range, so several draws are made and checked
        // against the bounds, not against one value.
        for (int draw = 0; draw < 6; ++draw) {
            const auto items = seeder.RandomItemFollowLevelHero(1, 3);
            ASSERT_EQ(items.size(), 7u);
            const int armour = items[1]->levelID;
            EXPECT_GE(armour, s.low);
            EXPECT_LE(armour, s.high);
            // Whole-number division pairs the sets: armour 0 gives weapon 0, 1 and 2 give 1, 3 and
            // 4 give 2, up to 7 and 8, which give 4.
            EXPECT_EQ(items[0]->levelID, (armour + 1) / 2);
            for (int k = 0; k < 7; ++k) {
                // The first argument, 1, is the slot, so the ids run from 7 to 13.
                EXPECT_EQ(items[static_cast<std::size_t>(k)]->ItemID, 7 + k);
                // The weapon has type 0 and the other six have types 3 to 8; types 1 and 2 are not
                // dealt to a bot.
                EXPECT_EQ(items[static_cast<std::size_t>(k)]->type, k == 0 ? 0 : k + 2);
                EXPECT_EQ(items[static_cast<std::size_t>(k)]->levelID,
                          k == 0 ? items[0]->levelID.Get() : armour);
            }
        }
    }
}

TEST_F(ToolsArenaSeederTest, AnItemIsRaisedByTheTeamLevelAndCarriesOnlyTheSubStatsItDrew) {
    ArenaSeeder seeder(9);
    seeder.levelTeam = 4;
    const auto entry = DataController::Get().GetInfoItemBytype(0, 0, 0, 0);
    ASSERT_TRUE(entry);
    for (int draw = 0; draw < 10; ++draw) {
        const auto weapon = seeder.CalculateItems(0, 1, 0, 0, 0);
        // The base is looked up again in each pass with the heroID the drawn weapon carries, since
        // that picks the table entry its stats are compared with.
        const auto base = DataController::Get().GetInfoItemBytype(0, 0, 0, weapon->heroID);
        ASSERT_TRUE(base);
        const int atk = static_cast<int>(base->ATK);
        // The order of the whole-number steps matters: a tenth is cut first, then multiplied by
        // the team level. An ATK of 57 gives 570 / 100 = 5, times 4 is 20, so 77 and not the 79 of
        // a plain 40 percent.
        EXPECT_EQ(weapon->ATK, static_cast<float>(atk + 10 * atk / 100 * 4));
        EXPECT_EQ(weapon->Crit, static_cast<float>(static_cast<int>(base->Crit))) << "crit is not raised";
        EXPECT_EQ(weapon->idSubStat2, 0);
    }
    // A ring's critical damage is its entry's plus the item level.
    if (const auto ring = DataController::Get().GetInfoItemBytype(4, 1, 0, 0)) {
        // The argument orders differ: CalculateItems takes type, set and colour third to fifth,
        // the lookup takes them first to third. The 4 added is the levelTeam set above.
        EXPECT_EQ(seeder.CalculateItems(3, 1, 4, 1, 0)->CritDamage, ring->CritDamage + 4);
    }
    // A colour-2 weapon draws two different sub-stats of attack, attack speed and crit, and a second item
    // of colour 0 names no second sub-stat afterwards.
    if (DataController::Get().GetInfoItemBytype(0, 0, 2, 0)) {
        for (int draw = 0; draw < 10; ++draw) {
            const auto rare = seeder.CalculateItems(0, 1, 0, 0, 2);
            // The tables need not hold a colour-2 entry for the hero that was drawn; such a draw
            // is passed over.
            if (!DataController::Get().GetInfoItemBytype(0, 0, 2, rare->heroID)) continue;
            EXPECT_NE(rare->idSubStat, rare->idSubStat2);
            for (const int id : {rare->idSubStat, rare->idSubStat2})
                EXPECT_TRUE(id == 0 || id == 3 || id == 7);
            // The same seeder is used straight after the two-stat weapon, so a second sub-stat
            // left over from it would show.
            EXPECT_EQ(seeder.CalculateItems(1, 1, 0, 0, 0)->idSubStat2, 0);
        }
    }
}

#if !defined(NDEBUG)  // the test hooks are built into debug builds only
TEST(ToolsTestHooks, TheSwitchSignsInUnderTheTestAccountAndItemsGoToTheBag) {
    TestWorld world;
    ASSERT_TRUE(PlayerRecords::FillFromTables());
    GameManager& p = GameManager::Get();
    // A known sign-in, so that both the switch turned off and the refused switch can be seen to
    // leave it alone.
    p.userId = "gg_player";
    p.isLogin = 3;
    services::PreferencesStore& store = *services::Platform::Get().preferences();
    std::string why;
    // With the switch off the account text is not held to a length: "whatever" passes here, while
    // a short text is refused once the switch is on.
    ASSERT_TRUE(TestHooks::LocalTest(p, store, false, "whatever", why));
    EXPECT_EQ(p.userId, "gg_player");
    EXPECT_EQ(p.isLogin, 3);
    EXPECT_FALSE(LocalTest::IsOn(store));
    EXPECT_FALSE(TestHooks::LocalTest(p, store, true, "short", why)) << "an account of another length";
    EXPECT_EQ(p.userId, "gg_player");
    EXPECT_FALSE(LocalTest::IsOn(store)) << "a refused switch changes nothing";
    // Twenty-one characters, a length the switch accepts.
    const std::string account = "123456789012345678901";
    ASSERT_TRUE(TestHooks::LocalTest(p, store, true, account, why));
    EXPECT_EQ(p.userId, account);
    EXPECT_EQ(p.userFBId, account);
    // The value was 3 before, so 2 shows that the accepted switch wrote it.
    EXPECT_EQ(p.isLogin, 2);
    EXPECT_TRUE(LocalTest::IsOn(store)) << "the game's menu opens closed lobbies now";
    // The switch off again: the flag goes off, the sign-in stays as it was.
    ASSERT_TRUE(TestHooks::LocalTest(p, store, false, account, why));
    EXPECT_FALSE(LocalTest::IsOn(store));
    EXPECT_EQ(p.userId, account);

    DataController& data = DataController::Get();
    ASSERT_FALSE(data.Items.empty());
    const std::size_t bag = data.ItemBags.size();
    // countList is the next item id. Set to 40, it makes the two ids below predictable.
    p.countList = 40;
    TestHooks hook;
    const auto weapon = data.GetInfoItemBytype(0, 0, 0, 0);
    // Null entries are stepped over before the type is read. If the tables hold no item of type 2,
    // the weapon is added a second time instead.
    const auto artifact =
        std::find_if(data.Items.begin(), data.Items.end(), [](const auto& i) { return i && i->type == 2; });
    ASSERT_TRUE(weapon);
    const auto first = hook.AddItemToList(*weapon);
    // Changed between the two additions on the same hook. It is the hook's type that sets the
    // level, 15 before and 1 now, because the expectation is the same when the weapon stands in
    // for the artifact.
    hook.type = 2;
    const auto second =
        artifact != data.Items.end() ? hook.AddItemToList(**artifact) : hook.AddItemToList(*weapon);
    EXPECT_EQ(first->ItemID, 40);
    EXPECT_EQ(second->ItemID, 41);
    EXPECT_EQ(p.countList, 42);
    // posList is the item's index in the bag, so the first item takes the old size: with 12 items
    // there before, the new ones get 12 and 13.
    EXPECT_EQ(first->posList, static_cast<int>(bag));
    EXPECT_EQ(second->posList, static_cast<int>(bag) + 1);
    EXPECT_EQ(first->levelItem, 15);
    EXPECT_EQ(second->levelItem, 1);
    for (const auto& item : {first, second}) {
        EXPECT_EQ(item->levelAwaken, 30);
        EXPECT_EQ(item->expAwaken, 0);
        EXPECT_EQ(item->requied, 1);
        EXPECT_EQ(item->isUse, -1);
    }
    EXPECT_EQ(data.ItemBags.size(), bag + 2);
    // An added item also goes to the end of the list of shown drops, not just into the bag.
    EXPECT_EQ(data.ItemDropShow.back(), second);
}
#endif

}  // namespace
