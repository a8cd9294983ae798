// The skill lab of the buff, healing, luck and shield kinds ("SkillLabBuffs", the game's own content):
// four lab heroes carrying every kind fight a monster group on their brains; every skill kind is cast
// during the fight and the fight ends.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"
#include "support/TestWorld.h"

namespace bufftest {
namespace {

using Framework::Character::Actor;
using Framework::Character::BattleEvents;

// The kinds cast during the fight, by class name.
class KindLog : public engine::Behaviour {
public:
    std::set<std::string> kinds;
    void Listen() {
        BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                             BattleEvents::SkillHandler(this, &KindLog::OnCast));
    }
    void OnCast(Actor*, Framework::Skills::BaseSkill* skill) {
        if (skill) kinds.insert(skill->TypeName());
    }

protected:
    void OnDestroy() override {
        BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                               BattleEvents::SkillHandler(this, &KindLog::OnCast));
    }
};

TEST(BuffLab, EveryKindIsCastInTheLabFightAndTheFightEnds) {
    TestWorld world(RAVUDE_TEST_CONTENT_DIR, 1);  // a seed on which every kind gets its turn
    ASSERT_TRUE(world.LoadScene("SkillLabBuffs"));
    auto* log =
        world.Create("KindLog")->AddComponent<KindLog>();  // before the sandbox's start spawns the teams
    log->Listen();
    auto* sandbox = world.engine().FindObjectOfType<Framework::Sandbox::BattleSandbox>();
    ASSERT_TRUE(sandbox);
    for (int i = 0; i < 90 * 60 && !sandbox->IsOver(); ++i) world.Frame();
    EXPECT_TRUE(sandbox->IsOver());
    const char* expected[] = {"Buff",
                              "BuffImmune",
                              "StatusShield",
                              "BuffOnHealthThreshold",
                              "HealingLinkAround",
                              "Medicine",
                              "BuffByHealthLost",
                              "BuffOnAlliesHealthThreshold",
                              "RiskyDice",
                              "MagicTrick",
                              "LuckyCoin",
                              "PoorJoker",
                              "LuckStealer",
                              "IncreaseBulletNumberPassive",
                              "BuffByEnemyNumber",
                              "IncreaseCritRateOvertime",
                              "StackableBuffOnKill",
                              "BuffOnNotReceiveDamage"};
    for (const char* kind : expected) EXPECT_TRUE(log->kinds.contains(kind)) << kind << " was never cast";
}

}  // namespace
}  // namespace bufftest
