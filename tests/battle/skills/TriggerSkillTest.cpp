// Skills set off by what happens to their unit: hits taken, counted requests, a second cast in a
// window, a delayed automatic cast, other skills' casts and kills.
#include <gtest/gtest.h>

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/MultiTaskSkill.h"
#include "battle/skills/triggers/AutoCast.h"
#include "battle/skills/triggers/CastOnCountingAttack.h"
#include "battle/skills/triggers/CastOnHit.h"
#include "battle/skills/triggers/CastOnUsingSkill.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using battletest::Actor;
using Framework::Character::BattleEvents;
using Framework::Skills::BaseSkill;

// Counts the calls of the cast-on-hit event. It is held by a shared pointer, which together with
// the member function makes up the handler given to Listen and again to Unlisten.
struct Counter {
    int n = 0;
    void OnConHit(Actor*, int) { ++n; }
};

// Places the unit and an enemy two apart. The skills pointer is null when the unit did not spawn,
// so Skill and On may be used only after the unit has been asserted.
struct TriggerWorld {
    TriggerWorld() {
        unit = bw.Spawn("talents/units/Triggered", {-1, 0, 0});
        enemy = bw.Spawn("units/Enemy", {1, 0, 0});
        if (unit) skills = unit->SkillEngine();
        bw.Frames(2);
    }
    BaseSkill* Skill(int id) const { return skills->GetSkillById(id); }
    template <class T>
    T* On(const char* child) const {
        // Looks at direct children only and stops at the first one with the name, returning null
        // if that child has no T even when a later child shares the name.
        for (engine::Transform* c : unit->transform()->children())
            if (c->gameObject()->name() == child) return c->gameObject()->GetInterface<T>();
        return nullptr;
    }
    battletest::BattleWorld bw;
    Actor* unit = nullptr;
    Actor* enemy = nullptr;
    Framework::Character::ISkillEngine* skills = nullptr;
};

