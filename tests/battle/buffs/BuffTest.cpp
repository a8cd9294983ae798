// The buff skills: who receives a group buff, statuses given at each event of the casting animation,
// interruptions, lengthened durations, and the immunity that holds one ally at a time.
#include <gtest/gtest.h>

#include "battle/actors/IMovementEngine.h"
#include "battle/buffs/BuffWorld.h"
#include "battle/effects/status/ImmunityStatuses.h"
#include "battle/skills/TemplateScaling.h"
#include "battle/skills/buffs/Buff.h"
#include "battle/skills/buffs/BuffImmune.h"

namespace bufftest {
namespace {

using Framework::Skills::Buff;
using Framework::Skills::BuffImmune;

// Distances decide who is inside: near stands at 1, plain at about 1.12 and far at 3, so plain
// fails on its tag alone and far on range alone. Marks stay on their holders between casts, so the
// second half of the test reads its counts on top of the first.
TEST(Buff, GroupBuffReachesTheCasterWhateverTheFiltersAndOthersOnlyThroughThem) {
    BuffWorld w;
    Actor* caster = w.Spawn("Buffs", {0, 0, 0});
    Actor* near = w.Spawn("Buffer", {1, 0, 0});     // tagged, inside the radius
    Actor* far = w.Spawn("Buffer", {3, 0, 0});      // tagged, outside it
    Actor* plain = w.Spawn("Plain", {1, 0.5f, 0});  // inside, without the tag
    Actor* foe = w.Spawn("Foe", {1, -0.5f, 0});
    ASSERT_TRUE(caster && near && far && plain && foe);
    w.bw.Frames(3);

    // The counts are read with no frame in between, so the statuses must be given inside Cast()
    // itself.
    w.Skill(caster, 30)->Cast();
    EXPECT_EQ(BuffWorld::Count(caster, "Mark"), 1);
    EXPECT_EQ(BuffWorld::Count(near, "Mark"), 1);
    EXPECT_EQ(BuffWorld::Count(far, "Mark"), 0);
    EXPECT_EQ(BuffWorld::Count(plain, "Mark"), 0);
    EXPECT_EQ(BuffWorld::Count(foe, "Mark"), 0);

    // An id filter nobody passes and a radius of 0: the caster alone.
    w.Skill(caster, 31)->Cast();
    // The caster goes from 1 mark to 2 because the second cast adds one, while near stays at the 1
    // left from the first cast.
    EXPECT_EQ(BuffWorld::Count(caster, "Mark"), 2);
    EXPECT_EQ(BuffWorld::Count(near, "Mark"), 1);
}

TEST(Buff, WithoutCastingAnimationItGivesAndEndsInTheCastAndFreesTheCaster) {
    BuffWorld w;
    Actor* caster = w.Spawn("Buffs");
    Actor* foe = w.Spawn("Foe", {1, 0, 0});
    w.bw.Frames(3);
    auto* skill = w.Skill(caster, 33);  // a self buff that also says "enemies": only the caster
    // Armor is read before the cast so that the check is on the difference. The same number is
    // later compared with the foe's armor, which needs both fixtures to have equal base armor.
    const float armor = BuffWorld::Attr(caster, "armor");
    skill->Cast();
    // No frame runs after Cast(), so a skill that put off its end to the next update would fail
    // here.
    EXPECT_FALSE(skill->IsExecuting());
    EXPECT_FALSE(caster->MovementEngine()->BlockMovement());
    EXPECT_FLOAT_EQ(BuffWorld::Attr(caster, "armor"), armor + 5);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(foe, "armor"), armor);
}

TEST(Buff, EachEventOfTheCastingAnimationGivesTheStatusesAgain) {
    BuffWorld w;
    Actor* caster = w.Spawn("Buffs");
    w.bw.Frames(2);
    auto* skill = w.Skill(caster, 32);
    skill->Cast();
    EXPECT_TRUE(caster->MovementEngine()->BlockMovement());
    EXPECT_EQ(BuffWorld::Count(caster, "Mark"), 0);  // nothing before the event
    // 0.7 s is 42 frames at 60 a second, enough for both events and the end of the animation.
    w.Seconds(0.7f);
    EXPECT_FALSE(skill->IsExecuting());
    EXPECT_EQ(BuffWorld::Count(caster, "Mark"), 2);  // the stackable mark, once per event
    EXPECT_FALSE(caster->MovementEngine()->BlockMovement());
}

TEST(Buff, AnInterruptionBeforeTheEventGivesNothing) {
    BuffWorld w;
    Actor* caster = w.Spawn("Buffs");
    w.bw.Frames(2);
    auto* skill = w.Skill(caster, 32);
    skill->Cast();
    // Two frames put the stop inside the animation but ahead of its first event; a longer wait
    // could let a mark through and spoil the zero below.
    w.bw.Frames(2);
    skill->Stop();
    // This is the same wait in which an uninterrupted cast of skill 32 gives two marks, so a count
    // of zero shows that Stop() cancelled the events, not that the check came too early.
    w.Seconds(0.7f);
    EXPECT_EQ(BuffWorld::Count(caster, "Mark"), 0);
    EXPECT_FALSE(caster->MovementEngine()->BlockMovement());
}

TEST(Buff, EnemyBuffAtTheCastWaitsForTheCastingAnimation) {
    BuffWorld w;
    Actor* caster = w.Spawn("Buffs");
    Actor* foe = w.Spawn("Foe", {2, 0, 0});
    Actor* farFoe = w.Spawn("Foe", {4, 0, 0});
    w.bw.Frames(3);
    auto* skill = w.Skill(caster, 34);
    const float armor = BuffWorld::Attr(caster, "armor");
    skill->Cast();
    // The foe's expected value is worked out from the caster's armor, so this too rests on equal
    // base armor in the two fixtures. It is checked before any frame: the debuff lands at the
    // cast, and only the end of the skill waits for the animation.
    EXPECT_FLOAT_EQ(BuffWorld::Attr(foe, "armor"), armor - 5);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(farFoe, "armor"), armor);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(caster, "armor"), armor);  // a debuff of the enemies spares the caster
    EXPECT_TRUE(skill->IsExecuting());
    w.Seconds(0.7f);
    EXPECT_FALSE(skill->IsExecuting());
}

