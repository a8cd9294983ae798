// Units that end themselves after a set time, and the helper that restores their lifetime.
#include <gtest/gtest.h>

#include "MinionsProbe.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/minions/LifeTimeActor.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/EventState.h"
#include "engine/GameObject.h"

namespace battletest {
namespace {

using namespace Framework::Character;

// The cast gives null when the template's unit is not a LifeTimeActor, and probe then stays null
// too, so tests assert on the pointers before use. The probe sits on the unit itself, which is how
// it can tell the unit's own expiry from another's.
struct LifeTimeFixture {
    BattleWorld bw;
    LifeTimeActor* unit = nullptr;
    MinionsProbe* probe = nullptr;

    explicit LifeTimeFixture(const char* path) {
        unit = dynamic_cast<LifeTimeActor*>(bw.Spawn(path));
        if (unit) probe = unit->gameObject()->GetComponent<MinionsProbe>();
    }
};

// 0.5 s lifetime at 60 frames a second: frames are counted well clear of each expiry.
TEST(LifeTimeActor, ExpiryRaisesRunsTheEventAndEntersTheEndStateOnce) {
    // The lifetime of 0.5 s is 30 frames. So 27 frames (0.45 s) are too few and 33 (0.55 s) are
    // enough, while 95 frames pass the expiries at about 30, 60 and 90 and give three broadcasts.
    struct Case {
        const char* path;
        int frames;
        int broadcasts;
        bool inEndState;
    };
    const Case cases[] = {
        {"minions/LifeTimeUnit", 27, 0, false},        {"minions/LifeTimeUnit", 33, 1, true},
        {"minions/LifeTimeUnit", 100, 1, true},  // the end state stops the count
        {"minions/LoopingLifeTimeUnit", 27, 0, false}, {"minions/LoopingLifeTimeUnit", 33, 1, false},
        {"minions/LoopingLifeTimeUnit", 95, 3, false},  // without an end state: again every lifetime
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " after " + std::to_string(c.frames) + " frames");
        LifeTimeFixture f(c.path);
        ASSERT_TRUE(f.unit && f.probe);
        f.bw.Frames(c.frames);
        EXPECT_EQ(f.probe->Count("endlifetime self"), c.broadcasts);
        // The mark count has to equal the number of broadcasts, so neither may happen without the
        // other.
        EXPECT_EQ(f.probe->marks, c.broadcasts);
        EXPECT_EQ(f.unit->IsCurrentState<EventState>(), c.inEndState);
        EXPECT_EQ(f.unit->IsCurrentState<ActorIdleState>(), !c.inEndState);
    }
}

// The unit dies after 20 of its 30 frames and then gets 60 more. The timer has to stay at 20/60 s,
// so it is frozen at the moment of death and not set back to zero.
TEST(LifeTimeActor, ADeadUnitStopsCounting) {
    LifeTimeFixture f("minions/LifeTimeUnit");
    ASSERT_TRUE(f.unit);
    f.bw.Frames(20);
    f.unit->SetDie(true);
    f.bw.Frames(60);
    EXPECT_EQ(f.probe->Count("endlifetime self"), 0);
    EXPECT_NEAR(f.unit->Timer(), 20.0f / 60.0f, 1e-3f);
}

TEST(LifeTimeActor, DisableAndResetRestartTheCount) {
    LifeTimeFixture f("minions/LoopingLifeTimeUnit");
    ASSERT_TRUE(f.unit);
    f.bw.Frames(20);
    // Without the reset, the 20 frames before and the 20 after would pass the expiry at 30.
    f.unit->Reset();
    EXPECT_EQ(f.unit->Timer(), 0.0f);
    f.bw.Frames(20);  // 40 frames alive, but only 20 since the reset
    EXPECT_EQ(f.probe->Count("endlifetime self"), 0);

    // Disabling clears the timer at once, without a frame. After the unit is enabled again a full
    // lifetime has to pass: nothing at 27 frames, one expiry by 33.
    f.unit->gameObject()->SetActive(false);
    EXPECT_EQ(f.unit->Timer(), 0.0f);
    f.unit->gameObject()->SetActive(true);
    f.bw.Frames(27);
    EXPECT_EQ(f.probe->Count("endlifetime self"), 0);
    f.bw.Frames(6);
    EXPECT_EQ(f.probe->Count("endlifetime self"), 1);
}

TEST(LifeTimeActor, ResetActorLifeTimePutsTheTemplateLifetimeBackWhenDisabled) {
    LifeTimeFixture f("minions/LoopingLifeTimeUnit");
    ASSERT_TRUE(f.unit);
    // Three seconds are 180 frames, so the 40 frames below would pass the template's 0.5 s but not
    // the new value. That proves the longer lifetime was in force before disabling put 0.5 back
    // for the next use.
    f.unit->SetLifeTime(3.0f);  // a skill lengthened this use
    f.bw.Frames(40);
    EXPECT_EQ(f.probe->Count("endlifetime self"), 0);
    f.unit->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(f.unit->LifeTime(), 0.5f);
}

}  // namespace
}  // namespace battletest
