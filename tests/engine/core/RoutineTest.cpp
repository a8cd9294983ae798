/*
 * Drives coroutines, timers and the random source through exact numbers of frames and checks what
 * has happened by then. Routines and timers are started on a Probe component, which owns them, and
 * the scheduler from world.engine().routines() carries them on as the world's frames pass. They
 * write their results into locals of the test through references, so those locals have to live for
 * as long as the routine or timer can still run.
 */
#include <gtest/gtest.h>

#include "engine/core/Probes.h"
#include "support/TestWorld.h"

namespace {

using coretest::Probe;

class Routines : public ::testing::Test {
protected:
    TestWorld world{TestWorld::Fixtures("core")};
    Probe* probe = nullptr;
    void SetUp() override { probe = world.Create("Host")->AddComponent<Probe>(); }
};

// The coroutine frame keeps the reference, not a copy of the vector, so the caller's log must
// outlive the routine.
engine::Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await engine::NextFrame{};
    log.push_back("frame");
    co_await engine::WaitForSeconds{0.5f};
    log.push_back("half");
}

TEST_F(Routines, RunSynchronouslyUpToTheFirstWait) {
    std::vector<std::string> log;
    probe->StartCoroutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    // This frame ends NextFrame and begins the half-second wait, so the 30 frames of that wait are
    // counted from here.
    world.Frame();
    EXPECT_EQ(log.back(), "frame");
    world.Frames(29);
    EXPECT_EQ(log.size(), 2u);
    world.Frame();  // 30 frames of 1/60 s: half a second after the wait began
    EXPECT_EQ(log.back(), "half");
}

engine::Routine Child(int& n) {
    co_await engine::WaitForSeconds{0.1f};
    ++n;
}
engine::Routine Parent(int& n, bool& after) {
    // The parent stays suspended until the child has run to its end, so n is already 1 when the
    // next line reads it.
    co_await Child(n);
    after = n == 1;
}

TEST_F(Routines, AwaitingARoutineWaitsForItsEnd) {
    int n = 0;
    bool after = false;
    probe->StartCoroutine(Parent(n, after));
    world.Seconds(0.2f);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(after);
}

TEST_F(Routines, TimeScaleZeroPausesScaledWaitsButNotUnscaled) {
    int scaled = 0, unscaled = 0;
    // Static functions have no closure object that would need to outlive the suspended routine;
    // only the referenced ints must.
    struct R {
        static engine::Routine Scaled(int& n) {
            co_await engine::WaitForSeconds{0.1f};
            ++n;
        }
        static engine::Routine Unscaled(int& n) {
            co_await engine::WaitForSecondsRealtime{0.1f};
            ++n;
        }
    };
    probe->StartCoroutine(R::Scaled(scaled));
    probe->StartCoroutine(R::Unscaled(unscaled));
    engine::Time::SetTimeScale(0);
    // 20 frames of 1/60 s are a third of a second of real time, well past the 0.1 s wait, while
    // scaled time stands still.
    world.Frames(20);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine::Time::SetTimeScale(1);
    world.Frames(10);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Routines, StopByHandleAndWithTheOwner) {
    int a = 0, b = 0;
    struct R {
        static engine::Routine Count(int& n) {
            for (;;) {
                ++n;
                co_await engine::NextFrame{};
            }
        }
    };
    engine::RoutineId ida = probe->StartCoroutine(R::Count(a));
    probe->StartCoroutine(R::Count(b));
    world.Frames(2);
    probe->StopCoroutine(ida);
    world.Frames(2);
    // Each routine counts once when started and once per frame: a was stopped at 1 + 2 = 3, b went
    // on to 1 + 4 = 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    world.engine().Destroy(probe->gameObject());
    world.Frames(2);
    EXPECT_EQ(b, 6);  // destruction waits for the end of the frame, after the routine phase
    EXPECT_EQ(world.engine().routines().RunningCount(), 0);
}

