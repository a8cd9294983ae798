// The skill base and the skill scheduler on a real unit: cooldowns on the live attribute, costs, the
// priority queue, silence, locks, interruption, favour-weighted random casts and duplicate ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/SkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeModifier.h"

namespace {

using battletest::Actor;
using battletest::BattleWorld;
using battletest::TestSkill;
using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Framework::Character::ISkillEngine;
using Framework::Skills::BaseSkill;

bool LogHas(const std::string& text) {
    const auto& lines = engine::Log::Recent();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

struct SkillWorld {
    SkillWorld() {
        engine::Log::ClearRecent();
        caster = bw.Spawn("skills/units/Caster");
        if (caster) engine_ = caster->SkillEngine();
        bw.Frame();
    }
    TestSkill* Skill(int id) const { return dynamic_cast<TestSkill*>(engine_->GetSkillById(id)); }
    BattleWorld bw;
    Actor* caster = nullptr;
    ISkillEngine* engine_ = nullptr;
};

TEST(SkillBase, CooldownEndsOnTheLiveAttributeValue) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    TestSkill* s0 = w.Skill(0);
    ASSERT_TRUE(s0);
    EXPECT_FLOAT_EQ(s0->RemainingCooldownTime(), 5.0f);  // a ready skill reports its full cooldown
    ASSERT_TRUE(w.engine_->CastSkillById(0));
    w.bw.Frame();
    EXPECT_TRUE(s0->IsExecuting());
    EXPECT_TRUE(s0->IsCooldowning());
    w.bw.Frames(59);
    EXPECT_NEAR(s0->RemainingCooldownTime(), 4.0f, 0.05f);
    EXPECT_FALSE(s0->CanCast());

    // A modifier added in mid-cooldown counts at once: 5 s shortened by 90% is below the elapsed second.
    auto mod = std::make_shared<AttributeModifier>(-0.9f, AttributeModType::PercentAdd);
    s0->AddCooldownModifier(mod);
    EXPECT_NEAR(s0->Cooldown(), 0.5f, 1e-4f);
    w.bw.Frame();
    EXPECT_FALSE(s0->IsCooldowning());
    EXPECT_TRUE(s0->CanCast());
    s0->RemoveCooldownModifier(mod);
    EXPECT_FLOAT_EQ(s0->Cooldown(), 5.0f);
}

TEST(SkillBase, CastNoCooldownAndStartingCooldown) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    TestSkill* s1 = w.Skill(1);
    ASSERT_TRUE(s1);
    s1->SetCastNoCooldown(true);
    s1->Cast();
    EXPECT_FALSE(s1->IsCooldowning());   // this cast skipped its cooldown ...
    EXPECT_FALSE(s1->CastNoCooldown());  // ... once
    s1->Reset();
    s1->SetStartingCooldown(2.0f);
    EXPECT_TRUE(s1->IsCooldowning());
    EXPECT_FLOAT_EQ(s1->RemainingCooldownTime(), 2.0f);
    s1->SetStartingCooldown(50.0f);  // at most one full cooldown
    EXPECT_FLOAT_EQ(s1->RemainingCooldownTime(), 5.0f);
    s1->SetCastNoCooldown(true);  // on a cooling skill: the cooldown ends now
    EXPECT_FALSE(s1->IsCooldowning());
    EXPECT_TRUE(s1->CastNoCooldown());
}

TEST(SkillBase, BloodMagicCostRefusesAtTheThresholdAndPaysOnCast) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    TestSkill* blood = w.Skill(3);
    ASSERT_TRUE(blood);
    ASSERT_EQ(blood->gameObject()->name(), "Blood");
    auto* health = w.caster->Health();
    ASSERT_TRUE(health);
    health->SetCurrentHealth(15);  // 10% of 100 + 5 = 15: exactly the threshold
    EXPECT_FALSE(blood->CanCast());
    EXPECT_FALSE(w.engine_->CastSkillById(3));
    health->SetCurrentHealth(40);
    ASSERT_TRUE(w.engine_->CastSkillById(3));
    engine::Log::ClearRecent();
    w.bw.Frame();
    EXPECT_EQ(blood->casts, 1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 25.0f);
    EXPECT_TRUE(LogHas("Consume 15"));
}

TEST(SkillScheduler, DuplicateSkillIdIsRefusedWithALogLine) {
    engine::Log::ClearRecent();
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    EXPECT_TRUE(LogHas("a second skill with id 3 is ignored"));
    EXPECT_EQ(w.engine_->GetSkillById(3)->gameObject()->name(), "Blood");
    const auto& all = w.engine_->AllSkills();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(),
                             [](const auto& s) { return s->gameObject()->name() == "Twin"; }));
}

