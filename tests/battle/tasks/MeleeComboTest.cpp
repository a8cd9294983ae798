// Melee combos on a real unit: strikes land on the swing's animation event through the node's dealer,
// the combo goes on while the AI keeps hitting, each new swing performs the casting step again, and the
// finishing swing of a combo knocks its target down.
#include <gtest/gtest.h>

#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/StatusTag.h"
#include "battle/skills/FighterWorld.h"
#include "battle/tasks/MeleeTask.h"

namespace {

using battletest::Actor;

using Framework::Status::StatusTag;
using Framework::Tasks::MeleeTask;
using skilltest::FighterWorld;

// "Combo" (id 8) swings swing1, swing2, swing3 (0.3 s each: "strike" at 0.1 s, "chuyen" at 0.2 s);
// "Single" (id 9) swings swing1 only. Each strike deals 10 raw damage to one enemy within 1.5.
TEST(MeleeCombo, StrikesOnEventsChainsSwingsAndKnocksDownOnTheFinishingSwing) {
    struct Case {
        const char* name;
        int skillId;
        const char* skillObject;
        bool enemy;
        bool ai;
        int expectedHits;
        int expectedCasts;
        bool knockedDown;
    };
    const Case cases[] = {
        {"AI combo that keeps hitting", 8, "Combo", true, true, 3, 3, true},
        {"AI combo whose strike hits nothing ends after the first swing", 8, "Combo", false, true, 0, 1,
         false},
        {"a one-swing attack never knocks down", 9, "Single", true, true, 1, 1, false},
        {"manual combo without the attack button held ends at the combo point", 8, "Combo", true, false, 1, 1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterWorld w;
        ASSERT_TRUE(w.fighter);
        Actor* enemy = c.enemy ? w.Enemy({0.8f, 0, 0}) : w.Enemy({5, 0, 0});
        ASSERT_TRUE(enemy);
        w.bw.Frames(3);
        w.fighter->SetEnableAI(c.ai);
        w.fighter->MovementEngine()->LookAt({5, 0, 0});
        auto* melee = w.Node<MeleeTask>(c.skillObject);
        ASSERT_TRUE(melee);
        int hits = 0;
        bool knockedBeforeLast = false;
        melee->OnHit().AddListener([&] {
            ++hits;
            if (hits < c.expectedHits && enemy->StatusEngine()->HasStatusWithTag(StatusTag::BLOCK_MOVEMENT))
                knockedBeforeLast = true;
        });
        w.bw.recorder->Clear();
        auto* skill = w.Skill(c.skillId);
        ASSERT_TRUE(w.skills->CastSkillById(c.skillId));
        w.bw.Frame();
        ASSERT_TRUE(skill->IsExecuting());
        int frames = w.RunUntilDone(skill);
        EXPECT_LT(frames, 240);
        EXPECT_EQ(hits, c.expectedHits);
        EXPECT_FLOAT_EQ(enemy->Health()->MaxHealth() - enemy->Health()->CurrentHealth(),
                        10.0f * c.expectedHits);
        EXPECT_EQ(w.bw.recorder->Count("cast " + std::to_string(c.skillId)), c.expectedCasts);
        EXPECT_FALSE(knockedBeforeLast);
        EXPECT_EQ(enemy->StatusEngine()->HasStatusWithTag(StatusTag::BLOCK_MOVEMENT), c.knockedDown);
        EXPECT_TRUE(skill->IsCooldowning());
    }
}

// A manual combo whose player lets go ends at the combo point, before its swing's animation ends.
TEST(MeleeCombo, AManualComboEndsAtTheComboPointWithoutTheButton) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    w.Enemy({0.8f, 0, 0});
    w.bw.Frames(3);
    w.fighter->SetEnableAI(false);
    w.fighter->MovementEngine()->LookAt({5, 0, 0});
    auto* skill = w.Skill(8);
    ASSERT_TRUE(w.skills->CastSkillById(8));
    w.bw.Frame();
    int frames = w.RunUntilDone(skill);
    // "chuyen" at 0.2 s (12 frames), one frame for the runner to end the step.
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 15);
}

}  // namespace
