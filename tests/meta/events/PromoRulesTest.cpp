// The daily calendar's left column: the panel and tab it starts on (each candidate pack with its own draw
// and bound, a later one overriding an earlier one, the stage and team gates), nothing drawn while a day
// waits, and the menu's dot counting only the tabs still offered.
#include "meta/ScriptedRolls.h"
#include "meta/events/EventFixture.h"
#include "meta/events/PromoRules.h"
#include "ui/menu/MenuDots.h"

namespace {

using events::PromoRules;
using events::PromoStart;

class PromoRulesTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        gm()._promoPack.assign(18, 0);
        gm().key_stageEasy = 30;
        gm().levelTeam = 20;
    }
    PromoStart Start(std::initializer_list<int> draws, bool dayToCollect = false) {
        rolls.ints.assign(draws.begin(), draws.end());
        rolls.asked.clear();
        return PromoRules(gm(), rolls).ChooseStart(dayToCollect);
    }
    ScriptedRolls rolls;
};

TEST_F(PromoRulesTest, TheStartIsTheLastCandidateWhoseDrawIsWithinItsBound) {
    // Draws in candidate order: big card (79), starter (79), hero 7 (39), hero 13 (39), hero 14 (39),
    // double pack (49).
    struct Case {
        std::initializer_list<int> draws;
        int panel, tab;
        const char* why;
    } cases[] = {
        {{99, 99, 99, 99, 99, 99}, 1, 2, "no draw within its bound: the small monthly card"},
        {{79, 80, 99, 99, 99, 99}, 1, 1, "the big card at its bound"},
        {{0, 79, 99, 99, 99, 99}, 1, 0, "the starter pack overrides the big card"},
        {{0, 0, 39, 40, 99, 99}, 2, 0, "hero 7 at its bound, hero 13 just over"},
        {{0, 0, 0, 0, 39, 50}, 2, 2, "hero 14; the double pack just over its bound"},
        {{99, 99, 99, 99, 99, 49}, 1, 3, "the double pack at its bound"},
    };
    gm().levelTeam = 9;
    for (const Case& c : cases) {
        const PromoStart s = Start(c.draws);
        EXPECT_EQ(s.panel, c.panel) << c.why;
        EXPECT_EQ(s.tab, c.tab) << c.why;
        EXPECT_EQ(rolls.asked.size(), 6u) << c.why;
        EXPECT_EQ(rolls.asked.front(), std::make_pair(0, 99)) << c.why;
    }
}

TEST_F(PromoRulesTest, GatesAndBoughtPacksDecideWhatCanBeChosen) {
    // A hero pack needs its stage, the double pack a team below level 10; a draw within the bound of a
    // gated-out pack leaves the earlier choice.
    gm().key_stageEasy = 15;
    gm().levelTeam = 10;
    PromoStart s = Start({99, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.panel, 2) << "hero 7 from stage 11";
    EXPECT_EQ(s.tab, 0);
    gm().key_stageEasy = 10;
    s = Start({99, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.panel, 1) << "no hero pack before stage 11: the starter pack stands";
    EXPECT_EQ(s.tab, 0);

    // A bought pack draws nothing; with every one bought the promotions start on their first page.
    gm().key_stageEasy = 30;
    gm()._promoPack[4] = 1;
    gm()._promoPack[3] = 1;
    s = Start({0, 99, 99, 99, 99});
    EXPECT_EQ(rolls.asked.size(), 4u);
    EXPECT_EQ(s.panel, 2) << "the first draw went to hero 7";
    for (int pack : {2, 5, 6, 7, 8}) gm()._promoPack[static_cast<size_t>(pack)] = 1;
    s = Start({0, 0, 0});
    EXPECT_TRUE(rolls.asked.empty());
    EXPECT_EQ(s.panel, 1);
    EXPECT_EQ(s.tab, 0);
}

TEST_F(PromoRulesTest, ADayToCollectStartsOnTheCalendarWithoutADraw) {
    const PromoStart s = Start({0, 0, 0, 0, 0, 0}, true);
    EXPECT_EQ(s.panel, PromoRules::kCalendarPanel);
    EXPECT_EQ(s.tab, 0);
    EXPECT_TRUE(rolls.asked.empty()) << "the seeded draws of the run stay as they were";
    EXPECT_EQ(PromoRules::DefaultTab(PromoRules::kCalendarPanel), 0);
    EXPECT_EQ(PromoRules::DefaultTab(PromoRules::kPromotionsPanel), 1);
    EXPECT_EQ(PromoRules::DefaultTab(PromoRules::kHeroPacksPanel), 3);
}

TEST_F(PromoRulesTest, TheMenuDotCountsOnlyTheTabsStillOffered) {
    gm().CheckClickPromo.assign(GameManager::kPromoTabs, 1);
    EXPECT_FALSE(ravude::ui::DailyRewardDot(gm()));
    // A tab of a one-time pack bought is gone from its panel: unseen, it no longer lights the dot.
    for (int id : {2, 3, 6, 7, 8}) {
        gm().CheckClickPromo.assign(GameManager::kPromoTabs, 1);
        gm().CheckClickPromo[static_cast<size_t>(id)] = 0;
        gm()._promoPack[static_cast<size_t>(id)] = 0;
        EXPECT_TRUE(ravude::ui::DailyRewardDot(gm())) << "promo " << id;
        gm()._promoPack[static_cast<size_t>(id)] = 1;
        EXPECT_FALSE(ravude::ui::DailyRewardDot(gm())) << "promo " << id;
    }
    // The calendar's tabs, the monthly cards, the team bundle and the wuku pack are always offered.
    for (int id : {0, 1, 4, 5, 9, 10}) {
        gm().CheckClickPromo.assign(GameManager::kPromoTabs, 1);
        gm().CheckClickPromo[static_cast<size_t>(id)] = 0;
        gm()._promoPack.assign(18, 1);
        EXPECT_TRUE(ravude::ui::DailyRewardDot(gm())) << "promo " << id;
    }
}

}  // namespace
