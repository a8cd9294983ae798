// Battle loot: what the roller drops for each kind of enemy and tutorial step, what a hero's collector
// credits for each kind of drop, and the equipment drop that a full bag refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "flow/loot/DropAllGamePlay.h"
#include "flow/loot/Drops.h"
#include "flow/loot/LootRoller.h"
#include "flow/loot/PickupCredit.h"
#include "flow/loot/PickupTags.h"
#include "framework/events/EventManager.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/data/ItemStats.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace lootprobe {
// Counts the full-bag notices.
class NoticeProbe : public engine::Behaviour {
public:
    int heard = 0;
    void OnNotice(const EventParam&) { ++heard; }
    EventManager::Listener Listener() { return {this, &NoticeProbe::OnNotice}; }
};
}  // namespace lootprobe

ENGINE_COMPONENT(lootprobe::NoticeProbe);

namespace {

using namespace PickupTags;

// The world member is built before SetUp runs, so these writes land on the fresh profile. Tutorial
// 10 keeps the cases away from steps 0, 1 and 5, which the cases below set by hand.
class LootTest : public testing::Test {
protected:
    void SetUp() override {
        GameManager::Get().Tutorial = 10;
        GameManager::Get().typeEventWeek = 0;
    }
    // Tags of everything n kills of that monster drop, counted.
    std::map<std::string, int> Kills(int difficulty, int monster, int n, bool minion = false, int ml = 10) {
        // One roller serves all n kills, so any count it keeps spans the whole call. A second call
        // starts a new roller but goes on with the same rng.
        LootRoller roller(rng, difficulty, ml);
        std::map<std::string, int> seen;
        for (int i = 0; i < n; ++i)
            for (const LootDrop& d : roller.Roll(monster, minion)) ++seen[d.tag];
        // A tag that did not drop has no entry. Callers index the returned map with [], which then
        // gives 0.
        return seen;
    }
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};  // a fresh profile for each case
    // The fixed seed makes the statistical bounds below repeatable. Each draw advances it, so a
    // roll added early in a case changes the later results of that case.
    engine::RandomSource rng{7};
};

TEST_F(LootTest, TheFirstBattleDropsOnlyTheItemRollAndTheForcedPiecesComeOnce) {
    GameManager::Get().Tutorial = 0;
    auto seen = Kills(2, 5, 3000);
    // An empty map would pass this loop untested, hence the check after it that some item did
    // drop.
    for (const auto& [tag, n] : seen) EXPECT_EQ(tag, ITEM_DROP) << n;
    EXPECT_GT(seen[ITEM_DROP], 0);

    for (int step : {1, 5}) {
        SCOPED_TRACE(step);
        GameManager::Get().Tutorial = step;
        // Step 1 is tried with a count of 0 and step 5 with a count of 1; in both states the next
        // kill must bring the forced piece.
        GameManager::Get().countDropItem = step == 1 ? 0 : 1;
        LootRoller roller(rng, 0, 10);
        const auto first = roller.Roll(3, false);
        // The whole drop is compared, not just its tag, so the forced piece must carry zero in
        // both numbers.
        EXPECT_EQ(std::count(first.begin(), first.end(), LootDrop{ITEM_DROP, 0, 0}), 1);
        for (int i = 0; i < 500; ++i) {
            // The same roller goes on, so the first kill must have used up the forced piece.
            // Ordinary item rolls have to stay out too, or 500 kills would show one.
            const auto later = roller.Roll(3, false);
            ASSERT_TRUE(std::none_of(later.begin(), later.end(),
                                     [](const LootDrop& d) { return d.tag == ITEM_DROP; }));
        }
    }
}

TEST_F(LootTest, AncientTokensFollowTheDifficulty) {
    EXPECT_EQ(Kills(0, 5, 5000)[ANCIENT_TOKEN_DROP], 0);
    // 100 in 5000 is a rate of 2 percent, and 250 is 5 percent. The spreads are about 10 and 15
    // drops, so both tolerances are near four standard deviations.
    EXPECT_NEAR(Kills(1, 5, 5000)[ANCIENT_TOKEN_DROP], 100, 40);
    EXPECT_NEAR(Kills(2, 5, 5000)[ANCIENT_TOKEN_DROP], 250, 60);
    EXPECT_TRUE(Kills(2, 5, 500, true).empty()) << "summoned monsters drop nothing";
}

