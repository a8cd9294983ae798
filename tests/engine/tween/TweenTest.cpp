/*
 * Drives single tweens through a test world that advances 60 frames per second, and checks values
 * and callbacks at exact frames. The tests are grouped into timing, loops, control, and values
 * with their shortcuts, all on one fixture. A tween is made by the Tweens module, configured
 * through chained calls on its handle, and then advanced by the world's frames. Values along the
 * way are compared with a tolerance, while end values are mostly compared exactly, because a tween
 * must land on its target without rounding left over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::Ease;
using engine::LoopMode;
using engine::PathKind;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

// The suite names used below are aliases of this class, so they share its setup while the test
// output groups them separately. Each test still gets its own world.
class TweenTest : public ::testing::Test {
protected:
    Tweens& tw() { return world.engine().Module<Tweens>(); }
    // The position is set before the transform is handed out, so a tween made afterwards starts
    // from the given point.
    engine::Transform* Thing(Vector3 at = {}) {
        engine::GameObject* o = world.Create("Thing");
        o->transform()->SetPosition(at);
        return o->transform();
    }
    TestWorld world;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

// --- Timing -------------------------------------------------------------------------------------

using TweenTiming = TweenTest;

TEST_F(TweenTiming, MoveByDurationLandsExactlyOnTheLastFrame) {
    auto* t = Thing({1, 1, 0});
    int done = 0;
    tw().LocalMoveTo(t, {4, -2, 1}, 1).Easing(Ease::Linear).WhenDone([&] { ++done; });
    world.Frames(30);
    // Half way from {1, 1, 0} to {4, -2, 1} is 2.5, -0.5 and 0.5 on the three axes.
    ExpectNear(t->localPosition(), {2.5f, -0.5f, 0.5f});
    world.Frames(29);
    // Frame 59 must still be short of the target. Together with the exact match one frame later,
    // this pins completion to frame 60, neither early nor late.
    EXPECT_NE(t->localPosition(), (Vector3{4, -2, 1}));
    EXPECT_EQ(done, 0);
    world.Frame();
    EXPECT_EQ(t->localPosition(), (Vector3{4, -2, 1}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tw().ActiveCount(), 0);
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    float v = 0;
    tw().Between(0.0f, 1.0f, 1, [&](float x) { v = x; });
    world.Frames(30);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75; a linear default would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-4f);
}

TEST_F(TweenTiming, SpeedBasedDurationIsDistanceOverSpeedAtTheStart) {
    auto* t = Thing({0, 0, 0});
    // With BySpeed the third argument is units per second instead of seconds. The distance is
    // sqrt(36 + 64) = 10, so at speed 5 the move takes 2 s, or 120 frames.
    Tween m = tw().MoveTo(t, {6, 8, 0}, 5).BySpeed().Easing(Ease::Linear);
    // The duration depends on the distance at the start, so one frame runs before it is read.
    world.Frame();
    EXPECT_FLOAT_EQ(m.Duration(), 2.0f);
    // This brings the total to 119 frames, one short of the end.
    world.Frames(118);
    EXPECT_TRUE(m.IsActive());
    world.Frame();
    EXPECT_EQ(t->position(), (Vector3{6, 8, 0}));
    EXPECT_FALSE(m.IsActive());
}

TEST_F(TweenTiming, DelayHoldsTheValueAndTheStartCallback) {
    auto* t = Thing({0, 0, 0});
    int started = 0;
    tw().MoveXTo(t, 3, 1).Easing(Ease::Linear).StartAfter(0.5f).WhenStarted([&] { ++started; });
    t->SetPosition({-1, 0, 0});  // moved before the tween starts: the tween starts from here
    // Frame 29 is the last one before the half-second delay is over; neither the start callback
    // nor a change of position may come before that.
    world.Frames(29);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(t->position().x, -1);
    world.Frames(31);  // 1 s in: half way through the move
    EXPECT_EQ(started, 1);
    // The move runs from -1 to 3, so its middle is 1. Had the start been taken when the tween was
    // made, at x = 0, this would read 1.5.
    EXPECT_NEAR(t->position().x, 1, 1e-4f);
    world.Frames(30);
    EXPECT_EQ(t->position().x, 3);
}

TEST_F(TweenTiming, ZeroDurationCompletesInTheFirstPass) {
    auto* t = Thing();
    bool done = false;
    tw().MoveTo(t, {2, 2, 0}, 0).WhenDone([&] { done = true; });
    // Even with no duration, nothing is applied by the call that makes the tween. The value and
    // the completion come with the next frame, which leaves time to attach callbacks.
    EXPECT_EQ(t->position(), (Vector3{0, 0, 0}));
    world.Frame();
    EXPECT_EQ(t->position(), (Vector3{2, 2, 0}));
    EXPECT_TRUE(done);
}

TEST_F(TweenTiming, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
    float scaled = 0, unscaled = 0;
    tw().Between(0.0f, 1.0f, 1, [&](float v) { scaled = v; }).Easing(Ease::Linear);
    tw().Between(0.0f, 1.0f, 1, [&](float v) { unscaled = v; }).Easing(Ease::Linear).Unscaled();
    world.Frames(15);
    engine::Time::SetTimeScale(0);
    // The unscaled tween has now had 15 + 45 = 60 frames and is complete, while the scaled one
    // still stands where it was after the first 15.
    world.Frames(45);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_EQ(unscaled, 1.0f);
    engine::Time::SetTimeScale(0.5f);
    // Together with the 0.25 s from before the stop, that makes the full second.
    world.Frames(90);  // 0.75 s of scaled time
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTiming, DelayedCallRunsAfterItsTime) {
    int calls = 0;
    Tween d = tw().After(1, [&] { ++calls; });
    world.Frames(59);
    EXPECT_EQ(calls, 0);
    world.Frame();
    EXPECT_EQ(calls, 1);
    world.Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d.IsActive());

    // A killed delayed call must never run, even once its time has passed.
    Tween killed = tw().After(0.5f, [&] { ++calls; });
    world.Frames(10);
    EXPECT_TRUE(tw().Kill(killed.id()));
    world.Frames(60);
    EXPECT_EQ(calls, 1);

    // Finishing a delayed call runs it at once, with no frame in between and nine seconds and more
    // still to go.
    tw().After(10, [&] { ++calls; }).Finish();
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTiming, PauseStopsTheClockOfOneTween) {
    float v = 0;
    Tween t = tw().Between(0.0f, 1.0f, 1, [&](float x) { v = x; }).Easing(Ease::Linear);
    world.Frames(30);
    t.Pause();
    // A paused tween is not playing but still active: it keeps its place and can be resumed.
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    world.Frames(30);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    t.Resume();
    // The 30 paused frames do not count, so the tween needs these 30 to complete its second.
    world.Frames(30);
    EXPECT_EQ(v, 1.0f);
}

// The starting value of -1 tells an untouched variable from one set to the tween's first value, 0.
TEST_F(TweenTiming, TweenMadeInsideTheTweenPassFirstMovesNextFrame) {
    float v = -1;
    tw().After(0, [&] { tw().Between(0.0f, 1.0f, 1, [&](float x) { v = x; }).Easing(Ease::Linear); });
    world.Frame();
    EXPECT_EQ(v, -1);  // made during the pass, not yet moved
    // The new tween gets its full second counted from the frame after it was made, so it is
    // complete after exactly 60 more frames.
    world.Frames(60);
    EXPECT_EQ(v, 1.0f);
}

// --- Loops --------------------------------------------------------------------------------------

using TweenLoops = TweenTest;

TEST_F(TweenLoops, ValuesAtKnownFrames) {
    struct Case {
        LoopMode mode;
        int cycles;
        // The frame numbers are counted from the start of the tween, not from the previous entry.
        std::vector<std::pair<int, float>> frames;  // frame number, value (0 -> 1 in 0.5 s, linear)
        float last;
    };
    // With 30 frames per cycle, ping-pong ends at 0 after an even number of cycles and at 1 after
    // an odd one. Incremental adds the whole change each cycle, so frame 45 is 1 + 0.5 = 1.5 and
    // three cycles end at 3.
    const Case cases[] = {
        {LoopMode::PingPong, 4, {{15, 0.5f}, {30, 1}, {45, 0.5f}, {60, 0}, {75, 0.5f}, {105, 0.5f}}, 0},
        {LoopMode::PingPong, 3, {{45, 0.5f}, {75, 0.5f}}, 1},
        {LoopMode::Restart, 3, {{15, 0.5f}, {45, 0.5f}, {75, 0.5f}}, 1},
        {LoopMode::Incremental, 3, {{15, 0.5f}, {45, 1.5f}, {75, 2.5f}}, 3},
    };
    for (const Case& c : cases) {
        // A separate world for each case keeps its frames starting at zero and leaves no tween
        // from the case before.
        TestWorld w;
        float v = 0;
        int cycleCalls = 0, done = 0;
        w.engine()
            .Module<Tweens>()
            .Between(0.0f, 1.0f, 0.5f, [&](float x) { v = x; })
            .Easing(Ease::Linear)
            .Cycles(c.cycles, c.mode)
            .EachCycle([&] { ++cycleCalls; })
            .WhenDone([&] { ++done; });
        int frame = 0;
        for (auto [at, value] : c.frames) {
            // Advance only by the difference to the previous checkpoint, since the table holds
            // absolute frames.
            w.Frames(at - frame);
            frame = at;
            EXPECT_NEAR(v, value, 1e-3f) << "mode " << static_cast<int>(c.mode) << " frame " << at;
        }
        // Runs to 10 frames past the last cycle. With 4 cycles and the last checkpoint at 105 that
        // is 120 + 10 - 105 = 25 frames, and the extra ones would reveal a callback that runs too
        // often.
        w.Frames(c.cycles * 30 + 10 - frame);
        EXPECT_EQ(v, c.last) << static_cast<int>(c.mode);
        EXPECT_EQ(cycleCalls, c.cycles);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TweenLoops, PingPongUsesTheEaseBothWays) {
    float v = 0;
    tw().Between(0.0f, 1.0f, 1, [&](float x) { v = x; }).Easing(Ease::OutQuad).Cycles(2, LoopMode::PingPong);
    world.Frames(30);
    EXPECT_NEAR(v, 0.75f, 1e-4f);
    // Frame 90 is half way through the return. Reversing time along the same curve gives 0.75
    // again, while easing the return as a new movement from 1 to 0 would give 0.25.
    world.Frames(60);  // half way back: the same point of the curve
    EXPECT_NEAR(v, 0.75f, 1e-4f);
}

TEST_F(TweenLoops, EndlessLoopFinishSettlesAtTheEndAndCompletes) {
    auto* t = Thing({0, 0, 0});
    int done = 0;
    Tween bob = tw().LocalMoveYTo(t, 2, 0.5f).Forever(LoopMode::PingPong).WhenDone([&] { ++done; });
    world.Frames(600);
    EXPECT_TRUE(bob.IsActive());
    EXPECT_EQ(done, 0);
    // Frame 640 lies in the cycle from 630 to 660. Cycles are 30 frames long and this is the 22nd,
    // an even one, so the object is moving back towards 0. Finish must still settle at 2, not at
    // the start the current cycle is heading for.
    world.Frames(40);  // inside a backward cycle
    bob.Finish();
    EXPECT_EQ(t->localPosition().y, 2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(bob.IsActive());
    world.Frames(10);
    EXPECT_EQ(t->localPosition().y, 2.0f);
}

TEST_F(TweenLoops, EndlessLoopKillLeavesTheValueWithoutCompleting) {
    float v = 0;
    int done = 0;
    Tween spin = tw().Between(0.0f, 10.0f, 1, [&](float x) { v = x; }).Easing(Ease::Linear).Forever();
    // Callbacks can also be attached through a kept handle after the chain that made the tween has
    // ended.
    spin.WhenDone([&] { ++done; });
    world.Frames(150);
    spin.Kill();
    float at = v;
    // 150 frames are two and a half cycles, so the value is half of 10. Kill leaves it there
    // instead of moving it to either end.
    EXPECT_NEAR(at, 5, 1e-3f);
    world.Frames(30);
    EXPECT_EQ(v, at);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tw().IsActive(spin.id()));
    EXPECT_EQ(tw().ActiveCount(), 0);
}

TEST_F(TweenLoops, FinishOfAFiniteLoopRunsTheRemainingCycles) {
    int cycles = 0, done = 0;
    float v = 0;
    Tween t = tw().Between(0.0f, 1.0f, 1, [&](float x) { v = x; }).Cycles(3, LoopMode::PingPong);
    t.EachCycle([&] { ++cycles; }).WhenDone([&] { ++done; });
    world.Frames(20);
    // Only 20 frames of the first cycle have run, so all three cycle callbacks come out of this
    // one call, followed by a single completion.
    t.Finish();
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(v, 1.0f);  // three ping-pong cycles end at the end value
}

// --- Control and safety ---------------------------------------------------------------------------

using TweenControl = TweenTest;

TEST_F(TweenControl, IdsAreUniqueAndFindOnlyRunningTweens) {
    Tween a = tw().After(1, [] {});
    Tween b = tw().After(2, [] {});
    EXPECT_GT(a.id(), 0);
    EXPECT_NE(a.id(), b.id());
    EXPECT_EQ(tw().Find(b.id()).id(), b.id());
    // An id that belongs to no tween is reported by a false result instead of an error.
    EXPECT_FALSE(tw().Kill(12345));
    EXPECT_FALSE(tw().Finish(-1));
    // After 61 frames the one-second call is over and the two-second one is still waiting, so the
    // lookups below see one of each.
    world.Frames(61);
    EXPECT_FALSE(tw().IsActive(a.id()));
    EXPECT_TRUE(tw().IsActive(b.id()));
    EXPECT_FALSE(tw().Find(a.id()).valid());
    // A stale handle is harmless.
    a.Kill();
    a.Finish();
    // Settings on a handle whose tween has ended are ignored, and chaining on it still works.
    a.Easing(Ease::InBack).Cycles(3);
    EXPECT_FALSE(a.IsActive());
}

TEST_F(TweenControl, KillTargetTakesTheTweensOfAnObjectAndItsComponents) {
    auto* t = Thing();
    auto* other = Thing();
    float v = 0;
    int done = 0;
    tw().MoveTo(t, {1, 0, 0}, 1);
    tw().ScaleTo(t, 2, 1);
    tw().Between(0.0f, 1.0f, 1, [&](float x) { v = x; }).Bind(t->gameObject()).WhenDone([&] { ++done; });
    Tween keep = tw().MoveTo(other, {1, 0, 0}, 1);
    world.Frames(10);
    // Two of the tweens target the transform and one is bound to the game object. Killing by the
    // game object finds all three, and their number is the return value.
    EXPECT_EQ(tw().KillTarget(t->gameObject()), 3);
    EXPECT_EQ(tw().ActiveCount(), 1);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(done, 0);

    tw().Between(0.0f, 1.0f, 1, [&](float x) { v = x; }).Bind(t).WhenDone([&] { ++done; });
    // With true as the second argument the tweens are finished instead of dropped, so the end
    // value is written and the completion runs. Binding to the transform counts as belonging to
    // its game object.
    EXPECT_EQ(tw().KillTarget(t->gameObject(), true), 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenControl, KillTagEndsEveryTweenOfTheTag) {
    int calls = 0;
    tw().After(1, [&] { ++calls; }).Tag("reveal");
    tw().After(2, [&] { ++calls; }).Tag("reveal");
    // This call adds 10 instead of 1, so the total shows which calls ran: exactly 10 means the
    // other tag ran once and neither of the killed ones did.
    tw().After(1, [&] { calls += 10; }).Tag("other");
    EXPECT_EQ(tw().KillTag("reveal"), 2);
    world.Frames(130);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenControl, DestroyedTargetEndsTheTweenQuietly) {
    auto* t = Thing();
    int steps = 0, done = 0;
    Tween m = tw().MoveTo(t, {5, 0, 0}, 1).EachStep([&] { ++steps; }).WhenDone([&] { ++done; });
    Tween v = tw().Between(0.0f, 1.0f, 1, [&](float) { ++steps; }).Bind(t->gameObject());
    world.Frames(10);
    int before = steps;
    world.engine().Destroy(t->gameObject());
    world.Frame();  // destroyed at the end of this frame
    // The count is taken after the frame that destroys the object, because the tweens may still
    // step during that frame. From here on it must not change.
    int atDestroy = steps;
    world.Frames(60);
    EXPECT_EQ(steps, atDestroy);
    EXPECT_GE(atDestroy, before);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(m.IsActive());
    EXPECT_FALSE(v.IsActive());
    m.Finish();  // nothing to finish: no callback into the freed object
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tw().ActiveCount(), 0);
}

TEST_F(TweenControl, FinishAfterTheTargetIsGoneRunsNothing) {
    auto* t = Thing();
    int done = 0;
    Tween m = tw().MoveTo(t, {5, 0, 0}, 1).WhenDone([&] { ++done; });
    world.engine().DestroyImmediate(t->gameObject());
    // No frame has run since the object was destroyed, so Finish itself has to notice that the
    // target is gone; it cannot rely on the tween pass having removed the tween already.
    m.Finish();
    EXPECT_EQ(done, 0);
    world.Frame();
    EXPECT_EQ(tw().ActiveCount(), 0);
}

TEST_F(TweenControl, CallbacksMayKillOrFinishTweensIncludingThemselves) {
    float a = 0, b = 0;
    int aDone = 0, bDone = 0, selfSteps = 0, selfDone = 0, finishDone = 0;
    // This tween lasts 2 s and is killed by the completion of the next one at 0.5 s, so it never
    // reaches 1 or its own completion.
    Tween tb = tw().Between(0.0f, 1.0f, 2, [&](float x) { b = x; }).WhenDone([&] { ++bDone; });
    tw().Between(0.0f, 1.0f, 0.5f, [&](float x) { a = x; }).WhenDone([&] {
        ++aDone;
        tb.Kill();
    });
    // The handle is declared before it is assigned because the callback captures it by reference.
    // By the time a frame runs the callback, the variable holds the finished handle.
    Tween self;
    self = tw().After(5, [&] { ++selfDone; }).EachStep([&] {
        if (++selfSteps == 3) self.Kill();
    });
    Tween finisher;
    // Finishing from inside its own step callback must complete the tween once, without running
    // the step and the completion over and over.
    finisher = tw().Between(0.0f, 1.0f, 5, [](float) {}).EachStep([&] { finisher.Finish(); });
    finisher.WhenDone([&] { ++finishDone; });
    world.Frames(120);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(aDone, 1);
    EXPECT_LT(b, 1.0f);
    EXPECT_EQ(bDone, 0);
    EXPECT_EQ(selfSteps, 3);
    EXPECT_EQ(selfDone, 0);
    EXPECT_EQ(finishDone, 1);
    EXPECT_EQ(tw().ActiveCount(), 0);
}

TEST_F(TweenControl, CompletionMayStartTheNextTweenAndKillAll) {
    auto* t = Thing();
    std::vector<std::string> log;
    tw().MoveXTo(t, 1, 0.5f).WhenDone([&] {
        log.push_back("first");
        // The second tween is made while the first is completing, so the module must accept new
        // tweens during its own pass. The inner callback refers to locals of the test, which
        // outlive every frame run below.
        tw().MoveXTo(t, 2, 0.5f).WhenDone([&] { log.push_back("second"); });
    });
    tw().After(2, [&] {
        log.push_back("killall");
        // KillAll runs from a callback of a tween it also covers. The call waiting at 3 s is
        // removed with the rest, although 240 frames would have reached it.
        tw().KillAll();
    });
    tw().After(3, [&] { log.push_back("never"); });
    world.Frames(240);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "killall"}));
    EXPECT_EQ(t->position().x, 2.0f);
}

// --- Values and shortcuts -------------------------------------------------------------------------

using TweenValues = TweenTest;

TEST_F(TweenValues, GetterSetterTweensOfEveryType) {
    int i = 0;
    engine::Vector2 v2{};
    Color c = Color::Black();
    float f = 10;
    tw().To([&] { return i; }, [&](int x) { i = x; }, 10, 1).Easing(Ease::Linear);
    tw().To([&] { return v2; }, [&](engine::Vector2 x) { v2 = x; }, engine::Vector2{2, 4}, 1)
        .Easing(Ease::Linear);
    tw().To([&] { return c; }, [&](Color x) { c = x; }, Color::Clear(), 1).Easing(Ease::Linear);
    // ByOffset treats the target as an amount to add to the starting value: 10 + 5 = 15 at the end
    // and 12.5 half way. Without it the value would fall to 5.
    tw().To([&] { return f; }, [&](float x) { f = x; }, 5.0f, 1).Easing(Ease::Linear).ByOffset();
    world.Frames(6);
    // A tenth of the way to 10 is 1. The summed frame times may come out slightly under 0.1, and
    // simply cutting off the fraction would then give 0.
    EXPECT_EQ(i, 1);
    world.Frames(24);
    EXPECT_EQ(i, 5);
    EXPECT_NEAR(v2.x, 1, 1e-4f);
    EXPECT_NEAR(v2.y, 2, 1e-4f);
    // Black is opaque and Clear has alpha 0, so half way the alpha is 0.5.
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    EXPECT_NEAR(f, 12.5f, 1e-4f);
    world.Frames(30);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(c, Color::Clear());
    EXPECT_EQ(f, 15.0f);
}

TEST_F(TweenValues, OvershootAndCustomCurve) {
    float back = 0, plain = 0, custom = 0;
    tw().Between(0.0f, 1.0f, 1, [&](float x) { back = x; }).Easing(Ease::OutBack).Overshoot(3);
    tw().Between(0.0f, 1.0f, 1, [&](float x) { plain = x; }).Easing(Ease::OutBack);
    tw().Between(0.0f, 1.0f, 1, [&](float x) { custom = x; }).Curve([](float t) { return t * t * t; });
    world.Frames(30);
    // At half time both out-back curves are already past 1, and the larger overshoot must be the
    // higher of the two.
    EXPECT_GT(back, plain);
    EXPECT_GT(plain, 1.0f);
    // The function given to Curve replaces the named ease: 0.5 cubed is 0.125.
    EXPECT_NEAR(custom, 0.125f, 1e-4f);
}

TEST_F(TweenValues, RotationToEulerAnglesTurnsThroughWholeTurns) {
    auto* t = Thing();
    int done = 0;
    // A rotation by 720 degrees ends in the same orientation it began in, so blending between the
    // two orientations would not move at all. The angles themselves have to be interpolated.
    tw().LocalRotateTo(t, {0, 0, 720}, 1).Easing(Ease::Linear).WhenDone([&] { ++done; });
    world.Frames(15);
    EXPECT_NEAR(t->localEulerAngles().z, 180, 0.01f);
    world.Frames(30);
    EXPECT_NEAR(t->localEulerAngles().z, 180, 0.01f);  // 540 degrees: a turn and a half
    world.Frames(15);
    EXPECT_EQ(done, 1);
    // After two whole turns the up direction is checked instead of the angle, since a full turn
    // may read as either 0 or 360.
    ExpectNear(t->up(), {0, 1, 0}, 1e-5f);
}

TEST_F(TweenValues, LocalAndSingleAxisMovesLeaveTheOtherAxesAlone) {
    engine::GameObject* parent = world.Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    engine::GameObject* child = world.engine().CreateGameObject("Child", parent->transform());
    engine::Transform* t = child->transform();
    t->SetLocalPosition({1, 1, 0});
    tw().LocalMoveYTo(t, 3, 1);
    tw().ScaleYTo(t, 0.5f, 1);
    world.Frames(15);
    // Only x is overwritten; y is written back as it stands. A tween that stored the whole
    // starting position would put x back to 1 on its next step.
    t->SetLocalPosition({7, t->localPosition().y, 0});  // someone else moves x meanwhile
    world.Frames(45);
    EXPECT_EQ(t->localPosition(), (Vector3{7, 3, 0}));
    // The parent stands at x = 10, so local 7 is 17 in the world. The tweens work on local values
    // and do not touch the parent.
    EXPECT_EQ(t->position(), (Vector3{17, 3, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{1, 0.5f, 1}));
}

TEST_F(TweenValues, LinearPathWalksAtEvenSpeed) {
    auto* t = Thing();
    tw().FollowPath(t, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).Easing(Ease::Linear);
    world.Frames(15);  // a quarter of 4 units
    // The segments are 1 and 3 units long. A quarter of the time covers one unit and ends on the
    // corner; giving each segment equal time would only reach the middle of the first.
    ExpectNear(t->position(), {1, 0, 0}, 1e-3f);
    world.Frames(30);
    ExpectNear(t->position(), {1, 2, 0}, 1e-3f);
    world.Frames(15);
    EXPECT_EQ(t->position(), (Vector3{1, 3, 0}));
}

TEST_F(TweenValues, SplinePathRunsThroughTheInnerPointsOnly) {
    auto* t = Thing({9, 9, 0});
    Vector3 a{0, 0, 0}, mid{2, 2, 0}, b{4, 0, 0};
    std::vector<Vector3> seen;
    // The first and last points only shape the spline's ends and are not visited as separate
    // stops. Doubling a and b makes the curve begin and finish on them.
    tw().FollowPath(t, {a, a, mid, b, b}, 1, PathKind::CatmullRom).Easing(Ease::Linear).EachStep([&] {
        seen.push_back(t->position());
    });
    world.Frames(60);
    // One step per frame, including the final one that lands on the end point.
    ASSERT_EQ(seen.size(), 60u);
    EXPECT_EQ(t->position(), b);
    float best = 1e9f;
    for (Vector3 p : seen) best = std::min(best, Vector3::Distance(p, mid));
    EXPECT_LT(best, 0.05f);  // passes (within a frame's step) through the middle point
    // The curve may not bulge noticeably above the middle point, which is the highest one.
    for (Vector3 p : seen) EXPECT_LE(p.y, 2.05f);
    // The first sample is taken after one frame of movement, so it is near a but not on it. It
    // also shows that the object has left its old place at {9, 9, 0}.
    EXPECT_LT(Vector3::Distance(seen.front(), a), 0.2f);  // starts at the first inner point
}

TEST_F(TweenValues, SpeedBasedPathUsesThePathLength) {
    auto* t = Thing();
    Tween p = tw().FollowPath(t, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 7).BySpeed();
    world.Frame();
    // The path is 3 + 4 = 7 units long, so at 7 units per second it takes one second. The straight
    // line between its ends is only 5 units and would give a shorter time.
    EXPECT_NEAR(p.Duration(), 1.0f, 1e-5f);
}

TEST_F(TweenValues, ShakesAndPunchesComeBackToRestExactly) {
    auto* t = Thing({2, 3, 0});
    t->SetLocalScale({1, 2, 1});
    tw().ShakePosition(t, 0.5f, {1, 1, 0}, 20, 90);
    tw().PunchScale(t, {0.5f, 0.5f, 0}, 0.5f, 6, 0.5f);
    bool moved = false, scaled = false;
    // Half a second is 30 frames, so the loop stops one frame before the end. The flags gather
    // over all of these frames, because a single frame might happen to pass through the rest
    // value.
    for (int i = 0; i < 29; ++i) {
        world.Frame();
        moved |= t->localPosition() != Vector3{2, 3, 0};
        scaled |= t->localScale() != Vector3{1, 2, 1};
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(scaled);
    world.Frame();
    EXPECT_EQ(t->localPosition(), (Vector3{2, 3, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{1, 2, 1}));
}

TEST_F(TweenValues, FinishingAShakeRestoresAtOnce) {
    auto* t = Thing({1, 1, 0});
    Tween s = tw().ShakePosition(t, 3.5f, {5, 5, 0}, 20, 90);
    world.Frames(20);
    // Only 20 of 210 frames have run, so the offset is still in play; finishing must remove it in
    // this call, without waiting for a frame.
    s.Finish();
    EXPECT_EQ(t->localPosition(), (Vector3{1, 1, 0}));
}

TEST_F(TweenValues, ShakesDrawFromTheSeededSource) {
    // Each run builds its own world from the seed and stops after 7 frames, in the middle of the
    // shake, because at the end every seed gives the same rest position.
    auto run = [](uint32_t seed) {
        TestWorld w(RAVUDE_TEST_CONTENT_DIR, seed);
        engine::Transform* t = w.Create()->transform();
        w.engine().Module<Tweens>().ShakePosition(t, 1, {1, 1, 0});
        w.Frames(7);
        return t->localPosition();
    };
    // Exact equality is expected: the same seed must repeat the same movement bit for bit, and
    // another seed must give a different one.
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST_F(TweenValues, ShortcutsWithoutATransformCompleteAtOnce) {
    int done = 0;
    tw().MoveTo(nullptr, {1, 1, 0}, 1).WhenDone([&] { ++done; });
    // A path without points has nowhere to go. Like the missing transform above, it still yields a
    // tween that reports completion, so code waiting for the callback is not left hanging.
    tw().FollowPath(Thing(), {}, 1).WhenDone([&] { ++done; });
    world.Frame();
    EXPECT_EQ(done, 2);
}
