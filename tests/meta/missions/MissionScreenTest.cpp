// The missions screen's reward fly: a claim of gems sends five pieces from the cell to the gem counter,
// which keeps its old number until the first lands and then counts up to the new total in plain digits;
// a claim with no counter of its own redraws the counters at once; every mission has its icon's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CSVReader.h"
#include "game/profile/GameManager.h"
#include "meta/missions/SystemMissionController.h"
#include "support/TestWorld.h"
#include "ui/rewards/ResourcesFly.h"

namespace {

TEST(MissionScreen, AGemClaimFliesFivePiecesAndTheCounterCountsUpWhenTheFirstLands) {
    TestWorld world;
    engine::GameObject* canvas = world.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameManager& p = GameManager::Get();
    p.totalGem = 500;
    engine::GameObject* made = world.Spawn("ui/missions/SystemMission");
    made->transform()->SetParent(canvas->transform(), false);
    auto* screen = made->GetComponent<SystemMissionController>();
    ASSERT_NE(screen, nullptr);
    world.Seconds(0.6f);
    ASSERT_EQ(screen->textGem->text(), "500");

    p.totalGem = 1520;  // the claim paid 1020 gems
    screen->MissionClaimed(1, made);
    int most = 0;
    for (int i = 0; i < 12; ++i) {
        world.Seconds(0.05f);
        most = std::max(most, static_cast<int>(made->GetComponentsInChildren<ResourcesFly>().size()));
    }
    EXPECT_EQ(most, 5);
    EXPECT_EQ(screen->textGem->text(), "500");  // nothing has landed yet
    world.Seconds(3.0f);
    EXPECT_TRUE(made->GetComponentsInChildren<ResourcesFly>().empty());
    EXPECT_EQ(screen->textGem->text(), "1520");
    EXPECT_EQ(screen->numberGem, 1520);

    p.totalCoin = 1234567;
    screen->MissionClaimed(-1, nullptr);
    EXPECT_EQ(screen->textCoin->text(), "1.234.567");
}

TEST(MissionScreen, EveryMissionOfTheTableHasItsIconPicture) {
    TestWorld world;
    std::ifstream file(std::string(RAVUDE_TEST_CONTENT_DIR) + "/tables/Missions.csv");
    std::stringstream text;
    text << file.rdbuf();
    const CsvGrid grid = CSVReader::SplitCsvGrid(text.str());
    ASSERT_GT(grid.LineCount(), 1);
    int column = -1;
    for (int k = 0; k < grid.Columns(); ++k)
        if (const std::string_view* cell = grid.Cell(k, 0); cell && *cell == "nameicon") column = k;
    ASSERT_GE(column, 0);
    for (int row = 1; row < grid.LineCount(); ++row) {
        const std::string_view* icon = grid.Cell(column, row);
        if (!icon || icon->empty()) continue;
        EXPECT_TRUE(engine::PictureBook::Get().Has("IconQuest/" + std::string(*icon))) << *icon;
    }
}

}  // namespace
