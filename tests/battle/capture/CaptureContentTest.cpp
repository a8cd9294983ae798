// The game's own capture and trap templates: they load, the plant swallows and spits a hero, an egg
// hatches on its own and frees its captive, and a spike trap catches a hero.
#include <gtest/gtest.h>

#include <functional>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/actors/capture/CarnivorousPlantHold.h"
#include "battle/actors/capture/Egg.h"
#include "battle/actors/traps/Trap.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "support/TestWorld.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;

// Runs the game's own capture and trap templates in a small battlefield and watches what happens
// to a hero caught by them. The field object carries a trigger box and the target finder, and a
// pool manager stands beside it, so units and traps can be spawned through the pool factory. A
// test spawns by template path, asserts that the spawns are not null, then steps frames for a
// fixed count or until a condition holds. Captivity is read through one probe, the hero's skill
// lock, which must go on at capture and off at release.
struct ContentField {
    TestWorld world;  // the game's content
    ContentField() {
        engine::GameObject* field = world.Create("Battlefield");
        auto* box = field->AddComponent<engine::BoxCollider2D>();
        // With the offset below, the box reaches 5.5 to each side of the field's origin and from
        // -2.8 to 1.4 in height (-0.7 plus or minus 2.1). The spawn points used in these tests lie
        // inside it.
        box->SetSize({11, 4.2f});
        box->SetIsTrigger(true);
        box->SetOffset({0, -0.7f});
        // The mask has bits 8 and 9 set, 256 + 512 = 768; it takes bits, not the numbers 8 and 9
        // themselves.
        field->AddComponent<GlobalTargetFinder>()->SetActorMask((1 << 8) | (1 << 9));
        world.Create("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();
    }
    Actor* Spawn(const char* path, engine::Vector3 at) {
        engine::GameObject* t = world.Template(path);
        // A path without a template yields null instead of reaching the pool, which is why callers
        // assert on the result before using it.
        return t ? PoolFactory::Spawn<Actor>(t, at, engine::Quaternion::Identity()) : nullptr;
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            // The frame comes before the check, so a condition that already holds still costs one
            // frame, and a limit of 0 returns false without asking.
            world.Frame();
            if (done()) return true;
        }
        return false;
    }
};

// Switched off by a holder: no skill starts (its brain may still pick states, but nothing runs).
bool Held(Actor* a) {
    return a->SkillEngine()->IsLocked();
}

TEST(CaptureContent, EveryCaptureAndTrapTemplateLoads) {
    ContentField f;
    for (const char* path :
         {"units/capture/HolderBase", "units/capture/Snowman", "units/capture/Egg",
          "units/capture/CarnivorousPlant", "traps/SpikeTrap", "traps/TrapUnit", "traps/Puddle"}) {
        SCOPED_TRACE(path);
        // An expectation rather than an assertion: one missing template is reported under its path
        // and the remaining paths are still tried.
        EXPECT_NE(f.world.Template(path), nullptr);
    }
}

TEST(CaptureContent, ThePlantSwallowsAHeroAndSpitsItOutAgain) {
    ContentField f;
    Actor* plant = f.Spawn("units/capture/CarnivorousPlant", {0, 0, 0});
    Actor* knight = f.Spawn("units/heroes/Knight", {-1.2f, 0, 0});
    ASSERT_TRUE(plant && knight);
    ASSERT_TRUE(f.RunUntil([&] { return plant->IsCurrentState<CarnivorousPlantHold>(); }, 300));
    EXPECT_TRUE(Held(knight));
    ASSERT_TRUE(f.RunUntil([&] { return !Held(knight); }, 600));
    // The skill lock alone does not tell why the hold ended, so this confirms the hero came out
    // alive.
    EXPECT_FALSE(knight->Die());
}

