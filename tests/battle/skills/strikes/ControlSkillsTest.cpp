// Marks, the weak-point bonus by health band, the soul charge and the hero transformation.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/strikes/MarkingTarget.h"
#include "battle/skills/strikes/SoulControl.h"
#include "battle/skills/strikes/StrikerWorld.h"
#include "battle/skills/strikes/TransformHero.h"
#include "battle/skills/strikes/WeakPoint.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "framework/attributes/AttributeGroup.h"

namespace strikes {
namespace {

using Framework::Skills::MarkingTarget;
using Framework::Skills::SoulControl;
using Framework::Skills::TransformHero;
using Framework::Skills::WeakPoint;

// The caster's marks on the enemy (given under the caster's instance id).
int Marks(Actor* enemy, Actor* caster) {
    // The answer is 0 or 1, so summing it over the enemies counts marked enemies, not marks.
    return enemy->StatusEngine()->HasStatus(caster->gameObject()->GetInstanceID()) ? 1 : 0;
}

// The skill works in two steps. The cast picks the targets, 2 out of 2 or 3 out of 5, and the
// marks land later at the event. The number marked is only held to a range, from 1 up to the
// number chosen.
TEST(MarkingTarget, MarksAtItsEventAtMostOncePerEnemyInSightAndCarriesTheSkillsDamage) {
    struct Case {
        int enemies;
        size_t chosen;
    } cases[] = {{2, 2}, {5, 3}};
    for (const Case& c : cases) {
        // A fresh world for each case, so that marks and a running cooldown cannot carry over.
        StrikerWorld w;
        std::vector<Actor*> enemies;
        for (int i = 0; i < c.enemies; ++i)
            enemies.push_back(w.Enemy({1.0f + i * 0.7f, -0.5f + 0.2f * i, 0}));
        auto* mark = w.Skill<MarkingTarget>(44);
        ASSERT_TRUE(mark);
        mark->Cast();
        // The choice is already made when Cast returns, since no frame has been stepped yet.
        EXPECT_EQ(mark->Selected().size(), c.chosen) << c.enemies;
        int before = 0;
        for (Actor* e : enemies) before += Marks(e, w.striker);
        EXPECT_EQ(before, 0);  // nothing before the event
        w.RunUntilDone(mark);
        int marked = 0;
        for (Actor* e : enemies) {
            marked += Marks(e, w.striker) > 0;
            // An entry may be null and a status need not deal damage, so both are passed over. A
            // status with a dealer must carry the skill's 25.
            for (const auto& s : e->StatusEngine()->Statuses()) {
                auto* dealer = s ? s->gameObject()->GetComponent<Framework::Damage::DamageDealer>() : nullptr;
                if (dealer) {
                    EXPECT_FLOAT_EQ(dealer->Source().Value(), 25);
                }
            }
        }
        EXPECT_GE(marked, 1);
        EXPECT_LE(static_cast<size_t>(marked), c.chosen);
        EXPECT_FALSE(w.striker->MovementEngine()->BlockMovement());
    }
}

// A band includes its upper edge: 0.7 gives entry 1 and 0.4 gives entry 2, while 0.55 lies between
// them and gives 1. The last threshold closes the table from below. At 0.1 entry 2 still holds,
// but 0.05 is under it and falls back to entry 0, the same as for 0.85.
TEST(WeakPoint, TheHealthBandPicksTheEntry) {
    StrikerWorld w;
    auto* weak = w.Skill<WeakPoint>(45);
    ASSERT_TRUE(weak);
    ASSERT_EQ(weak->ThresholdCount(), 4u);  // 1.0, 0.7, 0.4, 0.1
    struct Case {
        float health;
        int entry;
    } cases[] = {{0.55f, 1}, {0.2f, 2}, {0.05f, 0}, {0.85f, 0}, {0.7f, 1}, {0.4f, 2}, {0.1f, 2}, {1.0f, 0}};
    std::vector<Framework::Skills::WeakPointThreshold> table;
    // The size check above makes these four dereferences valid. Indices 4 and -1 below give null
    // instead.
    for (int i = 0; i < 4; ++i) table.push_back(*weak->GetThreshold(i));
    for (const Case& c : cases) EXPECT_EQ(WeakPoint::BandFor(table, c.health), c.entry) << c.health;
    EXPECT_EQ(weak->GetThreshold(4), nullptr);
    EXPECT_EQ(weak->GetThreshold(-1), nullptr);
}

// The modifier is gone again by the time DealDamage returns, so reading the attribute afterwards
// would miss it. This listener keeps the values told during the hit.
class Watcher : public engine::Behaviour {
public:
    std::vector<float> heard;
    void OnChange(float v) { heard.push_back(v); }
};

// Health is out of 100, so 55 is the share 0.55, which picks entry 1 and its multiplier 1.5. In
// the same way 20 gives 2.0, and both 5 and 85 give entry 0 with 1.25. The last two cases each
// lack one condition, the bleeding or the announcement, and must stay at 1.0.
TEST(WeakPoint, GivesTheBandsModifierForOneCalculationOnBleedingEnemiesOnly) {
    struct Case {
        float health;
        bool bleeding;
        bool announced;  // dealt in the form that broadcasts "begincal"
        float seen;      // the caster's "physical dmg mul" during the hit
    } cases[] = {{55, true, true, 1.5f},  {20, true, true, 2.0f},  {5, true, true, 1.25f},
                 {85, true, true, 1.25f}, {55, false, true, 1.0f}, {55, true, false, 1.0f}};
    for (const Case& c : cases) {
        StrikerWorld w;
        auto* weak = w.Skill<WeakPoint>(45);
        ASSERT_TRUE(weak);
        // The damage is dealt straight through the skill's own dealer, without a cast, so only the
        // bonus around one calculation is measured.
        auto* dealer = weak->gameObject()->GetComponent<Framework::Damage::DamageDealer>();
        Actor* enemy = w.Enemy({1, 0, 0});
        enemy->Health()->SetCurrentHealth(c.health);
        if (c.bleeding)
            enemy->StatusEngine()->AddStatus(w.striker->gameObject(), 7,
                                             w.bw.world.Template("strikes/statuses/Bleed"), true);
        auto* watcher = w.bw.world.Create("Watcher")->AddComponent<Watcher>();
        w.striker->Attribute()->AddListener("physical dmg mul", {watcher, &Watcher::OnChange});
        // Drops whatever was told while subscribing, so that only changes made by the hit count.
        watcher->heard.clear();
        bool lastHit = false;
        if (c.announced)
            dealer->DealDamage(w.striker, enemy, weak->Id(), lastHit);
        else
            dealer->DealDamage(w.striker, enemy, weak->Id());
        // The list can also hold the value after the modifier is taken off, so the peak is what
        // counts. Hearing nothing means the multiplier never moved from 1.
        float top =
            watcher->heard.empty() ? 1.0f : *std::max_element(watcher->heard.begin(), watcher->heard.end());
        EXPECT_NEAR(top, c.seen, 1e-5f)
            << c.health << (c.bleeding ? " bleeding" : "") << (c.announced ? "" : " plain");
        EXPECT_FLOAT_EQ(w.striker->Attribute()->GetAttributeValue("physical dmg mul"),
                        1);  // for that hit only
        w.striker->Attribute()->RemoveListener("physical dmg mul", {watcher, &Watcher::OnChange});
    }
}

// All three enemies stand on the way to x = 3, but the limit is 2. The hero at 1 and the plain
// enemy at 1.8 lose 15 each, and the one at 2.5 is left at 100.
TEST(SoulControl, TheChargeHitsEachEnemyOnceUpToItsLimitAndSparesHeroesTheEffects) {
    StrikerWorld w;
    auto* soul = w.Skill<SoulControl>(47);
    ASSERT_TRUE(soul);
    Actor* hero = w.Enemy({1, 0, 0});
    // The three are the same unit, so the tag alone makes this one a hero.
    hero->gameObject()->SetTag("Hero");
    Actor* plain = w.Enemy({1.8f, 0.1f, 0});
    Actor* third = w.Enemy({2.5f, -0.1f, 0});
    soul->Cast();
    EXPECT_NEAR(soul->Destination().x, 3, 1e-4f);
    w.RunUntilDone(soul);
    EXPECT_FALSE(soul->IsExecuting());
    EXPECT_EQ(soul->TargetCounter(), 2);
    EXPECT_EQ(w.Hp(hero), 85);
    EXPECT_EQ(w.Hp(plain), 85);
    EXPECT_EQ(w.Hp(third), 100);
    EXPECT_TRUE(hero->StatusEngine()->Statuses().empty());  // no on-hit effects on a hero
    EXPECT_EQ(plain->StatusEngine()->Statuses().size(), 1u);
    // Sparing the hero must not leave the dealer's effects switched off after the charge, or later
    // hits would lose them too.
    EXPECT_TRUE(soul->DamageDealer()->CanApplyEffect());
    EXPECT_NEAR(w.At(w.striker).x, 3, 0.05f);
    // The charge's collider must be off once it ends, or the skill could go on touching enemies.
    EXPECT_FALSE(soul->gameObject()->GetInterface<engine::Collider2D>()->enabled());
}

TEST(SoulControl, AChargeAtAWallEndsWhereTheProbeHitIt) {
    StrikerWorld w;
    auto* soul = w.Skill<SoulControl>(47);
    ASSERT_TRUE(soul);
    engine::GameObject* wall = w.bw.world.Create("Wall");
    wall->SetLayer(battletest::BattleLayers::kObstacle);
    wall->transform()->SetPosition({2, 0, 0});
    // Centred at x = 2 and 0.5 wide, the wall starts at 2 - 0.25 = 1.75, short of the 3 an open
    // charge reaches.
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 3});
    w.bw.Frames(3);  // the wall joins the physics world at a fixed step
    soul->Cast();
    EXPECT_NEAR(soul->Destination().x, 1.75f, 1e-3f);  // the wall's near face
    w.RunUntilDone(soul);
    EXPECT_LT(w.At(w.striker).x, 1.76f);
}

