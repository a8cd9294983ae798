/*
 * Tests the rules behind the main menu: who may enter a mode, which dots light up, what is
 * claimable, and which saves need upgrading. Most of these functions take the profile, data or
 * clock and return a value, so a test fills the fields a rule reads and compares the answer
 * without building a menu. The reset, catch-up and upgrade functions write their results back into
 * those shared objects instead. The schedule tests at the end work on plain numbers and need no
 * world.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/data/DataController.h"
#include "game/data/DataMission.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "services/Localization.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"
#include "ui/menu/MenuCalendar.h"
#include "ui/menu/MenuDots.h"
#include "ui/menu/MenuGates.h"
#include "ui/menu/MenuSchedule.h"
#include "ui/menu/MenuUpkeep.h"

namespace ravude::ui {
namespace {

struct MenuRules : ::testing::Test {
    TestWorld world;
    GameManager& profile = GameManager::Get();
    DataController& data = DataController::Get();
};

// The team level is tested before anything else, so a signed-in player below it still gets the
// toast. Past the level, Arena and ChaoGate ask for a sign-in while DeadCity and ArshaTower do
// not. Arena and WorldBoss then ask the server, and ChaoGate goes straight to its lobby. The
// levels come in pairs around the limit, such as 11 and 12 for ArshaTower or 14 and 15 for
// WorldBoss.
TEST_F(MenuRules, GatesCheckTeamLevelThenSignInThenTheServer) {
    struct Case {
        MenuMode mode;
        int level;
        bool signedIn;
        GateStep step;
        const char* toast;
    };
    const Case cases[] = {
        {MenuMode::ChaoGate, 6, true, GateStep::LevelToast, "Notification/required_Levelteam_DeadCity"},
        {MenuMode::GoldDungeon, 6, true, GateStep::LevelToast, "Notification/required_Levelteam_DeadCity"},
        {MenuMode::DeadCity, 4, true, GateStep::LevelToast, "Notification/required_Levelteam_Chaosgate"},
        {MenuMode::Arena, 4, true, GateStep::LevelToast, "Notification/required_Levelteam_Chaosgate"},
        {MenuMode::DeadCity, 6, false, GateStep::OpenLobby, nullptr},
        {MenuMode::Arena, 6, false, GateStep::SignIn, nullptr},
        {MenuMode::Arena, 6, true, GateStep::RequestConfig, nullptr},
        {MenuMode::ChaoGate, 7, false, GateStep::SignIn, nullptr},
        {MenuMode::ChaoGate, 7, true, GateStep::OpenLobby, nullptr},
        {MenuMode::ArshaTower, 11, true, GateStep::LevelToast, "Notification/required_Levelteam_ArshaTower"},
        {MenuMode::ArshaTower, 12, false, GateStep::OpenLobby, nullptr},
        {MenuMode::WorldBoss, 14, true, GateStep::LevelToast, "Notification/required_Levelteam_WorldBoss"},
        {MenuMode::WorldBoss, 15, true, GateStep::RequestConfig, nullptr},
    };
    for (const Case& c : cases) {
        profile.levelTeam = c.level;
        // Both fields are set together because a sign-in needs a login state and an account id.
        profile.isLogin = c.signedIn ? 2 : 0;
        profile.userId = c.signedIn ? "u42" : "";
        const ModeGate& gate = GateOf(c.mode);
        EXPECT_EQ(DecideGate(gate, profile), c.step) << static_cast<int>(c.mode) << " at " << c.level;
        // A null toast marks rows where the level is high enough and there is no message to
        // compare.
        if (c.toast) {
            EXPECT_STREQ(gate.levelToast, c.toast);
        }
    }
}

// Both halves must hold: a login state such as 2 or 3, and an id that is neither empty nor a
// guest's. State 0 with a good id fails, and so does state 2 with guest_123.
TEST_F(MenuRules, OnlyARealAccountCountsAsSignedIn) {
    struct Case {
        int isLogin;
        const char* userId;
        bool signedIn;
    };
    const Case cases[] = {
        {2, "u1", true}, {3, "u1", true}, {0, "u1", false}, {2, "", false}, {2, "guest_123", false}};
    for (const Case& c : cases) {
        profile.isLogin = c.isLogin;
        profile.userId = c.userId;
        EXPECT_EQ(IsSignedIn(profile), c.signedIn) << c.isLogin << " " << c.userId;
    }
}

// A reply has to be a JSON object with a version and a numeric isOpen; a bare 0, an array, a
// missing version or isOpen as the string "1" count like a failed connection. A well-formed reply
// with another version asks for that version, and one with the right version follows isOpen.
TEST_F(MenuRules, ConfigurationRepliesOpenOnlyTheRightVersionOfAnOpenMode) {
    struct Case {
        bool transportOk;
        const char* reply;
        ConfigOutcome::Kind kind;
    };
    const Case cases[] = {
        {false, "", ConfigOutcome::CannotReach},
        {true, "0", ConfigOutcome::CannotReach},
        {true, "{not json", ConfigOutcome::CannotReach},
        {true, "[1]", ConfigOutcome::CannotReach},
        {true, R"({"isOpen":1})", ConfigOutcome::CannotReach},
        {true, R"({"AndroidVersion":"1.2.1","isOpen":"1"})", ConfigOutcome::CannotReach},
        {true, R"({"AndroidVersion":"1.2.0","isOpen":1})", ConfigOutcome::NewVersion},
        {true, R"({"AndroidVersion":"1.2.1","isOpen":0})", ConfigOutcome::Closed},
        {true, R"({"AndroidVersion":"1.2.1","isOpen":1,"Season":3})", ConfigOutcome::Open},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideConfigReply(c.transportOk, c.reply, "1.2.1").kind, c.kind) << c.reply;
    // The outcome carries the server's version, not the program's own, so that the player can be
    // told which one is needed.
    EXPECT_EQ(DecideConfigReply(true, R"({"AndroidVersion":"1.2.0","isOpen":1})", "1.2.1").requiredVersion,
              "1.2.0");
    // The developer's local test flag opens a closed mode, and nothing else: an unreachable server and
    // another version still refuse.
    for (const Case& c : cases) {
        // Derives the expectation from the same table: the Closed row turns to Open and the others
        // keep their result.
        const ConfigOutcome::Kind expected = c.kind == ConfigOutcome::Closed ? ConfigOutcome::Open : c.kind;
        EXPECT_EQ(DecideConfigReply(c.transportOk, c.reply, "1.2.1", true).kind, expected) << c.reply;
    }
    EXPECT_EQ(ModeOfIndex(3), MenuMode::Arena);
    // An index outside the known modes gives an empty result, so callers must test it before use.
    EXPECT_FALSE(ModeOfIndex(0));
    EXPECT_FALSE(ModeOfIndex(7));
}

// A new flag or a key alone is not enough, the mode must also be within the team's level. At level
// 5 the chaos gate and the gold dungeon stay dark although both have something waiting.
TEST_F(MenuRules, ModeDotsFollowTheNewFlagsAndTheTeamLevel) {
    profile.isNewArena = profile.isNewDeadCake = profile.isNewChaosGate = true;
    profile.key_goldDungeon = 1;
    profile.levelTeam = 5;
    ModeDots dots = ModeDotsOf(profile);
    EXPECT_TRUE(dots.arena);
    EXPECT_TRUE(dots.deadCity);
    EXPECT_FALSE(dots.chaosGate);
    EXPECT_FALSE(dots.goldDungeon);
    EXPECT_TRUE(dots.modesBoard);
    profile.levelTeam = 7;
    profile.isNewDeadCake = profile.isNewChaosGate = false;
    dots = ModeDotsOf(profile);
    EXPECT_TRUE(dots.goldDungeon);
    // With the two flags cleared, the gold dungeon key alone keeps the board's dot lit.
    EXPECT_TRUE(dots.modesBoard);
    profile.key_goldDungeon = 0;
    // The arena flag is still set here, yet the board is dark: the arena has its own dot and does
    // not light the board's.
    EXPECT_FALSE(ModeDotsOf(profile).modesBoard);
}

TEST_F(MenuRules, ShopDotWaitsForEachFacilityAndIgnoresStampsAhead) {
    services::Clock clock;
    clock.SetUtcOffset(std::chrono::seconds(0));
    clock.SetFixedLocalNow(*services::Clock::FromCivil(2026, 3, 5, 12));
    // Builds a stamp the given number of seconds behind the clock; a negative number puts it
    // ahead.
    auto ago = [&](int64_t seconds) {
        return services::TimeStamp::Encode(
            {clock.LocalNow() - std::chrono::seconds(seconds), services::DateKind::Local}, clock);
    };
    const std::string fresh = ago(0);
    // All five facilities start as just collected, so a dot can come from none but the one a step
    // changes.
    profile._saveTimeGoldMine = profile._saveTimeEnergyMine = profile._saveTimeSoulMine = fresh;
    profile._saveTimeSmallGemMine = profile._saveTimeBigGemMine = fresh;
    profile._saveTimeGoldMine = ago(14399);
    EXPECT_FALSE(ShopDot(profile, clock));
    // The gold mine is ready after 4 * 3600 = 14400 seconds, counting that second itself; 14399 is
    // still too early.
    profile._saveTimeGoldMine = ago(14400);
    EXPECT_TRUE(ShopDot(profile, clock));
    profile._saveTimeGoldMine = ago(-100000);
    EXPECT_FALSE(ShopDot(profile, clock));
    // A count of 0 keeps this facility silent however old its stamp is. With 1 the same stamp
    // lights the dot.
    profile._saveTimeReceiveSmallGemMine = 0;
    profile._saveTimeSmallGemMine = ago(999999);
    EXPECT_FALSE(ShopDot(profile, clock));
    profile._saveTimeReceiveSmallGemMine = 1;
    EXPECT_TRUE(ShopDot(profile, clock));
}

TEST_F(MenuRules, ClaimableMissionsCountOnlyOpenStepsAndTodaysDailies) {
    std::vector<DataMission> rows(3);
    // Mission 10 has one row per step: star 0 needs a progress of 5 and star 1 needs 20. The
    // mission's own star picks the row that applies.
    rows[0].id = 10, rows[0].star = 0, rows[0].maxprogress = 5;
    rows[1].id = 10, rows[1].star = 1, rows[1].maxprogress = 20;
    rows[2].id = 1003, rows[2].star = 0, rows[2].maxprogress = 2;
    data.ListMissionSystem = {MissionMain::Create(10, 0, 1, 20, 0)};
    data.ListMissionDaily = {MissionMain::Create(1003, 1, 0, 2, 0)};
    profile.idMissionDaily = {1003};
    // Mission 10 stands at star 1 with 20 of 20, and daily 1003 at star 0 with 2 of 2, so both
    // count.
    EXPECT_EQ(CountClaimableMissions(profile, data, rows), 2);
    // No row has star 2, so there is no step left whose goal could be met.
    data.ListMissionSystem[0]->starMission = 2;  // every step claimed
    profile.idMissionDaily = {1004};             // not one of today's
    EXPECT_EQ(CountClaimableMissions(profile, data, rows), 0);
}

TEST_F(MenuRules, EventDotFollowsTheRunningWeeklyEvent) {
    // Marks these rewards as taken, so they cannot light the dot and hide what the snowmen or the
    // summons do.
    std::fill(profile.BonusMissionSpecialEvent.begin(), profile.BonusMissionSpecialEvent.end(), 1);
    std::fill(profile.BonusCollectIngotEvent.begin(), profile.BonusCollectIngotEvent.end(), 1);
    std::fill(profile.BonusSpendGemEvent.begin(), profile.BonusSpendGemEvent.end(), 1);
    profile.typeEventWeek = 0;
    profile.numberSnowman = 19;
    EXPECT_FALSE(EventDot(profile));
    profile.numberSnowman = 20;
    EXPECT_TRUE(EventDot(profile));
    // The 20 snowmen remain in the profile, but they belong to the other event type and no longer
    // count.
    profile.typeEventWeek = 1;
    profile.BonusHeroSummonEvent = 0;
    profile.progressSummonEvent = 0;
    EXPECT_FALSE(EventDot(profile));
    profile.progressSummonEvent = 10;
    std::fill(profile.BonusSummonEvent.begin(), profile.BonusSummonEvent.end(), 0);
    EXPECT_TRUE(EventDot(profile));
}

// Five points are taken from each hero, unspent ones first and then one from each skill in turn.
// Hero 0 gives its 2 points, then skills {3, 1} fall to {2, 0} and {1, 0}. Emptying the first
// skill before the next would leave {0, 1} instead.
TEST_F(MenuRules, TalentResetTakesFiveSkillPointsPerHeroInPasses) {
    profile.levelHero.assign(18, 0);
    profile.levelHero[0] = profile.levelHero[1] = profile.levelHero[2] = 1;
    profile.levelTeam = 9;
    data.ListHeroInfo.clear();
    for (int id = 0; id < 3; ++id) data.ListHeroInfo.push_back(std::make_shared<HeroInfo>());
    data.ListHeroInfo[0]->pointLevel = 2;
    data.ListHeroInfo[0]->lvlSk = {3, 1, 0, 0, 0, 0};
    data.ListHeroInfo[1]->pointLevel = 1;
    data.ListHeroInfo[2]->pointLevel = 7;
    profile.levelTalentSupport.assign(13, 0);
    profile.levelTalentSupport[11] = 1;
    profile.levelTalentAtk.assign(14, 2);
    ResetTalent(profile, data);
    EXPECT_EQ(data.ListHeroInfo[0]->pointLevel, 0);
    EXPECT_EQ(data.ListHeroInfo[0]->lvlSk, (std::vector<int>{1, 0, 0, 0, 0, 0}));
    // This hero has a single point and no skills, so the taking stops at 0 and does not go
    // negative.
    EXPECT_EQ(data.ListHeroInfo[1]->pointLevel, 0);
    // Seven unspent points cover all five, so no skill has to be touched.
    EXPECT_EQ(data.ListHeroInfo[2]->pointLevel, 2);
    // Team level 9 gives back 8 points, one for each level after the first.
    EXPECT_EQ(profile.totalPointTeam, 8);
    EXPECT_EQ(profile.levelTalentAtk, std::vector<int>(14, 0));
    EXPECT_EQ(profile.levelTalentSupport, std::vector<int>(13, 0));
}

// Progress is worked out again from the profile and kept where it is already higher. Mission 44
// takes the highest hero level, 30, and not the sum of 42. Missions 50 and 54 both reach 2, which
// is the number of heroes with a level and of stages with stars in this data.
TEST_F(MenuRules, MissionCatchUpRaisesButNeverLowers) {
    data.ListMissionSystem = {MissionMain::Create(44, 0, 0, 0, 0), MissionMain::Create(50, 0, 0, 0, 0),
                              MissionMain::Create(54, 0, 0, 0, 0), MissionMain::Create(58, 0, 0, 100, 0)};
    profile.levelHero.assign(18, 0);
    profile.levelHero[2] = 30;
    profile.levelHero[5] = 12;
    profile.key_starEasy.assign(84, 0);
    profile.key_starEasy[0] = profile.key_starEasy[1] = 5;
    profile.key_starHard.assign(84, 0);
    profile.key_starHell.assign(84, 0);
    SetMission(profile, data);
    EXPECT_EQ(data.GetMissionMainByID(44)->progress, 30);
    EXPECT_EQ(data.GetMissionMainByID(50)->progress, 2);
    EXPECT_EQ(data.GetMissionMainByID(54)->progress, 2);
    EXPECT_EQ(data.GetMissionMainByID(58)->progress, 100);  // 10 stars do not lower it
}

// Each upgrade returns whether it changed anything, and its own result has to stop it from running
// again. The daily list shrinks from 17 to 16 entries and is then left alone.
TEST_F(MenuRules, OneTimeUpgradesActOncePerSave) {
    services::Clock clock;
    engine::RandomSource random;
    services::Localization texts;
    MenuCalendar calendar(profile, data, MailBox::Get(), clock, random, texts);
    data.ListMissionDaily.clear();
    for (int i = 0; i < 17; ++i) data.ListMissionDaily.push_back(MissionMain::Create(1000 + i, 1, 0, 0, 0));
    EXPECT_TRUE(UpgradeDailyList(data, calendar));
    EXPECT_EQ(data.ListMissionDaily.size(), 16u);
    EXPECT_FALSE(UpgradeDailyList(data, calendar));

    profile.countOutputGame = 0;
    profile.numberSnowman = 4;
    EXPECT_TRUE(UpgradeEventMarker(profile, "123"));
    EXPECT_EQ(profile.isEvent, 1);
    EXPECT_EQ(profile.numberSnowman, 0);
    EXPECT_EQ(profile._saveTimeEvent, "123");
    // The event is already marked, so the second stamp is refused; accepting it would restart the
    // event's time.
    EXPECT_FALSE(UpgradeEventMarker(profile, "456"));
}

}  // namespace
}  // namespace ravude::ui

namespace ravude::ui {
namespace {

// The count cannot be judged without the stages: 6 is due at 10 stages and 12 at 25, but 24 is not
// due at 31 while 30 is. Zero for both is not due, so a fresh start shows no promotion.
TEST(MenuSchedule, PromotionsFollowTheCampaignProgress) {
    struct Case {
        int count, stages;
        bool due;
    };
    const Case cases[] = {{0, 0, false},   {6, 10, true},  {7, 10, false},  {12, 25, true},
                          {13, 25, false}, {30, 31, true}, {24, 31, false}, {10, 11, true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPromotionDue(c.count, c.stages), c.due) << c.count << " " << c.stages;
}

// The second argument is not a plain lower limit, since 20 refuses just as 8 does. A first
// argument of 1 refuses even at 12, where 0 opens.
TEST(MenuSchedule, DailyRewardsOpenOnceARunAfterTheTutorial) {
    EXPECT_TRUE(ShouldOpenDailyRewards(0, 12));
    EXPECT_FALSE(ShouldOpenDailyRewards(0, 20));
    EXPECT_FALSE(ShouldOpenDailyRewards(0, 8));
    EXPECT_FALSE(ShouldOpenDailyRewards(1, 12));
}

TEST(MenuSchedule, CameraSizeFollowsTheScreenShape) {
    EXPECT_FLOAT_EQ(CameraSizeFor(1920, 1080), 5);
    EXPECT_FLOAT_EQ(CameraSizeFor(1024, 768), 6.5f);
    EXPECT_FLOAT_EQ(CameraSizeFor(960, 640), 5.8f);
    EXPECT_FLOAT_EQ(CameraSizeFor(1280, 800), 5.4f);
    EXPECT_FLOAT_EQ(CameraSizeFor(0, 0), 5);
}

}  // namespace
}  // namespace ravude::ui