TEST_F(LootTest, ABossOnNormalRollsGoldGemsSoulsOrAPlainItem) {
    LootRoller roller(rng, 0, 1);
    int nothing = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        // Both tallies start anew for each boss: small counts the gold pieces that must come, rest
        // holds what the single main roll gave.
        int small = 0;
        std::vector<std::string> rest;
        for (const LootDrop& d : roller.Boss(82)) {
            if (d.tag == GOLD_SMALL_DROP) {
                EXPECT_EQ(d.number, 1) << "whole(0.4) is raised to 1";
                // The two event drops may come beside the main roll, so they are left out of rest
                // and do not break its limit of one.
                ++small;
            } else if (d.tag != CHANGEITEM_DROP && d.tag != KEYBOSSEVENT_DROP) {
                rest.push_back(d.tag);
            }
        }
        ASSERT_EQ(small, 10);
        ASSERT_LE(rest.size(), 1u);
        if (rest.empty()) ++nothing;
        for (const auto& t : rest)
            ASSERT_TRUE(t == GOLD_DROP || t == GEM_DROP || t == SOUL_DROP || t == ITEM_DROP) << t;
    }
    // One boss in ten gives nothing from the main roll: 400 expected of 4000, with 100 allowed
    // either way.
    EXPECT_NEAR(nothing, n / 10, n / 40);
}

TEST_F(LootTest, AtMostTwoEventDropsComePerBattle) {
    LootRoller roller(rng, 2, 10);
    for (int i = 0; i < 300; ++i) roller.Boss(80);
    // The roller itself keeps the count, so one roller has to last a whole battle. Equality also
    // demands that 300 bosses reach the limit, not merely stay under it.
    EXPECT_EQ(roller.countDropEvent, 2);
}

TEST_F(LootTest, TheCollectorCreditsEachKindOfDrop) {
    struct Case {
        const char* name;
        const char* tag;
        int number, type;
        float percentGold;
        bool campaign;
        int doubleDays;
        int coins;
    };
    // With a 15 percent bonus, 7 coins become 8.05 and are cut to 8. On a double day the result is
    // 16 whether the cut comes before the doubling (8 * 2) or after it (16.1).
    const Case gold[] = {
        {"plain gold", GOLD_DROP, 7, 0, 0, true, 0, 7},
        {"gold bonus truncated", GOLD_SMALL_DROP, 7, 0, 15, true, 0, 8},
        {"double-gold day", GOLD_DROP, 7, 0, 15, true, 1, 16},
        {"gold dungeon never doubles", GOLD_DROP, 7, 0, 15, false, 1, 8},
    };
    for (const Case& c : gold) {
        SCOPED_TRACE(c.name);
        // A credit adds to both the purse and the stage's own total, so both are reset for each
        // case.
        GameManager::Get().totalCoin = 100;
        GameManager::Get().coinStage = 0;
        GameManager::Get()._saveDayDoubleGold = c.doubleDays;
        const auto credit = PickupCredit::CreditDrop(c.tag, c.number, c.type, c.percentGold, c.campaign);
        EXPECT_TRUE(credit.taken);
        EXPECT_EQ(credit.amount, c.coins);
        EXPECT_EQ(credit.text, 0);
        EXPECT_EQ(GameManager::Get().totalCoin, 100 + c.coins);
        EXPECT_EQ(GameManager::Get().coinStage, c.coins);
    }

    // Cleared here so that the exact list checked below starts with the gem credit. Gems and souls
    // add no entry to it.
    GameManager::Get().AllDropMaterial.clear();
    const int gems = GameManager::Get().totalGem, souls = GameManager::Get().totalStone;
    EXPECT_EQ(PickupCredit::CreditDrop(GEM_DROP, 3, 0, 50, true).text, 1);
    EXPECT_EQ(PickupCredit::CreditDrop(SOUL_DROP, 9, 0, 50, true).text, 2);
    EXPECT_EQ(GameManager::Get().totalGem, gems + 3) << "the gold bonus is for gold only";
    EXPECT_EQ(GameManager::Get().totalStone, souls + 9);

    const int ingots = GameManager::Get().progressCollectIngotEvent;
    // Type 102 leaves the ingot progress alone and type 103 raises it by one, though both are
    // stored as upgrade materials.
    PickupCredit::CreditDrop(MATERIAL_UP_DROP, 0, 102, 0, true);
    EXPECT_EQ(GameManager::Get().progressCollectIngotEvent, ingots);
    PickupCredit::CreditDrop(MATERIAL_UP_DROP, 0, 103, 0, true);
    EXPECT_EQ(GameManager::Get().progressCollectIngotEvent, ingots + 1);
    // The slot is the type less 100: 102 lands in slot 2 and 103 in slot 3.
    EXPECT_EQ(GameManager::Get().MaterialUpgrade[2], 1);
    EXPECT_EQ(GameManager::Get().MaterialUpgrade[3], 1);
    PickupCredit::CreditDrop(MATERIAL_DROP, 0, 12, 0, true);
    PickupCredit::CreditDrop(ANCIENT_TOKEN_DROP, 0, 0, 0, true);
    PickupCredit::CreditDrop(KEYBOSSEVENT_DROP, 0, 0, 0, true);
    EXPECT_EQ(GameManager::Get().NumberMaterial[12], 1);
    // Entries stand in the order of the credits. The token and the key were passed type 0, so 2000
    // and 3008 are ids the credit supplies itself.
    EXPECT_EQ(GameManager::Get().AllDropMaterial, (std::vector<int>{102, 103, 12, 2000, 3008}));

    EXPECT_FALSE(PickupCredit::CreditDrop("Fruit", 5, 0, 0, true).taken);
    // A tag must match as a whole; a known tag with one more letter is refused like an unknown
    // one.
    EXPECT_FALSE(PickupCredit::CreditDrop(MATERIAL_UP_DROP + std::string("x"), 0, 0, 0, true).taken);
}

