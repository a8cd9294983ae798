// The hero screen's periphery rules: energy feeding up to the maximum, the stat detail's texts, the
// support potions panel's texts and marks, and the workshop's materials tab order.
#include <gtest/gtest.h>

#include "flow/setup/SupportPotions.h"
#include "meta/HeroFixture.h"
#include "meta/ravude/EnergyFeeding.h"
#include "meta/ravude/StatDetail.h"
#include "meta/workshop/WorkshopLists.h"

namespace {

using energy_feeding::Fed;

// Checks the small rule functions behind the hero screen without opening any screen. The tests
// write potions, energy, marks and material counts into the shared profile, call one function and
// compare its result together with what it left in the profile. Refusals matter as much as
// successes: a refused feed or toggle must leave the stored values as they were.
class HeroPeriphery : public HeroFixture {};

// Hero 0's maximum at level 1 is 10 (the fixture's row).
TEST_F(HeroPeriphery, EnergyFeedingFillsUpToTheMaximum) {
    // The field last holds the answer to the final tap alone, while energyAfter and potionsAfter
    // show the total effect of all taps.
    struct Case {
        const char* what;
        float energy;
        int potions, taps;
        float energyAfter;
        int potionsAfter;
        Fed last;
    } cases[] = {
        {"9.5 of 10: one potion fills it, a second tap does nothing", 9.5f, 5, 2, 10, 4, Fed::Full},
        {"0 of 10: four taps give 3, 6, 9, 10", 0, 5, 4, 10, 1, Fed::Fed},
        {"0 of 10, a fifth tap is refused", 0, 5, 5, 10, 1, Fed::Full},
        {"no potion: nothing changes", 2, 0, 1, 2, 0, Fed::NoPotion},
        {"a stored energy above the maximum is refused", 12, 5, 1, 12, 5, Fed::Full},
    };
    for (const Case& c : cases) {
        // A potion gives 3 energy, cut at the maximum: 9.5 + 3 stops at 10 and still costs one
        // potion, so 5 become 4. The second tap finds the hero full and costs nothing.
        SCOPED_TRACE(c.what);
        Info(0).energy = c.energy;
        GameManager::Get().totalEnergy = c.potions;
        Fed last = Fed::Fed;
        for (int t = 0; t < c.taps; ++t) last = energy_feeding::Feed(0);
        EXPECT_FLOAT_EQ(Info(0).energy, c.energyAfter);
        EXPECT_EQ(GameManager::Get().totalEnergy, c.potionsAfter);
        EXPECT_EQ(last, c.last);
    }
    // A hero not owned is never fed.
    GameManager::Get().levelHero[2] = 0;
    // Energy 0 and three potions rule out the other refusals, so ownership alone decides.
    Info(2).energy = 0;
    GameManager::Get().totalEnergy = 3;
    EXPECT_EQ(energy_feeding::Feed(2), Fed::NotOwned);
    EXPECT_EQ(energy_feeding::Feed(17), Fed::NotOwned);
    EXPECT_FLOAT_EQ(Info(2).energy, 0);
    EXPECT_EQ(GameManager::Get().totalEnergy, 3);
}

// The second, fourth and fifth values lose their fraction (234.9 gives 234), while the others keep
// up to two decimals without trailing zeros.
TEST_F(HeroPeriphery, StatDetailWritesWholeNumbersAndTwoDecimals) {
    const auto texts = stat_detail::Texts({57.5f, 234.9f, 1.456f, 12.5f, 40.99f, 0.125f, 1.0f, 2.5f, 7.0f});
    EXPECT_EQ(texts,
              (std::array<std::string, 9>{"57.5", "234", "1.46", "12", "40", "0.12", "1", "2.5", "7 %"}));
    EXPECT_EQ(stat_detail::Texts({-3.7f, -0.5f, 0, 0, 0, 0, 0, 0, 0})[1], "0") << "cut toward zero";
}

TEST_F(HeroPeriphery, SupportPotionTextsAndMarks) {
    GameManager& gm = GameManager::Get();
    // Potion 3 is the one with none held, and a mark of -1 means unmarked.
    gm.numberPotionSupport = {1, 1, 1, 0, 1};
    gm.idPotionSupport.assign(5, -1);
    EXPECT_EQ(support_potions::CountText(gm, 0), "x1");
    EXPECT_EQ(support_potions::TitleKey(1), "UIText/txt_HP");
    EXPECT_EQ(support_potions::kPercent[1], 20);
    EXPECT_EQ(support_potions::TitleKey(4), "UIText/txt_Speed");
    EXPECT_FALSE(support_potions::Toggle(gm, 3)) << "none held: stays unmarked";
    EXPECT_EQ(gm.idPotionSupport[3], -1);
    EXPECT_TRUE(support_potions::Toggle(gm, 4));
    EXPECT_TRUE(support_potions::Marked(gm, 4));
    // Toggle's result says whether the mark changed, not whether it is now set: taking the mark
    // off also returns true.
    EXPECT_TRUE(support_potions::Toggle(gm, 4));
    EXPECT_FALSE(support_potions::Marked(gm, 4));
    // The ids run from 0 to 4, so 5 is refused.
    EXPECT_FALSE(support_potions::Toggle(gm, 5));
}

TEST_F(HeroPeriphery, MaterialsTabListsUpgradeThenLampsThenCraftingMaterials) {
    GameManager& gm = GameManager::Get();
    gm.MaterialUpgrade.assign(6, 0);
    gm.MaterialCondition.assign(4, 0);
    gm.NumberMaterial.assign(100, 0);
    EXPECT_TRUE(workshop::MaterialCells(gm).empty());
    // Filled out of order on purpose of the check: the cells must come out by index within each
    // group, not by time of writing.
    gm.NumberMaterial[7] = 2;
    gm.NumberMaterial[1] = 4;
    gm.MaterialCondition[2] = 1;
    gm.MaterialUpgrade[5] = 3;
    gm.MaterialUpgrade[0] = 9;
    using workshop::MaterialCell;
    // A cell is group, index, count. The group numbers do not follow the display order, which is 1
    // (upgrade), 2 (condition), 0 (crafting), and entries with a zero count get no cell.
    EXPECT_EQ(workshop::MaterialCells(gm),
              (std::vector<MaterialCell>{{1, 0, 9}, {1, 5, 3}, {2, 2, 1}, {0, 1, 4}, {0, 7, 2}}));
}

}  // namespace
