// Projectiles fired by the firing protocol: enemy layers only, the contact's messages, back to the pool
// on impact and at the maximum distance, and a fresh template on every spawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HitRecorder.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace effectstest {
namespace {

using battletest::BattleLayers;
using battletest::BattleWorld;
using BrackwynGames::Bullet2D::Bullet2D;
using BrackwynGames::Pooling::PoolFactory;
using Framework::Damage::DamageDealer;
using Framework::Damage::DamageType;
using Lines = std::vector<std::string>;

// An on-hit effect that only counts.
class CountingEffect : public Framework::Damage::BaseDamageEffect {
public:
    // Goes up once for each Apply call, so a test can tell effects that were skipped (0) from
    // effects that ran.
    int applied = 0;
    void Apply(Actor*, Actor*) override { ++applied; }
};

// Each test builds its own Range and so starts with a new world, recorder and pool. The shooter
// stands at x = -4, behind the fire points used here, and the bolts fly right, away from it.
struct Range {
    BattleWorld bw;
    Actor* shooter;
    HitRecorder* rec;
    engine::GameObject* bolt;
    Range() {
        shooter = bw.Spawn("effects/units/Fighter", {-4, 0, 0});
        rec = bw.world.Create("HitRecorder")->AddComponent<HitRecorder>();
        rec->Listen();
        bolt = bw.world.Template("effects/bullets/Bolt");
        // One pooled bolt is enough for these tests, which fire again only after the first bolt is
        // back. Later spawns must return this same object for the checks on reuse to mean
        // anything.
        PoolFactory::WarmPool(bolt, 1);
        bw.Frame();
    }
    // The firing protocol of a ranged attack, from a fire point at x facing right.
    Bullet2D* Fire(float x, int skillId = 0) {
        // The setters run between the spawn and StartBullet, so the layers, owner and skill id are
        // in place before the flight begins. The enemy layer is a bit mask, hence the shift.
        Bullet2D* b = PoolFactory::Spawn<Bullet2D>(bolt, {x, 0, 0}, engine::Quaternion::Identity());
        b->SetEnemyLayer(1 << BattleLayers::kEnemy);
        b->SetOwner(shooter);
        b->SetSourceSkillId(skillId);
        b->StartBullet();
        return b;
    }
    // Compares whole lines, so "hit 0" matches neither "hit 1" nor "hittag Target 1".
    bool Heard(const std::string& line) const {
        return std::find(rec->heard.begin(), rec->heard.end(), line) != rec->heard.end();
    }
};

TEST(Bullet2DFlight, HitsEnemyLayersOnlyAndGoesBackToThePool) {
    Range r;
    Actor* ally = r.bw.Spawn("effects/units/Ally", {-1.5f, 0, 0});
    Actor* target = r.bw.Spawn("effects/units/Target", {0, 0, 0});
    r.bw.Frame();
    r.rec->Clear();
    Bullet2D* b = r.Fire(-2.5f, 1);
    EXPECT_EQ(b->DamageDealer()->Owner(), r.shooter);
    // A bolt covers 0.1 units a frame: from -2.5 it passes the ally at -1.5 after about 10 frames
    // and meets the target at 0 by about frame 25, inside its 3-unit range.
    r.bw.Frames(30);
    EXPECT_FALSE(r.Heard("tryattack Ally 1"));
    EXPECT_TRUE(r.Heard("tryattack Target 1"));
    const Lines tail = {"begincal 1", "damresult 30.00 1", "dtd 30.00", "hit 1", "hittag Target 1"};
    auto at = std::find(r.rec->heard.begin(), r.rec->heard.end(), "tryattack Target 1");
    // Must stop the test when the line is absent, since at + 1 would then point beyond the end.
    ASSERT_NE(at, r.rec->heard.end());
    // Comparing everything up to the end of the record also rules out a second hit or a stray
    // message after the impact.
    EXPECT_EQ(Lines(at + 1, r.rec->heard.end()), tail);
    EXPECT_FLOAT_EQ(target->Health()->CurrentHealth(), 70);
    EXPECT_FLOAT_EQ(ally->Health()->CurrentHealth(), 100);
    EXPECT_FALSE(b->gameObject()->activeSelf());  // given back on impact
}

TEST(Bullet2DFlight, EvadedHitStillEndsTheFlightWithoutHitMessages) {
    Range r;
    Actor* target = r.bw.Spawn("effects/units/Target", {0, 0, 0});
    target->Attribute()->SetBaseValue("evasion", 1);
    r.bw.Frame();
    r.rec->Clear();
    Bullet2D* b = r.Fire(-1.0f);
    // 20 frames are 2 units, short of the 3-unit limit, so it is the contact that ends this flight
    // and not the distance.
    r.bw.Frames(20);
    EXPECT_TRUE(r.Heard("evade"));
    EXPECT_FALSE(r.Heard("hit 0"));
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST(Bullet2DFlight, MaximumDistanceEndsTheFlightAndTheNextSpawnIsFresh) {
    Range r;
    Bullet2D* b = r.Fire(0);
    b->SetDestroyOnImpact(false);
    b->SetMaxDistance(100);  // this flight only
    r.bw.Frames(40);         // 4 units: far below this flight's limit
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // Neither an impact nor the distance ended this flight, so the test gives the bolt back
    // itself, with both changed settings still on it.
    PoolFactory::Despawn(b->gameObject());
    r.bw.Frame();

    Bullet2D* again = r.Fire(0);
    ASSERT_EQ(again, b);  // the pooled object, as its template made it
    EXPECT_TRUE(again->DestroyOnImpact());
    EXPECT_FLOAT_EQ(again->MaxDistance(), 3);
    EXPECT_FALSE(again->ReachMaxDistance);
    r.bw.Frames(20);  // 2 units
    EXPECT_TRUE(again->gameObject()->activeSelf());
    // 35 frames in all make 3.5 units, beyond the template's 3.
    r.bw.Frames(15);  // past 3 units
    EXPECT_TRUE(again->ReachMaxDistance);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    // The recorder was not cleared, so this covers both flights: running out of distance tries no
    // attack. rfind from position 0 matches only at the start of a line.
    EXPECT_TRUE(std::none_of(r.rec->heard.begin(), r.rec->heard.end(),
                             [](const std::string& l) { return l.rfind("tryattack", 0) == 0; }));
}

TEST(Bullet2DFlight, PooledDealerStartsEachFlightFromItsTemplate) {
    Range r;
    Actor* target = r.bw.Spawn("effects/units/Target", {0, 0, 0});
    auto* node = r.bw.world.Create("Node")->AddComponent<DamageDealer>();
    auto* effect = r.bw.world.Create("Effect")->AddComponent<CountingEffect>();
    node->Source().SetType(DamageType::MAGIC);
    node->Source().SetValue(55);
    node->Source().SetCannotEvade(true);
    node->AddEffect(effect);
    r.bw.Frame();

    Bullet2D* b = r.Fire(-1.0f, 2);
    // The copy comes after the firing but before the next frame, so it is in place when the bolt
    // makes contact. The two switches below are set after it so that the copy cannot overwrite
    // them.
    b->DamageDealer()->CopyData(*node);
    b->DamageDealer()->SetCanApplyEffect(false);
    b->DamageDealer()->Source().SetIgnoreHealthHit(true);
    r.bw.Frames(20);
    ASSERT_FALSE(b->gameObject()->activeSelf());
    // 100 - 55 = 45: the health falls by the full value even with IgnoreHealthHit set.
    EXPECT_FLOAT_EQ(target->Health()->CurrentHealth(), 45);  // the copied magic hit
    EXPECT_EQ(effect->applied, 0);                           // effects were switched off for it

    Bullet2D* again = r.Fire(-1.0f, 3);
    ASSERT_EQ(again, b);
    DamageDealer* d = again->DamageDealer();
    EXPECT_EQ(d->Source().Type(), DamageType::PHYSICAL);
    // From here each value the first flight changed is read back before any frame runs, so it was
    // the spawn or the firing that restored it.
    EXPECT_FLOAT_EQ(d->Source().Value(), 30);
    EXPECT_FALSE(d->Source().CannotEvade());
    EXPECT_FALSE(d->Source().IgnoreHealthHit());
    EXPECT_TRUE(d->CanApplyEffect());
    EXPECT_TRUE(d->DamageEffects().empty());
    EXPECT_EQ(d->Owner(), r.shooter);  // set again by this flight's firing
    r.bw.Frames(20);
    // 45 - 30 = 15. The effect stays at 0 because the list copied from the node is gone.
    EXPECT_FLOAT_EQ(target->Health()->CurrentHealth(), 15);  // the template's physical 30
    EXPECT_EQ(effect->applied, 0);
}

}  // namespace
}  // namespace effectstest

ENGINE_COMPONENT(effectstest::CountingEffect);
