// Skills set off by their unit's state: its fall, a status it carries, its health crossing a share, a
// period, or another skill's cast; each swaps in or casts only for its own unit and swaps back after.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/projectiles/ThrownObjects.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using battletest::Actor;
using battletest::TestSkill;
using Framework::Character::BattleEvents;

struct ReactiveWorld {
    battletest::BattleWorld bw;
    Actor* unit = nullptr;
    Actor* other = nullptr;
    ReactiveWorld() {
        unit = bw.Spawn("nodes/Reactive", {-1, 0, 0});
        other = bw.Spawn("nodes/Reactive", {1, 0, 0});
        bw.Frames(3);
    }
    TestSkill* Skill(Actor* a, int id) const {
        return dynamic_cast<TestSkill*>(a->SkillEngine()->GetSkillById(id));
    }
    TestSkill* Skill(int id) const { return Skill(unit, id); }
    // The id of the skill the scheduler runs for a slot: a swap exchanges two slots' skills.
    int Slot(int id) const {
        auto* s = unit->SkillEngine()->GetSkillById(id);
        return s ? s->Id() : -100;
    }
    void Seconds(float s) { bw.Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST(CastOnDeath, ItsUnitsFallCastsTheSkillAndSpawnsItsTemplatesOthersDoNot) {
    ReactiveWorld w;
    ASSERT_TRUE(w.unit && w.other && w.Skill(40));
    auto thrown = [&] {
        return w.bw.world.engine().FindObjectsOfType<BrackwynGames::Bullet2D::Throwable2D>().size();
    };
    BattleEvents::HealthZero(w.other->gameObject()->GetInstanceID() + 100000);  // nobody's
    w.bw.Frame();
    EXPECT_EQ(w.Skill(40)->casts, 0);
    EXPECT_EQ(thrown(), 0u);
    BattleEvents::HealthZero(w.unit->gameObject()->GetInstanceID());
    w.bw.Frame();
    EXPECT_EQ(w.Skill(40)->casts, 1);
    EXPECT_EQ(w.Skill(w.other, 40)->casts, 0);
    EXPECT_EQ(thrown(), 1u);
}

TEST(CastOnStatus, TheStatusSwapsTheSlotsUseIsLimitedAndItsEndSwapsBack) {
    ReactiveWorld w;
    TestSkill* original = w.Skill(1);
    TestSkill* frenzy = w.Skill(42);
    ASSERT_TRUE(original && frenzy && w.Slot(1) == 1);
    engine::GameObject* blocker = w.bw.world.Template("statuses/Blocker");
    // A status on the other unit changes nothing here.
    ASSERT_NE(w.other->StatusEngine()->AddStatus(w.other->gameObject(), 1, blocker, true), nullptr);
    w.Seconds(0.2f);
    EXPECT_EQ(w.Slot(1), 1);
    EXPECT_EQ(original->casts + frenzy->casts, 0);

    Framework::Status::BaseStatus* status =
        w.unit->StatusEngine()->AddStatus(w.unit->gameObject(), 1, blocker, true);
    ASSERT_NE(status, nullptr);
    w.bw.Frame();
    // The button of the original skill now fires the triggered one, and the trigger's own requests
    // (made by its own id) go to the original while the swap holds.
    EXPECT_EQ(w.Slot(1), 42);
    EXPECT_EQ(w.Slot(42), 1);
    w.Seconds(2);
    const int casts = original->casts;
    EXPECT_GE(casts, 1);
    EXPECT_LE(casts, 2);  // two attempts at most, however long the status lasts
    w.unit->StatusEngine()->ClearStatus(status, true);
    w.bw.Frame();
    EXPECT_EQ(w.Slot(1), 1);
    EXPECT_EQ(w.Slot(42), 42);
    EXPECT_EQ(frenzy->casts, 0);
}

TEST(CastOnHealthThreshold, CastsOnceBelowItsShareAndKeepsTheUnitAliveUntilThen) {
    ReactiveWorld w;
    auto* health = w.unit->Health();
    health->SetCurrentHealth(health->MaxHealth() * 0.6f);
    w.Seconds(0.3f);
    EXPECT_EQ(w.Skill(43)->casts, 0);
    // A blow that would fell the unit leaves it one point until the skill is cast.
    health->SetCurrentHealth(-50);
    EXPECT_GE(health->CurrentHealth(), 1);
    w.bw.Frames(2);
    EXPECT_EQ(w.Skill(43)->casts, 1);
    health->SetCurrentHealth(health->MaxHealth() * 0.3f);
    w.Seconds(2);
    EXPECT_EQ(w.Skill(43)->casts, 1);  // one use only
    health->SetCurrentHealth(-50);
    EXPECT_LE(health->CurrentHealth(), 0);  // no longer kept alive
}

TEST(SwapTriggers, APeriodOrTheWatchedCastSwapsTheSkillInForOneRun) {
    ReactiveWorld w;
    TestSkill* later = w.Skill(44);
    TestSkill* follow = w.Skill(45);
    ASSERT_TRUE(later && follow);
    w.Seconds(0.9f);
    EXPECT_EQ(w.Slot(2), 2);
    w.Seconds(0.2f);  // the period is one second
    EXPECT_EQ(w.Slot(2), 44);
    // The target's slot fires the swapped-in skill once; after its run the slot is the target's again.
    w.unit->SkillEngine()->ForceCastSkillById(2);
    w.Seconds(0.4f);
    EXPECT_EQ(later->casts, 1);
    EXPECT_EQ(w.Slot(2), 2);
    w.Seconds(1.1f);  // the next period starts once that run has ended
    EXPECT_EQ(w.Slot(2), 44);

    // Casting the watched skill swaps the follower in, and its run swaps the watched one back.
    w.unit->SkillEngine()->ForceCastSkillById(0);
    w.bw.Frame();
    EXPECT_EQ(w.Slot(0), 45);
    w.Seconds(0.2f);
    w.unit->SkillEngine()->ForceCastSkillById(0);  // the slot now fires the follower
    w.Seconds(0.5f);
    EXPECT_EQ(follow->casts, 1);
    EXPECT_EQ(w.Slot(0), 0);
}

}  // namespace
