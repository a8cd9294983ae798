// The battlefield registry and the target queries.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/ClosestTargetQuery.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/ITargetQuery.h"
#include "battle/actors/states/ActorDeathState.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider2D.h"

namespace battletest {

using namespace Framework::Character;

// Targets the first living unit of the list and counts the forced updates it is told.
class CountingQuery : public engine::Behaviour, public ITargetQuery {
public:
    int forced = 0;
    Actor* GetTarget(const ActorList& targets) override {
        for (const auto& t : targets)
            if (t && !t->Die()) return t.Get();
        return nullptr;
    }
    void Initialize(Actor*) override {}
    void ForceUpdateTarget() override { ++forced; }
    void Tick() override {}
};

// Looks at the registry every frame, after the units it was made after.
class ListWatcher : public engine::Behaviour {
public:
    engine::Ref<Actor> watched;
    struct Seen {
        bool listed, inSight;
    };
    std::vector<Seen> seen;
    void Update() override {
        Actor* a = watched.Get();
        auto* registry = GlobalTargetFinder::Instance();
        if (!a || !registry) return;
        bool listed = false;
        for (const auto& e : *registry->GetTeamActors(a->TeamId())) listed = listed || e.Get() == a;
        seen.push_back({listed, registry->IsActorInSight(a->gameObject()->GetInstanceID())});
    }
};

}  // namespace battletest

ENGINE_COMPONENT(battletest::CountingQuery);
ENGINE_COMPONENT(battletest::ListWatcher);

