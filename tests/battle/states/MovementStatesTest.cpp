// The walking states over frames: going home, following, patrolling, wandering, fainting on contact,
// looting, leaving the field, the one-time fast run-in and a minion's walk to the next wave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/decisions/AILootItem.h"
#include "battle/actors/decisions/AIRandomMovementDurationEnd.h"
#include "battle/actors/decisions/AIReachHome.h"
#include "battle/actors/decisions/AIReachRandMovementDest.h"
#include "battle/actors/decisions/AIReachWaypoint.h"
#include "battle/actors/decisions/HasLootAround.h"
#include "battle/actors/decisions/IsAutoLootCooldowning.h"
#include "battle/actors/decisions/IsMovingNextWave.h"
#include "battle/actors/minions/Minion.h"
#include "battle/actors/states/ActorComeHomeState.h"
#include "battle/actors/states/ActorFaintState.h"
#include "battle/actors/states/ActorFollowState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorLootState.h"
#include "battle/actors/states/ActorPatrolWaypoint.h"
#include "battle/actors/states/ActorRandomMovement.h"
#include "battle/actors/states/CollisionRandomMovementState.h"
#include "battle/actors/states/FastRunEngagementState.h"
#include "battle/actors/states/GetOutState.h"
#include "battle/actors/states/MinionMoveNextWaveState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"

