// Minions and their master, end-of-wave deaths and looting, death by contact and the simple follower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MinionsProbe.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/minions/LootJobManager.h"
#include "battle/actors/minions/Minion.h"
#include "battle/actors/minions/PetController.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorLootState.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace battletest {
namespace {

using namespace Framework::Character;

// Death in these tests is read off this value: zero or less counts as dead, and the actor's die
// flag is not consulted.
float HealthOf(Actor* a) {
    return a->Health()->CurrentHealth();
}

// Each row gets a fresh world with a master, a bystander and an imp, and sets one health to zero.
// The second row shows that the imp tells its own master from other units, the third that
// deactivation cuts it off from the master's death.
TEST(Minion, DiesWithItsMasterOnlyWhileEnabled) {
    struct Case {
        const char* name;
        bool masterIsTheOneDying;
        bool minionEnabled;
        bool minionDies;
    };
    const Case cases[] = {
        {"its master's health reaches zero", true, true, true},
        {"another unit's health reaches zero", false, true, false},
        {"a despawned minion hears nothing", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        Actor* master = bw.Spawn("units/Unit", {-1, 0, 0});
        Actor* other = bw.Spawn("units/Unit", {-2, 0, 0});
        Actor* imp = bw.Spawn("minions/Imp", {1, 0, 0});
        ASSERT_TRUE(master && other && imp);
        auto* minion = imp->gameObject()->GetComponent<Minion>();
        minion->SetMaster(master);
        // SetMaster is given the master alone, so the summoning skill has to read as NoSkill
        // afterwards.
        EXPECT_EQ(minion->SummonSkillId, Minion::NoSkill);
        bw.Frames(1);
        // Deactivation comes after a full frame, so the minion has already run once while active
        // and has to stop reacting, rather than never having begun.
        if (!c.minionEnabled) imp->gameObject()->SetActive(false);
        (c.masterIsTheOneDying ? master : other)->Health()->SetCurrentHealth(0);
        // No frame runs between the blow and this check, so the minion has to die inside the
        // SetCurrentHealth call itself.
        EXPECT_EQ(HealthOf(imp) <= 0, c.minionDies);
    }
}

TEST(Minion, StaysOnItsMasterLateInEveryFrame) {
    BattleWorld bw;
    Actor* master = bw.Spawn("units/Unit", {-1, 0, 0});
    Actor* imp = bw.Spawn("minions/Imp", {2, 1, 0});
    bw.Frames(1);
    EXPECT_FLOAT_EQ(imp->CachedTransform()->position().x, 2.0f);  // no master yet
    imp->gameObject()->GetComponent<Minion>()->SetMaster(master);
    // The master moves after it is attached, to a spot neither unit has held before. The imp can
    // only reach (-3, -1) by taking the master's current position, not the one it had when
    // SetMaster was called.
    master->CachedTransform()->SetPosition({-3, -1, 0});
    bw.Frames(1);
    EXPECT_FLOAT_EQ(imp->CachedTransform()->position().x, -3.0f);
    EXPECT_FLOAT_EQ(imp->CachedTransform()->position().y, -1.0f);
}

TEST(DieOnEndWave, KillsItsUnitWhenTheWaveEndsUnlessDisabled) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        BattleWorld bw;
        Actor* imp = bw.Spawn("minions/Imp", {1, 0, 0});
        bw.Frames(1);
        if (!enabled) imp->gameObject()->SetActive(false);
        // The list is empty but not null, and the imp is not in it: its death has to follow from
        // the end of the wave alone, not from being listed.
        BattleEvents::HeroList heroes;
        BattleEvents::EndWave(&heroes);
        EXPECT_EQ(HealthOf(imp) <= 0, enabled);
    }
}

// A spiky unit at the origin and a probe that records the death messages. The constructor fills
// both pointers from bw, so bw has to stay declared before them, and they are of use only as long
// as it lives.
struct SpikeWorld {
    BattleWorld bw;
    Actor* unit = nullptr;
    MinionsProbe* probe = nullptr;

    SpikeWorld() {
        unit = bw.Spawn("minions/Spiky", {0, 0, 0});
        probe = bw.world.Create("Probe")->AddComponent<MinionsProbe>();
        // These frames let the unit and the probe start up before a spike appears; the probe has
        // to be listening by then or the count would miss the message.
        bw.Frames(2);
    }
    engine::GameObject* Touch(const char* spike) {
        // The spike appears exactly on the unit, so they overlap from the start; the frames after
        // it give the contact time to be noticed before a test looks at the result.
        engine::GameObject* s = bw.world.Spawn(spike, {0, 0, 0});
        bw.Frames(3);
        return s;
    }
    // This has to match the probe's recorded text exactly, since Count is asked for the whole
    // line.
    std::string Ghost() const { return "wghd " + std::to_string(bw.IdOf(unit)); }
};

TEST(ActorDieOnCollide, AMarkedColliderKillsOnceAndNamesThePlace) {
    struct Case {
        const char* spike;
        bool kills;
    };
    const Case cases[] = {{"minions/Spike", true}, {"minions/WrongTagSpike", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spike);
        SpikeWorld w;
        w.Touch(c.spike);
        EXPECT_EQ(HealthOf(w.unit) <= 0, c.kills);
        // The spike stays on the unit for three frames, yet one message is expected: a lasting
        // overlap must not report the death again.
        EXPECT_EQ(w.probe->Count(w.Ghost()), c.kills ? 1 : 0);
        EXPECT_EQ(w.unit->GetState<ActorDeathState>()->AnimationName(), c.kills ? "die_spike" : "");
    }
}

