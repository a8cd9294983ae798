// The stage window's start and raid: the order of the checks, what each refusal leaves untouched, and
// what a start or a raid spends.
#include <gtest/gtest.h>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/HeroFixture.h"
#include "meta/campaign/StageStart.h"

using namespace stage_start;

namespace {

class StageStart : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        GameManager& gm = GameManager::Get();
        gm.ravudeBattle = {0, 1, -1, -1};
        gm.stage = 4;
        gm.key_EasyHardHelll = 0;
        gm.key_starEasy.assign(84, 0);
        gm.numberPotionSupport = {2, 0, 1, 0, 0};
        gm.idPotionSupport.assign(5, -1);
        gm.totalEnergy = 4;
        gm.totalTicketRaid = 1;
        gm.indexLoading = 0;
        for (auto& stat : DataController::Get().ListHeroStat) {
            stat->curEnergy = 23.5f;
            stat->iEnergy = 0;
        }
        for (int id = 0; id < 4; ++id) Info(id).energy = 20;
    }
    // Energy of heroes 0 and 1, potions held, bottles, tickets and mode: everything a refusal must keep.
    std::vector<float> Snapshot() {
        const GameManager& gm = GameManager::Get();
        std::vector<float> s = {Info(0).energy, Info(1).energy, static_cast<float>(gm.totalEnergy),
                                static_cast<float>(gm.totalTicketRaid), static_cast<float>(gm.indexLoading)};
        for (int n : gm.numberPotionSupport) s.push_back(static_cast<float>(n));
        return s;
    }
};

}  // namespace

TEST_F(StageStart, AfterTheTutorialTheFirstTapSlidesThePickerInAndTheSecondStarts) {
    ASSERT_TRUE(ChoosePotion(0));
    const auto before = Snapshot();
    EXPECT_EQ(CheckStart(0, 6).step, Step::SlidePicker);
    EXPECT_EQ(Snapshot(), before);

    ASSERT_EQ(CheckStart(1, 6).step, Step::Go);
    SpendStart(6);
    EXPECT_FLOAT_EQ(Info(0).energy, 14);
    EXPECT_FLOAT_EQ(Info(1).energy, 14);
    EXPECT_FLOAT_EQ(Info(2).energy, 20);  // not in the team
    // The chosen potion is paid by the battle that applies it, not by the start.
    EXPECT_EQ(GameManager::Get().numberPotionSupport, (std::vector<int>{2, 0, 1, 0, 0}));
    EXPECT_EQ(GameManager::Get().idPotionSupport[0], 1);
    EXPECT_EQ(GameManager::Get().indexLoading, 1);
}

TEST_F(StageStart, RefusalsComeInOrderAndSpendNothing) {
    GameManager& gm = GameManager::Get();
    const auto before = Snapshot();

    gm.Tutorial = 7;  // during the tutorial the first tap goes on at once
    EXPECT_EQ(CheckStart(0, 6).step, Step::Go);
    gm.Tutorial = 10;

    gm.stage = 84;  // past the campaign: refused before the team is looked at
    gm.ravudeBattle = {-1, -1, -1, -1};
    EXPECT_EQ(CheckStart(1, 6).step, Step::NextVersion);
    EXPECT_EQ(gm.ravudeBattle[0], -1);

    gm.stage = 4;
    EXPECT_EQ(CheckStart(1, 6).step, Step::FillTeam);
    EXPECT_EQ(gm.ravudeBattle[0], 0);  // hero 0 joins; the player taps again

    gm.ravudeBattle = {2, 1, 0, -1};
    Info(1).energy = 5;
    Info(0).energy = 3;
    const Check shortCheck = CheckStart(1, 6);
    EXPECT_EQ(shortCheck.step, Step::ShortOfEnergy);
    EXPECT_EQ(shortCheck.heroShort, 1);  // the first short hero in slot order
    Info(1).energy = 20;
    Info(0).energy = 20;
    gm.ravudeBattle = {0, 1, -1, -1};
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(StageStart, ShortageOffersBottlesOrTheShop) {
    GameManager& gm = GameManager::Get();
    Info(0).energy = 3;  // 23.5 - 3 = 20.5 missing, 20 whole: 7 bottles
    EXPECT_EQ(ShortageFor(0).bottles, 7);
    EXPECT_FALSE(ShortageFor(0).shopPrompt);
    gm.totalEnergy = 0;
    EXPECT_TRUE(ShortageFor(0).shopPrompt);
}

TEST_F(StageStart, RefillUsesTheBottlesHeldUpToTheMaximum) {
    GameManager& gm = GameManager::Get();
    Info(0).energy = 3;
    EXPECT_EQ(BottlesUsable(7), 4);
    EXPECT_EQ(RefillHero(0, 7), 4);
    EXPECT_FLOAT_EQ(Info(0).energy, 15);
    EXPECT_EQ(gm.totalEnergy, 0);

    gm.totalEnergy = 5;
    Info(1).energy = 21;
    EXPECT_EQ(RefillHero(1, 1), 1);
    EXPECT_FLOAT_EQ(Info(1).energy, 23);  // 24 cut to int(23.5)
    EXPECT_EQ(gm.totalEnergy, 4);
    EXPECT_EQ(RefillHero(99, 3), 0);  // no such hero: nothing spent
    EXPECT_EQ(gm.totalEnergy, 4);
}

TEST_F(StageStart, RaidNeedsATicketAndFiveStars) {
    GameManager& gm = GameManager::Get();
    const auto before = Snapshot();
    gm.totalTicketRaid = 0;
    gm.key_starEasy[4] = 5;
    EXPECT_EQ(CheckRaid(6).step, Step::NoTicket);
    gm.totalTicketRaid = 1;
    gm.key_starEasy[4] = 4;
    EXPECT_EQ(CheckRaid(6).step, Step::TooFewStars);
    gm.key_starEasy[4] = 5;
    gm.key_EasyHardHelll = 3;  // no such difficulty counts as too few stars
    EXPECT_EQ(CheckRaid(6).step, Step::TooFewStars);
    gm.key_EasyHardHelll = 0;
    EXPECT_EQ(Snapshot(), before);

    ASSERT_TRUE(ChoosePotion(2));
    ASSERT_EQ(CheckRaid(6).step, Step::Go);
    SpendRaid(6);
    EXPECT_EQ(gm.totalTicketRaid, 0);
    EXPECT_FLOAT_EQ(Info(0).energy, 14);
    // A raid fights no battle: the chosen potion stays held and chosen for the next one.
    EXPECT_EQ(gm.numberPotionSupport, (std::vector<int>{2, 0, 1, 0, 0}));
    EXPECT_EQ(gm.idPotionSupport[2], 1);
    EXPECT_EQ(gm.indexLoading, 0);  // a raid leaves no scene
}

TEST_F(StageStart, PotionsAreChosenOnlyWhileHeld) {
    GameManager& gm = GameManager::Get();
    EXPECT_FALSE(ChoosePotion(1));
    EXPECT_EQ(gm.idPotionSupport[1], -1);
    EXPECT_TRUE(ChoosePotion(0));
    EXPECT_EQ(gm.idPotionSupport[0], 1);
    EXPECT_TRUE(ChoosePotion(0));
    EXPECT_EQ(gm.idPotionSupport[0], -1);
    EXPECT_FALSE(ChoosePotion(5));
    EXPECT_FALSE(ChoosePotion(-1));
}
