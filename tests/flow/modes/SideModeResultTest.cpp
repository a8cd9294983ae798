// The one result path of the side modes: a mode whose result screen exists opens it and hands it the
// outcome once through IModeResult; a mode whose screen does not exist yet shows the plain panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "flow/modes/SideModeBattle.h"
#include "flow/results/IModeResult.h"
#include "flow/setup/ModeResult.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

namespace resultprobe {
// A result screen that records what it was handed.
class RecordingResult : public engine::Behaviour, public IModeResult {
public:
    void SetUp(const ModeOutcome& outcome) override { handed.push_back(outcome); }
    std::vector<ModeOutcome> handed;
};
}  // namespace resultprobe

ENGINE_COMPONENT(resultprobe::RecordingResult);

namespace {

namespace fs = std::filesystem;
using resultprobe::RecordingResult;

// The game's content, seen through a folder of links, with a recording result screen at each of the
// side modes' result templates.
class ResultContent {
public:
    ResultContent() {
        root_ = fs::temp_directory_path() / ("ravude-mode-results-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "uigp");
        const fs::path content = RAVUDE_TEST_CONTENT_DIR;
        for (const auto& entry : fs::directory_iterator(content))
            if (entry.path().filename() != "uigp")
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(content / "uigp"))
            fs::create_symlink(entry.path(), root_ / "uigp" / entry.path().filename());
        for (const char* name : {"systemClearArshaTower", "systemClearBossEvent", "systemClearChaoGate",
                                 "systemClearDeadCity", "systemClearGoldDungeon", "systemClearWorldBoss"}) {
            std::ofstream(root_ / "uigp" / (std::string(name) + ".json"))
                << R"({"name": ")" << name
                << R"(", "components": [{"type": "RectTransform"}, {"type": "RecordingResult"}]})";
        }
    }
    ~ResultContent() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string Path() const { return root_.string(); }

private:
    fs::path root_;
};

class SideModeResultTest : public testing::Test {
protected:
    // A world on the content folder with the team of heroes 0 to 2 at the start of a side mode.
    TestWorld& Open(const std::string& contentDir) {
        world.reset();
        world = std::make_unique<TestWorld>(contentDir, 1);
        engine::Time::SetTimeScale(1);
        EXPECT_TRUE(campaign_player::FillRecordsWithLearntSkills());
        GameManager& gm = GameManager::Get();
        gm.Tutorial = 10;
        gm._saveSupportStartGame = 2;
        gm.ravudeBattle = {0, 1, 2, -1};
        gm.idHrOtherMode = 0;
        gm.isAuto = gm.isAutoSkill = false;
        return *world;
    }
    ResultContent content;
    std::unique_ptr<TestWorld> world;
};

TEST_F(SideModeResultTest, TheModesScreenIsHandedTheOutcomeOnce) {
    struct Case {
        const char* scene;
        int mode;
        const char* screen;
        int clock;  // whole seconds on the clock during the ready phase
    };
    const Case cases[] = {
        {"ChaoGate", 2, "systemClearChaoGate", 0},        {"DeadCity", 3, "systemClearDeadCity", 120},
        {"GoldDungeon", 5, "systemClearGoldDungeon", 90}, {"ArshaTower", 6, "systemClearArshaTower", 90},
        {"WorldBoss", 7, "systemClearWorldBoss", 300},    {"BossEvent", 8, "systemClearBossEvent", 120},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scene);
        TestWorld& world = Open(content.Path());
        GameManager::Get().indexLoading = k.mode;
        ASSERT_TRUE(world.LoadScene(k.scene));
        world.Frame();
        auto* c = world.engine().FindObjectOfType<SideModeBattle>();
        ASSERT_NE(c, nullptr);
        c->Retreat();
        c->ShowUIWin();  // decided already: no second result
        c->Lose(0);
        world.Seconds(1.2f);
        auto* screen = world.engine().FindObjectOfType<RecordingResult>();
        ASSERT_NE(screen, nullptr) << "the mode's own screen opens";
        EXPECT_EQ(screen->gameObject()->name().rfind(k.screen, 0), 0u);
        EXPECT_EQ(world.engine().FindObjectOfType<ModeResult>(), nullptr) << "no plain panel beside it";
        ASSERT_EQ(screen->handed.size(), 1u);
        const ModeOutcome& o = screen->handed[0];
        EXPECT_EQ(o.mode, k.mode);
        EXPECT_FALSE(o.win);
        EXPECT_EQ(o.timeLeft, k.clock);
        EXPECT_EQ(o.figure, 0);
        world.Seconds(2);
        EXPECT_EQ(screen->handed.size(), 1u);
    }
}

TEST_F(SideModeResultTest, WithoutTheModesScreenThePlainPanelNamesTheOutcome) {
    TestWorld& world = Open(RAVUDE_TEST_CONTENT_DIR);
    ASSERT_TRUE(world.LoadScene("DeadCity"));
    world.Frame();
    auto* c = world.engine().FindObjectOfType<SideModeBattle>();
    ASSERT_NE(c, nullptr);
    c->Retreat();
    world.Seconds(1.2f);
    auto* panel = world.engine().FindObjectOfType<ModeResult>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TitleKey(), ModeResult::kDefeatKey);
    EXPECT_EQ(c->ResultPanel(), panel->gameObject());
}

}  // namespace
