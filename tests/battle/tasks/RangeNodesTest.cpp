// The ranged nodes: volleys of a combo, several muzzles, random aim points inside the movement bound,
// and projectiles appearing at marker objects one firing event at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/actors/IMovementEngine.h"
#include "battle/skills/FighterWorld.h"
#include "battle/tasks/RangeComboTask.h"
#include "battle/tasks/RangeSpawnAtPattern.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

using battletest::Actor;

using skilltest::Bullet2D;
using skilltest::FighterWorld;

engine::Vector3 MuzzleOf(Actor* a, const char* name) {
    for (engine::Transform* t : a->transform()->children())
        if (t->gameObject()->name() == name) return t->position();
    return {};
}

// The projectiles standing at a point (just spawned, not moved yet).
std::vector<Bullet2D*> At(const std::vector<Bullet2D*>& bullets, float x) {
    std::vector<Bullet2D*> out;
    for (Bullet2D* b : bullets)
        if (std::fabs(b->transform()->position().x - x) < 1e-3f) out.push_back(b);
    return out;
}

// "Volley" (id 10): swings swing1 and swing2, three projectiles from "Muzzle" on each "strike".
TEST(RangeComboTask, FiresAVolleyStackedBelowTheMuzzleAndTakesANewBulletNumberAtTheNextFiring) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    Actor* enemy = w.Enemy({5, 0, 0});
    w.bw.Frames(3);
    auto* node = w.Node<Framework::Tasks::RangeComboTask>("Volley");
    ASSERT_TRUE(node);
    std::vector<std::vector<float>> volleys;
    std::vector<bool> aimed;
    node->EndPerComboHitEvent().AddListener([&] {
        engine::Vector3 muzzle = MuzzleOf(w.fighter, "Muzzle");
        std::vector<float> ys;
        bool all = true;
        for (Bullet2D* b : At(w.Bullets(), muzzle.x)) {
            ys.push_back(b->transform()->position().y - muzzle.y);
            all = all && b->Target.Get() == enemy->transform() && b->SourceSkillId() == 10 &&
                  b->Owner() == w.fighter;
        }
        std::sort(ys.begin(), ys.end());
        volleys.push_back(ys);
        aimed.push_back(all);
        node->SetBulletNumber(1);
    });
    w.bw.recorder->Clear();
    auto* skill = w.Skill(10);
    ASSERT_TRUE(w.skills->CastSkillById(10));
    w.bw.Frame();
    w.RunUntilDone(skill);
    ASSERT_EQ(volleys.size(), 2u);
    ASSERT_EQ(volleys[0].size(), 3u);
    EXPECT_NEAR(volleys[0][0], -0.4f, 1e-4f);
    EXPECT_NEAR(volleys[0][1], -0.2f, 1e-4f);
    EXPECT_NEAR(volleys[0][2], 0.0f, 1e-4f);
    EXPECT_EQ(volleys[1].size(), 1u);
    EXPECT_EQ(aimed, (std::vector<bool>{true, true}));
    EXPECT_EQ(w.bw.recorder->Count("cast 10"), 2);  // the second swing performs the casting step again
}

// "Fan" (id 11) fires at once from "Muzzle" and "Muzzle2".
TEST(RangeMultipleFirePoints, FiresOneProjectileFromEachMuzzle) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    Actor* enemy = w.Enemy({5, 0, 0});
    w.bw.Frames(3);
    ASSERT_TRUE(w.skills->CastSkillById(11));
    w.bw.Frame();
    std::vector<Bullet2D*> bullets = w.Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    std::vector<float> ys;
    for (Bullet2D* b : bullets) {
        ys.push_back(b->transform()->position().y);
        EXPECT_EQ(b->Target.Get(), enemy->transform());
        EXPECT_EQ(b->SourceSkillId(), 11);
        EXPECT_EQ(b->MovementBound, w.fighter->MovementEngine()->MovementBound());
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], MuzzleOf(w.fighter, "Muzzle2").y, 1e-4f);
    EXPECT_NEAR(ys[1], MuzzleOf(w.fighter, "Muzzle").y, 1e-4f);
    EXPECT_FALSE(w.Skill(11)->IsExecuting());
}

// "Scatter" (id 12) fires six projectiles at random points within 2 of the caster, inside its bound.
TEST(RangeRandomPosition, LocalAimPointsStayInsideTheMovementBound) {
    const float xs[] = {0.0f, 5.0f, -5.0f};
    for (float x : xs) {
        SCOPED_TRACE(x);
        FighterWorld w({x, 1.0f, 0});
        ASSERT_TRUE(w.fighter);
        w.bw.Frames(3);
        ASSERT_TRUE(w.skills->CastSkillById(12));
        w.bw.Frame();
        std::vector<Bullet2D*> bullets = w.Bullets();
        ASSERT_EQ(bullets.size(), 6u);
        const auto& bound = w.fighter->MovementEngine()->MovementBound();
        engine::Vector3 p = w.fighter->CachedTransform()->position();
        for (Bullet2D* b : bullets) {
            engine::Vector3 aim = b->TargetPosition;
            EXPECT_TRUE(bound.Contains(aim)) << aim.x << "," << aim.y;
            EXPECT_LE(std::hypot(aim.x - p.x, aim.y - p.y), 2.0f + 1e-4f);
            EXPECT_EQ(aim.z, 0.0f);
            EXPECT_EQ(b->SourceSkillId(), 12);
        }
    }
}

// "Pattern" (id 13): four markers, an animation with six "fire" events.
TEST(RangeSpawnAtPattern, FiresOneMarkerPerEventAndNothingPastTheLast) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    w.Enemy({-3, 0, 0});  // keeps the AI's node going
    w.bw.Frames(3);
    auto* node = w.Node<Framework::Tasks::RangeSpawnAtPattern>("Pattern");
    ASSERT_TRUE(node);
    int spawned = 0;
    node->OnSpawnBullet().AddListener([&] { ++spawned; });
    auto* skill = w.Skill(13);
    ASSERT_TRUE(w.skills->CastSkillById(13));
    w.bw.Frame();
    int frames = w.RunUntilDone(skill);
    EXPECT_GE(frames, 40);  // the whole 0.7 s animation
    EXPECT_EQ(spawned, 4);
    EXPECT_EQ(node->CurrentIndex(), 5);
}

TEST(RangeSpawnAtPattern, UnderTheAiItStopsOnceNoEnemyIsInSight) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    w.bw.Frames(3);
    auto* skill = w.Skill(13);
    ASSERT_TRUE(w.skills->CastSkillById(13));
    w.bw.Frame();
    EXPECT_LE(w.RunUntilDone(skill), 3);
}

}  // namespace