// Each sweep over an owner's routines and timers covers what it took since the last one: switching the
// object off stops its routines (its timers go on), and what it starts after a sweep still ends with it.
TEST_F(Routines, WhatTheOwnerTakesAfterASweepEndsWithIt) {
    struct R {
        static engine::Routine Count(int& n) {
            for (;;) {
                ++n;
                co_await engine::NextFrame{};
            }
        }
    };
    int first = 0, second = 0, ticks = 0, laterTicks = 0;
    auto& sched = world.engine().routines();
    probe->StartCoroutine(R::Count(first));
    probe->InvokeRepeating([&] { ++ticks; }, 0.0f, 0.05f);
    world.Frames(2);
    probe->gameObject()->SetActive(false);
    world.Frames(6);
    EXPECT_EQ(first, 3);
    EXPECT_GT(ticks, 1) << "switching off leaves the timers running";
    sched.CancelOwnedBy(probe);
    int ticksWhenCancelled = ticks;
    world.Frames(6);
    EXPECT_EQ(ticks, ticksWhenCancelled);
    probe->gameObject()->SetActive(true);
    probe->StartCoroutine(R::Count(second));
    probe->InvokeRepeating([&] { ++laterTicks; }, 0.0f, 0.05f);
    world.Frames(6);
    // Again one count at the start and one for each of the 6 frames, so neither earlier sweep
    // reaches what was started after it.
    EXPECT_EQ(second, 7);
    EXPECT_GT(laterTicks, 1);
    world.engine().Destroy(probe->gameObject());
    world.Frame();
    // The frame that destroys the object still resumes its routine, so the counts to compare with
    // are taken after that frame.
    int secondWhenGone = second, laterTicksWhenGone = laterTicks;
    world.Frames(6);
    EXPECT_EQ(second, secondWhenGone);
    EXPECT_EQ(laterTicks, laterTicksWhenGone);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(ticks, ticksWhenCancelled);
    EXPECT_EQ(sched.RunningCount(), 0);
}

TEST_F(Routines, WaitUntilChecksEveryFrame) {
    bool flag = false, done = false;
    struct R {
        static engine::Routine Wait(bool& flag, bool& done) {
            co_await engine::WaitUntil{[&flag] { return flag; }};
            done = true;
        }
    };
    probe->StartCoroutine(R::Wait(flag, done));
    world.Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    world.Frame();
    EXPECT_TRUE(done);
}

TEST_F(Routines, DelayedRepeatingAndTaggedCallsCancel) {
    int once = 0, repeat = 0, tagged = 0;
    probe->Invoke([&] { ++once; }, 0.25f);
    int rep = probe->InvokeRepeating([&] { ++repeat; }, 0.0f, 0.1f);
    auto& sched = world.engine().routines();
    sched.Schedule([&] { ++tagged; }, 0.1f, 0.1f, nullptr, false, "wave");
    world.Seconds(0.5f);
    EXPECT_EQ(once, 1);
    // Calls fall due at 0, 0.1, 0.2, 0.3 and 0.4 s; whether the one at 0.5 s still fits depends on
    // float rounding, hence a lower bound. The tagged call first comes at 0.1 s, so its bound is
    // one less.
    EXPECT_GE(repeat, 5);
    EXPECT_GE(tagged, 4);
    probe->CancelInvoke(rep);
    sched.CancelTag("wave");
    int r = repeat, t = tagged;
    world.Seconds(0.5f);
    EXPECT_EQ(repeat, r);
    EXPECT_EQ(tagged, t);
}

TEST(RandomSource, SeededDrawsRepeatAndStayInRange) {
    engine::RandomSource a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        float va = a.Value();
        EXPECT_EQ(va, b.Value());
        differs |= va != c.Value();
        EXPECT_GE(va, 0.0f);
        EXPECT_LE(va, 1.0f);
        int r = a.Range(3, 6);
        // The result is dropped, but the draw keeps b in step with a; without it the next Value()
        // comparison would fail.
        b.Range(3, 6);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 6);
        float f = a.Range(-1.0f, 1.0f);
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(RandomSource, BothEndsOfValueAreReachable) {
    // 2^24 steps: scan enough draws to meet both ends with a fixed seed.
    engine::RandomSource r(1);
    bool zero = false, one = false;
    // 24 bits have 16,777,216 values, so the cap allows about twelve draws for each value; the
    // loop ends as soon as both ends have been met.
    for (int i = 0; i < 200000000 && !(zero && one); ++i) {
        uint32_t bits = r.NextU32() >> 8;
        zero |= bits == 0;
        one |= bits == 0xFFFFFF;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}

}  // namespace
