// The pattern node: while its step runs, the shot controller plays and every projectile of the node's
// shot comes from the pool armed with the caster, its enemy layers, the skill id and the node's damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/actors/BattleWorld.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/BaseBulletMovement.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/RangePatternTask.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/shooter/NWayShot.h"
#include "engine/shooter/PatternShot.h"
#include "engine/shooter/ShotController.h"

namespace {

using BrackwynGames::Bullet2D::Bullet2D;
using Framework::Tasks::RangePatternTask;

// "PatternShooter": skill "Barrage" (id 30) holds its step for 12 frames while "Gun" loops a 3-way fan
// of "Bolt"s 0.1 s apart, with 10 raw damage on the node (the bolt's own is 1).
class RangePatternTaskTest : public ::testing::Test {
protected:
    RangePatternTaskTest() {
        caster = bw.Spawn("tasks/units/PatternShooter");
        if (!caster) return;
        skill = caster->SkillEngine()->GetSkillById(30);
        node = caster->gameObject()->GetComponentInChildren<RangePatternTask>(true);
        if (node) shot = node->PatternShot();
    }
    // Records every projectile the shot reports, as the node has left it.
    struct Seen {
        Bullet2D* bullet;
        engine::Ref<engine::GameObject> object;
        battletest::Actor* owner;
        int enemyLayer;
        int skillId;
        float damage;
        bool moving;
    };
    void Watch() {
        shot->OnBulletSpawn.Add([this](engine::GameObject* o) {
            auto* b = o->GetInterface<Bullet2D>();
            ASSERT_TRUE(b);
            auto* dealer = b->DamageDealer();
            seen.push_back({b, o, b->Owner(), b->EnemyLayer(), b->SourceSkillId(),
                            dealer ? dealer->Source().Value() : -1.0f,
                            b->Movement() && b->Movement()->enabled()});
        });
    }
    int RunSkill() {
        int n = 0;
        while (n < 240 && skill->IsExecuting()) {
            bw.Frame();
            ++n;
        }
        return n;
    }

    battletest::BattleWorld bw;
    battletest::Actor* caster = nullptr;
    Framework::Skills::BaseSkill* skill = nullptr;
    RangePatternTask* node = nullptr;
    engine::PatternShot* shot = nullptr;
    std::vector<Seen> seen;
};

}  // namespace

TEST_F(RangePatternTaskTest, ShootsArmedPooledVolleysForAsLongAsItsStepLasts) {
    ASSERT_TRUE(caster && skill && node && shot);
    battletest::Actor* enemy = bw.Spawn("units/Enemy", {2, 0.5f, 0});
    ASSERT_TRUE(enemy);
    bw.Frames(2);
    Watch();
    float before = enemy->Health()->CurrentHealth();
    ASSERT_TRUE(caster->SkillEngine()->CastSkillById(30));
    bw.Frame();
    ASSERT_EQ(seen.size(), 3u);  // the first volley at once
    RunSkill();
    EXPECT_FALSE(node->ShotController()->IsShooting());
    ASSERT_GE(seen.size(), 6u);  // a volley every 0.1 s over the 12-frame step
    EXPECT_EQ(seen.size() % 3, 0u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.owner, caster);
        EXPECT_EQ(s.enemyLayer, caster->EnemyLayerMask());
        EXPECT_EQ(s.skillId, 30);
        EXPECT_FLOAT_EQ(s.damage, 10.0f);
        EXPECT_TRUE(s.moving);
    }
    // The step has ended: nothing more is fired, and the bolts in the enemy's line hit for the node's damage.
    size_t fired = seen.size();
    bw.Frames(60);
    EXPECT_EQ(seen.size(), fired);
    float lost = before - enemy->Health()->CurrentHealth();
    EXPECT_GE(lost, 10.0f);
    EXPECT_FLOAT_EQ(std::fmod(lost, 10.0f), 0.0f);

    // Every bolt went back to the pool (kept, switched off), and the next cast flies the same objects.
    std::vector<engine::GameObject*> first;
    for (const Seen& s : seen) {
        ASSERT_TRUE(s.object);
        EXPECT_FALSE(s.object->activeSelf());
        first.push_back(s.object.Get());
    }
    seen.clear();
    bw.Frames(30);  // the cooldown
    ASSERT_TRUE(caster->SkillEngine()->CastSkillById(30));
    bw.Frame();
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_NE(std::find(first.begin(), first.end(), s.object), first.end());
        EXPECT_EQ(s.owner, caster);
        EXPECT_FLOAT_EQ(s.damage, 10.0f);
    }
}

TEST_F(RangePatternTaskTest, ArmsOnlyWhileEnabledAndOnceHoweverOftenEnabled) {
    ASSERT_TRUE(caster && node && shot);
    bw.Frames(2);
    std::vector<Bullet2D*> made;
    shot->OnBulletSpawn.Add([&](engine::GameObject* o) { made.push_back(o->GetInterface<Bullet2D>()); });
    auto armed = [&] {
        return std::count_if(made.begin(), made.end(), [&](Bullet2D* b) {
            return b && b->Owner() == caster && b->Movement() && b->Movement()->enabled();
        });
    };
    node->EngineDisable();
    ASSERT_TRUE(shot->Shot());
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(armed(), 0);

    node->EngineEnable();
    node->EngineEnable();
    EXPECT_EQ(shot->OnBulletSpawn.size(), 2u);  // the node once, and this test's watcher
    made.clear();
    ASSERT_TRUE(shot->Shot());
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(armed(), 3);
}

TEST_F(RangePatternTaskTest, StoppingTheSkillStopsThePattern) {
    ASSERT_TRUE(caster && skill && node && shot);
    bw.Frames(2);
    Watch();
    ASSERT_TRUE(caster->SkillEngine()->CastSkillById(30));
    bw.Frames(3);
    ASSERT_TRUE(node->ShotController()->IsShooting());
    skill->Stop();
    EXPECT_FALSE(node->ShotController()->IsShooting());
    size_t fired = seen.size();
    bw.Frames(30);
    EXPECT_EQ(seen.size(), fired);
}

TEST(RangePatternTask, WithoutACasterItsProjectilesGoBackUnfired) {
    battletest::BattleWorld bw;
    engine::GameObject* gun = bw.world.Create("LooseGun");
    auto* shot = gun->AddComponent<engine::NWayShot>();
    shot->SetBulletTemplate(bw.world.Template("skills/bullets/Bolt"));
    shot->SetBulletNum(2);
    auto* node = gun->AddComponent<RangePatternTask>();
    node->SetPatternShot(shot);
    node->EngineAwake();
    node->EngineEnable();
    std::vector<engine::Ref<engine::GameObject>> made;
    shot->OnBulletSpawn.Add([&](engine::GameObject* o) { made.push_back(o); });
    ASSERT_TRUE(shot->Shot());
    ASSERT_EQ(made.size(), 2u);
    for (const auto& o : made) {
        ASSERT_TRUE(o);
        EXPECT_FALSE(o->activeSelf());  // back in the pool, never started
    }
}
