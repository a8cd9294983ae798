// The guard's home-in-danger question, and decisions asked of a unit that lacks the state they read.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/decisions/AILootItem.h"
#include "battle/actors/decisions/AIRandomMovementDurationEnd.h"
#include "battle/actors/decisions/AIReachHome.h"
#include "battle/actors/decisions/AIReachRandMovementDest.h"
#include "battle/actors/decisions/AISafeDistance.h"
#include "battle/actors/decisions/HasLootAround.h"
#include "battle/actors/decisions/InsideNegativeArea.h"
#include "battle/actors/decisions/IsAutoLootCooldowning.h"
#include "battle/actors/decisions/IsHomeInDanger.h"
#include "battle/actors/states/ActorComeHomeState.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Transform.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::AI::BrainDecision;

// A guard (team 0) at the origin, its home at x -2, and an enemy that targets the home.
struct Guarding {
    // The units below belong to this world, so the pointers are valid only as long as it lives.
    BattleWorld bw;
    Actor* guard = nullptr;
    Actor* home = nullptr;
    // Stays null when the scene is built without an enemy, so users must test it first.
    Actor* enemy = nullptr;
    Framework::AI::IsHomeInDanger decision;

    // NAN stands for "no enemy" because every real number is a possible position. It needs isnan,
    // since NAN does not compare equal even to itself.
    explicit Guarding(float enemyX) {
        guard = bw.Spawn("ai/units/Fighter", {0, 0, 0});
        home = bw.Spawn("units/Unit", {-2, 0, 0});
        if (!std::isnan(enemyX)) enemy = bw.Spawn("units/Enemy", {enemyX, 0, 0});
        bw.Frames(3);
        // The home is set on the guard's come-home state, so the guard's template must have that
        // state.
        guard->GetState<ActorComeHomeState>()->SetHome(home);
        // The target is set after the frames, so it overrides whatever the enemy's own finder
        // chose meanwhile.
        if (enemy) enemy->TargetFinder()->SetCurrentTargetEnemy(home);
    }
};

TEST(GuardDecisions, HomeInDangerByItsHealthOrByAnEnemyCloseToTheGuard) {
    struct Case {
        const char* name;
        float enemyX;  // NAN: no enemy
        float homeHealth;
        bool targetsHome;
        bool expected;
    };
    const float none = NAN;
    // The health limit includes 30 %: 0.3 is danger, 0.31 is not. Distance is measured to the
    // guard, not to the home: the enemy at 2.9 is 4.9 from the home at -2 and still counts. A weak
    // home alone is not enough, as the first row shows: without an enemy in sight the answer is
    // false.
    const Case cases[] = {
        {"no enemy in sight, home weak", none, 0.2f, false, false},
        {"home at 30 %, nobody targets it", 5, 0.3f, false, true},
        {"home at 31 %, nobody targets it", 5, 0.31f, false, false},
        {"enemy targets home within 3 of the guard", 2.9f, 1, true, true},
        {"enemy targets home, 3.5 from the guard", 3.5f, 1, true, false},
        {"enemy near the guard targets someone else", 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Guarding g(c.enemyX);
        g.home->Health()->SetCurrentHealth(g.home->Health()->MaxHealth() * c.homeHealth);
        // The scene has already aimed the enemy at the home, so rows that want another target turn
        // it to the guard. No frame follows before the question, which keeps the enemy's finder
        // from choosing again.
        if (g.enemy && !c.targetsHome) g.enemy->TargetFinder()->SetCurrentTargetEnemy(g.guard);
        EXPECT_EQ(g.decision.Decide(*g.guard), c.expected);
    }
}

TEST(GuardDecisions, AGuardBusyGoingHomeOrWithARealSkillIsNotSentAgain) {
    Guarding g(1);
    g.home->Health()->SetCurrentHealth(10);
    // This is the baseline: the danger is real and the guard is free, so each refusal below comes
    // from what the guard is doing.
    ASSERT_TRUE(g.decision.Decide(*g.guard));

    ASSERT_TRUE(g.guard->SkillEngine()->CastSkillById(-1));
    g.bw.Frame();
    EXPECT_TRUE(g.decision.Decide(*g.guard)) << "the basic attack does not hold it back";
    // The basic attack is stopped first, so that the button skill is what runs at the next
    // question.
    g.guard->SkillEngine()->InterrupAllSkills();
    ASSERT_TRUE(g.guard->SkillEngine()->CastSkillById(0));
    g.bw.Frame();
    EXPECT_FALSE(g.decision.Decide(*g.guard)) << "busy with a button skill";
    // With the skill stopped, the next refusal can only come from the come-home state.
    g.guard->SkillEngine()->InterrupAllSkills();

    g.guard->ChangeState<ActorComeHomeState>();
    g.bw.Frame();
    EXPECT_FALSE(g.decision.Decide(*g.guard)) << "already going home";
    // Leaving the state removes that reason too and leaves only the cooldown, which began on
    // entering.
    g.guard->BackToDefaultState();
    g.bw.Frame();
    EXPECT_FALSE(g.decision.Decide(*g.guard)) << "cooling down (4 s from entering)";
    // Some frames have passed since the guard entered the state, so four more seconds take it
    // beyond the whole cooldown.
    g.bw.world.Seconds(4);
    EXPECT_TRUE(g.decision.Decide(*g.guard));

    // The answer was true just before, and no frame runs in between, so the missing home alone
    // turns it to false.
    g.guard->GetState<ActorComeHomeState>()->SetHome(nullptr);
    EXPECT_FALSE(g.decision.Decide(*g.guard)) << "no home";
}

TEST(GuardDecisions, DecisionsThatReadAStateFailOnAUnitWithoutIt) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<BrainDecision>()> make;
        // When this is set, the answer field is not read.
        bool throws;  // otherwise answers
        bool answer;
    };
    // Six decisions throw when their state is missing, and three answer instead. Of those,
    // IsAutoLootCooldowning says true, as if still cooling down, and the other two say false.
    const Case cases[] = {
        {"AILootItem", [] { return std::make_unique<Framework::AI::AILootItem>(); }, true, false},
        {"AIRandomMovementDurationEnd",
         [] { return std::make_unique<Framework::AI::AIRandomMovementDurationEnd>(); }, true, false},
        {"AIReachHome", [] { return std::make_unique<Framework::AI::AIReachHome>(); }, true, false},
        {"AIReachRandMovementDest", [] { return std::make_unique<Framework::AI::AIReachRandMovementDest>(); },
         true, false},
        {"AISafeDistance", [] { return std::make_unique<Framework::AI::AISafeDistance>(); }, true, false},
        {"InsideNegativeArea", [] { return std::make_unique<Framework::AI::InsideNegativeArea>(); }, true,
         false},
        {"HasLootAround", [] { return std::make_unique<Framework::AI::HasLootAround>(); }, false, false},
        {"IsAutoLootCooldowning", [] { return std::make_unique<Framework::AI::IsAutoLootCooldowning>(); },
         false, true},
        {"IsHomeInDanger", [] { return std::make_unique<Framework::AI::IsHomeInDanger>(); }, false, false},
    };
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit", {0, 0, 0});
    // An enemy stands one unit away, so the false from IsHomeInDanger is not owed to an empty
    // field.
    bw.Spawn("units/Enemy", {1, 0, 0});
    bw.Frames(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decision = c.make();
        if (c.throws) {
            EXPECT_THROW(decision->Decide(*u), std::out_of_range);
        } else {
            EXPECT_EQ(decision->Decide(*u), c.answer);
        }
    }
}

}  // namespace
}  // namespace battletest
