// Pets: spawning beside the leading hero, following a living master, the buff item and the gold
// bonus, moving on when the master dies, and the pet's reaction to the battle result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MinionsProbe.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/PetManager.h"
#include "battle/actors/states/ActorFollowState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorLootState.h"
#include "battle/actors/states/ActorRunAnimationState.h"
#include "battle/behaviours/CollectAllItems.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using Framework::Pet::PetManager;
using Framework::Pet::PetTeamData;
using Strings = std::vector<std::string>;

// One service object carries both the pet manager and the item recorder, and the heroes stand at x
// -2, -1, 0 and so on. All of them join side 0 in index order, which the tests rely on, because
// that order decides who becomes the pet's master.
struct PetWorld {
    BattleWorld bw;
    PetManager* pets = nullptr;
    TestItemManager* items = nullptr;
    std::vector<Actor*> heroes;

    explicit PetWorld(int heroCount = 3) {
        engine::GameObject* service = bw.world.Spawn("minions/Pets");
        pets = service->GetComponent<PetManager>();
        items = service->GetComponent<TestItemManager>();
        for (int i = 0; i < heroCount; ++i) {
            Actor* hero = bw.Spawn("minions/Hero", {-2.0f + i, 0, 0});
            // The heroes share one template, and the item recorder writes down the unit's object
            // name, so each needs a name of its own for the tests to see who got the buff.
            hero->gameObject()->SetName("Hero" + std::to_string(i));
            pets->AddTeamMember(hero, 0);
            heroes.push_back(hero);
        }
    }
    // Gives null both for a side the manager does not know and for a side without a pet, so tests
    // may ask about side 1 even when nobody joined it.
    Actor* Pet(int team = 0) {
        PetTeamData* t = pets->Team(team);
        return t ? t->CurrentPet.Get() : nullptr;
    }
    Actor* Master(int team = 0) {
        PetTeamData* t = pets->Team(team);
        return t ? t->CurrentMaster.Get() : nullptr;
    }
    // Needs a living pet on side 0; tests check Pet() for null before they call this.
    engine::Transform* FollowTarget() { return Pet()->GetState<ActorFollowState>()->Target.Get(); }
    void Kill(Actor* hero) {
        // The flag has to be set before the event goes out: the manager looks for a living member
        // while handling it, and would otherwise still find this hero alive. Health is left
        // untouched.
        hero->SetDie(true);
        BattleEvents::ActorDie(hero);
    }
};

