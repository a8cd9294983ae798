#pragma once
// The player the campaign battle tests start from: the record lists filled from the tables and completed
// as the title's tap does, every skill of every hero learnt (a player past the tutorial), and, for the
// stage-0 tests, a lone hero 0 on stage 0 with the tutorial done. Only the tests of programs that link the
// game include this.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "flow/modes/UIGamePlayTest.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace campaign_player {

// Fills and completes the record lists; false when the tables cannot be read.
inline bool FillRecordsWithLearntSkills() {
    if (!PlayerRecords::FillFromTables()) return false;
    PlayerRecords::Complete();
    for (const auto& hero : DataController::Get().ListHeroInfo)
        if (hero) hero->lvlSk.assign(6, 1);
    return true;
}

// Hero 0 alone on stage 0 on normal, the tutorial done and the support choice made.
inline void LoneHeroOnStageZero() {
    GameManager& gm = GameManager::Get();
    gm.stage = 0;
    gm.ravudeBattle = {0, -1, -1, -1};
    gm.Tutorial = 10;
    gm._saveSupportStartGame = 2;
}

// Scene "GamePlay" on stage 0 with hero 0 alone; Play() stops it two frames in, before its first wave.
class StageZeroScene : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FillRecordsWithLearntSkills());
        LoneHeroOnStageZero();
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    UIGamePlayTest* Play() {
        if (!world.LoadScene("GamePlay")) return nullptr;
        world.Frames(2);
        return world.engine().FindObjectOfType<UIGamePlayTest>();
    }
    template <class T>
    T* At(const std::string& path) {
        engine::GameObject* o = world.engine().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
};

}  // namespace campaign_player