// The skill under test belongs to an enemy, and the world's own unit is what it may copy. Without
// a hero that unit is a plain one, which leaves nothing to copy.
struct ShifterWorld : StrikerWorld {
    ShifterWorld(bool withHero) : StrikerWorld(withHero ? "strikes/units/Striker" : "units/Unit") {
        shifter = Enemy({2, 0, 0}, "strikes/units/Shifter");
        bw.Frames(2);
        // Stays null if the spawn fails or skill 48 is of another type, which the tests assert on
        // first.
        shift = shifter ? dynamic_cast<TransformHero*>(shifter->SkillEngine()->GetSkillById(48)) : nullptr;
    }
    Actor* shifter = nullptr;
    TransformHero* shift = nullptr;
};

TEST(TransformHero, TheCopyFightsForTheCasterHiddenUntilItFallsAndThenTheCasterDies) {
    ShifterWorld w(true);
    ASSERT_TRUE(w.shift);
    // Health below the full 100 shows that the copy takes over the caster's current value, not its
    // own maximum.
    w.shifter->Health()->SetCurrentHealth(60);
    w.shift->Cast();
    EXPECT_TRUE(w.shifter->Health()->Invincible());
    w.bw.Frames(12);  // past the "attack" event
    Actor* copy = w.shift->Minion();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, w.striker);
    EXPECT_EQ(copy->TeamId(), w.shifter->TeamId());
    EXPECT_EQ(w.Hp(copy), 60);
    EXPECT_TRUE(copy->SkillEngine()->IsLocked());
    // While the copy stands, the caster is out of the fight: its statuses are locked and it cannot
    // be hurt.
    EXPECT_TRUE(w.shifter->StatusEngine()->IsLocked());
    w.bw.Frames(60);
    EXPECT_TRUE(w.shift->IsExecuting());  // as long as the copy stands
    EXPECT_TRUE(w.shifter->Health()->Invincible());
    EXPECT_EQ(w.Hp(w.shifter), 60);

    copy->Health()->SetCurrentHealth(0);
    // No frame is stepped after the copy's fall, so the end of the skill and the caster's death
    // must follow within the health change itself. The invincibility held during the skill must
    // not prevent that death.
    EXPECT_FALSE(w.shift->IsExecuting());
    EXPECT_EQ(w.Hp(w.shifter), 0);
    EXPECT_FALSE(w.shifter->Health()->Invincible());
}

// The cast makes the caster invincible before it is known whether a hero can be found. The failed
// search must therefore undo the whole state: invincibility, status lock and execution, with
// health untouched.
TEST(TransformHero, WithNoHeroInSightTheSkillEndsAndTheCasterComesBack) {
    ShifterWorld w(false);
    ASSERT_TRUE(w.shift);
    w.shift->Cast();
    w.bw.Frames(12);
    EXPECT_FALSE(w.shift->IsExecuting());
    EXPECT_EQ(w.shift->Minion(), nullptr);
    EXPECT_FALSE(w.shifter->Health()->Invincible());
    EXPECT_FALSE(w.shifter->StatusEngine()->IsLocked());
    EXPECT_EQ(w.Hp(w.shifter), 100);
}

}  // namespace
}  // namespace strikes
