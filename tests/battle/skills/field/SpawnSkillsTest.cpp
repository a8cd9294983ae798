// The random spawn skill (chance, count, forced spot on a hero) and the bean clone skill (per-cast count,
// its limit, the caster's team and layer on every clone).
#include <gtest/gtest.h>

#include "FieldWorld.h"
#include "battle/skills/field/CloneBeanSkill.h"
#include "battle/skills/field/SpawnSkill.h"

namespace fieldtest {
namespace {

using Framework::Skills::CloneBeanSkill;
using Framework::Skills::SpawnSkill;

TEST(SpawnSkill, SpawnsItsWholeCountInAboutThreeCastsOfTenInsideItsBound) {
    FieldWorld w;
    auto* spawn = w.Skill<SpawnSkill>(51);
    ASSERT_TRUE(spawn);
    // Three in ten would be about 60 spawning casts and 180 bolts. The limits below accept 41 to
    // 79 spawning casts.
    constexpr int kCasts = 200;
    for (int i = 0; i < kCasts; ++i) {
        // No frame runs between the casts, so all 200 happen at one moment and each must be
        // finished when Cast returns.
        FieldWorld::Recast(spawn);
        EXPECT_FALSE(spawn->IsExecuting());
    }
    const auto bolts = w.Named("Bolt");
    // The division below gives a count of casts only if no cast placed one or two bolts.
    ASSERT_EQ(bolts.size() % 3, 0u) << "a spawning cast places all three";
    const size_t spawning = bolts.size() / 3;
    EXPECT_GT(spawning, kCasts * 0.2);
    EXPECT_LT(spawning, kCasts * 0.4);
    for (engine::GameObject* b : bolts) {
        const engine::Vector3 p = b->transform()->position();
        EXPECT_TRUE(p.x >= 2 && p.x <= 3 && p.y >= -1 && p.y <= 0) << p.x << ", " << p.y;
    }
}

// With a hero in reach three bolts appear, one of them on the hero. Without one the forced bolt is
// left out and two remain.
TEST(SpawnSkill, TheSecondSpawnLandsOnAHeroWithinTenUnitsOrIsSkipped) {
    struct Case {
        bool hero;
        size_t bolts;
    } cases[] = {{true, 3}, {false, 2}};
    for (const Case& c : cases) {
        FieldWorld w;
        // About 3.04 units from the caster at the origin, well within the ten.
        if (c.hero) w.Hero({3, 0.5f, 0});
        w.bw.Frames(2);
        w.Skill<SpawnSkill>(52)->Cast();
        const auto bolts = w.Named("Bolt");
        ASSERT_EQ(bolts.size(), c.bolts) << (c.hero ? "with" : "without") << " a hero";
        int onHero = 0;
        for (engine::GameObject* b : bolts) {
            const engine::Vector3 p = b->transform()->position();
            // The hero's spot lies outside the box tested below, so a bolt can match only one of
            // the two places.
            if (std::abs(p.x - 3) < 1e-4f && std::abs(p.y - 0.5f) < 1e-4f)
                ++onHero;
            else
                EXPECT_TRUE(p.x >= -5 && p.x <= -4 && p.y >= -2 && p.y <= -1);
        }
        EXPECT_EQ(onHero, c.hero ? 1 : 0);
    }
}

TEST(CloneBeanSkill, ClonesUpToItsLimitAndNeverPastIt) {
    struct Case {
        int id;
        // Running totals in the world: skill 50 places three, then only two more to reach its
        // limit of five, then none.
        std::vector<size_t> clonesAfterEachCast;
    } cases[] = {
        {50, {3, 5, 5}},  // 2.5 per cast (i = 0, 1, 2), limit 5
        {53, {1, 1, 1}},  // one per cast, limit 1
    };
    for (const Case& c : cases) {
        FieldWorld w;
        auto* clone = w.Skill<CloneBeanSkill>(c.id);
        ASSERT_TRUE(clone);
        for (size_t n = 0; n < c.clonesAfterEachCast.size(); ++n) {
            FieldWorld::Recast(clone);
            EXPECT_FALSE(clone->IsExecuting());
            EXPECT_EQ(w.Actors("Clone").size(), c.clonesAfterEachCast[n])
                << "skill " << c.id << ", cast " << n;
            // The skill's own tally is held to the limit, apart from the objects counted in the
            // scene above.
            EXPECT_LE(clone->Count(), clone->MaxNumber());
        }
    }
}

TEST(CloneBeanSkill, AClonePutsOnTheCastersTeamAndLayerNearTheCaster) {
    // The caster stands away from the origin, so clones placed around the origin instead would
    // fail the distance checks.
    FieldWorld w("field/units/FieldCaster", {1, -1, 0});
    w.Skill<CloneBeanSkill>(50)->Cast();
    const auto clones = w.Actors("Clone");
    ASSERT_EQ(clones.size(), 3u);
    for (Actor* clone : clones) {
        EXPECT_EQ(clone->TeamId(), 1) << "the template says team 0";
        EXPECT_EQ(clone->gameObject()->layer(), w.boss->gameObject()->layer());
        const engine::Vector3 p = clone->CachedTransform()->position();
        EXPECT_LE(std::abs(p.x - 1), 0.5f + 1e-4f);
        // The caster's y is -1, so adding 1 gives the distance from it: a clone may lie between
        // -1.5 and -0.5.
        EXPECT_LE(std::abs(p.y + 1), 0.5f + 1e-4f);
    }
}

}  // namespace
}  // namespace fieldtest