namespace battletest {
namespace {

bool Listed(GlobalTargetFinder* registry, int team, const Actor* a) {
    for (const auto& e : *registry->GetTeamActors(team))
        if (e.Get() == a) return true;
    return false;
}

TEST(BattlefieldRegistry, AUnitLeavingTheFieldIsDroppedLateInTheFrameAndItsHuntersRetarget) {
    BattleWorld bw;
    Actor* hunter = bw.Spawn("units/Watcher", {-1, 0, 0});
    Actor* first = bw.Spawn("units/Enemy", {1, 0, 0});
    Actor* second = bw.Spawn("units/Enemy", {2, 0, 0});
    bw.Frames(3);
    ASSERT_EQ(hunter->TargetFinder()->CurrentTargetEnemy(), first);
    auto* query = hunter->gameObject()->GetComponent<CountingQuery>();
    auto* watcher = bw.world.Create("Watcher")->AddComponent<ListWatcher>();
    watcher->watched = first;

    first->MovementEngine()->Teleport({30, 0, 0});  // off the field
    bw.Frames(3);
    // In the frame the physics noticed it, the unit was out of the id map but still listed.
    bool seenLate = false;
    for (auto s : watcher->seen) seenLate = seenLate || (s.listed && !s.inSight);
    EXPECT_TRUE(seenLate);
    EXPECT_FALSE(Listed(bw.registry, 1, first));
    EXPECT_EQ(query->forced, 1);
    EXPECT_EQ(hunter->TargetFinder()->CurrentTargetEnemy(), second);

    // Back on the field, it is registered again.
    first->MovementEngine()->Teleport({1, 0, 0});
    bw.Frames(3);
    EXPECT_TRUE(Listed(bw.registry, 1, first));
}

TEST(BattlefieldRegistry, AUnitThatDiesIsRemovedAtOnceWithoutRetargeting) {
    BattleWorld bw;
    Actor* hunter = bw.Spawn("units/Watcher", {-1, 0, 0});
    Actor* victim = bw.Spawn("units/NoDieUnit", {1, 0, 0});
    Actor* other = bw.Spawn("units/Enemy", {2, 0, 0});
    bw.Frames(3);
    ASSERT_EQ(hunter->TargetFinder()->CurrentTargetEnemy(), victim);
    auto* query = hunter->gameObject()->GetComponent<CountingQuery>();
    auto* watcher = bw.world.Create("Watcher")->AddComponent<ListWatcher>();
    watcher->watched = victim;

    bw.Hit(victim, hunter, 500);
    victim->ChangeState<ActorDeathState>();
    bw.Frame();
    ASSERT_EQ(watcher->seen.size(), 1u);
    EXPECT_FALSE(watcher->seen[0].listed);  // gone within the frame it died in
    EXPECT_FALSE(watcher->seen[0].inSight);
    bw.Frame();
    EXPECT_EQ(query->forced, 0);
    EXPECT_EQ(hunter->TargetFinder()->CurrentTargetEnemy(), other);

    bw.registry->Remove(other);
    EXPECT_FALSE(Listed(bw.registry, 1, other));
    EXPECT_FALSE(bw.registry->IsActorInSight(bw.IdOf(other)));
    EXPECT_EQ(bw.registry->GetTeamActors(5), nullptr);
}

// The finder keeps its query as found when the unit was set up: once that component is gone the unit
// picks no target, as it would have searched none.
TEST(BattlefieldRegistry, AUnitWhoseQueryIsRemovedPicksNoTarget) {
    BattleWorld bw;
    Actor* hunter = bw.Spawn("units/Watcher", {-1, 0, 0});
    Actor* victim = bw.Spawn("units/Enemy", {1, 0, 0});
    bw.Frames(3);
    ASSERT_EQ(hunter->TargetFinder()->CurrentTargetEnemy(), victim);
    bw.world.engine().Destroy(hunter->gameObject()->GetComponent<CountingQuery>());
    bw.Frames(2);
    EXPECT_EQ(hunter->TargetFinder()->CurrentTargetEnemy(), nullptr);
    hunter->TargetFinder()->ForceUpdateTarget();  // nothing to tell
    EXPECT_TRUE(hunter->TargetFinder()->HasEnemyInSight());
}

TEST(TargetQueries, ClosestPicksTheNearestEligibleEnemyAndTheEarlierOfEqualOnes) {
    BattleWorld bw;
    Actor* hero = bw.Spawn("units/Unit", {0, 0, 0});
    Actor* right = bw.Spawn("units/Enemy", {2, 0, 0});
    Actor* left = bw.Spawn("units/Enemy", {-2, 0, 0});
    Actor* far = bw.Spawn("units/Enemy", {0, -2.5f, 0});
    bw.Frames(3);
    ITargetFinder* finder = hero->TargetFinder();
    EXPECT_EQ(finder->NumberOfEnemyInSight(), 3);
    EXPECT_EQ(finder->CurrentTargetEnemy(), right);  // same distance: registered first

    right->SetVisible(false);
    bw.Frame();
    EXPECT_EQ(finder->CurrentTargetEnemy(), left);
    left->SetDie(true);
    bw.Frame();
    bw.Frame();
    EXPECT_EQ(finder->CurrentTargetEnemy(), far);

    // Outside the unit's line of sight nobody is chosen, even the only enemy.
    Actor* blind = bw.Spawn("units/Blind", {-5, 0, 0});
    bw.Frames(3);
    EXPECT_GT(blind->TargetFinder()->NumberOfEnemyInSight(), 0);
    EXPECT_EQ(blind->TargetFinder()->CurrentTargetEnemy(), nullptr);

    // With its updating switched off, or its AI off, the finder leaves the target alone.
    right->SetVisible(true);
    finder->SetIsUpdatingTargetEnemy(false);
    bw.Frames(2);
    EXPECT_EQ(finder->CurrentTargetEnemy(), far);
    finder->SetIsUpdatingTargetEnemy(true);
    hero->SetEnableAI(false);
    bw.Frames(2);
    EXPECT_EQ(finder->CurrentTargetEnemy(), far);
}

// The closest enemy by the plain scan of every listed enemy with the sight's own point test.
Actor* ClosestByFullScan(Actor* self, const ActorList& targets) {
    engine::Vector3 from = self->CachedTransform()->position();
    Actor* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : targets) {
        Actor* c = ref.Get();
        if (!c || !c->gameObject()->activeInHierarchy() || !c->Visible() || c->Die()) continue;
        engine::Vector3 at = c->CachedTransform()->position();
        if (!self->IsInsideLOS(at)) continue;
        float d = (at - from).SqrMagnitude();
        if (d < bestDistance) bestDistance = d, best = c;
    }
    return best;
}

// The search skips the sight's point test for enemies outside a box round the sight: it must choose
// what the full scan chooses, on the sight's edge (which counts as inside), just past it, and among
// enemies equally near (the one listed first), wherever the unit stands.
TEST(TargetQueries, ClosestChoosesAsTheFullScanDoesOnTheSightsEdgeAndAmongEqualOnes) {
    struct Enemy {
        float x, y;
        bool hidden = false, dead = false;
    };
    struct Layout {
        const char* name;
        engine::Vector3 hero;
        std::vector<Enemy> enemies;  // in the order they are listed
        int expected;                // index of the chosen enemy, -1 for none
    };
    const std::vector<Layout> layouts = {
        {"four equally near", {0, 0, 0}, {{2, 0}, {-2, 0}, {0, 2}, {0, -2}}, 0},
        {"the last listed of four equally near is the only visible",
         {0, 0, 0},
         {{2, 0, true}, {-2, 0, false, true}, {0, 2, true}, {0, -2}},
         3},
        {"on the edge and just past it", {0, 0, 0}, {{6.001f, 0}, {0, -6}, {6, 0}, {-7, 0}}, 1},
        {"edges of a sight moved with its unit", {3, -1, 0}, {{9.01f, -1}, {3, 5}, {-3, -1}, {9, -1}}, 1},
        {"the far corner of the box is outside the circle",
         {0, 0, 0},
         {{5.9f, 5.9f}, {-5.9f, -5.9f}, {4.8f, 3.4f}, {5, 3.4f}},
         2},
        {"nobody inside", {0, 0, 0}, {{6.01f, 0}, {0, 6.01f}, {-20, 1}, {4.3f, -4.3f}}, -1},
        {"the nearer one listed later", {-2, 0, 0}, {{3.5f, 0}, {-2.5f, 1.5f}, {1, 0}, {-2, -1}}, 3},
    };
    BattleWorld bw;
    Actor* hero = bw.Spawn("units/Unit", {0, 0, 0});
    std::vector<Actor*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(bw.Spawn("units/Enemy", {1.0f + i, 0, 0}));
    bw.Frames(2);
    auto* query = hero->gameObject()->GetComponent<ClosestTargetQuery>();
    ASSERT_NE(query, nullptr);
    const ActorList& listed = hero->TargetFinder()->InSightEnemy();
    ASSERT_EQ(listed.size(), enemies.size());
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        ASSERT_EQ(layout.enemies.size(), enemies.size());
        hero->CachedTransform()->SetPosition(layout.hero);
        for (size_t i = 0; i < enemies.size(); ++i) {
            const Enemy& e = layout.enemies[i];
            enemies[i]->CachedTransform()->SetPosition({e.x, e.y, 0});
            enemies[i]->SetVisible(!e.hidden);
            enemies[i]->SetDie(e.dead);
        }
        Actor* chosen = query->ClosestEnemy(listed);
        EXPECT_EQ(chosen, ClosestByFullScan(hero, listed));
        EXPECT_EQ(chosen, layout.expected < 0 ? nullptr : listed[layout.expected].Get());
    }
}

