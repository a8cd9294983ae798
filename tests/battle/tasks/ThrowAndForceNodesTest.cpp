// Projectiles thrown on an animation cue, the counting snowman, ground surfaces laid for the caster's
// side, and the push and pull of enemies in a sector in front of the caster.
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/actors/traps/StatusSurfaceIdleState.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/nodes/AttackCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"

namespace {

using battletest::Actor;

// Builds a fresh world with one thrower for each scenario, casts one of the unit's skills by id
// and steps the simulation until the skill's cue or end should have passed. Outcomes are read from
// the world itself: All() searches it for spawned components, so a count such as two shots holds
// only while nothing else has made the same kind. The constructor and Enemy() both run frames, so
// enemies belong before the cast wherever a test measures time from it.
struct ThrowWorld {
    battletest::BattleWorld bw;
    Actor* unit = nullptr;
    explicit ThrowWorld(engine::Vector3 at = {-2, 0, 0}) {
        unit = bw.Spawn("nodes/Thrower", at);
        bw.Frames(3);
    }
    Actor* Enemy(engine::Vector3 at) {
        Actor* e = bw.Spawn("units/Enemy", at);
        bw.Frames(2);
        return e;
    }
    Framework::Skills::BaseSkill* Skill(int id) const { return unit->SkillEngine()->GetSkillById(id); }
    // Converts at 60 frames a second and rounds to the nearest frame: 0.15 s gives about 9.5, cut
    // to 9. Without the added half, a product that lands just under a whole number would lose a
    // frame.
    void Seconds(float s) { bw.Frames(static_cast<int>(s * 60 + 0.5f)); }
    template <class T>
    std::vector<T*> All() {
        return bw.world.engine().FindObjectsOfType<T>();
    }
};

TEST(ThrowNode, ThrowsEachTemplateOnTheCueAtTheTargetWithTheNodesDamage) {
    ThrowWorld w;
    Actor* target = w.Enemy({2, 0.5f, 0});
    w.unit->TargetFinder()->SetCurrentTargetEnemy(target);
    w.Skill(50)->Cast();
    w.Seconds(0.1f);
    EXPECT_TRUE(w.All<BrackwynGames::Bullet2D::Bullet2D>().empty());  // the cue comes at 0.2 s
    EXPECT_FALSE(w.unit->MovementEngine()->IsMoving());
    // 6 frames have run since the cast; 9 more make 15, or 0.25 s, just past the cue.
    w.Seconds(0.15f);
    auto shots = w.All<BrackwynGames::Bullet2D::Bullet2D>();
    ASSERT_EQ(shots.size(), 2u);
    for (auto* shot : shots) {
        EXPECT_EQ(shot->Owner(), w.unit);
        EXPECT_EQ(shot->EnemyLayer(), w.unit->EnemyLayerMask());
        EXPECT_NEAR(shot->TargetPosition.x, 2, 1e-4f);
        EXPECT_NEAR(shot->TargetPosition.y, 0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(shot->DamageDealer()->Source().Value(), 7);
    }
    w.Seconds(0.3f);
    EXPECT_FALSE(w.Skill(50)->IsExecuting());  // done with the animation
}

TEST(SnowManNode, EveryThirdStrikeOnOneTargetTrapsItInASnowmanAndStartsTheCountAgain) {
    ThrowWorld w;
    Actor* target = w.Enemy({0, 0, 0});
    struct Step {
        int strike;
        int count;
        size_t snowmen;
    } steps[] = {{1, 1, 0}, {2, 2, 0}, {3, 0, 1}, {4, 1, 1}};
    // The steps share one world and one target: each expected count builds on the strikes before
    // it, so they cannot be reordered or run alone.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.strike);
        w.unit->TargetFinder()->SetCurrentTargetEnemy(target);
        w.Skill(51)->Cast();
        w.bw.Frames(2);
        auto* counter = target->gameObject()->GetComponent<Framework::Tasks::AttackCounter>();
        ASSERT_NE(counter, nullptr);
        // The third strike reads 0 rather than 3 because the count restarts in the same strike
        // that makes the snowman; the fourth then reads 1 and adds no second snowman.
        EXPECT_EQ(counter->Count(), s.count);
        auto holders = w.All<Framework::Character::CaptureTarget>();
        EXPECT_EQ(holders.size(), s.snowmen);
        if (!holders.empty()) {
            EXPECT_EQ(holders[0]->Target(), target);
        }
    }
}

TEST(SurfaceNode, LaysItsSurfacesAroundTheCasterForItsOwnSide) {
    ThrowWorld w({-1, -0.5f, 0});
    w.Skill(52)->Cast();
    w.bw.Frames(2);
    auto surfaces = w.All<Framework::Character::StatusSurfaceIdleState>();
    ASSERT_EQ(surfaces.size(), 2u);
    for (auto* idle : surfaces) {
        auto* surface = idle->gameObject()->GetInterface<Framework::Character::Actor>();
        ASSERT_NE(surface, nullptr);
        const engine::Vector3 p = surface->CachedTransform()->position();
        // The caster stands at (-1, -0.5), so x must lie from -2 to 0 and y from -1 to 0; the
        // small extra term absorbs float rounding.
        EXPECT_LE(std::abs(p.x + 1), 1 + 1e-4f);
        EXPECT_LE(std::abs(p.y + 0.5f), 0.5f + 1e-4f);
        EXPECT_EQ(surface->TeamId(), w.unit->TeamId());
        EXPECT_EQ(idle->gameObject()->layer(), engine::Layers::NameToLayer("LOS"));
        EXPECT_TRUE(idle->UsingCustomMask());  // it serves the caster's allies
        // The mask holds exactly one bit, that of the caster's own layer.
        EXPECT_EQ(idle->CustomMask(), 1 << w.unit->gameObject()->layer());
        EXPECT_TRUE(surface->MovementEngine()->MovementBound() == w.unit->MovementEngine()->MovementBound());
    }
}

TEST(ForceNodes, APushDrivesEnemiesInFrontAwayAndAPullDrawsThoseInItsRadiusWithItsStatus) {
    {
        ThrowWorld w({0, 0, 0});
        w.unit->MovementEngine()->SyncGraphicDirection({1, 0, 0});
        Actor* ahead = w.Enemy({1.5f, 0, 0});
        Actor* behind = w.Enemy({-1.5f, 0, 0});
        w.Skill(53)->Cast();
        w.Seconds(0.5f);
        // 30 frames after the cast the enemy in front must have moved more than 1 unit from its
        // start at 1.5.
        EXPECT_GT(ahead->CachedTransform()->position().x, 2.5f);
        EXPECT_NEAR(behind->CachedTransform()->position().x, -1.5f, 0.05f);
        EXPECT_TRUE(w.Skill(53)->IsExecuting());  // pushes until its step is ended
    }
    {
        ThrowWorld w({0, 0, 0});
        w.unit->MovementEngine()->SyncGraphicDirection({1, 0, 0});
        Actor* near = w.Enemy({2.5f, 0, 0});
        Actor* far = w.Enemy({4.5f, 0, 0});
        w.Skill(54)->Cast();
        w.Seconds(0.1f);  // before the cue nothing moves
        EXPECT_NEAR(near->CachedTransform()->position().x, 2.5f, 0.02f);
        w.Seconds(0.25f);
        // 21 frames, or 0.35 s, have passed. The near enemy must be over 0.2 closer to the caster
        // at the origin, which tells a pull from a push; the one at 4.5 is out of reach and gets
        // neither movement nor status.
        EXPECT_LT(near->CachedTransform()->position().x, 2.3f);
        EXPECT_NEAR(far->CachedTransform()->position().x, 4.5f, 0.05f);
        EXPECT_FALSE(near->StatusEngine()->Statuses().empty());
        EXPECT_TRUE(far->StatusEngine()->Statuses().empty());
        w.Seconds(0.3f);
        EXPECT_FALSE(w.Skill(54)->IsExecuting());  // the animation has ended
    }
}

}  // namespace
