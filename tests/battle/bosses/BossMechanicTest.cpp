// The boss rotations (Bazus, DrTamp, Shiva): the casts each one requests call by call, how the boss
// flags steer them, and that every boss keeps its own counts even when bosses share one mechanic asset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossProbes.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/bosses/BazusActor.h"
#include "battle/actors/bosses/DrTampActor.h"
#include "battle/actors/bosses/ShivaActor.h"
#include "engine/GameObject.h"

namespace bosstest {
namespace {

using battletest::BattleWorld;
using Framework::Character::Actor;
using Framework::Character::BazusActor;
using Framework::Character::DrTampActor;
using Framework::Character::ShivaActor;

CastRecorder* Recorder(Actor* boss) {
    return boss->gameObject()->GetComponent<CastRecorder>();
}

// Asks the boss's own mechanic `calls` times and returns the requests, a forced 0 or 1 written "basic"
// when `basicIsRandom` (the rotations that draw between the two).
template <class Boss>
std::vector<std::string> Ask(Boss* boss, int calls, bool basicIsRandom) {
    CastRecorder* rec = Recorder(boss);
    rec->requests.clear();
    for (int i = 0; i < calls; ++i) EXPECT_FALSE(boss->Mechanic()->Decide(*boss));
    std::vector<std::string> out;
    for (const std::string& r : rec->requests)
        out.push_back(basicIsRandom && (r == "force 0" || r == "force 1") ? "basic" : r);
    return out;
}

std::vector<std::string> Repeat(const std::string& s, int n) {
    return std::vector<std::string>(static_cast<size_t>(n), s);
}
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(BossMechanic, RotationsFromClearedCounts) {
    struct Case {
        const char* name;
        std::vector<std::string> expected;  // then nothing more
    };
    const std::string basic = "basic";
    const Case cases[] = {
        {"Shiva", Join({Repeat(basic, 3),
                        {"force 5"},
                        Repeat(basic, 3),
                        {"cast 2", "cast 3"},
                        Repeat(basic, 3),
                        {"cast 4"}})},
        {"Bazus", Join({Repeat(basic, 3), {"force 3"}, Repeat(basic, 2), {"cast 5", "cast 4", "cast 2"}})},
        {"DrTamp",
         {"force 0", "force 0", "force 0", "cast 3", "force 0", "force 0", "cast 3", "force 0", "force 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        Actor* boss = bw.Spawn(std::string("bosses/") + c.name);
        ASSERT_NE(boss, nullptr);
        bw.Frame();
        const int calls = static_cast<int>(c.expected.size()) + 3;
        std::vector<std::string> got;
        if (auto* s = dynamic_cast<ShivaActor*>(boss)) got = Ask(s, calls, true);
        if (auto* b = dynamic_cast<BazusActor*>(boss)) got = Ask(b, calls, true);
        if (auto* d = dynamic_cast<DrTampActor*>(boss)) got = Ask(d, calls, false);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(BossMechanic, RandomBasicDrawsBothBasicSkills) {
    BattleWorld bw;
    auto* boss = dynamic_cast<ShivaActor*>(bw.Spawn("bosses/Shiva"));
    bw.Frame();
    int zeros = 0, ones = 0;
    for (int round = 0; round < 20; ++round) {
        for (const std::string& r : Ask(boss, 3, false)) {
            zeros += r == "force 0";
            ones += r == "force 1";
        }
        boss->ResetMechanic();
    }
    EXPECT_EQ(zeros + ones, 60);
    EXPECT_GT(zeros, 0);
    EXPECT_GT(ones, 0);
}

TEST(BossMechanic, BazusSummonPhaseAndSkill2AfterTheMinionsFell) {
    BattleWorld bw;
    auto* boss = dynamic_cast<BazusActor*>(bw.Spawn("bosses/Bazus"));
    bw.Frame();
    boss->IsInSkill4 = true;
    EXPECT_EQ(Ask(boss, 6, true),
              (std::vector<std::string>{"basic", "basic", "force 3", "basic", "basic", "force 3"}));
    EXPECT_EQ(boss->MechanicCounters(), Framework::AI::BossRotationCounts{});

    // Half-way through the main rotation the minions fall: skill 2 at once, then the rotation anew.
    boss->IsInSkill4 = false;
    EXPECT_EQ(Ask(boss, 4, true), (std::vector<std::string>{"basic", "basic", "basic", "force 3"}));
    boss->WaitForCastingSkill2 = true;
    EXPECT_EQ(Ask(boss, 2, true), (std::vector<std::string>{"force 2", "basic"}));
    EXPECT_FALSE(boss->WaitForCastingSkill2);
    EXPECT_EQ(boss->MechanicCounters()._skill1Count, 1);
}

TEST(BossMechanic, DrTampPhasesShareTheirCounts) {
    BattleWorld bw;
    auto* boss = dynamic_cast<DrTampActor*>(bw.Spawn("bosses/DrTamp"));
    bw.Frame();
    // The stretch after skill 2 from cleared counts runs once; the sixth call clears the counts and ends
    // the stretch with the vulnerable window, in which the mechanic asks for nothing.
    boss->IsInSkill2 = true;
    EXPECT_EQ(Ask(boss, 6, false),
              (std::vector<std::string>{"force 0", "force 0", "cast 3", "force 0", "force 0"}));
    EXPECT_FALSE(boss->IsInSkill2);
    EXPECT_TRUE(boss->Vulnerable);
    EXPECT_EQ(boss->MechanicCounters(), Framework::AI::BossRotationCounts{});
    EXPECT_TRUE(Ask(boss, 2, false).empty());
    boss->Vulnerable = false;

    // After the lightning: three basics, skills 3 and 1, then the stretch begins without a clear, so it
    // skips the skill-3 step the previous phase used.
    boss->ResetMechanic();
    boss->IsInSkill2 = false;
    boss->AfterSkill3 = true;
    EXPECT_EQ(Ask(boss, 6, false),
              (std::vector<std::string>{"force 0", "force 0", "force 0", "cast 3", "cast 1"}));
    EXPECT_FALSE(boss->AfterSkill3);
    EXPECT_TRUE(boss->IsInSkill2);
    EXPECT_EQ(Ask(boss, 5, false), (std::vector<std::string>{"force 0", "force 0", "force 0", "force 0"}));
    EXPECT_FALSE(boss->IsInSkill2);
    EXPECT_TRUE(boss->Vulnerable);
}

// The whole round, with the flags set as the lightning and the vulnerable state set them: the main
// rotation ends in the lightning (id 2), the phase after it casts skills 4 and 2 (ids 3 and 1), the
// stretch ends in a window, and the main rotation, with the lightning, comes round again.
TEST(BossMechanic, DrTampRotationComesRoundToTheLightningAgain) {
    BattleWorld bw;
    auto* boss = dynamic_cast<DrTampActor*>(bw.Spawn("bosses/DrTamp"));
    bw.Frame();
    const std::vector<std::string> main = {"force 0", "force 0", "force 0", "cast 3", "force 0",
                                           "force 0", "cast 3",  "force 0", "force 2"};
    auto windowEnds = [&] {
        boss->Vulnerable = false;
        boss->ResetMechanic();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Ask(boss, 9, false), main);
        boss->AfterSkill3 = boss->Vulnerable = true;  // the lightning ends
        EXPECT_TRUE(Ask(boss, 1, false).empty());
        windowEnds();
        EXPECT_EQ(Ask(boss, 11, false),
                  (std::vector<std::string>{"force 0", "force 0", "force 0", "cast 3", "cast 1", "force 0",
                                            "force 0", "force 0", "force 0"}));
        ASSERT_TRUE(boss->Vulnerable);
        EXPECT_FALSE(boss->IsInSkill2 || boss->AfterSkill3);
        windowEnds();
    }
}

TEST(BossMechanic, NothingWhileBusyOrVulnerable) {
    struct Case {
        const char* name;
        bool busy, vulnerable, expectNothing;
    };
    const Case cases[] = {
        {"Bazus", true, false, true},  {"Bazus", false, true, false},  // Bazus ignores its window
        {"DrTamp", true, false, true}, {"DrTamp", false, true, true},
        {"Shiva", true, false, true},  {"Shiva", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.busy ? " busy" : " vulnerable"));
        BattleWorld bw;
        Actor* boss = bw.Spawn(std::string("bosses/") + c.name);
        bw.Frame();
        Recorder(boss)->busy = c.busy;
        std::vector<std::string> got;
        if (auto* s = dynamic_cast<ShivaActor*>(boss)) {
            s->Vulnerable = c.vulnerable;
            got = Ask(s, 2, true);
            EXPECT_EQ(s->MechanicCounters()._skill1Count, c.expectNothing ? 0 : 2);
        }
        if (auto* b = dynamic_cast<BazusActor*>(boss)) {
            b->Vulnerable = c.vulnerable;
            got = Ask(b, 2, true);
            EXPECT_EQ(b->MechanicCounters()._skill1Count, c.expectNothing ? 0 : 2);
        }
        if (auto* d = dynamic_cast<DrTampActor*>(boss)) {
            d->Vulnerable = c.vulnerable;
            got = Ask(d, 2, true);
            EXPECT_EQ(d->MechanicCounters()._skill1Count, c.expectNothing ? 0 : 2);
        }
        EXPECT_EQ(got.empty(), c.expectNothing);
    }
}

TEST(BossMechanic, TwoBossesOnOneAssetKeepTheirOwnRotation) {
    BattleWorld bw;
    auto* first = dynamic_cast<ShivaActor*>(bw.Spawn("bosses/Shiva", {-2, 0, 0}));
    auto* second = dynamic_cast<ShivaActor*>(bw.Spawn("bosses/Shiva", {2, 0, 0}));
    bw.Frame();
    ASSERT_EQ(first->Mechanic(), second->Mechanic());  // one shared asset
    EXPECT_EQ(Ask(first, 4, true), (std::vector<std::string>{"basic", "basic", "basic", "force 5"}));
    // The second boss starts its own rotation from the top.
    EXPECT_EQ(Ask(second, 1, true), (std::vector<std::string>{"basic"}));
    EXPECT_EQ(first->MechanicCounters()._skill5Count, 1);
    EXPECT_EQ(second->MechanicCounters()._skill1Count, 1);
    EXPECT_EQ(second->MechanicCounters()._skill5Count, 0);
    first->Mechanic()->ResetSkillCount(*first);
    EXPECT_EQ(first->MechanicCounters(), Framework::AI::BossRotationCounts{});
    EXPECT_EQ(second->MechanicCounters()._skill1Count, 1);  // clearing one leaves the other alone
}

TEST(BossMechanic, ANewLifeStartsWithClearedFlagsAndCounts) {
    BattleWorld bw;
    BrackwynGames::Pooling::PoolFactory::WarmPool(bw.world.Template("bosses/Bazus"), 1);
    auto* boss = dynamic_cast<BazusActor*>(bw.Spawn("bosses/Bazus"));
    bw.Frame();
    Ask(boss, 4, true);
    boss->IsInSkill4 = boss->WaitForCastingSkill2 = boss->Vulnerable = true;
    boss->SetDie(true);  // it fell and went back to the pool
    BrackwynGames::Pooling::PoolFactory::Despawn(boss->gameObject());
    bw.Frame();
    auto* again = dynamic_cast<BazusActor*>(bw.Spawn("bosses/Bazus"));
    ASSERT_EQ(again, boss);  // the pooled boss, reset for its new life
    bw.Frame();
    EXPECT_FALSE(again->IsInSkill4 || again->WaitForCastingSkill2 || again->Vulnerable);
    EXPECT_EQ(again->MechanicCounters(), Framework::AI::BossRotationCounts{});
}

TEST(BossMechanic, MechanicsAndWindowDecisionsAnswerFalseOnOtherUnits) {
    BattleWorld bw;
    Actor* plain = bw.Spawn("units/Unit");
    auto* shiva = dynamic_cast<ShivaActor*>(bw.Spawn("bosses/Shiva"));
    auto* drTamp = dynamic_cast<DrTampActor*>(bw.Spawn("bosses/DrTamp"));
    auto* bazus = dynamic_cast<BazusActor*>(bw.Spawn("bosses/Bazus"));
    bw.Frame();
    shiva->Vulnerable = drTamp->Vulnerable = bazus->Vulnerable = true;
    auto* isShiva = bw.world.resources().Load<BrackwynGames::AI::BrainDecision>("bosses/IsShivaVulnerable");
    auto* isDrTamp = bw.world.resources().Load<BrackwynGames::AI::BrainDecision>("bosses/IsDrTampVulnerable");
    auto* isBazus = bw.world.resources().Load<BrackwynGames::AI::BrainDecision>("bosses/IsBazusVulnerable");
    ASSERT_TRUE(isShiva && isDrTamp && isBazus);
    EXPECT_TRUE(isShiva->Decide(*shiva));
    EXPECT_FALSE(isShiva->Decide(*drTamp));
    EXPECT_TRUE(isDrTamp->Decide(*drTamp));
    EXPECT_FALSE(isDrTamp->Decide(*bazus));
    EXPECT_TRUE(isBazus->Decide(*bazus));
    EXPECT_FALSE(isBazus->Decide(*plain));
    EXPECT_FALSE(shiva->Mechanic()->Decide(*plain));
    EXPECT_FALSE(bazus->Mechanic()->Decide(*shiva));
    EXPECT_TRUE(Recorder(shiva)->requests.empty());
}

}  // namespace
}  // namespace bosstest