TEST(SkillScheduler, QueueCastsOneAtATimeByPriorityThenRequestOrder) {
    struct Case {
        const char* name;
        int first, second, expectedFirst;
    };
    const Case cases[] = {
        {"equal priorities keep request order", 0, 1, 0},
        {"equal priorities keep request order, reversed", 1, 0, 1},
        {"the lower priority number goes first", 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillWorld w;
        ASSERT_TRUE(w.caster);
        ASSERT_TRUE(w.engine_->CastSkillById(c.first));
        ASSERT_TRUE(w.engine_->CastSkillById(c.second));
        EXPECT_FALSE(w.engine_->CastSkillById(c.second));  // already queued
        int expectedSecond = c.expectedFirst == c.first ? c.second : c.first;
        w.bw.Frame();
        EXPECT_TRUE(w.Skill(c.expectedFirst)->IsExecuting());
        EXPECT_FALSE(w.Skill(expectedSecond)->IsExecuting());
        EXPECT_EQ(w.engine_->CurrentSkill(), w.Skill(c.expectedFirst));
        w.bw.Frames(10);  // 0.1 s of execution, a tick to free the slot, one to start the next
        EXPECT_FALSE(w.Skill(c.expectedFirst)->IsExecuting());
        EXPECT_TRUE(w.Skill(expectedSecond)->IsExecuting());
        EXPECT_EQ(w.Skill(expectedSecond)->casts, 1);
    }
}

TEST(SkillScheduler, SilenceLocksExactlyTheThreeButtonSkills) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    w.engine_->SetLockSkill(1, true);
    w.engine_->SetSilence(true);
    for (int id : {0, 1, 2}) EXPECT_TRUE(w.Skill(id)->IsLocked()) << id;
    for (int id : {-1, 3, 6}) EXPECT_FALSE(w.Skill(id)->IsLocked()) << id;
    EXPECT_FALSE(w.engine_->CastSkillById(0));
    EXPECT_TRUE(w.engine_->CastSkillById(6));
    w.engine_->SetSilence(false);
    for (int id : {0, 1, 2}) EXPECT_FALSE(w.Skill(id)->IsLocked()) << id;  // also the one locked before
}

TEST(SkillScheduler, LocksQueueButStartNothingAndUnknownIdsAreLogged) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    engine::Log::ClearRecent();
    w.engine_->SetLockSkill(42, true);
    EXPECT_TRUE(LogHas("SetLockSkill id does not exists 42"));
    EXPECT_FALSE(w.engine_->CastSkillById(42));

    w.engine_->SetIsLocked(true);
    ASSERT_TRUE(w.engine_->CastSkillById(0));
    w.bw.Frames(3);
    EXPECT_FALSE(w.Skill(0)->IsExecuting());
    EXPECT_TRUE(w.engine_->HasWaitingSkills());
    w.engine_->SetIsLocked(false);
    w.bw.Frame();
    EXPECT_TRUE(w.Skill(0)->IsExecuting());
}

TEST(SkillScheduler, ASkillRequestInterruptsTheBasicAttack) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    ASSERT_TRUE(w.engine_->CastSkillById(-1));
    w.bw.Frame();
    ASSERT_EQ(w.engine_->CurrentSkill(), w.Skill(-1));
    w.bw.recorder->Clear();
    EXPECT_TRUE(w.engine_->CastSkillById(0));
    EXPECT_EQ(w.bw.recorder->Count("intrr -1"), 1);
    EXPECT_FALSE(w.Skill(-1)->IsExecuting());
    w.bw.Frame();
    EXPECT_TRUE(w.Skill(0)->IsExecuting());

    // Interrupting everything empties the queue and stops the current skill.
    EXPECT_FALSE(w.engine_->CastSkillById(1));  // skill 0 locks the other skills
    w.engine_->ForceCastSkillById(1);
    ASSERT_TRUE(w.engine_->HasWaitingSkills());
    w.engine_->InterrupAllSkills();
    EXPECT_FALSE(w.engine_->HasWaitingSkills());
    EXPECT_EQ(w.engine_->CurrentSkill(), nullptr);
    EXPECT_FALSE(w.Skill(0)->IsExecuting());
    EXPECT_EQ(w.bw.recorder->Count("intrr 0"), 1);
}

TEST(SkillScheduler, RandomCastFollowsFavour) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    // Only skill 2 has a favour above 0; zero weights are never chosen.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        w.engine_->ResetAllSkills();
        w.bw.Frames(2);
        ASSERT_TRUE(w.engine_->HasAvailableActiveSkill());
        ASSERT_TRUE(w.engine_->CastRandomAvailableSkill());
        w.bw.Frame();
        EXPECT_EQ(w.engine_->CurrentSkill(), w.Skill(2));
        EXPECT_FALSE(w.engine_->CastRandomAvailableSkill());  // busy now
        w.engine_->InterrupAllSkills();
    }
}

std::vector<int> Ids(const ISkillEngine::SkillList& list) {
    std::vector<int> ids;
    for (const auto& s : list) ids.push_back(s ? s->Id() : -100);
    return ids;
}

