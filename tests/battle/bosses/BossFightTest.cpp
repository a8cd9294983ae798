// Each boss's "BattleTest" fight with the game's own content: the sandbox heroes fight the boss to its
// end, and every skill of the boss's cycle (its own kinds among them) is cast on the way; DrTamp's
// rotation comes round past the stretch after its skill 2, which ends in a second vulnerable window.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/bosses/BazusActor.h"
#include "battle/actors/bosses/DrTampActor.h"
#include "battle/actors/bosses/ShivaActor.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/skills/BaseSkill.h"
#include "framework/util/TypeName.h"
#include "support/TestWorld.h"

namespace bosstest {
namespace {

using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Sandbox::BattleSandbox;

// The ids and class names of the skills the boss (the sandbox's only monster) cast.
class BossCasts : public engine::Behaviour {
public:
    std::set<int> ids;
    std::set<std::string> kinds;
    engine::Ref<Actor> boss;
    void Listen() {
        BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                             BattleEvents::SkillHandler(this, &BossCasts::OnCast));
    }
    void OnCast(Actor* caster, Framework::Skills::BaseSkill* skill) {
        if (!skill || !caster || caster != boss.Get()) return;
        ids.insert(skill->Id());
        std::string name = BrackwynGames::Util::TypeName::Full(typeid(*skill));
        const size_t colon = name.rfind("::");
        kinds.insert(colon == std::string::npos ? name : name.substr(colon + 2));
    }

protected:
    void OnDestroy() override {
        BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                               BattleEvents::SkillHandler(this, &BossCasts::OnCast));
    }
};

struct Fight {
    const char* scene;
    std::set<int> cycle;
    std::set<std::string> kinds;
    int windows = 0;  // vulnerable windows the boss opens at least (a rotation that comes round opens more)
};

// The flag each of the three bosses with a vulnerable window raises when it opens.
bool Vulnerable(const Actor* boss) {
    if (const auto* b = dynamic_cast<const Framework::Character::BazusActor*>(boss)) return b->Vulnerable;
    if (const auto* d = dynamic_cast<const Framework::Character::DrTampActor*>(boss)) return d->Vulnerable;
    if (const auto* s = dynamic_cast<const Framework::Character::ShivaActor*>(boss)) return s->Vulnerable;
    return false;
}

void PrintTo(const Fight& fight, std::ostream* os) {
    *os << fight.scene;
}

class BossFight : public testing::TestWithParam<Fight> {};

TEST_P(BossFight, TheHeroesFightTheBossToItsEndThroughItsWholeCycle) {
    const Fight& fight = GetParam();
    TestWorld world(RAVUDE_TEST_CONTENT_DIR, 1);
    ASSERT_TRUE(world.LoadScene(fight.scene));
    auto* sandbox = world.engine().FindObjectOfType<BattleSandbox>();
    ASSERT_TRUE(sandbox);
    world.Frame();
    ASSERT_EQ(sandbox->Units().size(), 6u);
    auto* casts = world.Create("BossCasts")->AddComponent<BossCasts>();
    casts->boss = sandbox->Units().back().actor;
    casts->Listen();
    int windows = 0;
    bool open = false;
    for (int frame = 0; frame < 240 * 60 && !sandbox->IsOver(); ++frame) {
        world.Frame();
        const bool now = Vulnerable(casts->boss.Get());
        windows += now && !open;
        open = now;
    }
    ASSERT_TRUE(sandbox->IsOver()) << fight.scene << " still running after 240 s";
    EXPECT_EQ(sandbox->Winner(), BattleSandbox::HEROES) << "after " << sandbox->ElapsedTime() << " s";
    for (int id : fight.cycle) EXPECT_TRUE(casts->ids.count(id)) << "skill " << id << " never cast";
    for (const std::string& kind : fight.kinds)
        EXPECT_TRUE(casts->kinds.count(kind)) << kind << " never cast";
    EXPECT_GE(windows, fight.windows) << "vulnerable windows";
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossFight,
    testing::Values(Fight{"BattleTestBazus", {0, 1, 2, 3, 4, 5}, {"BazusSummon"}},
                    Fight{"BattleTestDrTamp", {0, 1, 2, 3}, {"HiddenColorLightningSkill"}, 2},
                    Fight{"BattleTestShiva", {0, 1, 2, 3, 4, 5}, {"SummonColorGroupTask"}},
                    Fight{"BattleTestJungle", {0, 1, 4}, {"SummonTotem", "JungleBossUltimate"}},
                    Fight{"BattleTestRorar", {0, 2, 3}, {"RorarOverclock"}}),
    [](const testing::TestParamInfo<Fight>& info) { return std::string(info.param.scene).substr(10); });

}  // namespace
}  // namespace bosstest
