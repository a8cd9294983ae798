// The healing skills: damage turned into healing around the caster, a chain of shrinking shares, a
// minion healing its master, a pill thrown into a ring around the caster, and the ice house's period.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/actors/minions/Minion.h"
#include "battle/buffs/BuffWorld.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/buffs/HealingSkills.h"
#include "battle/skills/buffs/IceHouseHealing.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

namespace bufftest {
namespace {

// Gives health in points, while BuffWorld::SetHealth takes a fraction of the maximum: 0.5 set on a
// unit with 100 reads back as 50.
float Health(Actor* a) {
    return a->Health()->CurrentHealth();
}

TEST(HealthAlliesByDamage, OffersTheWholeHitToEveryAllyInRangeTheCasterIncluded) {
    BuffWorld w;
    Actor* healer = w.Spawn("Healers");
    Actor* near = w.Spawn("Buffer", {2.5f, 0, 0});
    Actor* far = w.Spawn("Buffer", {3.5f, 0, 0});
    Actor* foe = w.Spawn("Foe", {1, 0, 0});
    // The maximum is raised first so that the current health of 1000 fits under it, and the hit of
    // 30 cannot fell the foe.
    foe->Health()->SetMaxHealth(1000);
    foe->Health()->SetCurrentHealth(1000);
    w.bw.Frames(3);
    // At 10 of 100 each of them has 90 points of room, so the healing is not cut off at the
    // maximum.
    for (Actor* a : {healer, near, far}) BuffWorld::SetHealth(a, 0.1f);
    const float before = foe->Health()->CurrentHealth();
    w.bw.Hit(foe, healer, 30);
    // The loss is measured instead of assumed to be 30, because the expected healing is the damage
    // that really landed.
    const float dealt = before - foe->Health()->CurrentHealth();
    ASSERT_GT(dealt, 0);
    EXPECT_NEAR(Health(healer), 10 + dealt, 1e-3);
    EXPECT_NEAR(Health(near), 10 + dealt, 1e-3);
    EXPECT_FLOAT_EQ(Health(far), 10);
    w.bw.Hit(healer, foe, 5);  // a hit on the caster heals nobody
    EXPECT_FLOAT_EQ(Health(far), 10);
}

TEST(HealingLinkAround, HealsTheFirstAlliesByTheStagesAfterTheFirstAndWaitsForItsAnimation) {
    BuffWorld w;
    Actor* healer = w.Spawn("Healers");
    Actor* allies[3] = {w.Spawn("Buffer", {1, 0, 0}), w.Spawn("Buffer", {1.5f, 0, 0}),
                        w.Spawn("Buffer", {2, 0, 0})};
    w.bw.Frames(3);
    BuffWorld::SetHealth(healer, 0.5f);
    for (Actor* a : allies) BuffWorld::SetHealth(a, 0.5f);
    auto* skill = BuffWorld::Skill(healer, 51);
    skill->Cast();
    // Four in sight, three stages: entries 1 and 2 go to the first two of the list, entry 0 to nobody.
    float healed[4];
    Actor* all[4] = {healer, allies[0], allies[1], allies[2]};
    // The counters sort the four by amount gained: 15, 10 or nothing. The test does not depend on
    // which actor comes first in the skill's list, only on how many get each share.
    int thirty = 0, twenty = 0, none = 0;
    for (int i = 0; i < 4; ++i) {
        healed[i] = Health(all[i]) - 50;
        if (std::fabs(healed[i] - 15) < 1e-3)
            ++thirty;
        else if (std::fabs(healed[i] - 10) < 1e-3)
            ++twenty;
        else if (std::fabs(healed[i]) < 1e-3)
            ++none;
    }
    EXPECT_EQ(thirty, 1);
    EXPECT_EQ(twenty, 1);
    EXPECT_EQ(none, 2);
    // The healing was already there right after Cast(), while the skill itself runs on until its
    // animation is over.
    EXPECT_TRUE(skill->IsExecuting());
    w.Seconds(0.7f);
    EXPECT_FALSE(skill->IsExecuting());
}

TEST(HealthMaster, HealsTheMasterByAShareOfItsMaximumHealth) {
    BuffWorld w;
    Actor* master = w.Spawn("Buffer");
    Actor* nurse = w.Spawn("Nurse", {1, 0, 0});
    w.bw.Frames(2);
    // With a maximum of 2000 the expected gain is 200, a tenth of it, and 1000 missing points
    // leave room for that.
    master->Health()->SetMaxHealth(2000);
    master->Health()->SetCurrentHealth(1000);
    auto* mend = BuffWorld::Skill(nurse, 54);
    mend->Cast();  // no master yet: nothing
    EXPECT_FLOAT_EQ(Health(master), 1000);
    EXPECT_FALSE(mend->IsExecuting());
    nurse->gameObject()->GetComponent<Framework::Character::Minion>()->SetMaster(master);
    // The cast without a master may have started the cooldown, so it is cleared before the one
    // that has to heal.
    mend->ResetCooldown();
    mend->Cast();
    EXPECT_FLOAT_EQ(Health(master), 1200);
}

TEST(Medicine, ThrowsAPillOntoTheRingWhenTheChanceHoldsAndEndsInTheCastEitherWay) {
    BuffWorld w;
    Actor* healer = w.Spawn("Healers", {0, -1, 0});
    w.bw.Frames(2);
    // Counts the pills present in the whole world. No frame runs between the casts, so earlier
    // pills have not moved on or vanished, and three casts must leave three.
    auto pills = [&] {
        return w.bw.world.engine().FindObjectsOfType<BrackwynGames::Bullet2D::Bullet2D>().size();
    };
    auto* none = BuffWorld::Skill(healer, 53);
    none->Cast();
    EXPECT_FALSE(none->IsExecuting());
    EXPECT_EQ(pills(), 0u);
    for (int i = 0; i < 3; ++i) {
        auto* skill = BuffWorld::Skill<Framework::Skills::Medicine>(healer, 52);
        skill->ResetCooldown();
        skill->Cast();
        EXPECT_FALSE(skill->IsExecuting());
        const engine::Vector3 land = skill->LastLanding();
        // The healer stands at y = -1, so adding 1 to land.y measures from the caster. A ring
        // drawn around the world's origin would fail.
        EXPECT_NEAR(std::hypot(land.x - 0, land.y + 1), 1.0f, 1e-3);
    }
    EXPECT_EQ(pills(), 3u);
}

TEST(IceHouseHealing, HealsItsTeamEachPeriodWhileColdFeetStandInTheYard) {
    BuffWorld w;
    Actor* house = w.Spawn("IceHouse");
    Actor* ally = w.Spawn("Buffer", {1, 0, 0});
    w.bw.Frames(3);
    BuffWorld::SetHealth(ally, 0.5f);
    w.Seconds(2.5f);
    EXPECT_FLOAT_EQ(Health(ally), 50);  // nobody in the yard
    engine::GameObject* feet = w.bw.world.Spawn("buffs/units/ColdFeet", {0.3f, 0, 0});
    ASSERT_TRUE(feet);
    // Nothing is healed 1.5 s after the feet arrive, and one heal has come by 2.2 s. The time
    // spent with an empty yard therefore does not count towards the period.
    w.Seconds(1.5f);
    EXPECT_FLOAT_EQ(Health(ally), 50);
    w.Seconds(0.7f);
    EXPECT_FLOAT_EQ(Health(ally), 65);  // 10% of 100 plus 5
    auto* yard = BuffWorld::Part<Framework::Skills::IceHouseHealing>(house);
    feet->transform()->SetPosition({5, 0, 0});
    // A few frames pass so that the yard can notice that the feet have left before CanHeal() is
    // asked.
    w.bw.Frames(3);
    EXPECT_FALSE(yard->CanHeal());
    // This wait is longer than the 2.2 s in which the first heal came, so unchanged health means
    // that healing has stopped.
    w.Seconds(2.5f);
    EXPECT_FLOAT_EQ(Health(ally), 65);
}

}  // namespace
}  // namespace bufftest