namespace battletest {
namespace {

using namespace Framework::Character;

engine::Vector3 Pos(Actor* a) {
    return a->CachedTransform()->position();
}

// The parent is attached before the position is set, so the given point is the last thing applied
// to the transform.
engine::GameObject* Mark(BattleWorld& bw, engine::Vector3 at, engine::Transform* parent = nullptr) {
    engine::GameObject* o = bw.world.Create("Mark");
    if (parent) o->transform()->SetParent(parent);
    o->transform()->SetPosition(at);
    return o;
}

// The guard starts 5 units left of home and should stop about 1 unit short of it, near x = 1. Home
// is then still on its right, so a direction sign of -1 means it has turned its back.
TEST(MovementStates, ComeHomeRunsToTheHomeUnitAndFacesAwayFromItOnArrival) {
    BattleWorld bw;
    Actor* guard = bw.Spawn("ai/units/Fighter", {-3, 0, 0});
    Actor* home = bw.Spawn("units/Unit", {2, 0, 0});
    bw.Frame();
    auto* state = guard->GetState<ActorComeHomeState>();
    Framework::AI::AIReachHome reachHome;
    EXPECT_FALSE(reachHome.Decide(*guard)) << "no home yet";
    state->SetHome(home);
    guard->ChangeState<ActorComeHomeState>();
    bw.Frame();
    EXPECT_TRUE(state->IsCoodowning());
    // frames goes up only while the state is still current, so it ends as the number of frames
    // this loop ran. The cooldown check below subtracts that time from the 4 seconds.
    int frames = 0;
    while (guard->IsCurrentState<ActorComeHomeState>() && frames++ < 300) bw.Frame();
    EXPECT_TRUE(guard->IsCurrentState<ActorIdleState>());
    // Back to default once within the interrupt radius (1).
    EXPECT_NEAR((Pos(guard) - Pos(home)).Magnitude(), 1, 0.05f);
    EXPECT_FLOAT_EQ(guard->MovementEngine()->DirectionSign(), -1) << "faces away from home";
    // Being about 1 unit away is enough to end the state, but not for AIReachHome. The teleport
    // onto the home's own position is what makes the decision true.
    EXPECT_FALSE(reachHome.Decide(*guard));
    guard->MovementEngine()->Teleport(Pos(home));
    EXPECT_TRUE(reachHome.Decide(*guard));
    // The cooldown (4 s) runs from entering, also outside the state.
    bw.world.Seconds(4 - frames / 60.0f - 0.1f);
    // About 3.92 s have passed since entry: the first frame, the frames of the loop and the
    // remainder waited above. The next 0.2 s brings it to about 4.12 s, past the limit.
    EXPECT_TRUE(state->IsCoodowning());
    bw.world.Seconds(0.2f);
    EXPECT_FALSE(state->IsCoodowning());
}

// SetHome is not called here. The state must hand back within two frames and leave the guard
// exactly where it was spawned.
TEST(MovementStates, ComeHomeWithoutAHomeReturnsToDefault) {
    BattleWorld bw;
    Actor* guard = bw.Spawn("ai/units/Fighter", {-3, 0, 0});
    bw.Frame();
    guard->ChangeState<ActorComeHomeState>();
    bw.Frames(2);
    EXPECT_TRUE(guard->IsCurrentState<ActorIdleState>());
    EXPECT_FLOAT_EQ(Pos(guard).x, -3);
}

TEST(MovementStates, AFollowerRestsAtLeastASecondWithinItsRadius) {
    BattleWorld bw;
    Actor* pet = bw.Spawn("ai/units/Fighter", {-3, 0, 0});
    engine::GameObject* master = Mark(bw, {0, 0, 0});
    bw.Frame();
    auto* follow = pet->GetState<ActorFollowState>();
    // The state holds a transform rather than a point, so moving the mark later changes where the
    // pet has to go without setting the target again.
    follow->Target = master->transform();
    pet->ChangeState<ActorFollowState>();
    int frames = 0;
    while (!follow->Stopped() && frames++ < 300) bw.Frame();
    ASSERT_TRUE(follow->Stopped());
    EXPECT_LE((Pos(pet) - engine::Vector3{0, 0, 0}).Magnitude(), 1.05f);
    master->transform()->SetPosition({4, 0, 0});  // walks away at once
    engine::Vector3 rested = Pos(pet);
    // The pet rested near x = -1 and its target is now about 5 units away, far outside the radius.
    // It must still stand at 0.9 s, and only by 1.1 s may it have started again.
    bw.world.Seconds(0.9f);
    EXPECT_TRUE(follow->Stopped());
    EXPECT_FLOAT_EQ(Pos(pet).x, rested.x);
    bw.world.Seconds(0.2f);
    EXPECT_FALSE(follow->Stopped());
    // A few more frames give the pet time to cover a visible distance, since leaving the rest does
    // not by itself change its position.
    bw.Frames(5);
    EXPECT_GT(Pos(pet).x, rested.x);
}

// The test samples the reached decision once per frame and turns the samples into a list of stops
// and walks. Stops are then compared by order and by how many frames each lasted.
TEST(MovementStates, PatrolVisitsWaypointsInOrderWaitingTheDelayDrawnAtEachPick) {
    BattleWorld bw;
    engine::GameObject* root = Mark(bw, {0, 0, 0});
    for (float x : {-2.0f, 0.0f, 2.0f}) Mark(bw, {x, 0, 0}, root->transform());
    Actor* u = bw.Spawn("ai/units/Patroller", {4, 1, 0});
    auto* patrol = u->GetState<ActorPatrolWaypoint>();
    patrol->SetWaypointRoot(root->transform());
    Framework::AI::AIReachWaypoint reached;
    // One stretch of time, either a stop at a waypoint or a walk. A walk has -1 in both fields, so
    // a negative waitFrames tells the loop that the next reached frame begins a new stop.
    struct Visit {
        int index;
        int waitFrames;
    };
    std::vector<Visit> visits;
    bw.Frame();
    EXPECT_FLOAT_EQ(Pos(u).x, -2) << "starts on its first waypoint";
    // Seven entries are three stops, the three walks after them, and the first frame of a fourth
    // stop. The fourth wait is therefore cut short at 1 and is not checked below. The frame cap of
    // 8 seconds ends the loop if the unit gets stuck.
    for (int i = 0; i < 60 * 8 && visits.size() < 7; ++i) {
        if (reached.Decide(*u)) {
            if (visits.empty() || visits.back().waitFrames < 0)
                visits.push_back({patrol->CurrentWayPointIndex(), 0});
            ++visits.back().waitFrames;
        } else if (!visits.empty() && visits.back().waitFrames > 0) {
            // Added once per walk: the entry's own waitFrames of -1 keeps the following walking
            // frames out of this branch.
            visits.push_back({-1, -1});  // walking
        }
        bw.Frame();
    }
    std::vector<int> order;
    std::vector<int> waits;
    for (const Visit& v : visits)
        if (v.index >= 0) {
            order.push_back(v.index);
            waits.push_back(v.waitFrames);
        }
    // Stops the test here if there are fewer than four stops, because begin() + 4 below would run
    // past the end of the vector.
    ASSERT_GE(order.size(), 4u);
    // After the last waypoint the route wraps to the first one. Turning back along the line would
    // give 0, 1, 2, 1.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_LE(waits[0], 1) << "the first wait is 0";
    // A delay of one second is 60 frames. The tolerance of one frame allows for where within a
    // frame the wait begins and ends.
    EXPECT_NEAR(waits[1], 60, 1);
    EXPECT_NEAR(waits[2], 60, 1);
}

TEST(MovementStates, AWandererThatNeverArrivesRestsAfterItsMaximumWalk) {
    BattleWorld bw;
    bw.world.Spawn("battlefield/GridField");
    Actor* u = bw.Spawn("ai/units/Fighter", {3, 0, 0});
    bw.Frame();
    // With movement blocked the unit cannot reach its destination, so only the time limit can end
    // the walk.
    u->MovementEngine()->SetBlockMovement(true);
    u->ChangeState<ActorRandomMovement>();
    Framework::AI::AIReachRandMovementDest atDest;
    Framework::AI::AIRandomMovementDurationEnd walkedOut;
    bw.world.Seconds(3.9f);
    EXPECT_FALSE(atDest.Decide(*u));
    EXPECT_FALSE(walkedOut.Decide(*u));
    bw.world.Seconds(0.2f);
    // The destination decision becomes true as well, although the unit never got there: giving up
    // counts as arriving. The checks at 3.9 s and 4.1 s place the limit between those two times.
    EXPECT_TRUE(atDest.Decide(*u));
    EXPECT_TRUE(walkedOut.Decide(*u));
    bw.world.Seconds(2.0f);  // the rest ends and a new walk starts
    EXPECT_FALSE(atDest.Decide(*u));
    EXPECT_FALSE(walkedOut.Decide(*u));
}

TEST(MovementStates, WanderDestinationsStayInsideTheBoundShrunkByTheUnitsSizeAndOffObstacles) {
    BattleWorld bw;
    bw.world.Spawn("battlefield/GridField");                   // a rock covers x -0.5..0.5, y -1..0
    Actor* u = bw.Spawn("ai/units/Fighter", {5.3f, 1.3f, 0});  // near the top right corner
    bw.Frame();
    auto* wander = u->GetState<ActorRandomMovement>();
    for (int i = 0; i < 20; ++i) {
        // Each round starts from the same corner, so the limits below, which depend on the
        // starting point, hold for every draw.
        u->MovementEngine()->Teleport({5.3f, 1.3f, 0});
        u->ChangeState<ActorRandomMovement>();
        bw.Frame();
        engine::Vector3 d = wander->Destination();
        // The start lies outside the shrunk bound, and destinations may be at most 1 unit back
        // from it on each axis. That leaves x between 4.3 and 4.9 and y between 0.3 and 0.4.
        EXPECT_LE(d.x, 5.5f - 0.6f);
        EXPECT_GE(d.x, 5.3f - 1);
        EXPECT_LE(d.y, 1.4f - 1.0f);
        EXPECT_GE(d.y, 1.3f - 1);
        // Leaving the state makes the next round a fresh entry, which draws a new destination.
        u->ChangeState<ActorIdleState>();
        bw.Frame();
    }
    // Just below the rock, some draws land on it: those fall back to standing still.
    int stayed = 0;
    for (int i = 0; i < 30; ++i) {
        // From y = -1.7 a draw can reach up to y = -0.7, which overlaps the lowest 0.3 of the rock
        // when x is within half a unit of zero.
        u->MovementEngine()->Teleport({0, -1.7f, 0});
        u->ChangeState<ActorRandomMovement>();
        bw.Frame();
        engine::Vector3 d = wander->Destination();
        bool onRock = d.x > -0.5f && d.x < 0.5f && d.y > -1 && d.y < 0;
        EXPECT_FALSE(onRock) << d.x << ", " << d.y;
        // Exact comparison works because standing still uses the unit's own position as the
        // destination, not a computed one.
        if (d.x == 0 && d.y == -1.7f) ++stayed;
        u->ChangeState<ActorIdleState>();
        bw.Frame();
    }
    // At least one round has to take the fallback. Otherwise the rock checks above could pass
    // without a draw ever having landed on the rock.
    EXPECT_GT(stayed, 0);
}

TEST(MovementStates, ACollisionWandererFaintsOnlyOnAMatchingContactAndHurtsAUnitItTouches) {
    struct Case {
        const char* name;
        bool unit;  // the other object is a unit (an enemy), else a bare object
        int layer;
        const char* tag;
        bool faints;
    };
    const Case cases[] = {
        {"bare object on the target layer with the tag", false, 9, "Target", true},
        {"enemy unit on the target layer with the tag", true, 9, "Target", true},
        {"target layer, other tag", false, 9, "Other", false},
        {"other layer", false, 8, "Target", false},
    };
    // Every case builds its own world, so a faint or damage from one case cannot affect the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        Actor* u = bw.Spawn("ai/units/Bumper", {0, 0, 0});
        Actor* enemy = c.unit ? bw.Spawn("units/Enemy", {3, 0, 0}) : nullptr;
        engine::GameObject* other = enemy ? enemy->gameObject() : Mark(bw, {3, 0, 0});
        other->SetLayer(c.layer);
        other->SetTag(c.tag);
        // An enemy already brings a collider, which is looked up by its base type, while a bare
        // mark has none and gets a circle.
        auto* collider = enemy ? other->GetInterface<engine::Collider2D>()
                               : other->AddComponent<engine::CircleCollider2D>();
        bw.Frame();
        // The test never changes the state itself, so the Bumper must have entered its wandering
        // state on its own by the first frame.
        ASSERT_TRUE(u->IsCurrentState<CollisionRandomMovementState>());
        // The contact is reported by hand. The two objects stand about 3 units apart, so the
        // outcome depends on the layer and tag of the collider passed in, not on physics.
        u->GetState<CollisionRandomMovementState>()->TriggerEnterEvent2D(collider);
        bw.Frame();
        EXPECT_EQ(u->IsCurrentState<ActorFaintState>(), c.faints);
        if (enemy) {
            EXPECT_LT(enemy->Health()->CurrentHealth(), enemy->Health()->MaxHealth()) << "damage dealt";
        }
    }
}

TEST(MovementStates, LootIsWalkedNearestFirstByTheDistanceWhenQueued) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {0, 0, 0});
    engine::GameObject* far = Mark(bw, {3, 0, 0});
    engine::GameObject* near = Mark(bw, {0, -1, 0});
    // The nearest of the four items, at 0.5. If it were not skipped after being destroyed, it
    // would be the first one visited.
    engine::GameObject* gone = Mark(bw, {-0.5f, 0, 0});
    engine::GameObject* middle = Mark(bw, {-2, 0, 0});
    bw.Frame();
    auto* loot = u->GetState<ActorLootState>();
    Framework::AI::HasLootAround around;
    Framework::AI::AILootItem looting;
    Framework::AI::IsAutoLootCooldowning cooling;
    EXPECT_FALSE(around.Decide(*u));
    // The items are added out of order on purpose, at distances 3, 1, 0.5 and 2, so the visiting
    // order cannot simply be the order of adding.
    for (engine::GameObject* item : {far, near, gone, middle}) loot->AddItem(item->transform());
    loot->IsLooting = true;
    EXPECT_TRUE(around.Decide(*u));
    EXPECT_TRUE(looting.Decide(*u));
    bw.world.engine().Destroy(gone);
    bw.Frame();
    u->ChangeState<ActorLootState>();
    std::vector<float> visited;
    // The i == 0 part lets the first frame run even if the state change has not taken effect yet.
    // After that the loop ends when the unit leaves the state.
    for (int i = 0; i < 600 && (u->IsCurrentState<ActorLootState>() || i == 0); ++i) {
        bw.Frame();
        // Each point is packed into one number, x + 10 * y, which is different for every item
        // here: (0,-1) gives -10, (-2,0) gives -2 and (3,0) gives 3. A value is stored only when
        // it changes, so many frames of walking to one item leave one entry.
        if (u->IsCurrentState<ActorLootState>() &&
            (visited.empty() || visited.back() != loot->CurrentPoint().x + 10 * loot->CurrentPoint().y))
            visited.push_back(loot->CurrentPoint().x + 10 * loot->CurrentPoint().y);
    }
    EXPECT_EQ(visited, (std::vector<float>{-10, -2, 3}))
        << "(0,-1), (-2,0), (3,0); the destroyed item skipped";
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    // The test set IsLooting by hand, and by the end of the walk it must have been cleared without
    // help.
    EXPECT_FALSE(looting.Decide(*u));
    EXPECT_TRUE(cooling.Decide(*u));
    bw.world.Seconds(1.1f);
    EXPECT_FALSE(cooling.Decide(*u));
}

