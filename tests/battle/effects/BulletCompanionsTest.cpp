// The small companions of a projectile: the vertical band that ends a flight, the knock-back of what it
// hits, and the sticking projectile that hangs on its first target for a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HitRecorder.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/effects/projectiles/BaseBulletMovement.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/effects/projectiles/StickyBullet2D.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace effectstest {
namespace {

using battletest::BattleLayers;
using battletest::BattleWorld;
using BrackwynGames::Bullet2D::Bullet2D;
using BrackwynGames::Bullet2D::StickyBullet2D;
using BrackwynGames::Pooling::PoolFactory;

// Counts the end events of a sticking bullet.
class StickyEndCounter : public engine::Behaviour {
public:
    int ends = 0;
    void Count() { ++ends; }
};

struct Gallery {
    BattleWorld bw;
    Actor* shooter;
    HitRecorder* rec;
    Gallery() {
        shooter = bw.Spawn("effects/units/Fighter", {-4, 0, 0});  // no collider: never hit
        rec = bw.world.Create("HitRecorder")->AddComponent<HitRecorder>();
        rec->Listen();
        bw.Frame();
    }
    // The firing protocol against units of the "Unit" layer, flying along the rotation's right axis.
    template <class B = Bullet2D>
    B* Fire(const std::string& bullet, engine::Vector3 at, float degrees = 0) {
        engine::GameObject* t = bw.world.Template("effects/bullets/" + bullet);
        PoolFactory::WarmPool(t, 1);
        B* b = PoolFactory::Spawn<B>(t, at, engine::Quaternion::Euler(0, 0, degrees));
        if (!b) return nullptr;
        b->SetEnemyLayer(1 << BattleLayers::kUnit);
        b->SetOwner(shooter);
        b->SetSourceSkillId(-1);
        b->StartBullet();
        return b;
    }
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(rec->heard.begin(), rec->heard.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
};

TEST(BulletBoundDestructorTest, EndsTheFlightAtEitherEdgeOfItsBand) {
    struct Case {
        const char* name;
        float degrees;     // flight direction
        int framesInside;  // frames the bullet is still inside the band [-1, 0.5] at 6 units/s
        int framesOutside;
    };
    const Case cases[] = {{"rising past the upper limit", 90, 3, 8},
                          {"falling past the lower limit", -90, 8, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gallery g;
        Bullet2D* b = g.Fire("Rising", {2, 0, 0}, c.degrees);
        ASSERT_NE(b, nullptr);
        g.bw.Frames(c.framesInside);
        EXPECT_TRUE(b->gameObject()->activeSelf());
        g.bw.Frames(c.framesOutside - c.framesInside);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_FALSE(b->ReachMaxDistance);  // the band ended it, not the distance
    }
}

TEST(BulletKnockBackTest, PushesAlongTheFlightUnlessTheTargetIsAnObstacle) {
    struct Case {
        const char* name;
        const char* tag;
        bool pushed;
    };
    const Case cases[] = {{"a unit is pushed", "Untagged", true}, {"an obstacle stays", "Obstacle", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gallery g;
        g.bw.world.Spawn("battlefield/GridField");  // forced moves need free cells to land on
        Actor* target = g.bw.Spawn("units/Unit", {2, 1, 0});
        target->gameObject()->SetTag(c.tag);
        g.bw.Frame();
        Bullet2D* b = g.Fire("Pusher", {0.8f, 1, 0});
        g.bw.Frames(30);
        EXPECT_EQ(g.Count("hit "), 1);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        const float x = target->CachedTransform()->position().x;
        // Pushed to 1.5 past where the bullet met it, about 0.45 short of the unit's centre.
        if (c.pushed) {
            EXPECT_GT(x, 2.9f);
            EXPECT_LT(x, 3.3f);
        } else {
            EXPECT_FLOAT_EQ(x, 2);
        }
        EXPECT_FLOAT_EQ(target->CachedTransform()->position().y, 1);
    }
}

struct StickyRun : Gallery {
    Actor* target = nullptr;
    StickyBullet2D* b = nullptr;
    engine::Transform* body() const { return b->CachedTransform()->Find("Body"); }
    engine::Transform* mark() const { return b->CachedTransform()->Find("Mark"); }
    void Stick() {
        target = bw.Spawn("units/Unit", {0, 0, 0});  // height 1
        bw.Frame();
        b = Fire<StickyBullet2D>("Sticky", {-1.2f, 0, 0});
        ASSERT_NE(b, nullptr);
        bw.Frames(20);
        ASSERT_EQ(b->StuckTarget(), target);
    }
};

TEST(StickyBullet2DTest, HangsOnItsTargetWithAMarkThenGoesBack) {
    StickyRun r;
    r.Stick();
    EXPECT_TRUE(r.b->gameObject()->activeInHierarchy());  // impact does not end this flight
    EXPECT_EQ(r.b->CachedTransform()->parent(), r.target->CachedTransform());
    EXPECT_EQ(r.b->CachedTransform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_FALSE(r.body()->gameObject()->activeSelf());
    EXPECT_TRUE(r.mark()->gameObject()->activeSelf());
    EXPECT_NEAR(r.mark()->localPosition().y, 1.2f, 1e-4f);
    EXPECT_FALSE(r.b->Movement()->enabled());
    EXPECT_EQ(r.Count("hit "), 1);
    r.bw.Frames(30);
    EXPECT_TRUE(r.b->gameObject()->activeSelf());
    r.bw.Frames(40);  // past its duration of 1 s since the impact
    EXPECT_FALSE(r.b->gameObject()->activeSelf());
    EXPECT_NE(r.b->CachedTransform()->parent(), r.target->CachedTransform());

    // The next spawn flies again, as the template made it.
    StickyBullet2D* again = r.Fire<StickyBullet2D>("Sticky", {3, 1, 0});
    ASSERT_EQ(again, r.b);
    EXPECT_EQ(again->StuckTarget(), nullptr);
    EXPECT_FALSE(again->Ended());
    EXPECT_TRUE(r.body()->gameObject()->activeSelf());
    EXPECT_FALSE(r.mark()->gameObject()->activeSelf());
    EXPECT_NEAR(r.mark()->localPosition().y, 0.2f, 1e-4f);
    EXPECT_TRUE(again->Movement()->enabled());
    r.bw.Frames(5);
    EXPECT_GT(again->CachedTransform()->position().x, 3.2f);
}

TEST(StickyBullet2DTest, EndsOnceWhenItsTargetDies) {
    StickyRun r;
    r.Stick();
    auto* counter = r.bw.world.Create("Counter")->AddComponent<StickyEndCounter>();
    r.b->EndDurationEvent().calls.clear();  // this flight counts its end instead of giving back
    r.b->EndDurationEvent().Add(counter->gameObject(), "StickyEndCounter", "Count");
    r.target->SetDie(true);
    r.bw.Frame();
    EXPECT_EQ(counter->ends, 1);  // long before its duration
    EXPECT_TRUE(r.b->Ended());
    r.bw.Frames(90);  // well past the duration: raised once per flight
    EXPECT_EQ(counter->ends, 1);
}

TEST(StickyBullet2DTest, LetsGoWhenItsTargetIsDisabled) {
    StickyRun r;
    r.Stick();
    r.target->gameObject()->SetActive(false);
    EXPECT_FALSE(r.b->gameObject()->activeSelf());
    EXPECT_NE(r.b->CachedTransform()->parent(), r.target->CachedTransform());
    r.target->gameObject()->SetActive(true);
    r.bw.Frame();
    EXPECT_FALSE(r.b->gameObject()->activeSelf());  // does not come back with its old target
    StickyBullet2D* again = r.Fire<StickyBullet2D>("Sticky", {3, 1, 0});
    EXPECT_EQ(again, r.b);
}

}  // namespace
}  // namespace effectstest

ENGINE_COMPONENT(effectstest::StickyEndCounter);
ENGINE_METHOD(effectstest::StickyEndCounter, Count);
