// The "SkillLabField" scene with the game's own content: every field skill kind is cast in the fight, and
// one seed gives the same fight.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/skills/BaseSkill.h"
#include "framework/util/TypeName.h"
#include "support/TestWorld.h"

namespace fieldtest {
namespace {

using Framework::Character::Actor;
using Framework::Character::BattleEvents;

// The class names of the skills cast on the battle bus.
class CastLog : public engine::Behaviour {
public:
    std::set<std::string> kinds;
    void Listen() {
        BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                             BattleEvents::SkillHandler(this, &CastLog::OnCast));
    }
    void OnCast(Actor*, Framework::Skills::BaseSkill* skill) {
        if (!skill) return;
        std::string name = BrackwynGames::Util::TypeName::Full(typeid(*skill));
        const size_t colon = name.rfind("::");
        kinds.insert(colon == std::string::npos ? name : name.substr(colon + 2));
    }

protected:
    void OnDestroy() override {
        BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                               BattleEvents::SkillHandler(this, &CastLog::OnCast));
    }
};

struct Lab {
    explicit Lab(uint32_t seed) : world(RAVUDE_TEST_CONTENT_DIR, seed) {
        loaded = world.LoadScene("SkillLabField");
        sandbox = world.engine().FindObjectOfType<Framework::Sandbox::BattleSandbox>();
        log = world.Create("CastLog")->AddComponent<CastLog>();
        log->Listen();
    }
    TestWorld world;
    bool loaded = false;
    Framework::Sandbox::BattleSandbox* sandbox = nullptr;
    CastLog* log = nullptr;
};

TEST(SkillLabField, EveryFieldSkillKindIsCastInTheFight) {
    const std::set<std::string> wanted = {"Aura",
                                          "SummonTotem",
                                          "CloneBeanSkill",
                                          "KillAllMaster",
                                          "SpawnHeadLeg",
                                          "SpawnHeadLegRebirth",
                                          "BrigandArea",
                                          "SpawnSkill",
                                          "SummonColorGroupTask",
                                          "HiddenColorLightningSkill"};
    // Which kinds a fight reaches depends on the whole seeded fight (a team can fall before the last
    // caster's turn): a few seeds together must cast every kind.
    std::set<std::string> cast;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Lab lab(seed);
        ASSERT_TRUE(lab.loaded && lab.sandbox);
        for (int i = 0; i < 40 * 60; ++i) {
            lab.world.Frame();
            if (std::includes(lab.log->kinds.begin(), lab.log->kinds.end(), wanted.begin(), wanted.end()))
                break;
        }
        cast.insert(lab.log->kinds.begin(), lab.log->kinds.end());
        if (std::includes(cast.begin(), cast.end(), wanted.begin(), wanted.end())) break;
    }
    for (const std::string& kind : wanted) EXPECT_TRUE(cast.count(kind)) << kind << " was never cast";
}

TEST(SkillLabField, OneSeedGivesTheSameFight) {
    std::string dumps[2];
    for (std::string& dump : dumps) {
        Lab lab(7);
        ASSERT_TRUE(lab.loaded && lab.sandbox);
        lab.world.Frames(20 * 60);
        dump = lab.sandbox->DumpJson();
    }
    EXPECT_EQ(dumps[0], dumps[1]);
}

}  // namespace
}  // namespace fieldtest
