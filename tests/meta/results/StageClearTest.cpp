// The rules of a won stage: stars, best stars and unlock, the reward with its repeat decay and coin
// bonuses, and the team experience with its level-ups, talent points and mails.
#include <gtest/gtest.h>

#include "game/data/StageInfo.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "meta/results/StageClear.h"
#include "services/Clock.h"
#include "services/Localization.h"

namespace {

using namespace stageclear;

// Rewards for 1 to 5 stars.
constexpr const char* kReward =
    R"({"bonus":[{"gold":10,"soul":1},{"gold":20,"soul":2},{"gold":7,"soul":3},{"gold":100,"soul":9},{"gold":50,"soul":5}]})";

// Builds a stage whose reward text and three energy prices a test can replace. The defaults differ
// (6, 8 and 10), so a result's energy shows which difficulty's price was read.
std::shared_ptr<StageInfo> Stage(std::string reward = kReward, int energy = 6, int hard = 8, int hell = 10) {
    return StageInfo::Create(0, 0, std::move(reward), "", "", "", energy, hard, hell);
}

// The count is 2 plus the number of missions done, so {1, 0, 1} gives 4. The second argument
// forces five stars only at the value 1; the rows with 24 and 5 show that other values leave the
// sum alone.
TEST(StageClearStars, TwoForTheWinAndOnePerMission) {
    struct Case {
        std::array<int, 3> missions;
        int tutorial;
        int stars;
    } cases[] = {
        {{0, 0, 0}, 0, 2}, {{1, 0, 0}, 0, 3}, {{1, 0, 1}, 24, 4},
        {{1, 1, 1}, 0, 5}, {{0, 0, 0}, 1, 5},  // the tutorial's first win always counts five
        {{0, 0, 0}, 5, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Stars(c.missions, c.tutorial), c.stars) << c.missions[0] << c.missions[1] << c.missions[2];
}

// The star count is one-based: 2 stars read the second entry. A count past the end, too few
// entries and unparsable text each give an empty result, so a caller must test it before reading
// gold or soul.
TEST(StageClearReward, ReadsTheEntryOfTheStarCount) {
    EXPECT_EQ(StageReward(kReward, 2)->gold, 20);
    EXPECT_EQ(StageReward(kReward, 5)->soul, 5);
    EXPECT_FALSE(StageReward(kReward, 6));
    EXPECT_FALSE(StageReward(R"({"bonus":[{"gold":1,"soul":1}]})", 2)) << "a short text is no entry";
    EXPECT_FALSE(StageReward("not json", 2));
}

// The counter stops at five; the first five clears pay 1x, 1.2x or 1.4x, the later ones 0.5x, 0.6x, 0.7x.
TEST(StageClearReward, RepeatDecayByDifficultyAndCounter) {
    // Here `counter` is the value before the clear. Products are cut, not rounded: 7 gold and 3
    // souls at 1.2x are 8.4 and 3.6 and pay 8 and 3. With the counter already at 5, 101 gold at
    // 0.5x pays 50 and the counter stays at 5.
    struct Case {
        int difficulty, counter, gold, soul;
        int paidGold, paidSoul, counterAfter;
    } cases[] = {
        {0, 0, 100, 9, 100, 9, 1}, {0, 4, 100, 9, 100, 9, 5}, {0, 5, 101, 9, 50, 4, 5},
        {1, 0, 7, 3, 8, 3, 1},     {1, 5, 7, 3, 4, 1, 5},     {2, 2, 100, 9, 140, 12, 3},
        {2, 5, 100, 9, 70, 6, 5},  {3, 0, 100, 9, 100, 9, 0},  // no such difficulty: untouched
    };
    for (const auto& c : cases) {
        // RepeatDecay writes the new counter through the pointer, so it gets a copy and the row
        // keeps its starting value for the failure messages.
        int counter = c.counter;
        BonusInfo paid = RepeatDecay(c.difficulty, {c.gold, c.soul}, &counter);
        EXPECT_EQ(paid.gold, c.paidGold) << c.difficulty << "/" << c.counter;
        EXPECT_EQ(paid.soul, c.paidSoul) << c.difficulty << "/" << c.counter;
        EXPECT_EQ(counter, c.counterAfter) << c.difficulty << "/" << c.counter;
    }
    EXPECT_EQ(DifficultyScale(2, {10, 5}).gold, 14) << "the raid's scale has no decay";
}

// Pet bonus, double gold and what the two texts show.
TEST(StageClearReward, PetAndDoubleGold) {
    // The pet's share is cut to a whole number: 30 % of 57 is 17, so 100 + 17 are credited. The
    // picked-up coins are not part of the credited sum. On a double-gold day the texts count half
    // of them: with 40 picked up and pet 5, CoinText is 100 + 20 + 12 = 132 and DoubleText is 120,
    // without the pet's 12.
    struct Case {
        int stageCoins, picked, pet, days;
        int credited, coinText, doubleText;
    } cases[] = {
        {100, 57, 5, 0, 117, 174, 157},  // the pet adds 30 % of the picked-up coins
        {100, 57, 3, 0, 100, 157, 157},  // another pet adds nothing
        {100, 40, 0, 2, 200, 120, 120},  // a double-gold day pays the stage coins twice
        {100, 40, 5, 1, 212, 132, 120}, {1, 0, 5, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        WinCoins coins = Coins(c.stageCoins, c.picked, c.pet, c.days);
        EXPECT_EQ(coins.Credited(), c.credited) << c.picked << " " << c.pet << " " << c.days;
        EXPECT_EQ(coins.CoinText(), c.coinText) << c.picked << " " << c.pet << " " << c.days;
        // DoubleText is compared on double-gold days only; the last column of the other rows is
        // not checked.
        if (coins.doubleDay) {
            EXPECT_EQ(coins.DoubleText(), c.doubleText);
        }
    }
}

// Stage 0 fits a factor of 1.5: energy 6 gives 9, and energy 3 gives 4.5, which goes to the even 4
// rather than up to 5. A change to ordinary rounding would break that row.
TEST(StageClearTeamExp, FactorOfTheMapTimesEnergyHalvesToEven) {
    struct Case {
        int stage, energy, exp;
    } cases[] = {{0, 3, 4},   {0, 6, 9},  {12, 5, 8},  {23, 3, 5},
                 {24, 5, 10}, {47, 3, 8}, {83, 6, 24}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(TeamExp(c.stage, c.energy), c.exp) << c.stage << " x " << c.energy;
}

class StageClearProfile : public ::testing::Test {
protected:
    // Runs before each test on new objects. The fixed time and zero offset make the mail's date
    // the same on every machine, and a failed ASSERT here keeps the test body from running.
    void SetUp() override {
        clock.SetUtcOffset(std::chrono::seconds(0));
        clock.SetFixedUtcNow(*services::Clock::FromCivil(2026, 3, 9, 10, 30));
        ASSERT_TRUE(texts
                        .LoadText("en", R"({"UIText/txt_Mail_TitleTeamLevelUp":"Team level up",
            "UIText/txt_Mail_DesTeamLevelUp":"Your team reached level {0}!"})")
                        .Ok());
        gm.levelTeam = 1;
        gm.expTeam = 0;
    }
    GameManager gm;
    MailBox mail;
    services::Clock clock;
    services::Localization texts;
};

// Level 1 costs 4 experience: 3 + 9 = 12 pays it once and leaves 8, which is short of level 2's
// price of 10. The return value is the number of levels gained.
TEST_F(StageClearProfile, LevelUpPostsOneMailAndOnePointPerLevel) {
    gm.expTeam = 3;
    EXPECT_EQ(AddTeamExp(gm, mail, texts, clock, 9), 1);
    EXPECT_EQ(gm.levelTeam, 2);
    EXPECT_EQ(gm.expTeam, 8) << "12 - 4 carried into level 2";
    EXPECT_EQ(gm.totalPointTeam, 1);
    // Must be an ASSERT: the next line indexes the list, which would be undefined on an empty one.
    ASSERT_EQ(mail.listMail.size(), 1u);
    const MailSystem& m = *mail.listMail[0];
    EXPECT_EQ(m.id, 0);
    EXPECT_EQ(m.type, 0);
    EXPECT_EQ(m._title, "Team level up");
    EXPECT_EQ(m._content, "Your team reached level 2!");
    EXPECT_EQ(m._time, "03-09-2026");
    EXPECT_EQ(m.idReward, (std::vector<int>{1, 2}));
    EXPECT_EQ(m.countReward, (std::vector<int>{20, 30}));
    EXPECT_EQ(m.isRewarded, 0);

    // Two levels at once: two mails with the next ids, two points.
    EXPECT_EQ(AddTeamExp(gm, mail, texts, clock, 10 - 8 + 16 + 5), 2);
    // The 23 points added make 8 + 23 = 31; paying 10 for level 2 and 16 for level 3 leaves 5 at
    // level 4.
    EXPECT_EQ(gm.levelTeam, 4);
    EXPECT_EQ(gm.expTeam, 5);
    EXPECT_EQ(gm.totalPointTeam, 3);
    ASSERT_EQ(mail.listMail.size(), 3u);
    EXPECT_EQ(mail.listMail[2]->id, 2);
    EXPECT_EQ(mail.listMail[2]->_content, "Your team reached level 4!");
}

TEST_F(StageClearProfile, TheCapKeepsNoExperience) {
    gm.levelTeam = 69;
    gm.expTeam = 0;
    EXPECT_EQ(AddTeamExp(gm, mail, texts, clock, 150000), 1);
    EXPECT_EQ(gm.levelTeam, 70);
    EXPECT_EQ(gm.expTeam, 0) << "the carry over past the cap is not kept";
    // At level 70 the experience is dropped, not stored, and no further mail is posted, so the
    // list still holds the one from reaching the cap.
    EXPECT_EQ(AddTeamExp(gm, mail, texts, clock, 500), 0);
    EXPECT_EQ(gm.levelTeam, 70);
    EXPECT_EQ(gm.expTeam, 0);
    EXPECT_EQ(mail.listMail.size(), 1u);
}

TEST_F(StageClearProfile, NewMailTakesAnUnusedId) {
    mail.listMail.push_back(
        std::make_shared<MailSystem>(7, 0, "", "", "", std::vector<int>{}, std::vector<int>{}, 1));
    gm.expTeam = 4;
    // Adding 0 still runs the level check, and 4 stored points meet level 1's price exactly. An id
    // taken from the list's size would be 1; with 7 present the new mail gets 8.
    AddTeamExp(gm, mail, texts, clock, 0);
    ASSERT_EQ(mail.listMail.size(), 2u);
    EXPECT_EQ(mail.listMail[1]->id, 8);
}

TEST_F(StageClearProfile, FirstClearUnlocksTheNextStage) {
    gm.key_EasyHardHelll = 0;
    gm.stage = 0;
    gm.key_stageEasy = 0;
    auto info = Stage();
    // RecordClear comes first because CreditReward works on the result it returns. The stage
    // counts as a first clear here as it equals the unlock key, and currentStar holds the best
    // stars from before this clear.
    WinResult r = RecordClear(gm, info.get(), 0, {1, 0, 0});
    EXPECT_EQ(r.countStar, 3);
    EXPECT_TRUE(r.firstClear);
    EXPECT_EQ(r.currentStar, 0);
    EXPECT_EQ(r.energy, 6);
    EXPECT_EQ(gm.stage, 1);
    EXPECT_EQ(gm.key_stageEasy, 1);
    EXPECT_EQ(gm.key_starEasy[0], 3);
    EXPECT_EQ(gm.indexPickStage, -1);
    EXPECT_FALSE(r.NewCup());

    // Three stars choose the third entry, 7 gold and 3 souls, paid at 1x because the clear counter
    // was 0. The experience is that of stage 0 with energy 6.
    CreditReward(gm, info.get(), 0, r);
    EXPECT_TRUE(r.rewardRead);
    EXPECT_EQ(r.coins.stage, 7);
    EXPECT_EQ(r.souls, 3);
    EXPECT_EQ(r.exp, 9);
    EXPECT_EQ(gm.countBonusStageEasy[0], 1);
}

TEST_F(StageClearProfile, ReplayNeverLowersTheUnlockOrTheBestStars) {
    gm.key_EasyHardHelll = 1;
    gm.stage = 4;
    gm.key_stageHard = 20;
    gm.key_starHard[4] = 5;
    // No mission is done, so this run earns 2 stars against a stored best of 5. The temporary
    // stage lives until the end of the statement, long enough for the raw pointer passed here.
    WinResult r = RecordClear(gm, Stage().get(), 4, {0, 0, 0});
    EXPECT_FALSE(r.firstClear);
    EXPECT_EQ(r.currentStar, 5);
    EXPECT_EQ(r.energy, 8);
    EXPECT_EQ(gm.key_starHard[4], 5);
    EXPECT_EQ(gm.key_stageHard, 20);
    EXPECT_EQ(gm.indexPickStage, 4) << "the stage window selects the replayed stage";
    EXPECT_EQ(gm.key_stageEasy, 0) << "another difficulty is untouched";
}

TEST_F(StageClearProfile, FiveStarsAndTheLastStage) {
    gm.key_EasyHardHelll = 2;
    gm.stage = 83;
    gm.key_stageHell = 83;
    gm.key_starHell[83] = 4;
    WinResult r = RecordClear(gm, Stage().get(), 83, {1, 1, 1});
    // The best rises from 4 to 5 stars here, while the three-star first clear above gave no cup.
    EXPECT_TRUE(r.NewCup());
    EXPECT_EQ(gm.stage, 84);
    EXPECT_EQ(gm.key_stageHell, 84);
    EXPECT_EQ(gm.key_starHell[83], 5);

    // Set again so that the second clear starts from the limit; an unchecked increment would make
    // it 85.
    gm.stage = 84;
    RecordClear(gm, Stage().get(), 83, {1, 1, 1});
    EXPECT_EQ(gm.stage, 84) << "the current stage stops after the last one";
}

// No missions means 2 stars, so the reward text needs two entries for the second to be found. The
// counter of 5 selects the 0.5x payout.
TEST_F(StageClearProfile, CreditsAtLeastOneOfEach) {
    gm.key_EasyHardHelll = 0;
    gm.countBonusStageEasy[2] = 5;
    gm.totalCoin = 10;
    gm.totalStone = 10;
    gm.coinStage = 57;
    gm.idPet = 5;
    WinResult r =
        RecordClear(gm, Stage(R"({"bonus":[{"gold":1,"soul":1},{"gold":1,"soul":1}]})").get(), 2, {});
    CreditReward(gm, Stage(R"({"bonus":[{"gold":1,"soul":1},{"gold":1,"soul":1}]})").get(), 2, r);
    EXPECT_EQ(r.coins.stage, 1) << "half of 1 is 0, raised to 1";
    EXPECT_EQ(r.souls, 1);
    // The old 10, the floor of 1 and the pet's 17; the 57 picked-up coins themselves are not added
    // by this call.
    EXPECT_EQ(gm.totalCoin, 10 + 1 + 17);
    EXPECT_EQ(gm.totalStone, 11);

    // A text without the entry still credits the floor and says so.
    WinResult broken = RecordClear(gm, Stage("{}").get(), 2, {});
    CreditReward(gm, Stage("{}").get(), 2, broken);
    // rewardRead is the only sign that the credited 1 is the floor and not a real entry.
    EXPECT_FALSE(broken.rewardRead);
    EXPECT_EQ(broken.coins.stage, 1);
}

TEST_F(StageClearProfile, SupportDragonLeavesAfterStageThree) {
    gm._saveSupportStartGame = 0;
    // Stage index 2 is just below the limit and must leave the flag alone; index 3 sets it.
    RecordClear(gm, Stage().get(), 2, {});
    EXPECT_EQ(gm._saveSupportStartGame, 0);
    RecordClear(gm, Stage().get(), 3, {});
    EXPECT_EQ(gm._saveSupportStartGame, 1);
}

}  // namespace

namespace {

// What follows the stars: the rating dialog on every fifth result while unrated, unless the map tutorial
// takes the turn; else a full-screen advertisement on even results once four normal stages are open.
TEST(StageClearAfterStars, RatingOrAdvertisement) {
    using stageclear::AfterStars;
    // The rating dialog needs four open stages too: result 5 with key 3 shows nothing. Result 10
    // is both a fifth and an even one, and the dialog wins while unrated. When the tutorial takes
    // that turn, the advertisement is dropped as well.
    struct Case {
        int isRate, countPlay, keyStageEasy;
        bool mapTutorial;
        AfterStars shown;
    } cases[] = {
        {0, 5, 4, false, AfterStars::RateDialog},   {0, 10, 9, false, AfterStars::RateDialog},
        {0, 10, 9, true, AfterStars::Nothing},      {0, 5, 3, false, AfterStars::Nothing},
        {0, 4, 4, false, AfterStars::FullScreenAd}, {1, 10, 9, false, AfterStars::FullScreenAd},
        {1, 5, 9, false, AfterStars::Nothing},      {0, 4, 3, false, AfterStars::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stageclear::RateOrAdvert(c.isRate, c.countPlay, c.keyStageEasy, c.mapTutorial), c.shown)
            << c.isRate << " " << c.countPlay << " " << c.keyStageEasy << " " << c.mapTutorial;
}

// In the true rows the first two arguments are equal and the third is not above the fourth. One
// stage off, 18 against 17, is enough to refuse the turn.
TEST(StageClearAfterStars, MapTutorialAfterTheLastStageOfTheNewestMap) {
    EXPECT_TRUE(stageclear::MapTutorialTurn(11, 11, 1, 1));
    EXPECT_FALSE(stageclear::MapTutorialTurn(11, 11, 2, 1)) << "the next map was revealed before";
    EXPECT_FALSE(stageclear::MapTutorialTurn(30, 11, 1, 1)) << "an old map's last stage replayed";
    EXPECT_TRUE(stageclear::MapTutorialTurn(17, 17, 0, 2));
    EXPECT_FALSE(stageclear::MapTutorialTurn(18, 17, 0, 2));
}

}  // namespace
