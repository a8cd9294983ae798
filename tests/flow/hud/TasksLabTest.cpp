// The "SkillLabTasks" scene with the game's own content: the catcher shuts a hero in a snowman, the
// tapper's challenge shows its prompt and, with nobody tapping, fails once and stuns the heroes, and the
// conjurer's thralls come in at the played stage's strength.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/tasks/StageTables.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/ControlStatus.h"
#include "battle/hud/QuickTimePanel.h"
#include "battle/sandbox/BattleSandbox.h"
#include "engine/GameObject.h"
#include "framework/attributes/AttributeGroup.h"
#include "support/TestWorld.h"

namespace battletest {
namespace {

using Framework::Character::Actor;
using Framework::Character::BattleEvents;

struct Announcements {
    std::vector<std::pair<int, bool>> heard;
    void On(int id, bool active) { heard.emplace_back(id, active); }
};

TEST(SkillLabTasks, CaptureChallengeAndStagedThrallsAllHappenInTheFight) {
    TestWorld world(RAVUDE_TEST_CONTENT_DIR, 3);
    StageTables tables(world.engine());
    tables.row.id = 0;
    tables.row.curHP = 200, tables.row.iHP = 40;
    tables.difficulty = 0;  // stage 9 at normal: hp level 6
    auto log = std::make_shared<Announcements>();
    BattleEvents::Callback<int, bool> handler(log, &Announcements::On);
    BattleEvents::Listen(BattleEvents::Key::QUICKTIME, handler);
    ASSERT_TRUE(world.LoadScene("SkillLabTasks"));
    auto* panel = world.engine().FindObjectOfType<QuickTimePanel>(true);
    ASSERT_NE(panel, nullptr);

    bool heroCaught = false, promptShown = false, promptHiddenAfter = false, heroStunned = false;
    std::vector<float> thrallHp;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        world.Frame();
        for (auto* holder : world.engine().FindObjectsOfType<Framework::Character::CaptureTarget>())
            if (Actor* held = holder->Target(); held && held->TeamId() == 0) heroCaught = true;
        const bool active = !log->heard.empty() && log->heard.back().second;
        if (active && panel->Shown()) promptShown = true;
        if (promptShown && !active && !panel->Shown()) promptHiddenAfter = true;
        for (auto* actor : world.engine().FindObjectsOfType<Actor>()) {
            if (actor->TeamId() == 0 && actor->StatusEngine()->HasStatus<Framework::Status::Stun>()) heroStunned = true;
            if (actor->gameObject()->name().rfind("Thrall", 0) == 0 && thrallHp.size() < 2)
                thrallHp.push_back(actor->Attribute()->GetAttributeBaseValue("hp"));
        }
        if (heroCaught && promptHiddenAfter && heroStunned && thrallHp.size() == 2) break;
    }
    BattleEvents::Unlisten(BattleEvents::Key::QUICKTIME, handler);

    EXPECT_TRUE(heroCaught);
    EXPECT_TRUE(promptShown);
    EXPECT_TRUE(promptHiddenAfter);
    EXPECT_TRUE(heroStunned);
    ASSERT_GE(log->heard.size(), 2u);
    EXPECT_EQ(log->heard[0], std::make_pair(1, true));
    EXPECT_EQ(log->heard[1], std::make_pair(1, false));
    ASSERT_EQ(thrallHp.size(), 2u);
    for (float hp : thrallHp) EXPECT_FLOAT_EQ(hp, 400);  // trunc(200 + 5 x 40)
}

}  // namespace
}  // namespace battletest