TEST(CastOnHit, TriggersOnEveryThirdCountedHitAndGivesSpawnedSkillsBack) {
    TriggerWorld w;
    ASSERT_TRUE(w.unit);
    auto counter = std::make_shared<Counter>();
    // Registered on BattleEvents rather than on this world, so the test removes it again at its
    // end with an equal handler.
    BattleEvents::Listen(BattleEvents::Key::CAST_ON_HIT,
                         BattleEvents::CastOnHitHandler(counter, &Counter::OnConHit));
    int id = w.bw.IdOf(w.unit);
    struct Case {
        int hits;
        // Triggers are a third of the hits, rounded down: 5 hits give 1, 6 give 2.
        int triggers;
    } cases[] = {{1, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {9, 3}};
    int hits = 0;
    for (const Case& c : cases) {
        // Hits add up across the rows: the row for 5 sends only two more after the row for 3.
        while (hits < c.hits) {
            BattleEvents::Hit(w.enemy, id, -1);
            ++hits;
            w.bw.Frames(6);  // the triggered skill runs and ends between hits
        }
        EXPECT_EQ(counter->n, c.triggers) << "after " << c.hits << " hits";
    }
    // Hits on another unit and hits while the scheduler is locked do not count.
    BattleEvents::Hit(w.unit, w.bw.IdOf(w.enemy), -1);
    w.skills->SetIsLocked(true);
    for (int i = 0; i < 3; ++i) BattleEvents::Hit(w.enemy, id, -1);
    w.skills->SetIsLocked(false);
    // Nine counted hits make three full groups, so 0 is what the counter must still read here.
    EXPECT_EQ(w.On<Framework::Skills::CastOnHit>("OnHit")->HitCounter(), 0);
    // Every spawned graph skill went back to its pool once it had run.
    w.bw.Frames(20);
    // A skill handed back to the pool still exists as an object, so being inactive is the sign
    // that it was returned.
    for (auto* s : w.bw.world.engine().FindObjectsOfType<Framework::Skills::MultiTaskSkill>())
        if (s->Id() == 40) {
            EXPECT_FALSE(s->gameObject()->activeInHierarchy());
        }
    BattleEvents::Unlisten(BattleEvents::Key::CAST_ON_HIT,
                           BattleEvents::CastOnHitHandler(counter, &Counter::OnConHit));
}

// Requests are counted per skill: three for the basic attack change nothing, and the fourth puts
// the counting skill in its place under id -1.
TEST(CastOnCountingAttack, TheFourthRequestArmsTheSwapAndTheCounterRestarts) {
    TriggerWorld w;
    ASSERT_TRUE(w.unit);
    BaseSkill* basic = w.Skill(-1);
    BaseSkill* counting = w.On<BaseSkill>("Counting");
    ASSERT_TRUE(basic && counting);
    int id = w.bw.IdOf(w.unit);
    for (int i = 1; i <= 3; ++i) BattleEvents::RequestCastSkill(id, basic);
    EXPECT_EQ(w.Skill(-1), basic);
    // This request must neither advance nor restart the count of three, so that the next basic
    // request is the fourth.
    BattleEvents::RequestCastSkill(id, counting);  // not the counted skill
    BattleEvents::RequestCastSkill(id, basic);
    EXPECT_EQ(w.Skill(-1), counting);
    // Back at zero, so the next swap again takes a full round of requests.
    EXPECT_EQ(w.On<Framework::Skills::CastOnCountingAttack>("Counting")->Count(), 0);
}

// The cooldown is held back after the first cast to leave room for a second, and starts once that
// second cast has ended.
TEST(CastOneMoreTime, ASecondCastInTheWindowThenTheCooldown) {
    TriggerWorld w;
    ASSERT_TRUE(w.unit);
    BaseSkill* twice = w.On<BaseSkill>("Twice");
    ASSERT_TRUE(twice);
    twice->Cast();
    w.bw.Frames(10);  // the first cast ends
    EXPECT_FALSE(twice->IsExecuting());
    EXPECT_FALSE(twice->IsCooldowning());
    twice->Cast();
    EXPECT_TRUE(twice->IsExecuting());
    w.bw.Frames(10);
    EXPECT_TRUE(twice->IsCooldowning());
}

// After 30 frames, about half a second, the window is still open; after 70 in all, a little over a
// second, it has closed and the cooldown runs without a second cast.
TEST(CastOneMoreTime, WithoutASecondCastTheWindowsEndStartsTheCooldown) {
    TriggerWorld v;
    ASSERT_TRUE(v.unit);
    BaseSkill* once = v.On<BaseSkill>("Twice");
    once->Cast();
    v.bw.Frames(30);
    EXPECT_FALSE(once->IsCooldowning());
    v.bw.Frames(40);
    EXPECT_TRUE(once->IsCooldowning());
}

TEST(AutoCast, FirstAttemptAfterTheDelayAndOneUseOnly) {
    TriggerWorld w;
    ASSERT_TRUE(w.unit);
    auto* autoCast = w.On<Framework::Skills::AutoCast>("Auto");
    ASSERT_TRUE(autoCast);
    w.bw.Frames(100);  // about 1.7 s
    EXPECT_EQ(autoCast->UseCount(), 0);
    // The first attempt falls between frame 100 and frame 130, roughly 1.7 to 2.2 seconds in.
    w.bw.Frames(30);
    EXPECT_EQ(autoCast->UseCount(), 1);
    // Another two seconds or so, nearly as long as the first wait, must not bring a second use.
    w.bw.Frames(120);
    EXPECT_EQ(autoCast->UseCount(), 1);
}

TEST(CastOnUsingSkill, FollowsTheWatchedSkillAndStopsWatchingWhenDestroyed) {
    TriggerWorld w;
    ASSERT_TRUE(w.unit);
    BaseSkill* watched = w.Skill(1);
    BaseSkill* follower = w.On<BaseSkill>("Watcher");
    ASSERT_TRUE(watched && follower);
    // Raises the casting notice directly instead of casting the watched skill; the follower starts
    // inside this call, with no frame needed.
    watched->InvokeCastingSkill();
    EXPECT_TRUE(follower->IsExecuting());
    // Lets the follower finish, so that a later true from IsExecuting could only mean a new start.
    w.bw.Frames(10);
    // Destroys the component that watches; the follower skill itself is still queried afterwards.
    // The frame that follows lets the removal take effect before the next notice.
    engine::Destroy(w.On<Framework::Skills::CastOnUsingSkill>("Watcher"));
    w.bw.Frame();
    watched->InvokeCastingSkill();
    EXPECT_FALSE(follower->IsExecuting());
}

TEST(ResetCooldownOnKillPassive, ResetsOnKillsAndListensOnlyWhileItsUnitIsEnabled) {
    TriggerWorld w;
    ASSERT_TRUE(w.unit);
    BaseSkill* target = w.Skill(2);
    ASSERT_TRUE(target);
    // Started by hand, without a cast, so the kill is what has to end it.
    target->StartCooldown();
    BattleEvents::KilledBy(w.enemy, w.unit, -1);
    EXPECT_FALSE(target->IsCooldowning());
    auto* passive = w.On<BaseSkill>("Reset");
    // With the passive disabled, the same kill must leave the cooldown running.
    passive->EngineDisable();
    target->StartCooldown();
    BattleEvents::KilledBy(w.enemy, w.unit, -1);
    EXPECT_TRUE(target->IsCooldowning());
    // The cooldown started above is still running, so its end after the next kill proves that the
    // passive listens again.
    passive->EngineEnable();
    BattleEvents::KilledBy(w.enemy, w.unit, -1);
    EXPECT_FALSE(target->IsCooldowning());
}

}  // namespace