TEST(ActorDieOnCollide, ASecondContactAfterDeathDoesNothing) {
    SpikeWorld w;
    engine::GameObject* spike = w.Touch("minions/Spike");
    ASSERT_EQ(w.probe->Count(w.Ghost()), 1);
    w.unit->SetDie(true);  // as the death path leaves it
    // Moving the spike four units off and then back ends the first contact and makes a new one.
    // Leaving it in place would only test a contact that goes on.
    spike->transform()->SetPosition({4, 0, 0});
    w.bw.Frames(3);
    spike->transform()->SetPosition({0, 0, 0});
    w.bw.Frames(3);
    EXPECT_EQ(w.probe->Count(w.Ghost()), 1);
}

// The loot service with three pieces of gold at x -3, -1 and 2, all at height 0.5. They lie there
// before a test spawns its heroes or ends the wave.
struct LootWorld {
    BattleWorld bw;
    std::vector<engine::GameObject*> gold;

    LootWorld() {
        bw.world.Spawn("minions/Loot");
        for (float x : {-3.0f, -1.0f, 2.0f}) gold.push_back(bw.world.Spawn("minions/Gold", {x, 0.5f, 0}));
    }
};

TEST(LootJobManager, EveryAIHeroGetsTheItemsInsideItsOwnBound) {
    LootWorld w;
    // The search circle (radius 7) is centred on the first hero's bound, (-2.75, -0.7): the gold at
    // x 5.2 lies beyond it, inside the far hero's bound.
    w.gold.push_back(w.bw.world.Spawn("minions/Gold", {5.2f, 0.5f, 0}));
    Actor* left = w.bw.Spawn("minions/LeftHero", {-1.5f, 0, 0});
    Actor* right = w.bw.Spawn("minions/RightHero", {2, 0, 0});
    Actor* far = w.bw.Spawn("minions/FarHero", {5.2f, 0, 0});
    Actor* manual = w.bw.Spawn("minions/Hero", {0, 0, 0});
    Actor* plain = w.bw.Spawn("minions/PlainHero", {1, 0, 0});  // no loot state: skipped
    manual->SetEnableAI(false);
    w.bw.Frames(2);
    // The order matters: the left hero comes first, so the search circle is centred on its bound.
    // The gold at x 5.2 is then 5.2 + 2.75 = 7.95 away along x alone, more than the radius of 7,
    // while the gold at x 2 is about 4.9 away and is found.
    BattleEvents::HeroList heroes{left->gameObject(), right->gameObject(), far->gameObject(),
                                  manual->gameObject(), plain->gameObject()};
    BattleEvents::EndWave(&heroes);

    struct Expect {
        Actor* hero;
        bool looting;
        bool hasLoot;
    };
    // The far hero is told to loot although nothing was found for it, so IsLooting does not imply
    // HasLootAround. The plain hero has no row because it has no loot state to ask; it is in the
    // list to show that the others are still served.
    const Expect expected[] = {
        {left, true, true}, {right, true, true}, {far, true, false}, {manual, false, false}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.hero->gameObject()->name());
        auto* loot = e.hero->GetState<ActorLootState>();
        EXPECT_EQ(loot->IsLooting, e.looting);
        EXPECT_EQ(loot->HasLootAround(), e.hasLoot);
    }
    // The left hero walks to its nearest item first: the gold at x -1 (queued by distance when added).
    left->ChangeState<ActorLootState>();
    w.bw.Frames(2);
    // From its spawn point at x -1.5 the gold at x -1 is about 0.7 away and the gold at x -3 about
    // 1.6. The latter was spawned first, so plain spawn order would give the wrong point.
    EXPECT_FLOAT_EQ(left->GetState<ActorLootState>()->CurrentPoint().x, -1.0f);
}

TEST(LootJobManager, NothingForAnAbsentOrEmptyList) {
    LootWorld w;
    Actor* hero = w.bw.Spawn("minions/Hero", {0, 0, 0});
    w.bw.Frames(2);
    BattleEvents::EndWave(nullptr);
    BattleEvents::HeroList none;
    BattleEvents::EndWave(&none);
    EXPECT_FALSE(hero->GetState<ActorLootState>()->IsLooting);
}

TEST(PetController, GlidesBesideThePlayerOrCatchesUpWhenFar) {
    BattleWorld bw;
    Actor* player = bw.Spawn("units/Unit", {0, 0, 0});
    engine::GameObject* pet = bw.world.Create("Follower");
    auto* follower = pet->AddComponent<PetController>();
    follower->SetPlayer(player->gameObject());
    // The resting spot lies on the side opposite to the one the player faces: a direction sign of
    // 1 puts it at x -1, otherwise at x 1.
    const float side = player->MovementEngine()->DirectionSign() == 1 ? -1.0f : 1.0f;

    // Near: a half-second glide to the resting spot beside the player.
    pet->transform()->SetPosition({side * 0.5f, 0.5f, 0});
    bw.Frames(1);
    EXPECT_TRUE(follower->isMove);
    // With the frame before, this makes 41 frames at 60 a second, about 0.68 seconds, which
    // outlasts the half-second glide.
    bw.Frames(40);
    EXPECT_NEAR(pet->transform()->position().x, side, 1e-3f);
    EXPECT_NEAR(pet->transform()->position().y, 1.0f, 1e-3f);

    // Far: no glide, one step of at most 3 units a second each frame.
    pet->transform()->SetPosition({side + 5, 1, 0});
    bw.Frames(1);
    EXPECT_NEAR(pet->transform()->position().x, side + 5 - 3.0f / 60.0f, 1e-3f);
    follower->ChangeIsMove();
    EXPECT_FALSE(follower->isMove);
}

}  // namespace
}  // namespace battletest