TEST(Buff, DurationLengthenedForTheBattleOncePerSourceAndTemplatesReachedByIndex) {
    BuffWorld w;
    Actor* caster = w.Spawn("Buffs");
    auto* skill = w.Skill<Buff>(caster, 32);
    ASSERT_TRUE(skill && skill->GetStatus(0));
    // Index 0 is the one valid index of this skill; one below and one above it must give null
    // instead of reading outside the list.
    EXPECT_EQ(skill->GetStatus(-1), nullptr);
    EXPECT_EQ(skill->GetStatus(1), nullptr);
    {
        // The inner scope is what stands for the battle: the lengthening lasts as long as scaling
        // lives, and its destruction at the closing brace restores the template.
        Framework::Skills::TemplateScaling scaling;
        // Only the address of talent matters, as the key of the source; its value is not used by
        // the test.
        int talent = 0;
        skill->BuffDuration(0.5f, scaling, &talent);
        // The template's 4 s grow by half: 4 * 1.5 = 6. A second share added on top from the same
        // source would give more than 6.
        EXPECT_FLOAT_EQ(skill->GetStatus(0)->Duration(), 6);
        skill->BuffDuration(0.5f, scaling, &talent);  // the same source again replaces its share
        EXPECT_FLOAT_EQ(skill->GetStatus(0)->Duration(), 6);
    }
    EXPECT_FLOAT_EQ(skill->GetStatus(0)->Duration(), 4);  // the battle's end puts the template back
}

TEST(BuffImmune, GivesTheMissingImmunityAndHoldsThatAllyUntilItFalls) {
    BuffWorld w;
    Actor* caster = w.Spawn("Buffs");
    Actor* first = w.Spawn("Buffer", {1, 0, 0});
    Actor* second = w.Spawn("Buffer", {1.5f, 0, 0});
    w.bw.Frames(3);
    // With physical immunity already on first, the magical one is all that is left to give, so the
    // check after the cast can name it. For second, which has neither, the checks accept either
    // kind.
    first->StatusEngine()->AddStatus(nullptr, 1, w.bw.world.Template("buffs/statuses/ImmunePhysical"), false);
    auto* skill = w.Skill<BuffImmune>(caster, 35);

    skill->Cast();
    EXPECT_EQ(skill->CurrentAlly(), first);
    EXPECT_TRUE(first->StatusEngine()->HasStatus<Framework::Status::ImmuneMagicalDamage>());
    w.Seconds(0.7f);
    EXPECT_FALSE(skill->IsExecuting());
    // The cooldown is cleared so that it cannot be the reason why the next cast gives nothing;
    // what remains is the ally still being held.
    skill->ResetCooldown();
    skill->Cast();  // still held: ends at once, gives nothing
    EXPECT_FALSE(skill->IsExecuting());
    EXPECT_FALSE(second->StatusEngine()->HasStatus<Framework::Status::ImmunePhysicalDamage>() ||
                 second->StatusEngine()->HasStatus<Framework::Status::ImmuneMagicalDamage>());

    first->Health()->SetCurrentHealth(0);
    // The ally is let go as soon as its health reaches zero, without waiting for a frame.
    EXPECT_EQ(skill->CurrentAlly(), nullptr);
    w.bw.Frames(1);
    skill->ResetCooldown();
    skill->Cast();
    EXPECT_EQ(skill->CurrentAlly(), second);
    EXPECT_TRUE(second->StatusEngine()->HasStatus<Framework::Status::ImmunePhysicalDamage>() ||
                second->StatusEngine()->HasStatus<Framework::Status::ImmuneMagicalDamage>());

    // The caster's fall takes the immunity back; the ally stays held.
    caster->Health()->SetCurrentHealth(0);
    EXPECT_FALSE(second->StatusEngine()->HasStatus<Framework::Status::ImmunePhysicalDamage>() ||
                 second->StatusEngine()->HasStatus<Framework::Status::ImmuneMagicalDamage>());
    EXPECT_EQ(skill->CurrentAlly(), second);
}

// The caster is given no immunity here and still is not picked in the ally's place, so
// CurrentAlly() stays null.
TEST(BuffImmune, AlliesImmuneToBothAreSkippedAndNobodyIsHeld) {
    BuffWorld w;
    Actor* caster = w.Spawn("Buffs");
    Actor* ally = w.Spawn("Buffer", {1, 0, 0});
    w.bw.Frames(3);
    ally->StatusEngine()->AddStatus(nullptr, 1, w.bw.world.Template("buffs/statuses/ImmunePhysical"), false);
    ally->StatusEngine()->AddStatus(nullptr, 1, w.bw.world.Template("buffs/statuses/ImmuneMagical"), false);
    auto* skill = w.Skill<BuffImmune>(caster, 35);
    skill->Cast();
    // With nobody to give to, the skill must end within the cast and leave movement free, or the
    // caster would stand blocked for nothing.
    EXPECT_FALSE(skill->IsExecuting());
    EXPECT_EQ(skill->CurrentAlly(), nullptr);
    EXPECT_FALSE(caster->MovementEngine()->BlockMovement());
}

}  // namespace
}  // namespace bufftest
