/*
 * Drives an AnimationState over the Knight skeleton with chosen time steps and compares the exact
 * order of the lines a recorder writes from its start, complete, end and event signals. The
 * recorder is attached once and stays attached when the state is reset onto the loaded data. Take
 * empties it, so each comparison covers only what happened since the previous Take. The expected
 * lines rest on the fixture's timings: idle and hit1 last 1 s and run lasts 0.5 s. Changing the
 * skeleton content means reworking the numbers here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/animation/AnimationRecorder.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonData.h"
#include "support/TestWorld.h"

using animtest::AnimationRecorder;
using Lines = std::vector<std::string>;

namespace {

// Loads the skeleton but leaves the state without data, which the last test uses as it is; the
// derived fixture puts the state on the data.
class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = world.resources().Load<engine::SkeletonData>("skeletons/Knight");
        // A fatal failure in SetUp keeps the test body from running, so the bodies may use data
        // without checking it.
        ASSERT_NE(data, nullptr) << world.resources().LastError();
        recorder.Attach(state);
    }
    void Steps(std::initializer_list<float> steps) {
        for (float s : steps) state.Update(s);
    }

    // Declared first and so destroyed last: the state refers to skeleton data that was loaded
    // through this world's resources.
    TestWorld world{TestWorld::Fixtures("animation")};
    engine::SkeletonData* data = nullptr;
    engine::AnimationState state{nullptr};
    AnimationRecorder recorder;
};

// The fixture's state is made before the data loads; rebuild it on the data for each test.
class AnimationStateOnKnight : public AnimationStateTest {
protected:
    void SetUp() override {
        AnimationStateTest::SetUp();
        state.Reset(data);
    }
};

// One playback and what it must report. The steps are the raw arguments to Update; the track
// advances by step * stateScale * entryScale.
struct DeliveryCase {
    const char* title;
    const char* animation;
    bool loop;
    float stateScale;
    float entryScale;
    std::vector<float> steps;
    Lines expected;
};

// With an entry scale of 0.5, steps of 1.0 and 0.5 bring hit1 to 0.5 and then 0.75, so its event
// at 1 and its completion are not reached. A single step of 1.3 takes run through 0.25, 0.5, 0.75,
// 1.0 and 1.25, which is three events with two completions between them. An event at time 0 fires
// on the first update even when the scale is 0.
const DeliveryCase kDeliveryCases[] = {
    {"looping: the time-0 event fires on the first update, in time order, and again after the wrap",
     "idle",
     true,
     1,
     1,
     {0.25f, 0.25f, 0.25f, 0.5f},
     {"start idle", "idle:step@0", "idle:step@0.5", "complete idle", "idle:step@0"}},
    {"one-shot: every event once with its payload, one completion, then it holds",
     "hit1",
     false,
     1,
     1,
     {0.6f, 0.6f, 1.0f},
     {"start hit1", "hit1:attack@0.5:7", "hit1:chuyen@0.75", "hit1:attack@1:2:last", "complete hit1"}},
    {"the state's time scale speeds the track up",
     "hit1",
     false,
     2,
     1,
     {0.25f, 0.25f},
     {"start hit1", "hit1:attack@0.5:7", "hit1:chuyen@0.75", "hit1:attack@1:2:last", "complete hit1"}},
    {"the entry's time scale slows it down",
     "hit1",
     false,
     1,
     0.5f,
     {1.0f, 0.5f},
     {"start hit1", "hit1:attack@0.5:7", "hit1:chuyen@0.75"}},
    {"one long step crosses several cycles and reports each",
     "run",
     true,
     1,
     1,
     {1.3f},
     {"start run", "run:move@0.25", "complete run", "run:move@0.25", "complete run", "run:move@0.25"}},
    {"landing exactly on the end of a cycle wraps once",
     "run",
     true,
     1,
     1,
     {0.25f, 0.25f, 0.25f},
     {"start run", "run:move@0.25", "complete run", "run:move@0.25"}},
    {"time scale 0 holds the entry at its start",
     "idle",
     true,
     0,
     1,
     {1.0f, 1.0f},
     {"start idle", "idle:step@0"}},
    {"a looping animation played without loop completes once and holds",
     "idle",
     false,
     1,
     1,
     {0.6f, 0.6f, 0.6f},
     {"start idle", "idle:step@0", "idle:step@0.5", "complete idle"}},
};

TEST_F(AnimationStateOnKnight, DeliversEventsAndCompletionsByTrackTime) {
    for (const DeliveryCase& c : kDeliveryCases) {
        SCOPED_TRACE(c.title);
        state.Reset(data);
        // Drops anything the reset reported about the previous case's entry, so the expected lines
        // begin with this case's start.
        recorder.Take();
        state.SetTimeScale(c.stateScale);
        engine::TrackEntry* e = state.SetAnimation(0, c.animation, c.loop);
        ASSERT_NE(e, nullptr);
        // Set before the first Update, so the scale applies to all the steps; the start line was
        // already recorded inside SetAnimation.
        e->SetTimeScale(c.entryScale);
        for (float s : c.steps) state.Update(s);
        EXPECT_EQ(recorder.Take(), c.expected);
    }
}

// The last of the 600 frames lands on the end of the tenth cycle. Rounding in the summed float
// steps must not leave the track just short of it, or there would be only 9 completions and 10
// events at time 0.
TEST_F(AnimationStateOnKnight, FrameStepsKeepCountsExactOverManyCycles) {
    engine::TrackEntry* e = state.SetAnimation(0, "idle", true);
    for (int i = 0; i < 600; ++i) state.Update(1.0f / 60.0f);  // ten seconds of frames
    Lines lines = recorder.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "complete idle"), 10);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "idle:step@0"), 11);  // the first, then one per wrap
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "idle:step@0.5"), 10);
    EXPECT_EQ(e->completedLoops(), 10);
}

// A loop counts as complete once its first cycle has ended, and remains so while it keeps playing.
// The track time is not wrapped: after 0.75 + 0.25 + 2.0 it reads 3.0 with three loops done.
TEST_F(AnimationStateOnKnight, LoopingEntryIsCompleteFromTheEndOfItsFirstCycle) {
    engine::TrackEntry* e = state.SetAnimation(0, "idle", true);
    state.Update(0.75f);
    EXPECT_FALSE(e->IsComplete());
    state.Update(0.25f);
    EXPECT_TRUE(e->IsComplete());
    EXPECT_EQ(e->completedLoops(), 1);
    state.Update(2.0f);
    EXPECT_EQ(e->completedLoops(), 3);
    EXPECT_FLOAT_EQ(e->trackTime(), 3.0f);
    EXPECT_EQ(state.GetCurrent(0), e);  // a looping entry stays current
}

TEST_F(AnimationStateOnKnight, QueuedEntryTakesOverAtTheEndOfThePassPlusItsDelay) {
    state.SetAnimation(0, "hit1", false);
    // The delay counts from the end of hit1's pass, so the hand-over is due at 1.0 + 0.5 = 1.5.
    // Until then hit1 has completed but is still current, which is why its end is reported apart
    // from its completion.
    engine::TrackEntry* run = state.AddAnimation(0, "run", true, 0.5f);
    ASSERT_NE(run, nullptr);
    state.Update(1.0f);
    EXPECT_EQ(recorder.Take(), (Lines{"start hit1", "hit1:attack@0.5:7", "hit1:chuyen@0.75",
                                      "hit1:attack@1:2:last", "complete hit1"}));
    state.Update(0.4f);  // hit1 at 1.4: still holding
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "hit1");
    state.Update(0.2f);  // the hand-over at 1.5; 0.1 s carries into run
    EXPECT_EQ(recorder.Take(), (Lines{"end hit1", "start run"}));
    ASSERT_EQ(state.GetCurrent(0), run);
    EXPECT_NEAR(run->trackTime(), 0.1f, 1e-5);
    // This brings run to 0.3, past its event at 0.25.
    state.Update(0.2f);
    EXPECT_EQ(recorder.Take(), (Lines{"run:move@0.25"}));
}

TEST_F(AnimationStateOnKnight, QueueAfterALoopWaitsForTheRunningCycleToEnd) {
    state.SetAnimation(0, "idle", true);
    state.Update(0.3f);
    recorder.Take();
    // Behind a loop, a delay of 0 means the end of the cycle now running, not at once: queued at
    // 0.3, run has to wait until 1.0.
    engine::TrackEntry* run = state.AddAnimation(0, "run", true, 0);
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    state.Update(0.4f);  // idle's cycle ends at 1.0; run gets the other 0.2 s
    // The new idle cycle never begins: its step at 0 does not fire.
    EXPECT_EQ(recorder.Take(), (Lines{"idle:step@0.5", "complete idle", "end idle", "start run"}));
    ASSERT_EQ(state.GetCurrent(0), run);
    EXPECT_NEAR(run->trackTime(), 0.2f, 1e-5);
}

// With nothing to wait for, the delay counts from the call, and GetCurrent stays null until it has
// passed. The steps reach 0.75, so run starts at 0.5 and gets the remaining 0.25 s within the same
// update, just enough to fire its event.
TEST_F(AnimationStateOnKnight, QueueOnAnEmptyTrackWaitsForItsDelay) {
    engine::TrackEntry* run = state.AddAnimation(0, "run", true, 0.5f);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    state.Update(0.5f);  // starts at 0.5 and plays the remaining 0.25 s, reaching its event
    EXPECT_EQ(state.GetCurrent(0), run);
    EXPECT_EQ(recorder.Take(), (Lines{"start run", "run:move@0.25"}));

    state.ClearTracks();
    // Track 1 has played nothing so far; the entry is current as soon as the call returns, without
    // an update.
    engine::TrackEntry* now = state.AddAnimation(1, "idle", true, 0);
    EXPECT_EQ(state.GetCurrent(1), now);  // no delay: at once
}

TEST_F(AnimationStateOnKnight, SetAnimationEndsTheCurrentEntryAndDropsTheQueue) {
    engine::TrackEntry* idle = state.SetAnimation(0, "idle", true);
    idle->onEnd.Add(
        [this](engine::TrackEntry& e) { recorder.lines.push_back("entry end " + e.animationName()); });
    engine::TrackEntry* queued = state.AddAnimation(0, "run", true, 0);
    // Start listeners of the queued entry would leave this line if it ever played, so its absence
    // shows that the queue was dropped.
    queued->onStart.Add([this](engine::TrackEntry&) { recorder.lines.push_back("queued started"); });
    recorder.Take();

    engine::TrackEntry* hit = state.SetAnimation(0, "hit1", false);
    // Synchronous, entry listeners before the state's; the queued run never starts or ends.
    EXPECT_EQ(recorder.Take(), (Lines{"entry end idle", "end idle", "start hit1"}));
    // The ended entry can still be read here because no update has run since; after one, the state
    // may use it for another animation.
    EXPECT_TRUE(idle->ended());
    EXPECT_EQ(state.GetCurrent(0), hit);
    state.Update(3.0f);
    Lines after = recorder.Take();
    EXPECT_EQ(std::count(after.begin(), after.end(), "queued started"), 0);
    // Three seconds are plenty for a leftover queue entry to take over. The completion being the
    // last line shows that hit1 simply holds.
    EXPECT_EQ(after.back(), "complete hit1");
}

TEST_F(AnimationStateOnKnight, ListenersMayReplaceOrClearFromInsideCallbacks) {
    // On completion, go back to idle: hit1 ends, idle starts and first advances on the next update.
    state.onComplete.Add([this](engine::TrackEntry& e) {
        if (e.animationName() == "hit1") state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "hit1", false);
    state.Update(1.5f);
    EXPECT_EQ(recorder.Take(), (Lines{"start hit1", "hit1:attack@0.5:7", "hit1:chuyen@0.75",
                                      "hit1:attack@1:2:last", "complete hit1", "end hit1", "start idle"}));
    ASSERT_EQ(state.GetCurrent(0)->animationName(), "idle");
    // The update ran 0.5 s beyond hit1's end, but an entry set from a callback does not inherit
    // that rest and stands at 0 until the next update.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), 0);
    state.Update(0.25f);
    EXPECT_EQ(recorder.Take(), (Lines{"idle:step@0"}));

    // Clearing on an event stops the rest of that entry's events at once.
    state.onEvent.Add([this](engine::TrackEntry&, const engine::Event& e) {
        if (e.name() == "attack") state.ClearTracks();
    });
    state.SetAnimation(0, "hit1", false);
    recorder.Take();
    state.Update(1.0f);
    // The step reached 1.0, yet the event at 0.75, the second attack and the completion are all
    // missing, because the entry ended at its first attack.
    EXPECT_EQ(recorder.Take(), (Lines{"hit1:attack@0.5:7", "end hit1"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateOnKnight, EntriesPlayedAgainAfterTheirEndCarryNothingOfTheirLastLife) {
    // An entry that ended is as it was until the next update; after it, the state may play it again
    // for another animation, and what it had (listeners, times, flags) must not come with it.
    engine::TrackEntry* idle = state.SetAnimation(0, "idle", true);
    // At three times the speed, the update of 0.5 below brings the track to 1.5, a value that
    // would stand out if a later entry kept it.
    idle->SetTimeScale(3);
    idle->onEnd.Add(
        [this](engine::TrackEntry& e) { recorder.lines.push_back("old end " + e.animationName()); });
    idle->onEvent.Add(
        [this](engine::TrackEntry&, const engine::Event&) { recorder.lines.push_back("old event"); });
    state.Update(0.5f);
    state.SetAnimation(0, "hit1", false);
    EXPECT_TRUE(idle->ended());
    EXPECT_EQ(idle->animationName(), "idle");
    EXPECT_FLOAT_EQ(idle->trackTime(), 1.5f);
    // Removes the lines idle's own listeners wrote during its life. Any "old" line found later
    // must come from a listener carried over into another use.
    recorder.Take();

    // More entries than the state holds in itself, one after another and several at once.
    std::vector<engine::TrackEntry*> seen;
    for (int round = 0; round < 6; ++round) {
        // Entries that ended in the round before become available only through an update, so each
        // round begins with one.
        state.Update(0.1f);
        engine::TrackEntry* e = state.SetAnimation(0, round % 2 ? "run" : "die", round % 2 == 1);
        engine::TrackEntry* q1 = state.AddAnimation(0, "idle", true, 0);
        engine::TrackEntry* q2 = state.SetAnimation(1, "hit1", false);
        // All three must look newly made: not ended, time 0, speed 1, no delay, no loops and no
        // listeners. The queued q1 is checked as well, although it has not started.
        for (engine::TrackEntry* fresh : {e, q1, q2}) {
            SCOPED_TRACE(round);
            ASSERT_NE(fresh, nullptr);
            seen.push_back(fresh);
            EXPECT_FALSE(fresh->ended());
            EXPECT_FLOAT_EQ(fresh->trackTime(), 0);
            EXPECT_FLOAT_EQ(fresh->timeScale(), 1);
            EXPECT_FLOAT_EQ(fresh->delay(), 0);
            EXPECT_EQ(fresh->completedLoops(), 0);
            EXPECT_TRUE(fresh->onEnd.empty());
            EXPECT_TRUE(fresh->onEvent.empty());
        }
        EXPECT_EQ(e->loop(), round % 2 == 1);
        EXPECT_EQ(state.GetCurrent(1), q2);
    }
    // Compares addresses to show that idle's entry really was used again. Without this, the checks
    // above could pass simply because new entries were made each time.
    EXPECT_NE(std::find(seen.begin(), seen.end(), idle), seen.end())
        << "the ended entry was not played again";
    state.ClearTracks();
    state.Update(2.0f);
    Lines lines = recorder.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "old event"), 0);
    // Matched by prefix, since a leaked listener would append the name of the animation the entry
    // was playing by then.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("old end", 0) == 0; }),
              0);
}

// The callback runs in the middle of the update that is about to hand over. The state must look at
// the queue again afterwards, and must not go on with the entry it had in view before the call.
TEST_F(AnimationStateOnKnight, QueueEmptiedOrRefilledFromACallbackIsHandedOverAsItStandsThen) {
    struct Case {
        const char* title;
        // What the Complete listener of hit1 does, during the update that would hand over to "run".
        std::function<void()> onHitComplete;
        Lines expected;
        const char* currentAfter;  // none: the track plays nothing
    };
    const Case cases[] = {
        {"cleared: the queued run never starts",
         [this] { state.ClearTrack(0); },
         {"complete hit1", "end hit1"},
         nullptr},
        {"replaced: the new animation plays, the queued run never starts",
         [this] { state.SetAnimation(0, "die", false); },
         {"complete hit1", "end hit1", "start die", "complete die"},
         "die"},
        {"cleared and queued again on the empty track: the new entry takes over after its delay",
         [this] {
             state.ClearTrack(0);
             state.AddAnimation(0, "idle", true, 0.25f);
         },
         {"complete hit1", "end hit1", "start idle", "idle:step@0"},
         "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        state.Reset(data);
        // Lets the listener act a single time, so a later completion of hit1 could not change the
        // track again.
        bool armed = true;
        int id = state.onComplete.Add([&](engine::TrackEntry& e) {
            if (armed && e.animationName() == "hit1") {
                armed = false;
                c.onHitComplete();
            }
        });
        state.SetAnimation(0, "hit1", false);
        engine::TrackEntry* run = state.AddAnimation(0, "run", true, 0);
        // This line has no colon, so it passes the filter below and breaks the comparison if the
        // queued run ever starts.
        run->onStart.Add([this](engine::TrackEntry&) { recorder.lines.push_back("queued run started"); });
        state.Update(0.9f);
        // At 0.9 only hit1's completion and its last event are still to come; the start and the
        // earlier events are dropped here.
        recorder.Take();
        state.Update(0.2f);  // hit1 completes at 1.0 and would hand over to run
        // Enough for the requeued idle to get past its delay of 0.25 and fire its event at 0, but
        // too little to reach the one at 0.5.
        state.Update(0.5f);  // time for a queued entry to start
        Lines lines = recorder.Take();
        // Removes event lines, recognised by their colon, except those of idle. What remains is
        // the order of starts, completions and ends, plus idle's event as proof that it advanced.
        std::erase_if(lines, [](const std::string& l) {
            return l.find(':') != std::string::npos && l.rfind("idle:", 0) != 0;
        });
        EXPECT_EQ(lines, c.expected);
        engine::TrackEntry* now = state.GetCurrent(0);
        if (c.currentAfter) {
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(now->animationName(), c.currentAfter);
        } else {
            EXPECT_EQ(now, nullptr);
        }
        // The listener captures this round's armed flag and case by reference, so it must be gone
        // before the next round begins.
        state.onComplete.Remove(id);
    }
}

TEST_F(AnimationStateOnKnight, EndedEntryStaysAsItWasWhileAListenerUpdatesTheStateInsideItsCall) {
    // A listener of End that updates the state (and plays more) must still find the entry it was told
    // of as it was, for the whole of its call.
    std::vector<std::string> seenAfter;
    state.onEnd.Add([&](engine::TrackEntry& e) {
        // The plays on track 1 end entries too and call this listener again from inside itself;
        // without this check it would keep nesting.
        if (e.animationName() != "idle") return;
        state.Update(0.1f);
        // An update normally frees ended entries, and six plays in a row would then take them. If
        // idle's entry were freed during its own callback, its name or ended flag would have
        // changed by the time it is read below.
        for (int i = 0; i < 6; ++i) state.SetAnimation(1, i % 2 ? "run" : "die", false);
        state.Update(0.1f);
        seenAfter.push_back(e.animationName() + (e.ended() ? " ended" : " live"));
    });
    state.SetAnimation(0, "idle", true);
    state.Update(0.3f);
    state.SetAnimation(0, "hit1", false);
    EXPECT_EQ(seenAfter, (std::vector<std::string>{"idle ended"}));
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "hit1");
}

// A refused call returns null, leaves the current entry alone and logs the animation name or track
// number it was given.
TEST_F(AnimationStateOnKnight, RefusesUnknownAnimationsAndTracksWithALogLine) {
    engine::TrackEntry* idle = state.SetAnimation(0, "idle", true);
    struct Refusal {
        const char* title;
        std::function<engine::TrackEntry*()> call;
        const char* logged;
    };
    const Refusal refusals[] = {
        {"set unknown", [&] { return state.SetAnimation(0, "nope", true); }, "nope"},
        {"add unknown", [&] { return state.AddAnimation(0, "nope2", false, 0); }, "nope2"},
        {"negative track", [&] { return state.SetAnimation(-1, "run", true); }, "track -1"},
        {"track out of range", [&] { return state.SetAnimation(99, "run", true); }, "track 99"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.title);
        // Cleared for each case, so a match cannot come from a line logged by an earlier one.
        engine::Log::ClearRecent();
        EXPECT_EQ(r.call(), nullptr);
        EXPECT_EQ(state.GetCurrent(0), idle);
        const auto& log = engine::Log::Recent();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [&](const std::string& l) { return l.find(r.logged) != std::string::npos; }));
    }
    // One start and nothing else: no refused call ended idle or started anything, even for a
    // moment.
    EXPECT_EQ(recorder.Take(), (Lines{"start idle"}));
}

TEST_F(AnimationStateOnKnight, EmptyAnimationHoldsTheTrackAsComplete) {
    state.SetAnimation(0, "hit1", false);
    // Queued with no delay, the empty animation takes over at hit1's end at 1.0 and is 0.25 s in
    // after the update. It counts as complete from then on, yet it is a real current entry and not
    // null.
    state.AddEmptyAnimation(0, 0);
    state.Update(1.25f);
    engine::TrackEntry* e = state.GetCurrent(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName(), engine::AnimationState::EmptyAnimationName());
    EXPECT_TRUE(e->IsComplete());
    state.SetEmptyAnimation(0);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), engine::AnimationState::EmptyAnimationName());
}

// Compares pointers, not names: each event refers to the skeleton's own EventData. Both attacks
// share one object although their payloads differ, so a payload has to be read from the event
// itself.
TEST_F(AnimationStateOnKnight, EventsPointAtTheSkeletonsEventData) {
    std::vector<const engine::EventData*> seen;
    state.onEvent.Add([&](engine::TrackEntry&, const engine::Event& e) { seen.push_back(e.data); });
    state.SetAnimation(0, "hit1", false);
    state.Update(1.0f);
    const engine::EventData* attack = data->FindEvent("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(seen, (std::vector<const engine::EventData*>{attack, data->FindEvent("chuyen"), attack}));
}

// Uses the base fixture, whose state was never reset onto the skeleton. Both calls return null,
// the update does nothing, and the attached recorder stays empty.
TEST_F(AnimationStateTest, WithoutDataEverythingIsRefused) {
    EXPECT_EQ(state.SetAnimation(0, "idle", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "idle", true, 0), nullptr);
    state.Update(1.0f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_TRUE(recorder.Take().empty());
}

}  // namespace