TEST(CaptureContent, AnEggHatchesOnItsOwnAndItsMonstersFallFreesTheCaptive) {
    ContentField f;
    // The egg is looked at after it has left the battle, at the end of the test. Warming its pool
    // keeps the object there, inactive, instead of destroyed.
    PoolFactory::WarmPool(f.world.Template("units/capture/Egg"), 1);
    Actor* egg = f.Spawn("units/capture/Egg", {2, 0, 0});
    Actor* knight = f.Spawn("units/heroes/Knight", {-4, 0, 0});
    ASSERT_TRUE(egg && knight);
    f.world.Frames(2);
    // The knight stands 6 units away and is put into the egg directly, so the test does not depend
    // on how an egg would come by a captive.
    egg->gameObject()->GetComponent<CaptureTarget>()->Capture(knight, true);
    auto* hatcher = egg->gameObject()->GetComponent<Egg>();
    ASSERT_TRUE(f.RunUntil([&] { return hatcher->Monster() != nullptr; }, 400));
    Actor* monster = hatcher->Monster();
    EXPECT_TRUE(Held(knight));

    Framework::Damage::DamageSource hit;
    hit.SetValue(100000);
    hit.SetType(Framework::Damage::DamageType::RAW);
    bool lastHit = false, crit = false;
    monster->DamageCalculator()->CalculateDamage(monster, nullptr, hit, lastHit, crit);
    f.world.Frames(2);
    // Hatching alone did not free the knight, as he was still held with the monster out; the
    // monster's fall does.
    EXPECT_FALSE(Held(knight));
    EXPECT_FALSE(egg->gameObject()->activeSelf());
}

TEST(CaptureContent, HoldersAndThePlantTakeHitsAndAFallenSnowmanFreesItsCaptive) {
    ContentField f;
    Actor* snowman = f.Spawn("units/capture/Snowman", {2, 0, 0});
    Actor* plant = f.Spawn("units/capture/CarnivorousPlant", {-4, 1, 0});
    Actor* knight = f.Spawn("units/heroes/Knight", {0, -2, 0});
    ASSERT_TRUE(snowman && plant && knight);
    f.world.Frames(2);
    snowman->gameObject()->GetComponent<CaptureTarget>()->Capture(knight, true);
    f.world.Frame();
    ASSERT_TRUE(Held(knight));
    Framework::Damage::DamageSource hit;
    hit.SetValue(100);
    hit.SetType(Framework::Damage::DamageType::PHYSICAL);
    // Evasion is ruled out because each target must lose health on its single hit.
    hit.SetCannotEvade(true);
    for (Actor* target : {snowman, plant}) {
        const float before = target->Health()->CurrentHealth();
        bool lastHit = false, crit = false;
        target->DamageCalculator()->CalculateDamage(target, nullptr, hit, lastHit, crit);
        EXPECT_LT(target->Health()->CurrentHealth(), before);
    }
    // The same source is used again with its type and its evasion setting kept; only the value
    // grows, from 100 to 100000, to make the snowman fall.
    hit.SetValue(100000);
    bool lastHit = false, crit = false;
    snowman->DamageCalculator()->CalculateDamage(snowman, nullptr, hit, lastHit, crit);
    f.world.Frames(2);
    EXPECT_TRUE(snowman->Die());
    EXPECT_FALSE(Held(knight));
}

TEST(CaptureContent, ASpikeTrapCatchesAHeroAndGoesAwayWhenItsSnareEnds) {
    ContentField f;
    engine::GameObject* t = f.world.Template("traps/SpikeTrap");
    ASSERT_NE(t, nullptr);
    // Warmed for the last line, which reads the trap's object after the trap has gone.
    PoolFactory::WarmPool(t, 1);
    Trap* trap = PoolFactory::Spawn<Trap>(t, engine::Vector3{0, 0, 0}, engine::Quaternion::Identity());
    Actor* knight = f.Spawn("units/heroes/Knight", {0.1f, 0, 0});
    ASSERT_TRUE(trap && knight);
    f.world.Frames(3);
    EXPECT_EQ(trap->Target(), knight);
    EXPECT_LT(knight->Health()->CurrentHealth(), 1000);
    EXPECT_TRUE(f.RunUntil([&] { return !trap->gameObject()->activeSelf(); }, 300));
}

}  // namespace
}  // namespace battletest
