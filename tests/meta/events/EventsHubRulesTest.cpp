// The events hub's decisions: the template of the week's kind, the weekly and monthly red dots at their
// thresholds, and where an event mission's go button leads.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "game/profile/GameManager.h"
#include "meta/events/EventsHubRules.h"
#include "support/TestWorld.h"

namespace {

// Kind 0 has a template of its own, while 1 and 7 share systemEvent1, so an unlisted kind such as
// 7 still gets a usable name. EXPECT_STREQ compares characters; EXPECT_EQ on two C strings would
// compare their addresses.
TEST(EventsHub, TheWeeksKindChoosesTheTemplate) {
    EXPECT_STREQ(events_hub::TemplateOf(0), "SelectMap/systemEvent0");
    EXPECT_STREQ(events_hub::TemplateOf(1), "SelectMap/systemEvent1");
    EXPECT_STREQ(events_hub::TemplateOf(7), "SelectMap/systemEvent1");
}

// The week's kind picks the counter behind the milestone dot: snowmen by default, summon progress
// when typeEventWeek is 1. A false giftHeroDecided means the week has no say on the gift hero, so
// giftHero counts for something just when it is true.
TEST(EventsHub, TheWeeklyDotsFollowTheWeeksKind) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> set;
        bool milestone, giftDecided, gift;
    } cases[] = {
        {"19 snowmen", [](GameManager& g) { g.numberSnowman = 19; }, false, false, false},
        {"20 snowmen", [](GameManager& g) { g.numberSnowman = 20; }, true, false, false},
        {"snowman week leaves the gift hero alone", [](GameManager& g) { g.BonusHeroSummonEvent = 1; }, false,
         false, false},
        {"summon 30, milestones 0 and 1 taken",
         [](GameManager& g) {
             g.typeEventWeek = 1;
             g.progressSummonEvent = 30;
             // With the first two flags taken, 30 summons light nothing, so the third milestone
             // lies above 30. The next case reopens the second flag at the same 30 and the dot
             // returns.
             g.BonusSummonEvent = {1, 1, 0, 0};
         },
         false, true, false},
        {"summon 30, milestone 1 open",
         [](GameManager& g) {
             g.typeEventWeek = 1;
             g.progressSummonEvent = 30;
             g.BonusSummonEvent = {1, 0, 0, 0};
         },
         true, true, false},
        {"summon 9",
         [](GameManager& g) {
             g.typeEventWeek = 1;
             g.progressSummonEvent = 9;
         },
         false, true, false},
        {"gift hero to collect",
         [](GameManager& g) {
             g.typeEventWeek = 1;
             g.BonusHeroSummonEvent = 1;
             // 99 snowmen would pass the threshold of 20 in a snowman week; here the milestone dot
             // must stay off, because a summon week ignores them.
             g.numberSnowman = 99;
         },
         false, true, true},
    };
    for (const Case& c : cases) {
        // A world is built for each case before the manager is fetched. Without it the 20 snowmen
        // of one case would light the dot in the next, which expects it off.
        TestWorld world;
        GameManager& gm = GameManager::Get();
        c.set(gm);
        const events_hub::WeeklyDots d = events_hub::Weekly(gm);
        EXPECT_EQ(d.milestone, c.milestone) << c.what;
        EXPECT_EQ(d.giftHeroDecided, c.giftDecided) << c.what;
        EXPECT_EQ(d.giftHero, c.gift) << c.what;
    }
}

// The array's order is special missions, ingots, gems. A dot needs a milestone that is both
// reached and not yet taken, so 100 ingots with two flags taken show nothing.
TEST(EventsHub, EachMonthlyDotShowsAtTheFirstOpenMilestoneReached) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> set;
        std::array<bool, 3> dots;
    } cases[] = {
        {"nothing yet", [](GameManager&) {}, {false, false, false}},
        {"49 ingots", [](GameManager& g) { g.progressCollectIngotEvent = 49; }, {false, false, false}},
        {"50 ingots", [](GameManager& g) { g.progressCollectIngotEvent = 50; }, {false, true, false}},
        {"100 ingots, the first two taken",
         [](GameManager& g) {
             g.progressCollectIngotEvent = 100;
             g.BonusCollectIngotEvent = {1, 1, 0, 0};
         },
         {false, false, false}},
        {"5 special missions",
         [](GameManager& g) { g.progressMissionSpecialEvent = 5; },
         {true, false, false}},
        {"3000 gems spent", [](GameManager& g) { g.progressSpendGemEvent = 3000; }, {false, false, true}},
        {"every gem milestone taken",
         [](GameManager& g) {
             g.progressSpendGemEvent = 99999;
             g.BonusSpendGemEvent = {1, 1, 1, 1};
         },
         {false, false, false}},
        {"in a summon week too",
         [](GameManager& g) {
             g.typeEventWeek = 1;
             g.progressSpendGemEvent = 8000;
             // The first gem milestone is taken, so the dot comes from a later one that 8000 has
             // reached. The week's kind must not hide it.
             g.BonusSpendGemEvent = {1, 0, 0, 0};
         },
         {false, false, true}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        GameManager& gm = GameManager::Get();
        c.set(gm);
        EXPECT_EQ(events_hub::Monthly(gm), c.dots) << c.what;
    }
}

TEST(EventsHub, AnEventMissionLeadsToThePlaceItIsPlayed) {
    using events_hub::Goto;
    // Several ids share a target (0, 1, 4 and 5 all lead to the campaign), and ids outside the
    // known range, negative ones included, give Nowhere instead of a wrong screen.
    const std::pair<int, Goto> cases[] = {
        {0, Goto::Campaign},  {1, Goto::Campaign},    {4, Goto::Campaign},   {5, Goto::Campaign},
        {2, Goto::CraftTab0}, {3, Goto::Inventory},   {6, Goto::Arena},      {7, Goto::DeadCity},
        {8, Goto::ChaosGate}, {9, Goto::GoldDungeon}, {10, Goto::Summon},    {11, Goto::CraftTab1},
        {12, Goto::Nowhere},  {-1, Goto::Nowhere},    {1000, Goto::Nowhere},
    };
    for (const auto& [id, where] : cases) EXPECT_EQ(events_hub::GotoOf(id), where) << "mission " << id;
}

}  // namespace