// The search carries the sight's box along while the sight only moves: one search after another on the
// same unit, each after a change of the sight's radius, offset, scale, turn or place within the unit, or
// of its being on, must
// choose what the full scan chooses.
TEST(TargetQueries, ClosestFollowsItsSightsChangesFromOneSearchToTheNext) {
    struct Step {
        const char* name;
        engine::Vector3 hero;
        float radius;
        engine::Vector2 offset;
        float scale;  // of the sight's object
        float turn;   // of the unit, degrees about z
        bool sightOn;
        engine::Vector2 sightAt;  // the sight's object within the unit
        int expected;             // index of the chosen enemy, -1 for none
    };
    // Enemies at (7, 0), (0, 9), (-12, 0) and (20, 20); each step starts from the one before.
    const std::vector<Step> steps = {
        {"nobody inside", {0, 0, 0}, 6, {0, 0}, 1, 0, true, {0, 0}, -1},
        {"walked up to one", {1.5f, 0, 0}, 6, {0, 0}, 1, 0, true, {0, 0}, 0},
        {"walked away from it, a wider sight", {-4, 0, 0}, 9, {0, 0}, 1, 0, true, {0, 0}, 2},
        {"the sight narrowed again", {-4, 0, 0}, 6, {0, 0}, 1, 0, true, {0, 0}, -1},
        {"the sight's object scaled up", {-4, 0, 0}, 6, {0, 0}, 1.5f, 0, true, {0, 0}, 2},
        {"set off centre, forwards", {-4, 0, 0}, 6, {3, 0}, 1.5f, 0, true, {0, 0}, 0},
        {"the unit turned round", {-4, 0, 0}, 6, {3, 0}, 1.5f, 180, true, {0, 0}, 2},
        {"the sight switched off", {-4, 0, 0}, 6, {3, 0}, 1.5f, 180, false, {0, 0}, -1},
        {"switched on again elsewhere", {-3, 0, 0}, 6, {3, 0}, 1.5f, 180, true, {0, 0}, 2},
        {"turned back, as first", {0, 0, 0}, 6, {0, 0}, 1, 0, true, {0, 0}, -1},
        {"the sight's object moved within its unit", {0, 0, 0}, 6, {0, 0}, 1, 0, true, {2, 0}, 0},
        {"and turned round with it", {0, 0, 0}, 6, {0, 0}, 1, 180, true, {2, 0}, -1},
    };
    BattleWorld bw;
    Actor* hero = bw.Spawn("units/Unit", {0, 0, 0});
    const engine::Vector3 places[] = {{7, 0, 0}, {0, 9, 0}, {-12, 0, 0}, {20, 20, 0}};
    std::vector<Actor*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(bw.Spawn("units/Enemy", {1.0f + i, 0, 0}));
    bw.Frames(2);
    auto* query = hero->gameObject()->GetComponent<ClosestTargetQuery>();
    auto* sight = dynamic_cast<engine::CircleCollider2D*>(hero->LOSTrigger());
    ASSERT_NE(query, nullptr);
    ASSERT_NE(sight, nullptr);
    const ActorList& listed = hero->TargetFinder()->InSightEnemy();
    ASSERT_EQ(listed.size(), enemies.size());
    for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->CachedTransform()->SetPosition(places[i]);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        hero->CachedTransform()->SetPosition(step.hero);
        hero->CachedTransform()->SetRotation(engine::Quaternion::Euler(0, 0, step.turn));
        sight->transform()->SetLocalScale({step.scale, step.scale, 1});
        sight->transform()->SetLocalPosition({step.sightAt.x, step.sightAt.y, 0});
        if (sight->radius() != step.radius) sight->SetRadius(step.radius);
        if (sight->offset() != step.offset) sight->SetOffset(step.offset);
        if (sight->enabled() != step.sightOn) sight->SetEnabled(step.sightOn);
        Actor* chosen = query->ClosestEnemy(listed);
        EXPECT_EQ(chosen, ClosestByFullScan(hero, listed));
        EXPECT_EQ(chosen, step.expected < 0 ? nullptr : enemies[step.expected]);
    }
}