// A listed skill keeps its place while it can be cast and is not ignored; one that comes back joins at the
// end, in the order it came back.
TEST(SkillScheduler, TheAvailableListDropsAndTakesBackSkillsInOrder) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    auto* scheduler = dynamic_cast<Framework::Skills::SkillEngine*>(w.engine_);
    ASSERT_TRUE(scheduler);
    w.engine_->UpdateAvailableSkillList();
    // At first: the active skills that can be cast (the passive one runs already), in their order.
    const std::vector<int> ready = Ids(scheduler->AvailableSkills());
    const std::vector<int> active = Ids(w.engine_->ActiveSkills());
    std::vector<int> activeReady;
    for (int id : active)
        if (w.engine_->GetSkillById(id)->CanCast()) activeReady.push_back(id);
    ASSERT_EQ(ready, activeReady);
    for (int id : {1, 2, 3}) ASSERT_NE(std::find(ready.begin(), ready.end(), id), ready.end()) << id;
    auto without = [&](std::vector<int> ids) {
        std::vector<int> left;
        for (int id : ready)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) left.push_back(id);
        return left;
    };
    auto then = [](std::vector<int> ids, std::vector<int> tail) {
        ids.insert(ids.end(), tail.begin(), tail.end());
        return ids;
    };
    auto* health = w.caster->Health();
    ASSERT_TRUE(health);
    struct Step {
        const char* name;
        std::function<void()> change;
        std::vector<int> expected;
    };
    const Step steps[] = {
        {"a locked skill leaves", [&] { w.Skill(1)->SetIsLocked(true); }, without({1})},
        {"an ignored skill leaves", [&] { w.Skill(2)->SetIgnore(true); }, without({1, 2})},
        {"a cost it cannot pay takes it out", [&] { health->SetCurrentHealth(10); }, without({1, 2, 3})},
        {"unlocked, it comes back last", [&] { w.Skill(1)->SetIsLocked(false); },
         then(without({1, 2, 3}), {1})},
        {"no longer ignored, after it", [&] { w.Skill(2)->SetIgnore(false); },
         then(without({1, 2, 3}), {1, 2})},
        {"the others keep their places", [&] { health->SetCurrentHealth(90); },
         then(without({1, 2, 3}), {1, 2, 3})},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        w.engine_->UpdateAvailableSkillList();
        w.engine_->UpdateAvailableSkillList();  // asking again changes nothing
        EXPECT_EQ(Ids(scheduler->AvailableSkills()), step.expected);
    }
}

// Ids name skills through swaps, removals and refiling; each id keeps the cooldown its skill had when filed.
TEST(SkillScheduler, FiledIdsFollowSwapsRemovalsAndRefiling) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    TestSkill* skill0 = w.Skill(0);
    TestSkill* dash = w.Skill(6);
    TestSkill* blood = w.Skill(3);
    engine::Transform* twinAt = w.caster->transform()->Find("Twin");
    ASSERT_TRUE(skill0 && dash && blood && twinAt);
    auto* twin = twinAt->gameObject()->GetComponent<TestSkill>();
    ASSERT_TRUE(twin);
    const float cooldown0 = w.engine_->GetDefaultCooldown(0), cooldown6 = w.engine_->GetDefaultCooldown(6);
    EXPECT_GE(cooldown0, 0.0f);
    EXPECT_GE(cooldown6, 0.0f);
    EXPECT_FLOAT_EQ(w.engine_->GetDefaultCooldown(42), -1.0f);
    EXPECT_EQ(w.engine_->GetSkillById(42), nullptr);

    w.engine_->SwapActiveSkillById(0, 6);
    EXPECT_EQ(w.engine_->GetSkillById(0), dash);
    EXPECT_EQ(w.engine_->GetSkillById(6), skill0);
    EXPECT_FLOAT_EQ(w.engine_->GetDefaultCooldown(0), cooldown0);
    EXPECT_FLOAT_EQ(w.engine_->GetDefaultCooldown(6), cooldown6);
    w.engine_->SwapActiveSkillById(0, 42);  // an unknown id swaps nothing
    EXPECT_EQ(w.engine_->GetSkillById(0), dash);

    // The twin was refused its id at first; once the first holder is removed, the id is free for it.
    EXPECT_FALSE(w.engine_->AddSkill(twin));
    EXPECT_TRUE(w.engine_->RemoveSkill(blood));
    EXPECT_EQ(w.engine_->GetSkillById(3), nullptr);
    EXPECT_FLOAT_EQ(w.engine_->GetDefaultCooldown(3), -1.0f);
    EXPECT_TRUE(w.engine_->AddSkill(twin));
    EXPECT_EQ(w.engine_->GetSkillById(3), twin);
    EXPECT_FLOAT_EQ(w.engine_->GetDefaultCooldown(3), twin->Cooldown());
    EXPECT_EQ(w.engine_->GetSkillById(0), dash);  // the others are still where they were
}

TEST(SkillBase, PassiveAttributeHoldsItsModifiersWhileItExecutes) {
    SkillWorld w;
    ASSERT_TRUE(w.caster);
    auto* group = w.caster->Attribute();
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->GetAttributeValue("armor"), 7.0f);
    w.bw.Frames(3);  // a cooldown of 0 ends at once but does not cast the passive again
    EXPECT_FLOAT_EQ(group->GetAttributeValue("armor"), 7.0f);
    w.engine_->ResetAllSkills();
    EXPECT_FLOAT_EQ(group->GetAttributeValue("armor"), 0.0f);
}

}  // namespace