TEST_F(LootTest, EveryDropTemplateLoadsWithItsTagAndPickUpParts) {
    const char* amounts[] = {GOLD_DROP,          GOLD_SMALL_DROP, GEM_DROP,         SOUL_DROP,
                             ANCIENT_TOKEN_DROP, HAT_DROP,        SNOWBALL_DROP,    CANDY_DROP,
                             OPENINVEN_DROP,     CHANGEITEM_DROP, KEYBOSSEVENT_DROP};
    const char* materials[] = {MATERIAL_DROP, MATERIAL_UP_DROP, MATERIAL_SPECIAL_DROP};
    // The lambda returns a value, which rules out the ASSERT macros. It records the failure and
    // returns null, so each caller tests the pointer before use.
    auto load = [&](const char* tag) {
        engine::GameObject* t = world.resources().LoadTemplate(
            BrackwynGames::Util::ResourcePath::ToContent(DropAllGamePlay::TemplatePath(tag)));
        EXPECT_NE(t, nullptr) << tag << ": " << world.resources().LastError();
        if (t) {
            EXPECT_EQ(t->tag(), tag);
        }
        return t;
    };
    for (const char* tag : amounts) {
        if (engine::GameObject* t = load(tag)) {
            EXPECT_NE(t->GetComponent<AllDrop>(), nullptr) << tag;
        }
    }
    for (const char* tag : materials) {
        if (engine::GameObject* t = load(tag)) {
            EXPECT_NE(t->GetComponent<MaterialDrop>(), nullptr) << tag;
        }
    }
    if (engine::GameObject* t = load(ITEM_DROP)) {
        EXPECT_NE(t->GetComponent<ItemDrop>(), nullptr);
    }
}

TEST_F(LootTest, TheForcedTutorialPieceAFullBagRefusedIsAddedWhenTouched) {
    // The catalogue entry behind the forced piece; it must be in Items before Prepare runs, and
    // its type 8 is what the bag is checked for at the end.
    auto shoes = std::make_shared<ItemController>();
    shoes->type = 8;
    shoes->nameImage = "Shoes0";
    DataController::Get().Items.push_back(shoes);
    GameManager::Get().Tutorial = 1;
    GameManager::Get().stage = 0;
    GameManager::Get().totalSlotBag = 1;
    auto worn = std::make_shared<ItemController>();
    worn->isUse = -1;
    DataController::Get().ItemBags.push_back(worn);  // the bag is full
    // The manager exists before the listener is registered and before Prepare raises the notice.
    world.Create("Events")->AddComponent<EventManager>();
    auto* notices = world.Create("Notices")->AddComponent<lootprobe::NoticeProbe>();
    EventManager::RegisterListener("NotificeItemsFull", notices->Listener());

    ItemDrop drop;
    // Prepare already tries to put the forced piece in the bag. The full bag turns it into one
    // notice and leaves inBag false, so Touch has to try again.
    drop.Prepare(rng);
    EXPECT_FALSE(drop.inBag);
    EXPECT_EQ(notices->heard, 1);
    EXPECT_FALSE(drop.Touch()) << "still full: the piece stays on the lane";
    EXPECT_EQ(DataController::Get().ItemBags.size(), 1u);

    GameManager::Get().totalSlotBag = 2;
    // Read before the touch, because adding a piece uses up this id and moves the counter on.
    const int nextId = GameManager::Get().countList;
    EXPECT_TRUE(drop.Touch());
    ASSERT_EQ(DataController::Get().ItemBags.size(), 2u);
    EXPECT_EQ(DataController::Get().ItemBags[1]->type, 8);
    EXPECT_EQ(DataController::Get().ItemBags[1]->ItemID, nextId);
    EXPECT_EQ(DataController::Get().ItemDropShow.size(), 1u);
    // A further touch still reports success, but the bag keeps its two entries.
    EXPECT_TRUE(drop.Touch());
    EXPECT_EQ(DataController::Get().ItemBags.size(), 2u) << "a piece is added once";
}

