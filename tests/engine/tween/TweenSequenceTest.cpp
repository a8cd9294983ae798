/*
 * Builds sequences of child tweens and runs them frame by frame in a test world, where 60 frames
 * make one second. The tests place children and calls on the sequence's line, advance to chosen
 * frames, and compare positions, callback counts and logs. They cover order, looping, finishing,
 * killing and what happens to children that are already running or endless.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

using engine::Ease;
using engine::LoopMode;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

// GoogleTest builds a new fixture for each test, so every test begins with its own world and no
// tweens left from another one.
class TweenSequence : public ::testing::Test {
protected:
    Tweens& tw() { return world.engine().Module<Tweens>(); }
    engine::Transform* Thing() { return world.Create("Thing")->transform(); }
    // Linear easing makes position proportional to elapsed frames, so the tests can work out
    // expected values by hand: a move from 0 to 2 in one second is at 1 after 30 frames.
    Tween MoveX(engine::Transform* t, float x, float seconds) {
        return tw().MoveXTo(t, x, seconds).Easing(Ease::Linear);
    }
    TestWorld world;
};

}  // namespace

TEST_F(TweenSequence, ThenPlaysOneAfterAnotherFromWhereTheLastEnded) {
    auto* t = Thing();
    int done = 0;
    Sequence s = tw().NewSequence();
    s.Then(MoveX(t, 2, 1)).Then(MoveX(t, 4, 1));
    s.WhenDone([&] { ++done; });
    EXPECT_FLOAT_EQ(s.Length(), 2);
    world.Frames(30);
    EXPECT_NEAR(t->position().x, 1, 1e-4f);
    world.Frames(30);
    EXPECT_NEAR(t->position().x, 2, 1e-4f);
    // The second child starts from x = 2, where the first ended, not from the 0 the object had
    // when the sequence was built. Half of its second therefore gives 3.
    world.Frames(30);
    EXPECT_NEAR(t->position().x, 3, 1e-4f);
    EXPECT_EQ(done, 0);
    world.Frames(30);
    EXPECT_EQ(t->position().x, 4);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tw().ActiveCount(), 0);
}

TEST_F(TweenSequence, WithAtWaitAndCallsKeepTheirTimes) {
    auto* a = Thing();
    auto* b = Thing();
    auto* c = Thing();
    std::vector<std::pair<std::string, long>> calls;
    // The label is captured by value because the returned callback runs long after this parameter
    // is gone; the list and the world are captured by reference and outlive the sequence.
    auto note = [&](std::string what) {
        return [&, what] { calls.emplace_back(what, world.engine().timeState().frameCount); };
    };
    // The line holds a from 0 to 1 s, b from 0 to 0.5 s and c from 0.5 to 1 s, then a wait up to
    // 1.5 s. The wait counts towards the length although nothing moves in it.
    Sequence s = tw().NewSequence();
    s.Then(MoveX(a, 1, 1))
        .With(MoveX(b, 1, 0.5f))
        .At(0.5f, MoveX(c, 1, 0.5f))
        .ThenWait(0.5f)
        .ThenCall(note("end"))
        .CallAt(0.25f, note("quarter"))
        .CallAt(0, note("zero"));
    EXPECT_FLOAT_EQ(s.Length(), 1.5f);
    world.Frames(30);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-4f);
    EXPECT_EQ(b->position().x, 1);
    EXPECT_NEAR(c->position().x, 0, 1e-4f);
    world.Frames(30);
    EXPECT_EQ(c->position().x, 1);
    world.Frames(40);
    using Calls = std::vector<std::pair<std::string, long>>;
    // At 60 frames a second, 0.25 s is frame 15 and 1.5 s is frame 90. A call at time 0 runs in
    // the first frame, not while the sequence is being built. The list order follows the line, not
    // the order of adding.
    EXPECT_EQ(calls, (Calls{{"zero", 1}, {"quarter", 15}, {"end", 90}}));
}

TEST_F(TweenSequence, ChildCallbacksRunWhenTheirTurnComes) {
    auto* a = Thing();
    auto* b = Thing();
    std::vector<std::string> log;
    Sequence s = tw().NewSequence();
    s.Then(MoveX(a, 1, 1).WhenStarted([&] { log.push_back("a starts"); }).WhenDone([&] {
        log.push_back("a done");
    }));
    s.Then(MoveX(b, 1, 1).WhenStarted([&] {
        log.push_back("b starts");
        b->SetLocalScale({1, 1, 1});
    }));
    // Frames 59 and 61 lie on either side of the hand-over at one second, so b must not start
    // early and a must report done before b starts.
    world.Frames(59);
    EXPECT_EQ(log, (std::vector<std::string>{"a starts"}));
    world.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a starts", "a done", "b starts"}));
}

TEST_F(TweenSequence, RestartCyclesRewindTheChildrenAndRunCallsAgain) {
    auto* t = Thing();
    int ends = 0;
    Sequence s = tw().NewSequence();
    s.Then(MoveX(t, 2, 0.5f)).ThenCall([&] { ++ends; });
    s.Cycles(2, LoopMode::Restart);
    world.Frames(29);
    // After 29 of 30 frames x is 2 * 29 / 30 = 1.933, which is why the tolerance is as wide as
    // 0.07.
    EXPECT_NEAR(t->position().x, 2, 0.07f);
    EXPECT_EQ(ends, 0);
    world.Frame();  // the first pass ends and the second begins in the same step
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(t->position().x, 0, 1e-4f);
    world.Frames(15);
    EXPECT_NEAR(t->position().x, 1, 1e-3f);
    world.Frames(15);
    EXPECT_EQ(t->position().x, 2);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, PingPongPlaysTheLineBackToTheStart) {
    auto* t = Thing();
    Sequence s = tw().NewSequence();
    s.Then(MoveX(t, 1, 0.5f)).Then(tw().MoveYTo(t, 1, 0.5f).Easing(Ease::Linear));
    s.Cycles(2, LoopMode::PingPong);
    world.Frames(60);
    EXPECT_EQ(t->position(), (Vector3{1, 1, 0}));
    world.Frames(30);  // back through the y move
    EXPECT_NEAR(t->position().x, 1, 1e-4f);
    EXPECT_NEAR(t->position().y, 0, 1e-4f);
    world.Frames(30);
    EXPECT_EQ(t->position(), (Vector3{0, 0, 0}));
}

TEST_F(TweenSequence, EndlessSequenceFinishRunsEverythingToTheEnd) {
    auto* t = Thing();
    int childDone = 0, calls = 0, done = 0;
    Sequence s = tw().NewSequence();
    s.Then(MoveX(t, 3, 1).WhenDone([&] { ++childDone; })).ThenCall([&] { ++calls; });
    s.Forever().WhenDone([&] { ++done; });
    // 150 frames are two and a half passes of one second, so Finish has to complete the third
    // pass, including its child completion and its call, before the sequence itself reports done.
    world.Frames(150);
    EXPECT_EQ(childDone, 2);
    EXPECT_EQ(calls, 2);
    s.Finish();
    EXPECT_EQ(t->position().x, 3);
    EXPECT_EQ(childDone, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, KillingTheSequenceStopsItsChildrenWithoutCompletions) {
    auto* t = Thing();
    int done = 0;
    // The child and the call share one counter, so a final 0 shows that neither ran.
    Tween child = MoveX(t, 2, 1).WhenDone([&] { ++done; });
    Sequence s = tw().NewSequence();
    s.Then(child).ThenCall([&] { ++done; });
    world.Frames(30);
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(tw().Kill(s.id()));
    EXPECT_FALSE(child.IsActive());
    float x = t->position().x;
    world.Frames(60);
    EXPECT_EQ(t->position().x, x);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenSequence, ARunningTweenCannotJoinASequence) {
    auto* t = Thing();
    Tween solo = MoveX(t, 2, 1);
    world.Frame();
    // Clearing first ensures that the last recent entry comes from the rejected Then below.
    engine::Log::ClearRecent();
    Sequence s = tw().NewSequence();
    s.Then(solo);
    EXPECT_FLOAT_EQ(s.Length(), 0);
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().find("already started"), std::string::npos);
    world.Frames(59);
    EXPECT_EQ(t->position().x, 2);  // it went on by itself
}

TEST_F(TweenSequence, AnEndlessChildPlaysOnce) {
    float v = 0;
    Sequence s = tw().NewSequence();
    s.Then(tw().Between(0.0f, 1.0f, 0.5f, [&](float x) { v = x; }).Easing(Ease::Linear).Forever());
    // The child's endless loop is dropped and it takes up a single pass on the line; otherwise the
    // sequence could have no finite length.
    EXPECT_FLOAT_EQ(s.Length(), 0.5f);
    world.Frames(31);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, CallbackInsideTheLineMayKillTheSequence) {
    auto* t = Thing();
    Sequence s = tw().NewSequence();
    int after = 0;
    // The call and the second move both fall at 0.5 s. Once the call kills the sequence, the rest
    // of the same step must not start the move.
    s.Then(MoveX(t, 1, 0.5f)).ThenCall([&] { s.Kill(); }).Then(MoveX(t, 5, 0.5f).WhenStarted([&] {
        ++after;
    }));
    world.Frames(60);
    EXPECT_EQ(t->position().x, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(tw().ActiveCount(), 0);
}