TEST(MovementStates, GetOutLeavesByTheNearerSideAndEndsWithZeroHealth) {
    struct Case {
        float x;
        float destination;
    };
    // The first two cases pin down the tie: x = 0 goes right, while -0.1 already goes left. The
    // exits lie at 8.5 on either side.
    const Case cases[] = {{0, 8.5f}, {-0.1f, -8.5f}, {3, 8.5f}, {-5, -8.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        BattleWorld bw;
        Actor* u = bw.Spawn("ai/units/Fighter", {c.x, 0.5f, 0});
        bw.Frame();
        u->ChangeState<GetOutState>();
        bw.Frame();
        auto* out = u->GetState<GetOutState>();
        EXPECT_FLOAT_EQ(out->Destination().x, c.destination);
        EXPECT_FLOAT_EQ(out->Destination().y, 0.5f);
        EXPECT_TRUE(u->SkillEngine()->IsLocked());
        EXPECT_TRUE(u->StatusEngine()->IsLocked());
        // The longest walk here is 8.5 units, and the state must also have had time to take the
        // health down to zero.
        bw.world.Seconds(8);
        EXPECT_FLOAT_EQ(Pos(u).x, c.destination) << "free of the bound";
        EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 0);
        // Changing to another state is what releases the locks and puts the movement bound back,
        // even for a unit with no health left.
        u->ChangeState<ActorIdleState>();
        bw.Frame();
        EXPECT_FALSE(u->SkillEngine()->IsLocked());
        EXPECT_FALSE(u->StatusEngine()->IsLocked());
        EXPECT_TRUE(u->MovementEngine()->UsingMovementBound());
    }
}

