// An egg holding a captive hatches a monster by weighted chance; the monster's fall frees the captive
// where it fell and gives the egg back to the pool.
#include <gtest/gtest.h>

#include <string>

#include "CaptureHelpers.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/actors/capture/Egg.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Log.h"
#include "framework/pooling/PoolFactory.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;

// The egg stands at x 1 and the captive starts at x -1, so a position read later tells whose place
// was used. The constructor leaves the captive already captured and one frame run, and nothing
// hatched. Each scene owns its own world, and the raw pointers refer to units of that world, so
// they must not outlive it.
struct EggScene {
    BattleWorld bw;
    Actor* egg;
    Actor* captive;
    Egg* hatcher;
    CaptureTarget* capture;
    explicit EggScene(const std::string& eggTemplate = "capture/units/Egg") {
        // The pool is warmed with one egg before the first spawn. A later test spawns the same
        // template again after the egg is given back and expects the very same actor.
        PoolFactory::WarmPool(bw.world.Template(eggTemplate), 1);
        egg = bw.Spawn(eggTemplate, {1, 0, 0});
        captive = bw.Spawn("units/Unit", {-1, 0, 0});
        hatcher = egg->gameObject()->GetComponent<Egg>();
        capture = egg->gameObject()->GetComponent<CaptureTarget>();
        bw.Frames(2);
        capture->Capture(captive, true);
        bw.Frame();
    }
    bool HealthBarShown(Actor* a) {
        return a->CachedTransform()->Find("HealthBar")->gameObject()->activeSelf();
    }
};

TEST(Egg, HatchingBringsOutTheWeightedMonsterInTheEggsTeamAndHidesTheEgg) {
    struct Case {
        const char* egg;
        int monsterId;  // the hatchling template's unit id
    };
    // Each template is paired with the one unit id that its hatch must yield, so the table checks
    // a fixed outcome and not a spread of rolls.
    const Case cases[] = {{"capture/units/Egg", 7}, {"capture/units/EggSecond", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.egg);
        EggScene s(c.egg);
        s.hatcher->Spawn();
        Actor* monster = s.hatcher->Monster();
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->Id(), c.monsterId);
        EXPECT_EQ(monster->TeamId(), s.egg->TeamId());
        // The egg's own x. The captive came from x -1, so a hatchling placed at the captive's old
        // spot would fail here.
        EXPECT_FLOAT_EQ(monster->CachedTransform()->position().x, 1);
        // The status is looked up by its source, the egg's instance id, so a status from another
        // giver would not satisfy this.
        EXPECT_TRUE(monster->StatusEngine()->HasStatus(s.egg->gameObject()->GetInstanceID()));
        EXPECT_FALSE(Shown(s.egg));
        EXPECT_FALSE(s.HealthBarShown(s.egg));
        EXPECT_FALSE(SwitchedOn(s.captive));  // still inside until the monster falls
    }
}

TEST(Egg, TheHatchedStatusIsGivenEvenToAnImmuneMonster) {
    EggScene s;
    engine::GameObject* hatchling = s.bw.world.Template("capture/units/Hatchling");
    PoolFactory::WarmPool(hatchling, 1);
    // The pooled hatchling the egg will get is immune to crowd control.
    Actor* pooled = s.bw.Spawn("capture/units/Hatchling", {4, 0, 0});
    s.bw.Frame();
    pooled->StatusEngine()->SetImmune(Framework::Status::StatusTag::CC, true);
    // Giving the prepared unit back makes it available to the egg. The frame after it lets the
    // return settle before the hatch asks for a hatchling.
    PoolFactory::Despawn(pooled->gameObject());
    s.bw.Frame();

    s.hatcher->Spawn();
    // Without this identity check, and the next one that the immunity outlived the trip through
    // the pool, the last expectation could pass on an ordinary monster and prove nothing.
    ASSERT_EQ(s.hatcher->Monster(), pooled);
    ASSERT_TRUE(pooled->StatusEngine()->IsImmune(Framework::Status::StatusTag::CC));
    EXPECT_TRUE(pooled->StatusEngine()->HasStatus(s.egg->gameObject()->GetInstanceID()));
}

