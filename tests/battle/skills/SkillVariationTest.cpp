// Skill slots with alternative forms on the list scheduler, and the unit template that extends another
// unit with skills of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/actors/IAnimationEngine.h"
#include "battle/skills/DynamicSkillEngine.h"
#include "battle/skills/FighterWorld.h"
#include "battle/skills/SkillEnhancementData.h"
#include "battle/skills/SkillVariation.h"
#include "engine/Log.h"

namespace {

using battletest::Actor;
using Framework::Skills::BaseSkill;
using Framework::Skills::DynamicSkillEngine;
using Framework::Skills::SkillVariation;
using skilltest::FighterWorld;

// Compares addresses rather than ids: GetSkillById(15) can yield either form of the slot, so only
// the pointer tells which one the scheduler lists.
bool Lists(const Framework::Character::ISkillEngine::SkillList& list, const BaseSkill* skill) {
    return std::any_of(list.begin(), list.end(), [&](const auto& s) { return s.Get() == skill; });
}

// Searches for a piece of text in the recent log lines. A line logged earlier matches just as
// well, so a caller clears the log before the step it wants to observe.
bool LogHas(const std::string& text) {
    const auto& lines = engine::Log::Recent();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Picks the first variation slot out of the fighter's scheduler and keeps pointers to its two
// forms. The pointers stay null when the fighter is missing, the scheduler is of another type or
// it has no slots, so tests assert them before use.
struct VariationWorld : FighterWorld {
    VariationWorld() {
        if (!fighter) return;
        auto* scheduler = dynamic_cast<DynamicSkillEngine*>(skills);
        if (scheduler && !scheduler->SkillVariations().empty()) slot = scheduler->SkillVariations()[0].Get();
        if (slot) {
            // The position in Skills() is the variation id: 0 is the form in use at the start, 1
            // the one switched to. Neither index is checked, so the slot needs at least two forms.
            plain = slot->Skills()[0].Get();
            awakened = slot->Skills()[1].Get();
            // The listener writes through this, so the world has to stay at its address while the
            // slot can still call it.
            slot->OnChangeVariation.AddListener([this](int index) { changes.push_back(index); });
        }
        bw.Frame();
    }
    SkillVariation* slot = nullptr;
    BaseSkill* plain = nullptr;
    BaseSkill* awakened = nullptr;
    // Indexes passed to the callback, in order of arrival. Tests compare the whole list, which
    // also catches a callback raised twice.
    std::vector<int> changes;
};

TEST(SkillVariation, FilesItsCurrentFormUnderTheSlotId) {
    VariationWorld w;
    ASSERT_TRUE(w.slot && w.plain && w.awakened);
    EXPECT_EQ(w.slot->SkillId(), 15);
    EXPECT_EQ(w.skills->GetSkillById(15), w.plain);
    EXPECT_TRUE(Lists(w.skills->AllSkills(), w.plain));
    // Just one form is listed at a time. The other one exists and has its caster, as checked
    // below, but cannot be found through the scheduler.
    EXPECT_FALSE(Lists(w.skills->AllSkills(), w.awakened));
    EXPECT_FALSE(w.plain->Ignore());
    // The filed form was woken by the slot: it knows its caster and is cast by id.
    EXPECT_EQ(w.plain->Caster(), w.fighter);
    EXPECT_EQ(w.awakened->Caster(), w.fighter);
    ASSERT_TRUE(w.skills->CastSkillById(15));
    w.bw.Frame();
    EXPECT_TRUE(w.plain->IsExecuting());
}

// Both routes must end with form 1 filed under id 15; they differ in what happens to the form that
// is replaced.
TEST(SkillVariation, SwitchingFormsByTheSchedulerAndBySlot) {
    struct Case {
        const char* name;
        bool throughScheduler;
    };
    const Case cases[] = {{"the scheduler's SetSkillVariation", true},
                          {"the slot's ChangeCurrentVariation", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each route, so the switch made by the first cannot satisfy the checks
        // of the second.
        VariationWorld w;
        ASSERT_TRUE(w.slot && w.plain && w.awakened);
        // Drops what was recorded during setup, so the "intrr 15" counts below cover the switch
        // alone.
        w.bw.recorder->Clear();
        if (c.throughScheduler) {
            w.skills->SetSkillVariation(15, 1);
        } else {
            // The slot's route takes two steps: the id names the wanted form, and
            // ChangeCurrentVariation then carries the switch out on the scheduler passed in.
            w.slot->SetCurrentVariationId(1);
            w.slot->ChangeCurrentVariation(w.skills);
        }
        EXPECT_EQ(w.skills->GetSkillById(15), w.awakened);
        EXPECT_EQ(w.slot->CurrentVariationId(), 1);
        EXPECT_TRUE(Lists(w.skills->AllSkills(), w.awakened));
        EXPECT_FALSE(Lists(w.skills->AllSkills(), w.plain));
        // The cooldown is asked for by slot id, so it has to follow the form now filed.
        EXPECT_FLOAT_EQ(w.skills->GetDefaultCooldown(15), 2.0f);
        if (c.throughScheduler) {
            // The scheduler only refiles: no stop, no ignore flag, no callback.
            EXPECT_EQ(w.bw.recorder->Count("intrr 15"), 0);
            EXPECT_FALSE(w.plain->Ignore());
            EXPECT_TRUE(w.changes.empty());
        } else {
            // This route interrupts the old form once, marks it ignored, clears the mark on the
            // new one and reports index 1 a single time.
            EXPECT_EQ(w.bw.recorder->Count("intrr 15"), 1);
            EXPECT_TRUE(w.plain->Ignore());
            EXPECT_FALSE(w.awakened->Ignore());
            EXPECT_EQ(w.changes, std::vector<int>{1});
        }
        // Casting by the unchanged id 15 must now start the new form and leave the old one idle.
        ASSERT_TRUE(w.skills->CastSkillById(15));
        w.bw.Frame();
        EXPECT_TRUE(w.awakened->IsExecuting());
        EXPECT_FALSE(w.plain->IsExecuting());
    }
}

TEST(SkillVariation, AFormTheSlotLacksIsRefusedAndTheSlotKeepsItsSkill) {
    VariationWorld w;
    ASSERT_TRUE(w.slot && w.plain);
    engine::Log::ClearRecent();
    w.skills->SetSkillVariation(15, 4);
    EXPECT_TRUE(LogHas("skill 15 has no variation 4"));
    EXPECT_EQ(w.skills->GetSkillById(15), w.plain);
    EXPECT_EQ(w.slot->CurrentVariationId(), 0);

    // Index 4 was refused through the scheduler; -1 takes the slot's own route. After the refused
    // change the id reads 0 again, matching the form still filed, and no callback is raised.
    w.slot->SetCurrentVariationId(-1);
    w.slot->ChangeCurrentVariation(w.skills);
    EXPECT_TRUE(LogHas("skill variation -1 does not exist"));
    EXPECT_EQ(w.skills->GetSkillById(15), w.plain);
    EXPECT_EQ(w.slot->CurrentVariationId(), 0);
    EXPECT_TRUE(w.changes.empty());
}

// A unit that extends the caster keeps every skill of the caster, adds its own skill children and may
// override a child of the caster (the fighter's "Graphic" gets another skeleton).
TEST(UnitTemplate, AnExtendingUnitKeepsTheBaseChildrenAndAddsItsOwn) {
    struct Case {
        const char* unit;
        int ownSkillId;
        const char* ownChild;
    };
    const Case cases[] = {{"skills/units/Shooter", 30, "Snipe"}, {"skills/units/Fighter", 8, "Combo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        battletest::BattleWorld bw;
        Actor* unit = bw.Spawn(c.unit);
        ASSERT_TRUE(unit);
        auto* skills = unit->SkillEngine();
        // Expectations instead of assertions, so one run reports each inherited id that is
        // missing.
        for (int id : {-1, 0, 1, 2, 3, 4, 5, 6, 7}) EXPECT_TRUE(skills->GetSkillById(id)) << id;
        ASSERT_TRUE(skills->GetSkillById(c.ownSkillId));
        EXPECT_EQ(skills->GetSkillById(c.ownSkillId)->gameObject()->name(), c.ownChild);
        // Id 0 still leads to the child "Skill0", so the added skill has not displaced an
        // inherited one.
        EXPECT_EQ(skills->GetSkillById(0)->gameObject()->name(), "Skill0");
    }
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    auto* anim = w.fighter->AnimationEngine();
    // One animation present and the other absent shows which skeleton the "Graphic" child ended up
    // with.
    EXPECT_TRUE(anim->HasAnimation("swing3"));
    EXPECT_FALSE(anim->HasAnimation("hit1"));
}

}  // namespace

namespace {

// The enhancement data of a skill names one template per variation; indexes it lacks give none.
TEST(SkillEnhancementData, LoadsItsTemplatesByVariation) {
    battletest::BattleWorld bw;
    auto* data = bw.world.resources().Load<Framework::Skills::SkillEnhancementData>("skills/data/Enhance");
    ASSERT_TRUE(data) << bw.world.resources().LastError();
    EXPECT_EQ(data->SkillId(), 1);
    ASSERT_TRUE(data->GetSkillTemplate(1));
    EXPECT_EQ(data->GetSkillTemplate(1)->name(), "Shooter");
    // Both lookups answer with null, so a caller has to test the template before using it.
    EXPECT_EQ(data->GetSkillTemplate(2), nullptr);
    EXPECT_EQ(data->GetSkillTemplate(-1), nullptr);
}

}  // namespace