// A picked-up piece is the item stat roller's: the same seed gives the same numbers a roller gives for
// the catalogue entry, not the entry's own (whose sub stats are roll ranges).
TEST_F(LootTest, APickedUpPieceCarriesTheNumbersTheRollerGivesForTheSeed) {
    auto ring = std::make_shared<ItemController>();
    ring->type = 4;
    ring->levelID = 2;
    ring->colour = 1;
    ring->heroID = -1;
    ring->nameImage = "Ring2";
    ring->HP = 40.5f;
    ring->Armor = 12.7f;
    ring->AntiMagic = 6.5f;
    // All eight sub stats get the same range, so whichever ones the roller picks come out above
    // zero.
    for (auto* r :
         {&ring->stringsubATK, &ring->stringsubHP, &ring->stringsubArmor, &ring->stringsubAtkSpeed,
          &ring->stringsubSpeed, &ring->stringsubAntiMagic, &ring->stringsubDodge, &ring->stringsubCrit})
        *r = "5-40";
    GameManager::Get().totalSlotBag = 20;
    auto numbers = [](const ItemController& i) {
        std::vector<float> v;
// The list macro expands this once per stat, so a stat added to the list is compared here without
// another edit.
#define LOOT_STAT(type, name) v.push_back(static_cast<float>(i.name));
        RAVUDE_ITEM_STATS(LOOT_STAT)
#undef LOOT_STAT
        for (int n : {i.idSubStat, i.idSubStat2, i.idSpecial, i.percentSpecial})
            v.push_back(static_cast<float>(n));
        return v;
    };
    for (uint32_t seed : {3u, 91u, 4000u}) {
        SCOPED_TRACE(seed);
        ItemDrop drop;
        drop.typesItemDrop = 4;
        drop.levelID = 2;
        drop.idColor = 1;
        // The entry is set by hand instead of through Prepare, so no draw comes between the
        // seeding and the stat roll.
        drop.itemGet = ring;
        const int nextId = GameManager::Get().countList;
        const size_t before = DataController::Get().ItemBags.size();
        engine::Random::InitState(seed);
        ASSERT_TRUE(drop.Touch());
        ASSERT_EQ(DataController::Get().ItemBags.size(), before + 1);
        const ItemController& got = *DataController::Get().ItemBags.back();

        // Touch and the bare roller draw from the same global source, so it is seeded again. An
        // extra draw ahead of the rolls on one side alone would make the numbers differ.
        engine::Random::InitState(seed);
        SetDataItemsInGame roller;
        roller.RandomStatItem(ring);
        const auto want = roller.BuildItem();
        ASSERT_NE(want, nullptr);
        EXPECT_EQ(numbers(got), numbers(*want));
        EXPECT_GT(got.subATK + got.subArmor + got.subHP + got.subAntiMagic + got.subSpeed + got.subAtkSpeed +
                      got.subDodge + got.subCrit,
                  0)
            << "a sub stat is rolled";
        EXPECT_EQ(got.ItemID, nextId);
        EXPECT_EQ(GameManager::Get().countList, nextId + 1);
        // The position is the bag's size before the piece was added, which is its index.
        EXPECT_EQ(got.posList, static_cast<int>(before));
        EXPECT_EQ(got.type, 4);
        EXPECT_EQ(got.colour, 1);
        EXPECT_EQ(got.heroID, -1);
        EXPECT_EQ(got.isUse, -1);
        EXPECT_EQ(got.stringsubATK, "0") << "a bag item holds no roll ranges";
        // Compared by address: the bag and the list of shown drops share one object, not two equal
        // copies.
        EXPECT_EQ(DataController::Get().ItemDropShow.back().get(), &got);
    }
}

}  // namespace