TEST(Egg, TheMonstersFallFreesTheCaptiveWhereItFellAndGivesTheEggBackOnce) {
    EggScene s;
    // The lambda counts the tagged objects afresh at each call, so it can be compared before and
    // after an event.
    auto puffs = [&] { return s.bw.world.engine().FindGameObjectsWithTag("Puff").size(); };
    s.hatcher->Spawn();
    Actor* monster = s.hatcher->Monster();
    ASSERT_NE(monster, nullptr);
    s.bw.Frame();
    // The monster is moved away from the egg at (1, 0), so finding the captive at (2.5, -1) can
    // only mean that the monster's last position was used.
    monster->MovementEngine()->Teleport({2.5f, -1, 0});

    s.bw.Hit(monster, nullptr, 10000);
    s.bw.Frame();
    engine::Vector3 at = s.captive->CachedTransform()->position();
    EXPECT_FLOAT_EQ(at.x, 2.5f);
    EXPECT_FLOAT_EQ(at.y, -1);
    EXPECT_TRUE(SwitchedOn(s.captive));
    EXPECT_TRUE(Shown(s.captive));
    EXPECT_EQ(s.capture->Target(), nullptr);
    EXPECT_EQ(s.hatcher->Monster(), nullptr);
    EXPECT_FALSE(s.egg->gameObject()->activeSelf());  // back in the pool
    EXPECT_EQ(puffs(), 1u);                           // one release effect

    // A second notice of that fall changes nothing: the egg is not given back twice.
    BattleEvents::HealthZero(monster->gameObject()->GetInstanceID());
    s.bw.Frame();
    EXPECT_EQ(puffs(), 1u);
    EXPECT_FALSE(s.egg->gameObject()->activeSelf());

    // Spawned again from the pool, the egg is whole and unhatched.
    Actor* again = s.bw.Spawn("capture/units/Egg", {0, 0, 0});
    // The same pointer means that the pooled instance is reused, so the checks below cover what
    // its first life might have left behind: a hidden figure or a remembered monster.
    ASSERT_EQ(again, s.egg);
    s.bw.Frame();
    EXPECT_TRUE(Shown(again));
    EXPECT_EQ(again->gameObject()->GetComponent<Egg>()->Monster(), nullptr);
}

TEST(Egg, TheEggsOwnFallFreesTheCaptiveWhereItIsHeld) {
    EggScene s;
    s.hatcher->Spawn();
    Actor* monster = s.hatcher->Monster();
    // Here the egg is hit and the monster left alone, the reverse of the test above.
    s.bw.Hit(s.egg, nullptr, 10000);
    s.bw.Frame();
    EXPECT_TRUE(SwitchedOn(s.captive));
    engine::Vector3 at = s.captive->CachedTransform()->position();
    EXPECT_FLOAT_EQ(at.x, 1);
    // The egg was spawned at y 0, so the captive comes out half a unit above it, not at the x -1
    // where it first stood.
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    // The egg's fall does not take the hatchling with it.
    EXPECT_FALSE(monster->Die());
}

TEST(Egg, AHatchingTableWithoutOneWeightPerMonsterAndASecondHatchAreRefused) {
    {
        EggScene s("capture/units/EggMismatch");
        // Older lines are dropped so that the message found below must come from this hatch
        // attempt.
        engine::Log::ClearRecent();
        s.hatcher->Spawn();
        EXPECT_EQ(s.hatcher->Monster(), nullptr);
        EXPECT_TRUE(Shown(s.egg));
        bool logged = false;
        for (const std::string& line : engine::Log::Recent())
            logged = logged || line.find("one weight per hatching template") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    {
        EggScene s;
        s.hatcher->Spawn();
        Actor* first = s.hatcher->Monster();
        s.bw.Frame();
        s.hatcher->Spawn();
        EXPECT_EQ(s.hatcher->Monster(), first);
        // The refused second hatch must not cut the tie to the first monster: its fall still frees
        // the captive.
        s.bw.Hit(first, nullptr, 10000);
        s.bw.Frame();
        EXPECT_TRUE(SwitchedOn(s.captive));
    }
}

}  // namespace
}  // namespace battletest
