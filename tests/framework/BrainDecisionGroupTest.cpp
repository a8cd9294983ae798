/*
 * Checks how a decision group folds its entries into one answer and that it asks all of them. The
 * fold starts at false and goes left to right: NONE replaces the result so far, AND and OR combine
 * with it, and an entry's negation applies to its answer first. Scripted decisions supply fixed
 * answers and count how often they are asked, which shows that no entry is skipped once the
 * outcome is clear.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/MachineProbes.h"
#include "framework/ai/BrainDecisionGroup.h"
#include "support/TestWorld.h"

using namespace fwtest;
using BrackwynGames::AI::BooleanOperator;
using BrackwynGames::AI::BrainDecisionGroup;

namespace {

struct Entry {
    bool answer;
    BooleanOperator op;
    bool isNot;
};
struct Case {
    const char* name;
    std::vector<Entry> entries;
    bool expected;
};

TEST(BrainDecisionGroup, CombinesStrictlyLeftToRightFromFalse) {
    // A leading AND combines with the initial false, so it can never be true; a group should open
    // with NONE or OR. For "A and not B", NONE sets true, then true AND not false stays true. In
    // the last row two ANDs stay false until NONE discards that result.
    const Case cases[] = {
        {"empty group", {}, false},
        {"single AND is always false", {{true, BooleanOperator::AND, false}}, false},
        {"single OR answers its decision", {{true, BooleanOperator::OR, false}}, true},
        {"NONE then AND-NOT: A and not B",
         {{true, BooleanOperator::NONE, false}, {false, BooleanOperator::AND, true}},
         true},
        {"NONE then AND-NOT with B true",
         {{true, BooleanOperator::NONE, false}, {true, BooleanOperator::AND, true}},
         false},
        {"(A or B) and C without precedence",
         {{false, BooleanOperator::NONE, false},
          {true, BooleanOperator::OR, false},
          {false, BooleanOperator::AND, false}},
         false},
        {"AND first stays false until NONE resets",
         {{true, BooleanOperator::AND, false},
          {true, BooleanOperator::AND, false},
          {true, BooleanOperator::NONE, false}},
         true},
    };
    TestWorld world(TestWorld::Fixtures("framework"));
    engine::GameObject* go = world.Create("U");
    auto* machine = go->AddComponent<TestMachine>();
    for (const Case& c : cases) {
        // The group is handed raw pointers, so this vector owns the decisions and is declared
        // first to outlive the group. Holding them by unique_ptr keeps their addresses valid when
        // the vector grows.
        std::vector<std::unique_ptr<ScriptedDecision>> owned;
        BrainDecisionGroup group;
        for (const Entry& e : c.entries) {
            owned.push_back(std::make_unique<ScriptedDecision>());
            owned.back()->answer = e.answer;
            group.DecisionOperators().emplace_back(owned.back().get(), e.op, e.isNot);
        }
        EXPECT_EQ(group.Decide(*machine), c.expected) << c.name;
        // A shortcut on false AND or true OR would leave some counts at 0.
        for (auto& d : owned) EXPECT_EQ(d->asked, 1) << c.name << ": every entry is asked once";
    }
}

TEST(BrainDecisionGroup, SideEffectsOfEveryEntryHappenAfterTheResultIsSettled) {
    TestWorld world(TestWorld::Fixtures("framework"));
    auto* machine = world.Create("U")->AddComponent<TestMachine>();
    ScriptedDecision first, second;
    int effects = 0;
    // With the first answer false, the AND gives false whatever the second one answers, yet the
    // second one's side effect must still run exactly once.
    first.answer = false;
    second.sideEffect = [&] { ++effects; };
    BrainDecisionGroup group;
    group.DecisionOperators().emplace_back(&first, BooleanOperator::NONE, false);
    group.DecisionOperators().emplace_back(&second, BooleanOperator::AND, false);
    EXPECT_FALSE(group.Decide(*machine));
    EXPECT_EQ(effects, 1);
}

}  // namespace