TEST(PetManager, NoPetForABadIdPathTemplateOrSide) {
    struct Case {
        const char* name;
        int id;
        int team;
    };
    const Case cases[] = {
        {"id -1", -1, 0},
        {"id beyond the table", 3, 0},
        {"a path that does not load", 1, 0},
        {"a template without an actor", 2, 0},
        {"a side without members", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PetWorld w;
        // The last row uses id 0, which spawns a pet in the other tests, so there it is the empty
        // side alone that prevents it. The leader passed in is valid in every row.
        w.pets->SpawnPet(c.id, w.heroes[0], c.team);
        EXPECT_EQ(w.Pet(0), nullptr);
        EXPECT_EQ(w.Pet(1), nullptr);
        EXPECT_TRUE(w.items->given.empty());
        // A few frames after the refused spawn show that the world still updates with no pet
        // present.
        w.bw.Frames(2);
    }
}

TEST(PetManager, SpawnsBesideTheLeaderFollowsTheFirstLivingMemberAndGivesTheBuff) {
    PetWorld w;
    engine::GameObject* screen = w.bw.world.Create("CampaignScreen");
    auto* leaderCollector = w.heroes[1]->gameObject()->GetComponentInChildren<CollectAllItems>(true);
    // The screen is set on the leader, Hero1, and the gold bonus on the future master, Hero0. With
    // the two on different heroes, the checks on the pet's collector show which hero each value
    // was taken from.
    leaderCollector->_UIGamePlay = screen;
    w.heroes[0]->gameObject()->GetComponentInChildren<CollectAllItems>(true)->percentGold = 40;

    w.pets->SpawnPet(0, w.heroes[1], 0);
    Actor* pet = w.Pet();
    ASSERT_NE(pet, nullptr);
    // Read before any frame runs, so this is the spawn point itself: x -1 beside the leader, not
    // yet changed by following the master at x -2.
    const engine::Vector3 at = pet->CachedTransform()->position();
    EXPECT_FLOAT_EQ(at.x, w.heroes[1]->CachedTransform()->position().x);
    EXPECT_FALSE(pet->MovementEngine()->UsingMovementBound());
    EXPECT_FALSE(pet->MovementEngine()->UsingUnstuck());
    EXPECT_FALSE(pet->MovementEngine()->UsingObstacleDetection());
    // The first living member in the order of addition becomes the master, whoever led.
    EXPECT_EQ(w.Master(), w.heroes[0]);
    EXPECT_EQ(w.FollowTarget(), w.heroes[0]->CachedTransform());
    EXPECT_EQ(w.items->given, (Strings{"Hero0 pet buff"}));
    auto* petCollector = pet->gameObject()->GetComponentInChildren<CollectAllItems>(true);
    EXPECT_EQ(petCollector->_UIGamePlay.Get(), screen);
    EXPECT_FLOAT_EQ(petCollector->percentGold, 40.0f);
    // The run animation is only queued here, as no frame has passed to make it the current state.
    EXPECT_EQ(pet->nextState(), pet->GetState<ActorRunAnimationState>());
}

TEST(PetManager, MovesOnWhenItsMasterDiesAndKeepsTheLastMasterWhenNoneIsLeft) {
    PetWorld w;
    w.pets->SpawnPet(0, w.heroes[0], 0);
    ASSERT_NE(w.Pet(), nullptr);
    struct Step {
        int killed;
        int master;
        Strings given;
    };
    // The steps run in one world and build on each other, so their order matters. Killing Hero0
    // hands the pet to Hero1, as Hero2 is already dead; killing Hero1 leaves no successor, so the
    // master stays and no third buff is given.
    const Step steps[] = {
        {2, 0, {"Hero0 pet buff"}},  // not the master: nothing changes
        {0, 1, {"Hero0 pet buff", "Hero1 pet buff"}},
        {1, 1, {"Hero0 pet buff", "Hero1 pet buff"}},  // nobody left alive: the pet stays
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("killing Hero" + std::to_string(s.killed));
        w.Kill(w.heroes[s.killed]);
        EXPECT_EQ(w.Master(), w.heroes[s.master]);
        EXPECT_EQ(w.FollowTarget(), w.heroes[s.master]->CachedTransform());
        EXPECT_EQ(w.items->given, s.given);
    }
}

TEST(PetManager, TheWinningSidesPetCheersAndTheOtherIdles) {
    for (bool heroesWon : {true, false}) {
        SCOPED_TRACE(heroesWon ? "victory" : "defeat");
        PetWorld w(1);
        Actor* rival = w.bw.Spawn("minions/PlainHero", {2, 0, 0});
        // The rival has to join side 1 before the spawn, because a side without members gets no
        // pet.
        w.pets->AddTeamMember(rival, 1);
        w.pets->SpawnPet(0, w.heroes[0], 0);
        w.pets->SpawnPet(0, rival, 1);
        ASSERT_TRUE(w.Pet(0) && w.Pet(1));
        w.bw.Frames(2);
        BattleEvents::GameResult(heroesWon);
        // The result is given frames to work through, since the loser's change to the idle state
        // is checked as its current state.
        w.bw.Frames(2);
        Actor* winner = w.Pet(heroesWon ? 0 : 1);
        Actor* loser = w.Pet(heroesWon ? 1 : 0);
        EXPECT_TRUE(winner->Win);
        EXPECT_FALSE(loser->Win);
        EXPECT_TRUE(loser->IsCurrentState<ActorIdleState>());
    }
}

TEST(PetLOS, LootComingIntoSightIsQueuedForThePet) {
    struct Case {
        const char* item;
        bool queued;
    };
    const Case cases[] = {{"minions/Gold", true}, {"minions/Pebble", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        PetWorld w(1);
        w.pets->SpawnPet(0, w.heroes[0], 0);
        ASSERT_NE(w.Pet(), nullptr);
        w.bw.Frames(2);
        // Taken after the frames above, since the pet may have moved while following its master;
        // the item then appears half a unit from where the pet really is.
        const engine::Vector3 at = w.Pet()->CachedTransform()->position();
        w.bw.world.Spawn(c.item, at + engine::Vector3{0.5f, 0, 0});
        w.bw.Frames(3);
        EXPECT_EQ(w.Pet()->GetState<ActorLootState>()->HasLootAround(), c.queued);
    }
}

TEST(PetManager, ASideWithoutAPetIsSkippedOnTheResult) {
    PetWorld w(1);
    // Both results are sent, so the side without a pet is passed over once as the winner and once
    // as the loser.
    BattleEvents::GameResult(true);
    BattleEvents::GameResult(false);
    EXPECT_EQ(w.Pet(0), nullptr);
}

}  // namespace
}  // namespace battletest