TEST(MovementStates, FastRunEngagementRunsInBrakesAndHappensOncePerLife) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {-8, 0, 0});
    bw.Frame();
    auto* run = u->GetState<FastRunEngagementState>();
    u->ChangeState<FastRunEngagementState>();
    bw.Frame();
    EXPECT_FLOAT_EQ(u->MovementEngine()->DirectionSign(), 1) << "turned towards the centre";
    // Copied now because braking replaces the destination with a later one, and both are compared
    // with this first value.
    float dest = run->Destination().x;
    EXPECT_GE(dest, -5.5f);
    EXPECT_LE(dest, -5.5f + 5.5f);
    // One count is shared by both loops, so the run and the braking together may take about 600
    // frames.
    int frames = 0;
    while (!run->Braking() && frames++ < 600) bw.Frame();
    ASSERT_TRUE(run->Braking());
    EXPECT_NEAR(Pos(u).x, dest, 0.01f);
    // Braking adds 1.2 units beyond the first destination, which is why the unit later stops at
    // dest + 1.2.
    EXPECT_FLOAT_EQ(run->Destination().x, dest + 2 * 0.6f);
    while (u->IsCurrentState<FastRunEngagementState>() && frames++ < 600) bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    EXPECT_NEAR(Pos(u).x, dest + 1.2f, 0.01f);
    EXPECT_TRUE(run->Engaged());
    EXPECT_TRUE(u->MovementEngine()->UsingMovementBound());

    // Entered again in the same life: straight to the next state.
    u->ChangeState<FastRunEngagementState>();
    // Two frames are enough to be handed on, and the unchanged position below shows that no second
    // run took place.
    bw.Frames(2);
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    EXPECT_NEAR(Pos(u).x, dest + 1.2f, 0.01f);
    // Reset begins a new life for the unit, so the run-in becomes available again.
    u->Reset();
    EXPECT_FALSE(run->Engaged());
}

