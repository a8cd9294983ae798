// The game's boss and totem templates load, stand on a battlefield and run their brains: a boss that
// opens its window goes vulnerable and comes back to casting, and a totem plays its states.
#include <gtest/gtest.h>

#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/bosses/BazusActor.h"
#include "battle/actors/bosses/BazusVulnerableState.h"
#include "battle/actors/bosses/DrTampActor.h"
#include "battle/actors/bosses/DrTampVulnerableState.h"
#include "battle/actors/bosses/RorarActor.h"
#include "battle/actors/bosses/ShivaActor.h"
#include "battle/actors/bosses/ShivaVulnerableState.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/actors/totems/HealingBarkIdle.h"
#include "battle/actors/totems/PeachTotemAttackState.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "support/TestWorld.h"

namespace bosstest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;

// Battlefield for these tests: a trigger box that serves as the field, a target finder and a pool
// manager, all set up before the first spawn. Layers is declared ahead of world, so it is built
// first and destroyed last.
struct ContentField {
    battletest::BattleLayers layers;
    TestWorld world;  // the game's own content
    ContentField() {
        engine::GameObject* field = world.Create("Battlefield");
        auto* box = field->AddComponent<engine::BoxCollider2D>();
        // With the object at the origin, this size and the offset below cover x -5.5 to 5.5 and y
        // -2.8 to 1.4, so every spawn point used here lies inside.
        box->SetSize({11, 4.2f});
        box->SetIsTrigger(true);
        box->SetOffset({0, -0.7f});
        // The mask has bits 8 and 9 set (256 + 512 = 768), so the finder considers actors on those
        // two layers.
        field->AddComponent<GlobalTargetFinder>()->SetActorMask((1 << 8) | (1 << 9));
        world.Create("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();
    }
    // A path without a template gives null instead of reaching the pool, so callers assert on the
    // result before they use it.
    Actor* Spawn(const std::string& path, engine::Vector3 at) {
        engine::GameObject* t = world.Template(path);
        return t ? PoolFactory::Spawn<Actor>(t, at, engine::Quaternion::Identity()) : nullptr;
    }
};

TEST(BossContent, EveryBossAndTotemTemplateLoads) {
    const char* paths[] = {
        "units/bosses/Bazus",           "units/bosses/DrTamp",           "units/bosses/Shiva",
        "units/bosses/Rorar",           "units/bosses/RorarPhase1",      "units/bosses/RorarElite",
        "units/bosses/RorarFireMinion", "units/bosses/RorarIceMinion",   "units/totems/PeachTotem",
        "units/totems/HealingBark",     "units/totems/LittleDoctorTotem"};
    ContentField f;
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        EXPECT_NE(f.world.Template(path), nullptr);
    }
}

TEST(BossContent, ABossGoesVulnerableWhenItsWindowOpensAndBackToCasting) {
    for (const char* path : {"units/bosses/Bazus", "units/bosses/DrTamp", "units/bosses/Shiva"}) {
        SCOPED_TRACE(path);
        // A fresh field for each boss, so no hero, boss or pooled object of the previous round can
        // be found as a target.
        ContentField f;
        Actor* hero = f.Spawn("units/heroes/Knight", {-3, 0, 0});
        Actor* boss = f.Spawn(path, {3, 0, 0});
        ASSERT_TRUE(hero && boss);
        // Half a second at 60 frames a second lets the brain settle into its normal behaviour
        // before the flag is raised.
        f.world.Frames(30);
        EXPECT_FALSE(boss->Die());
        // Each boss class has its own Vulnerable field, so the test keeps a pointer to the one
        // that matches. At most one of the casts below succeeds, and a boss of another class would
        // leave the pointer null.
        bool* vulnerable = nullptr;
        if (auto* b = dynamic_cast<BazusActor*>(boss)) vulnerable = &b->Vulnerable;
        if (auto* b = dynamic_cast<DrTampActor*>(boss)) vulnerable = &b->Vulnerable;
        if (auto* b = dynamic_cast<ShivaActor*>(boss)) vulnerable = &b->Vulnerable;
        ASSERT_NE(vulnerable, nullptr);
        *vulnerable = true;
        // The flag alone changes no state; the brain has to see it on an update first.
        f.world.Frame();
        EXPECT_TRUE(boss->IsCurrentState<BazusVulnerableState>() ||
                    boss->IsCurrentState<DrTampVulnerableState>() ||
                    boss->IsCurrentState<ShivaVulnerableState>());
        // The test never lowers the flag itself, so finding it false afterwards shows that the
        // boss closed its own window within these 4.2 seconds.
        f.world.Seconds(4.2f);
        EXPECT_FALSE(*vulnerable);
        EXPECT_FALSE(boss->IsCurrentState<BazusVulnerableState>() ||
                     boss->IsCurrentState<DrTampVulnerableState>() ||
                     boss->IsCurrentState<ShivaVulnerableState>());
    }
}

TEST(BossContent, RorarSummonsItsMinionsAtHalfHealth) {
    ContentField f;
    // The cast passes a null spawn through as null, so one assertion covers both a missing
    // template and a wrong actor class.
    auto* rorar = dynamic_cast<RorarActor*>(f.Spawn("units/bosses/Rorar", {2, 0, 0}));
    ASSERT_NE(rorar, nullptr);
    f.world.Frames(3);
    // Health goes straight to 45%, just under the half, and the frames that follow give the boss
    // time to react.
    rorar->Health()->SetCurrentHealth(rorar->Health()->MaxHealth() * 0.45f);
    f.world.Frames(3);
    ASSERT_NE(rorar->FireMinion(), nullptr);
    ASSERT_NE(rorar->IceMinion(), nullptr);
    EXPECT_NEAR(rorar->CurrentBuffHealthPercentage(), 0.42f, 1e-4f);
    EXPECT_FALSE(rorar->Health()->Invincible());
}

TEST(BossContent, TotemsRunTheirStates) {
    ContentField f;
    Actor* peach = f.Spawn("units/totems/PeachTotem", {2, 0, 0});
    Actor* bark = f.Spawn("units/totems/HealingBark", {-4, 0, 0});
    ASSERT_TRUE(peach && bark);
    f.world.Seconds(1.0f);
    EXPECT_TRUE(peach->IsCurrentState<PeachTotemAttackState>());
    EXPECT_TRUE(bark->IsCurrentState<HealingBarkIdle>());
}

}  // namespace
}  // namespace bosstest
