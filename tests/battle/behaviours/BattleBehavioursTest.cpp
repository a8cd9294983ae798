// The small battle behaviours that templates combine: flashing on hits, a status lengthened by its
// source's kills, an object shown while invincible, damage immunities set up front, a projectile's
// task bound to its shooter, and the two sprite pickers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageType.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/SkillTask.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pooling/PoolFactory.h"

namespace behaviourstest {
namespace {

using battletest::BattleLayers;
using battletest::BattleWorld;
using BrackwynGames::Bullet2D::Bullet2D;
using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Damage::DamageType;
using Framework::Status::BaseStatus;

std::string Path(const std::string& name) {
    return "effects/behaviours/" + name;
}

// The result of the search is not tested, so the unit's template must carry a skeleton animation
// on itself or on a child.
float Flash(Actor* a) {
    return a->gameObject()->GetInterfaceInChildren<engine::SkeletonAnimation>(true)->flashAmount();
}

// Two units from the same template hear the same hit event, and only the one whose id the event
// names as target may flash. The attacker, passed first, stays at 0.
TEST(FlashingOnHitTest, FlashesOnlyForHitsOnItsOwnUnitWhileEnabled) {
    BattleWorld bw;
    Actor* hit = bw.Spawn(Path("Flasher"), {-1, 0, 0});
    Actor* other = bw.Spawn(Path("Flasher"), {1, 0, 0});
    bw.Frame();
    BattleEvents::Hit(other, bw.IdOf(hit), -1);
    bw.Frames(2);
    EXPECT_GT(Flash(hit), 0);
    EXPECT_FLOAT_EQ(Flash(other), 0);

    // Half a second at 60 frames per second. The ASSERT makes sure the flash has really died down,
    // so that a value above 0 later can come only from the second hit.
    bw.Frames(30);  // the flash is over
    ASSERT_FLOAT_EQ(Flash(hit), 0);
    hit->gameObject()->SetActive(false);
    hit->gameObject()->SetActive(true);
    bw.Frame();
    BattleEvents::Hit(other, bw.IdOf(hit), -1);  // listening again after a re-enable, once
    bw.Frames(2);
    EXPECT_GT(Flash(hit), 0);
}

// The status lasts 2 s and the kill comes at 1.5 s, which leaves 0.5 s, or 1.5 s if the kill adds
// its second. Each case gets a new world, so no status or pool carries over.
TEST(IncreaseStatusDurationOnKillTest, OnlyKillsOfTheSourceWhileRunningLengthenIt) {
    struct Case {
        const char* name;
        int killer;            // 0 the status's source, 1 another unit, -1 none
        float remainingAfter;  // of the 2 s status, 1.5 s in
    };
    const Case cases[] = {{"the source's kill adds a second", 0, 1.5f},
                          {"another unit's kill is ignored", 1, 0.5f},
                          {"a kill without killer is ignored", -1, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        Actor* carrier = bw.Spawn("effects/units/Fighter", {0, 0, 0});
        Actor* source = bw.Spawn("effects/units/Fighter", {-1, 0, 0});
        Actor* stranger = bw.Spawn("effects/units/Fighter", {1, 0, 0});
        bw.Frame();
        engine::GameObject* frenzy = bw.world.Template(Path("Frenzy"));
        // The pool is filled before the status is added, so that an instance is ready for
        // AddStatus.
        PoolFactory::WarmPool(frenzy, 1);
        BaseStatus* s = carrier->StatusEngine()->AddStatus(source->gameObject(), 1, frenzy, false);
        ASSERT_NE(s, nullptr);
        bw.Frames(90);
        Actor* killer = c.killer == 0 ? source : c.killer == 1 ? stranger : nullptr;
        // The victim is the stranger in each case, even when it is also the killer, so only the
        // killer changes the outcome.
        BattleEvents::KilledBy(stranger, killer, -1);
        // The remaining share times the duration gives seconds. The tolerance of 0.03 s allows for
        // a little under two frames.
        EXPECT_NEAR(s->RemainingTimePercentage() * s->Duration(), c.remainingAfter, 0.03f);
        bw.Frames(45);  // 0.75 s on: only the lengthened one still runs
        // After 0.75 s more, 1.5 s has shrunk to 0.75 s while 0.5 s has run out. The comparison
        // with 1 merely separates these two kinds of case.
        EXPECT_EQ(s->IsRunning(), c.remainingAfter > 1);
    }
}

TEST(SetActiveByInvincibleTest, ShowsItsObjectExactlyWhileInvincible) {
    BattleWorld bw;
    Actor* unit = bw.Spawn(Path("Bubbled"));
    engine::GameObject* bubble = unit->CachedTransform()->Find("Graphic/Bubble")->gameObject();
    // Covers both changes and a repeat: setting the state to true twice must leave the bubble
    // shown, not toggle it.
    const bool steps[] = {false, true, true, false};
    for (bool invincible : steps) {
        unit->Health()->SetInvincible(invincible);
        bw.Frame();
        EXPECT_EQ(bubble->activeSelf(), invincible);
    }
}

// The immunity component sits before the unit's own in the template, so its setup may come before
// the unit is ready, and the listed types must hold even so.
TEST(SetImmuneDamageTest, ListedTypesAreRefusedEvenWhenSetUpBeforeTheUnitWakes) {
    struct Case {
        DamageType type;
        bool landed;
    };
    const Case cases[] = {{DamageType::PHYSICAL, false}, {DamageType::MAGIC, false}, {DamageType::RAW, true}};
    BattleWorld bw;
    Actor* golem = bw.Spawn(Path("Golem"));  // the component comes before the unit's own
    bw.Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(bw.Hit(golem, nullptr, 10, c.type), c.landed);
    }
    // Of three hits of 10 only the RAW one counts, which takes the golem from 100 to 90. A refused
    // hit must cost no health, not just report that it failed.
    EXPECT_FLOAT_EQ(golem->Health()->CurrentHealth(), 90);
}

// The pool is warmed with one bullet and each round returns it before the next spawn, so the
// second shooter can get an instance whose task last served the first. The caster therefore has to
// be set at every start, not just once.
TEST(SkillTaskBulletAdapterTest, EachStartHandsTheTaskToTheShooter) {
    BattleWorld bw;
    Actor* first = bw.Spawn("effects/units/Fighter", {-4, 0, 0});
    Actor* second = bw.Spawn("effects/units/Fighter", {-4, 1, 0});
    engine::GameObject* homing = bw.world.Template(Path("Homing"));
    PoolFactory::WarmPool(homing, 1);
    bw.Frame();
    for (Actor* shooter : {first, second}) {
        Bullet2D* b = PoolFactory::Spawn<Bullet2D>(homing, {0, 3, 0}, engine::Quaternion::Identity());
        ASSERT_NE(b, nullptr);
        auto* task = b->gameObject()->GetInterface<Framework::Tasks::SkillTask>();
        b->SetEnemyLayer(1 << BattleLayers::kEnemy);
        // Layer and owner are set before StartBullet, because the start is the moment when the
        // task takes over the owner as its caster.
        b->SetOwner(shooter);
        EXPECT_NE(task->Caster(), shooter);  // not before the start
        b->StartBullet();
        EXPECT_EQ(task->Caster(), shooter);
        PoolFactory::Despawn(b->gameObject());
        bw.Frame();
    }
}

TEST(RandomSpriteOnEnableTest, EveryEnableDrawsFromTheList) {
    BattleWorld bw;
    engine::GameObject* decor = bw.world.Spawn(Path("Decor"));
    auto* sprite = decor->GetComponent<engine::SpriteRenderer>();
    const std::set<std::string> choices{"rock", "bush", "stump"};
    std::set<std::string> seen;
    // Forty draws make a missing sprite very unlikely: with three equally likely choices, one of
    // them stays unseen in about 3 of 10 million runs.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(choices.count(sprite->sprite()), 1u) << sprite->sprite();
        seen.insert(sprite->sprite());
        decor->SetActive(false);
        decor->SetActive(true);
    }
    EXPECT_EQ(seen, choices);
}

// One cycle is 18 frames open and 6 shut, 24 in all. The checks fall on frames 6, 21, 27 and 46,
// and the last two lie 3 and 22 frames into the second cycle.
TEST(FlickerSilentTest, BlinksWhileEnabledAndStopsWhenDisabled) {
    BattleWorld bw;
    engine::GameObject* blinker = bw.world.Spawn(Path("Blinker"));
    auto* sprite = blinker->GetComponent<engine::SpriteRenderer>();
    struct Step {
        int frames;
        const char* shown;
    };
    // 0.3 s open, 0.1 s shut, over again; checked mid-way through each phase (frames of 1/60 s).
    const Step steps[] = {{6, "eyes-open"}, {15, "eyes-shut"}, {6, "eyes-open"}, {19, "eyes-shut"}};
    for (const Step& s : steps) {
        bw.Frames(s.frames);
        EXPECT_EQ(sprite->sprite(), s.shown);
    }
    blinker->SetActive(false);
    sprite->SetSprite("still");
    // A full second spans more than two cycles, so a blink still running would have replaced the
    // sprite set by hand.
    bw.Frames(60);
    EXPECT_EQ(sprite->sprite(), "still");
    blinker->SetActive(true);
    bw.Frame();
    // Enabling starts the cycle anew. It was stopped 22 frames in, so had it merely gone on, the
    // eyes would still be shut here.
    EXPECT_EQ(sprite->sprite(), "eyes-open");
    bw.Frames(21);
    EXPECT_EQ(sprite->sprite(), "eyes-shut");
}

}  // namespace
}  // namespace behaviourstest