TEST(MovementStates, AHitDuringTheFastRunHandsOverAtOnce) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {-8, 0, 0});
    Actor* other = bw.Spawn("units/Enemy", {2, 0, 0});
    bw.Frame();
    u->ChangeState<FastRunEngagementState>();
    bw.Frames(3);
    BattleEvents::Hit(other, bw.IdOf(other), -1);  // someone else hit: ignored
    bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<FastRunEngagementState>());
    // Only the id differs from the ignored hit above: it is now the runner's own. The unit was
    // still running one frame earlier, so this hit is what ended the state.
    BattleEvents::Hit(other, bw.IdOf(u), -1);
    bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
}

TEST(MovementStates, AMinionFollowsItsMasterToTheNextWave) {
    BattleWorld bw;
    Actor* master = bw.Spawn("units/Unit", {0, 0, 0});
    Actor* minion = bw.Spawn("ai/units/Fighter", {-1, 0, 0});
    Actor* stranger = bw.Spawn("units/Unit", {1, 0, 0});
    bw.Frame();
    // The master must be known before the events are raised, because the decision has to tell its
    // departure from the stranger's.
    minion->gameObject()->GetComponent<Minion>()->SetMaster(master);
    // The bound is changed in place through the returned reference. It starts at x = 3.7, to the
    // right of the minion at -1, so the minion has to walk to get inside.
    master->MovementEngine()->MovementBound().Set(3.7f, 14.7f, -2.8f, 1.4f);
    Framework::AI::IsMovingNextWave decision;
    auto raise = [](Actor* hero) { BattleEvents::StartMovingNextWave(hero); };
    raise(stranger);
    EXPECT_FALSE(decision.Decide(*minion));
    raise(master);
    EXPECT_TRUE(decision.Decide(*minion));
    EXPECT_EQ(minion->MovementEngine()->MovementBound(), master->MovementEngine()->MovementBound());
    minion->ChangeState<MinionMoveNextWaveState>();
    int frames = 0;
    // The frames == 0 part gives the state change one frame to take effect, and the break stops a
    // minion that never finishes.
    while (minion->IsCurrentState<MinionMoveNextWaveState>() || frames == 0) {
        if (frames++ > 600) break;
        bw.Frame();
    }
    EXPECT_TRUE(minion->IsCurrentState<ActorIdleState>());
    EXPECT_GE(Pos(minion).x, 3.7f);
    // It ran about (3.7 - -1) / 2 s, then stood inside the new bound for the 0.5 s delay.
    EXPECT_NEAR(frames / 60.0f, 4.7f / 2 + 0.5f, 0.1f);
    // The decision was true before the walk and must be false after it, or the minion would be
    // sent off again.
    EXPECT_FALSE(decision.Decide(*minion));
    EXPECT_TRUE(minion->MovementEngine()->UsingMovementBound());
}

}  // namespace
}  // namespace battletest