TEST(TargetQueries, LockedKeepsItsTargetFarAwayUntilItDies) {
    BattleWorld bw;
    Actor* hero = bw.Spawn("units/Locked", {0, 0, 0});
    Actor* near = bw.Spawn("units/Enemy", {2, 0, 0});
    Actor* next = bw.Spawn("units/Enemy", {-2.5f, 0, 0});
    bw.Spawn("units/Enemy", {5, 0, 0});
    bw.Frames(3);
    EXPECT_EQ(hero->TargetFinder()->CurrentTargetEnemy(), near);
    near->MovementEngine()->Teleport({5, 1, 0});
    bw.Frames(2);
    EXPECT_EQ(hero->TargetFinder()->CurrentTargetEnemy(), near);  // beyond the radius, still locked
    near->SetDie(true);
    bw.Frame();
    EXPECT_EQ(hero->TargetFinder()->CurrentTargetEnemy(), next);  // replaced within the same pick
}

TEST(TargetQueries, RandomRetaliatesAgainstAnAttackerAtMostOnceEveryCooldown) {
    BattleWorld bw;
    Actor* hero = bw.Spawn("units/Random", {0, 0, 0});
    Actor* a = bw.Spawn("units/Enemy", {2, 0, 0});
    Actor* b = bw.Spawn("units/Enemy", {-2, 0, 0});
    bw.Frames(3);
    Actor* first = hero->TargetFinder()->CurrentTargetEnemy();
    ASSERT_TRUE(first == a || first == b);
    Actor* attacker = first == a ? b : a;
    BattleEvents::Hit(attacker, bw.IdOf(hero), -1);
    bw.Frame();
    EXPECT_EQ(hero->TargetFinder()->CurrentTargetEnemy(), attacker);
    BattleEvents::Hit(first, bw.IdOf(hero), -1);  // within the cooldown: ignored
    bw.Frame();
    EXPECT_EQ(hero->TargetFinder()->CurrentTargetEnemy(), attacker);
    bw.world.Seconds(3.1f);
    BattleEvents::Hit(first, bw.IdOf(hero), -1);
    bw.Frame();
    EXPECT_EQ(hero->TargetFinder()->CurrentTargetEnemy(), first);
    BattleEvents::Hit(attacker, bw.IdOf(a) == bw.IdOf(hero) ? 0 : bw.IdOf(a), -1);  // a hit on someone else
    bw.Frame();
    EXPECT_EQ(hero->TargetFinder()->CurrentTargetEnemy(), first);
}

}  // namespace
}  // namespace battletest
