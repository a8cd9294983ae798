// The general utility layer: response curves, selection, qualifier scores, input picking and the
// runner's choice rhythm, with test scorers and actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "UtilityTestAssets.h"
#include "battle/actors/utility/AI.h"
#include "battle/actors/utility/AIDebuggingHook.h"
#include "battle/actors/utility/ActionWithInputs.h"
#include "battle/actors/utility/Brain.h"
#include "battle/actors/utility/HighestScoringSelector.h"
#include "battle/actors/utility/IDebugger.h"
#include "battle/actors/utility/MultiplyAllQualifier.h"
#include "battle/actors/utility/ResponseCurve.h"
#include "support/TestWorld.h"

namespace uaitest {
namespace {

using namespace UtilityAI;
using Strings = std::vector<std::string>;
// Every ordered comparison with NaN is false, which is what the curve and selector cases below
// rely on.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Inside the keys the value follows the Hermite curve: ease at 0.25 is 3 * 0.0625 - 2 * 0.015625 =
// 0.15625. The ramp falls from 1 at time 0 to 0 at time 2, so 0.5 gives 0.75. Outside the keys the
// nearest end value holds, and a NaN time gives 0 on the ease curve.
TEST(ResponseCurve, HermiteBetweenKeysAndEndValuesBeyond) {
    const ResponseCurve ease = ResponseCurve::EaseInOut();
    const ResponseCurve ramp = ResponseCurve::Linear(0, 1, 2, 0);
    // The later key is passed first. Once ordered by time, the two flat keys form the same curve
    // as ease, so 0.25 must give 0.15625 again.
    const ResponseCurve unsorted({Keyframe{1, 1, 0, 0}, Keyframe{0, 0, 0, 0}});
    struct Case {
        const ResponseCurve* curve;
        float t;
        float expected;
    };
    const Case cases[] = {
        {&ease, 0.0f, 0.0f},          {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f}, {&ease, 0.75f, 0.84375f},
        {&ease, 1.0f, 1.0f},          {&ease, -3.0f, 0.0f},     {&ease, 7.0f, 1.0f}, {&ease, kNaN, 0.0f},
        {&ramp, 0.5f, 0.75f},         {&ramp, 1.5f, 0.25f},     {&ramp, 9.0f, 0.0f}, {&unsorted, 0.5f, 0.5f},
        {&unsorted, 0.25f, 0.15625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t " << c.t;
    // A curve without keys is 0 everywhere; one with a single key holds that key's value at any
    // time, whatever its tangents.
    EXPECT_EQ(ResponseCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(ResponseCurve({Keyframe{0.3f, 0.7f, 5, 5}}).Evaluate(0.9f), 0.7f);
}

// A qualifier with one fixed scorer and its own action.
struct Candidate {
    std::unique_ptr<FixedScorer> scorer;
    std::unique_ptr<JournalAction> action;
    std::unique_ptr<MultiplyAllQualifier> qualifier;

    // The qualifier and the selectors keep raw pointers to these parts, so a Candidate must
    // outlive each choice made through them. The scorer uses the identity curve, which makes the
    // qualifier's score equal to the given one, and tests may change scorer->raw between choices.
    Candidate(const std::string& name, float score, Strings* journal)
        : scorer(std::make_unique<FixedScorer>(score)),
          action(std::make_unique<JournalAction>(name, journal)),
          qualifier(std::make_unique<MultiplyAllQualifier>()) {
        qualifier->scorers.push_back(scorer.get());
        qualifier->action = action.get();
    }
};

// A default is the first best, and a listed qualifier replaces the best only when strictly
// greater: 0.4 against 0.4 keeps the default, 0.41 takes over. NaN fails that test on either side,
// so a NaN candidate cannot win and a NaN default cannot be beaten.
TEST(HighestScoringSelector, StrictlyHigherWinsAndTheDefaultCountsFirst) {
    struct Case {
        const char* name;
        bool hasDefault;
        float defaultScore;
        std::vector<float> listed;
        int winner;  // -1 none, 0 the default, i + 1 the i-th listed
    };
    const Case cases[] = {
        {"equal to the default", true, 0.4f, {0.4f}, 0},
        {"just above the default", true, 0.4f, {0.41f}, 1},
        {"ties keep the earlier listed", false, 0, {0.2f, 0.6f, 0.6f}, 2},
        {"no default and none listed", false, 0, {}, -1},
        {"no default: a zero score still wins", false, 0, {0.0f}, 1},
        {"a NaN score never wins", true, 0.1f, {kNaN}, 0},
        {"a NaN default is never replaced", true, kNaN, {0.9f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strings journal;
        JournalAction action("a", &journal);
        FixedQualifier def;
        def.score = c.defaultScore;
        def.action = &action;
        std::vector<std::unique_ptr<FixedQualifier>> listed;
        HighestScoringSelector selector;
        if (c.hasDefault) selector.defaultQualifier = &def;
        for (float s : c.listed) {
            // The selector stores raw pointers, so each qualifier lives in its own allocation;
            // growth of the vector moves the owners and leaves those addresses valid.
            listed.push_back(std::make_unique<FixedQualifier>());
            listed.back()->score = s;
            listed.back()->action = &action;
            selector.qualifiers.push_back(listed.back().get());
        }
        PlainContext context;
        Qualifier* chosen = selector.Select(context);
        Qualifier* expected = c.winner < 0 ? nullptr : c.winner == 0 ? &def : listed[c.winner - 1].get();
        EXPECT_EQ(chosen, expected);
    }
}

// The branch's score of 1 beats the rival's 0.9 at the root, and only then does its selector
// choose. The result is inner, although its own 0.5 is below the rival: scores of different levels
// are not compared.
TEST(HighestScoringSelector, AQualifierWithoutActionDescendsIntoItsSelector) {
    Strings journal;
    Candidate inner("inner", 0.5f, &journal);
    HighestScoringSelector sub;
    sub.qualifiers.push_back(inner.qualifier.get());
    MultiplyAllQualifier branch;  // no action: its selector chooses
    branch.selector = &sub;
    Candidate rival("rival", 0.9f, &journal);
    HighestScoringSelector root;
    root.qualifiers.push_back(&branch);  // scores 1 without scorers
    root.qualifiers.push_back(rival.qualifier.get());
    PlainContext context;
    EXPECT_EQ(root.Select(context), inner.qualifier.get());
    // The branch still wins with 1 but now leads nowhere. The choice is then null; the selector
    // does not fall back to the rival.
    branch.selector = nullptr;
    EXPECT_EQ(root.Select(context), nullptr);
}

TEST(MultiplyAllQualifier, MultipliesMappedScoresAndAddsInertiaOnlyForTheUnitRunningIt) {
    Strings journal;
    JournalAction action("a", &journal);
    FixedScorer half(0.5f), zero(0.0f), eased(0.25f, false);
    struct Case {
        const char* name;
        std::vector<FixedScorer*> scorers;
        float expected;
    };
    const Case cases[] = {
        {"two halves", {&half, &half}, 0.25f},
        {"no scorers", {}, 1.0f},
        {"any zero", {&half, &zero}, 0.0f},
        {"through the scorer's own curve", {&eased}, 0.15625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiplyAllQualifier q;
        for (FixedScorer* s : c.scorers) q.scorers.push_back(s);
        q.action = &action;
        // The running action is recorded in the context and not in the action, so one qualifier
        // can score differently for two units in the same moment.
        PlainContext idle, running;
        running.SetRunningAction(&action);
        EXPECT_NEAR(q.Score(idle), c.expected, 1e-6f);
        EXPECT_NEAR(q.Score(running), c.expected + 0.75f, 1e-6f);
    }
    // A missing action must not match a context that is running nothing: the score stays 1 and
    // does not become 1.75.
    MultiplyAllQualifier noAction;
    PlainContext context;
    EXPECT_FLOAT_EQ(noAction.Score(context), 1.0f);
}

// Each input's rating is the product over all scorers: in the first case 0, 0.5 and 0.45, so input
// 1 wins although input 2 has the highest single score. A later input needs a strictly higher
// product to take over, and when no product is above zero the result is a default int, 0.
TEST(ActionWithInputs, PicksTheFirstHighestPositiveProduct) {
    struct Case {
        const char* name;
        std::vector<float> first, second;
        int expected;
    };
    const Case cases[] = {
        {"highest product", {0.0f, 0.5f, 0.9f}, {1.0f, 1.0f, 0.5f}, 1},
        {"equal scores keep the earlier", {0.3f, 0.3f, 0.3f}, {1.0f, 1.0f, 1.0f}, 0},
        {"nothing above zero gives the empty value", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0},
        {"the later input wins", {0.1f, 0.2f, 0.3f}, {1.0f, 1.0f, 1.0f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableInputScorer a, b;
        a.scores = c.first;
        b.scores = c.second;
        // The action's own calls are left empty because only GetBest is exercised. The inputs 0, 1
        // and 2 double as indices into the score tables.
        struct Pick : ActionWithInputs<int> {
            void Begin(IContext&) override {}
            void Execute(IContext&) override {}
            void Stop(IContext&) override {}
        } action;
        action.scorers = {&a, &b};
        PlainContext context;
        EXPECT_EQ(action.GetBest(context, {0, 1, 2}), c.expected);
    }
}

// A runner over a root selector in a fresh engine whose clock the frames drive.
struct RunnerFixture {
    // Declaration order matters: the world is set up first and destroyed last, and the brain
    // exists before the runner that takes its address.
    TestWorld world;
    Strings journal;
    HighestScoringSelector root;
    Brain brain;
    PlainProvider provider;
    AI ai{&brain};

    explicit RunnerFixture(float interval) {
        brain.settings.updateInterval = interval;
        brain.root = &root;
    }
    // One frame of the engine, then one runner step, as the unit's component would do.
    void Step() {
        // The frame must come first, since it advances the clock by which the runner decides
        // whether a new choice is due.
        world.Frame();
        ai.Process(provider);
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }
};

TEST(UtilityRunner, ChoosesAtOnceThenOncePerIntervalAndExecutesEveryFrame) {
    RunnerFixture f(0.5f);
    Candidate a("a", 0.5f, &f.journal);
    f.root.qualifiers.push_back(a.qualifier.get());
    f.Step();
    EXPECT_EQ(f.journal, (Strings{"a.begin", "a.execute"}));
    const float firstChoice = engine::Time::time();
    // Re-choosing the running action begins it again without a stop in between.
    int frames = 0;
    // The limit of 120 steps ends the loop if a second choice never comes, so the test fails on
    // the count instead of hanging.
    while (f.Count("a.begin") < 2 && frames < 120) {
        f.Step();
        ++frames;
    }
    EXPECT_EQ(f.Count("a.begin"), 2);
    EXPECT_EQ(f.Count("a.stop"), 0);
    // One execute for each step of the loop, plus the one from the first step, which chose and
    // executed at once.
    EXPECT_EQ(f.Count("a.execute"), frames + 1);
    const float secondChoice = engine::Time::time();
    // The second choice falls on the first frame at or after the interval: rounding may make the
    // difference a hair short of 0.5, and it must stay within one frame of 1/60 s above it.
    EXPECT_GE(secondChoice - firstChoice, 0.5f - 1e-4f);
    EXPECT_LT(secondChoice - firstChoice, 0.5f + 1.0f / 60.0f);
}

TEST(UtilityRunner, ARunningActionKeepsItsLeadAndANoneChoiceStopsButStillExecutes) {
    RunnerFixture f(0);  // choose every step
    Candidate a("a", 0.3f, &f.journal), b("b", 1.0f, &f.journal);
    f.root.qualifiers.push_back(a.qualifier.get());
    f.root.qualifiers.push_back(b.qualifier.get());
    // Nothing is running yet, so the plain scores decide and b wins with 1.0 against 0.3.
    f.Step();
    EXPECT_EQ(f.ai.CurrentAction(), b.action.get());
    // Make a the running action: then 0.3 + 0.75 beats b's 1.0.
    a.scorer->raw = 2.0f;
    f.Step();
    EXPECT_EQ(f.ai.CurrentAction(), a.action.get());
    a.scorer->raw = 0.3f;
    f.journal.clear();
    f.Step();
    EXPECT_EQ(f.journal, (Strings{"a.begin", "a.execute"}));
    // Nothing to choose: the current action is stopped at each choice, stays current and keeps being
    // executed every frame.
    f.root.qualifiers.clear();
    f.journal.clear();
    f.Step();
    f.Step();
    EXPECT_EQ(f.journal, (Strings{"a.stop", "a.execute", "a.stop", "a.execute"}));
    EXPECT_EQ(f.ai.CurrentAction(), a.action.get());
    EXPECT_FALSE(f.ai.IsCurrentActionRunning());
    // The context forgets its running action on a stop although the runner still names it as
    // current, so the action loses its 0.75 lead.
    EXPECT_EQ(f.provider.context.RunningAction(), nullptr);
}

// The lead belongs to each unit's context. If it were kept in the shared assets, a would score
// 1.05 for the second unit too and beat b there.
TEST(UtilityRunner, TwoUnitsOnOneBrainDoNotShareTheRunningFlag) {
    RunnerFixture f(0);
    Candidate a("a", 0.3f, &f.journal), b("b", 1.0f, &f.journal);
    f.root.qualifiers.push_back(a.qualifier.get());
    f.root.qualifiers.push_back(b.qualifier.get());
    PlainProvider otherUnit;
    AI other(&f.brain);
    // The first unit comes to run a; the second, choosing from the same assets, still sees a at 0.3.
    a.scorer->raw = 2.0f;
    f.Step();
    a.scorer->raw = 0.3f;
    // A runner's first Process chooses at once, so the second unit needs no frame of its own here.
    other.Process(otherUnit);
    EXPECT_EQ(f.ai.CurrentAction(), a.action.get());
    EXPECT_EQ(other.CurrentAction(), b.action.get());
    // For the first unit a still scores 0.3 + 0.75 = 1.05 and holds against b's 1.0.
    f.Step();
    EXPECT_EQ(f.ai.CurrentAction(), a.action.get());
}

class CountingDebugger : public IDebugger {
public:
    int resets = 0, bests = 0, scores = 0;
    void FrameReset() override { ++resets; }
    void BestQualifier(Qualifier*, Selector*) override { ++bests; }
    // The method has the same name as the scorer type and hides it inside the class, so the
    // parameter type has to be qualified.
    void ContextualScorer(UtilityAI::ContextualScorer*, float) override { ++scores; }
};

TEST(UtilityRunner, OnlyTheWatchedProviderIsReportedToTheDebugger) {
    RunnerFixture f(0);
    Candidate a("a", 0.5f, &f.journal), b("b", 0.2f, &f.journal);
    f.root.qualifiers.push_back(a.qualifier.get());
    f.root.qualifiers.push_back(b.qualifier.get());
    CountingDebugger debugger;
    PlainProvider unwatched;
    // The hooks are static and shared by all runners; a runner reports only while the provider it
    // is processing is the watched one.
    AIDebuggingHook::currentDebugger = &debugger;
    AIDebuggingHook::currentDebuggedContextProvider = &f.provider;
    f.Step();
    AI other(&f.brain);
    other.Process(unwatched);
    // Both pointers refer to locals of this test, so they are cleared before the checks and no
    // later test can report to a dead object.
    AIDebuggingHook::currentDebugger = nullptr;
    AIDebuggingHook::currentDebuggedContextProvider = nullptr;
    EXPECT_EQ(debugger.resets, 1);
    EXPECT_EQ(debugger.bests, 1);
    // One score for the single scorer of each of the two candidates. The second runner scored the
    // same assets for the unwatched provider and added nothing.
    EXPECT_EQ(debugger.scores, 2);
    EXPECT_EQ(AIDebuggingHook::debugger, nullptr);
}

}  // namespace
}  // namespace uaitest
