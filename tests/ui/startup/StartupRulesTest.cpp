/*
 * Checks the rules that run from the title screen to the first scene: scene names, progress texts,
 * language choice and the route a tap takes. The plain rules are tested as functions of their
 * arguments. The TitleTap tests fill the data tables first, because completing records and
 * choosing a route both work on the shared GameManager and DataController, which are then read
 * back.
 */
#include "ui/startup/StartupRules.h"

#include <gtest/gtest.h>

#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/data/MissionMain.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace ravude::ui {
namespace {

TEST(StartupRules, ModeNumbersNameTheirScenes) {
    // The last two rows lie just outside the range, where the scene name is empty and not a
    // default scene.
    const std::pair<int, const char*> cases[] = {{0, "Main"},       {1, "GamePlay"},  {2, "ChaoGate"},
                                                 {6, "ArshaTower"}, {7, "WorldBoss"}, {8, "BossEvent"},
                                                 {-1, ""},          {9, ""}};
    for (const auto& [mode, scene] : cases) EXPECT_EQ(SceneOfMode(mode), scene) << mode;
    EXPECT_TRUE(ModeLoadsAtOnce(7));
    EXPECT_FALSE(ModeLoadsAtOnce(0));
    // Both points fit progress plus 0.1, so the bar is already full at 0.9.
    EXPECT_FLOAT_EQ(LoadingBarFill(0.5f), 0.6f);
    EXPECT_FLOAT_EQ(LoadingBarFill(0.9f), 1.0f);
}

TEST(StartupRules, DownloadLineShowsMillionsOfBytesInTheirShortestForm) {
    struct Case {
        float progress;
        double size;
        const char* line;
    };
    // A megabyte is 1,000,000 bytes here, with at most two decimals and no trailing zeros: a
    // quarter of 1234567 bytes is 308641.75, shown as 0.31, while 3e6 is shown as 3.
    const Case cases[] = {
        {0.5f, 12.5e6, "Downloading : \n6.25MB/12.5MB"},     {1.0f, 3e6, "Downloading : \n3MB/3MB"},
        {0.333f, 1e6, "Downloading : \n0.33MB/1MB"},         {0.0f, 0.0, "Downloading : \n0MB/0MB"},
        {0.25f, 1234567.0, "Downloading : \n0.31MB/1.23MB"},
    };
    for (const Case& c : cases) EXPECT_EQ(DownloadProgressLine(c.progress, c.size), c.line) << c.progress;
}

TEST(StartupRules, LanguageIsTheSavedOneOrTheDevicesWithKoreanReadAsEnglish) {
    EXPECT_EQ(SettledLanguage("", "Korean"), "English");
    EXPECT_EQ(SettledLanguage("", "German"), "German");
    EXPECT_EQ(SettledLanguage("", "French"), "French");
    EXPECT_EQ(SettledLanguage("Thai", "German"), "Thai");
    EXPECT_EQ(LanguageOfLocale("de_DE.UTF-8"), "German");
    // The locale reader still reports Korean; only SettledLanguage turns it into English, and only
    // when nothing is saved.
    EXPECT_EQ(LanguageOfLocale("ko_KR"), "Korean");
    EXPECT_EQ(LanguageOfLocale("C"), "English");
    EXPECT_EQ(LanguageOfLocale("pt_BR@latin"), "Portuguese");
}

class TitleTap : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running on empty tables.
    void SetUp() override { ASSERT_TRUE(PlayerRecords::FillFromTables()); }
    TestWorld world;
};

TEST_F(TitleTap, FirstRunGoesToTheTutorialBattleWithAPreparedTeam) {
    GameManager& gm = GameManager::Get();
    gm.Tutorial = 0;
    // Four distinct values show which slots the route writes: the first three become 0, -1, -1 and
    // the fourth keeps its 7.
    gm.ravudeBattle = {4, 5, 6, 7};
    PlayerRecords::Complete();
    EXPECT_EQ(RouteFromTitle(), 1);
    EXPECT_EQ(gm.stage, -1);
    EXPECT_EQ(gm.ravudeBattle, (std::vector<int>{0, -1, -1, 7}));
    for (int hero = 0; hero < 3; ++hero) {
        EXPECT_EQ(gm.levelHero[hero], 30);
        EXPECT_EQ(DataController::Get().GetHeroByID(hero)->lvlSk, std::vector<int>(6, 1));
    }
    // Hero 3 is outside the prepared team and shows that the skill levels are raised for heroes 0
    // to 2 only.
    EXPECT_EQ(DataController::Get().GetHeroByID(3)->lvlSk, std::vector<int>(6, 0));
}

TEST_F(TitleTap, ReturningPlayerGoesToTheMainMenuUnchanged) {
    GameManager& gm = GameManager::Get();
    gm.Tutorial = 3;
    gm.stage = 5;
    gm.ravudeBattle = {2, 1, -1, -1};
    // A copy, not a reference, so that a change made by the route would show in the comparison.
    const std::vector<int> levels = gm.levelHero;
    EXPECT_EQ(RouteFromTitle(), 0);
    EXPECT_EQ(gm.indexLoading, 0);
    EXPECT_EQ(gm.stage, 5);
    EXPECT_EQ(gm.ravudeBattle, (std::vector<int>{2, 1, -1, -1}));
    EXPECT_EQ(gm.levelHero, levels);
}

TEST_F(TitleTap, CompletesMissingRecordsOnceAndNeverRewritesThem) {
    DataController& data = DataController::Get();
    PlayerRecords::Complete();
    ASSERT_EQ(data.ListHeroInfo.size(), data.ListHeroStat.size());
    ASSERT_EQ(data.ListSkinRavude.size(), data.ListInfoSkin.size());
    EXPECT_EQ(data.GetHeroByID(6)->quality, 2);
    EXPECT_EQ(data.GetHeroByID(15)->quality, 1);
    EXPECT_EQ(data.GetHeroByID(7)->quality, 0);
    EXPECT_FLOAT_EQ(data.GetHeroByID(2)->energy, data.ListHeroStat[2]->curEnergy);
    EXPECT_FALSE(data.ListMissionSystem.empty());
    EXPECT_FALSE(data.ListMissionDaily.empty());

    // The 9 would be lost if the record were built again, and the emptied skin slot shows that a
    // gap inside a full-length list is still filled.
    data.GetHeroByID(1)->pointLevel = 9;
    data.ListSkinRavude[1] = nullptr;
    const size_t system = data.ListMissionSystem.size(), daily = data.ListMissionDaily.size();
    PlayerRecords::Complete();
    EXPECT_EQ(data.GetHeroByID(1)->pointLevel, 9);
    ASSERT_TRUE(data.ListSkinRavude[1]) << "an empty skin entry is made again";
    EXPECT_EQ(data.ListSkinRavude[1]->skinID, 1);
    EXPECT_EQ(data.ListMissionSystem.size(), system);
    EXPECT_EQ(data.ListMissionDaily.size(), daily);
}

TEST_F(TitleTap, AFullSystemMissionListBlocksBothMissionKinds) {
    DataController& data = DataController::Get();
    // With 83 entries in place nothing is added, and the daily list stays empty too, so its
    // filling depends on the system list.
    for (int id = 0; id < 83; ++id) data.ListMissionSystem.push_back(MissionMain::Create(id, 0, 0, 0, 0));
    PlayerRecords::Complete();
    EXPECT_EQ(data.ListMissionSystem.size(), 83u);
    EXPECT_TRUE(data.ListMissionDaily.empty());
}

}  // namespace
}  // namespace ravude::ui
