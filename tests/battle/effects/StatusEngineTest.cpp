// The status engine's rules on real pooled templates: refusals, stacking, limits, override, refresh,
// the negative-duration multiplier, clears, "ast"/"rst", and what a pooled status keeps between uses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HitRecorder.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"

namespace effectstest {
namespace {

using battletest::BattleWorld;
using BrackwynGames::Pooling::PoolFactory;
using Framework::Status::AttributeStatus;
using Framework::Status::BaseStatus;
using Framework::Status::StatusTag;
using Lines = std::vector<std::string>;

// One fighter, its status engine and a recorder that notes each status start ("ast") and end
// ("rst") in order. The world is declared first, so it is built before the pointers into it are
// filled and destroyed after them.
struct Field {
    BattleWorld bw;
    Actor* unit;
    Framework::Character::IStatusEngine* engine;
    HitRecorder* rec;
    Field() {
        unit = bw.Spawn("effects/units/Fighter");
        rec = bw.world.Create("HitRecorder")->AddComponent<HitRecorder>();
        rec->Listen();
        bw.Frame();
        engine = unit->StatusEngine();
    }
    engine::GameObject* T(const std::string& name) { return bw.world.Template("effects/statuses/" + name); }
    // Returns the running status, or null when the engine refuses it. The source is just a number
    // the tests pick; calls that leave it out share source 1 and so count against the same
    // per-source limit.
    BaseStatus* Add(const std::string& name, int source = 1, bool forced = false) {
        return engine->AddStatus(unit->gameObject(), source, T(name), forced);
    }
    // Frames until about `seconds` have passed (headless frames are 1/60 s).
    void Seconds(float seconds) { bw.Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST(StatusEngineRefusals, EachRuleRefusesWithoutChangingAnything) {
    struct Case {
        const char* name;
        std::function<void(Field&)> setup;
        const char* status;
        bool forced;
        bool accepted;
    };
    // Read together, the cases rank the rules: a lock stops even a forced add, while forcing gets
    // past the negative and the tag immunity. Immunity to a kind covers that exact class only, so
    // one against BaseStatus lets the derived AttributeStatus in.
    const Case cases[] = {
        {"locked refuses", [](Field& f) { f.engine->SetIsLocked(true); }, "Slow", false, false},
        {"locked refuses a forced add too", [](Field& f) { f.engine->SetIsLocked(true); }, "Slow", true,
         false},
        {"immune to negatives", [](Field& f) { f.engine->SetIgnoreNegativeStatus(true); }, "Slow", false,
         false},
        {"forced negative passes the negative immunity",
         [](Field& f) { f.engine->SetIgnoreNegativeStatus(true); }, "Slow", true, true},
        {"positive passes the negative immunity", [](Field& f) { f.engine->SetIgnoreNegativeStatus(true); },
         "Haste", false, true},
        {"tag immunity", [](Field& f) { f.engine->SetImmune(StatusTag::SLOW_MS, true); }, "Slow", false,
         false},
        {"forced passes the tag immunity", [](Field& f) { f.engine->SetImmune(StatusTag::SLOW_MS, true); },
         "Slow", true, true},
        {"tag immunity lifted",
         [](Field& f) {
             f.engine->SetImmune(StatusTag::SLOW_MS, true);
             f.engine->SetImmune(StatusTag::SLOW_MS, false);
         },
         "Slow", false, true},
        {"kind immunity is exact", [](Field& f) { f.engine->SetImmune<BaseStatus>(true); }, "Stack3", false,
         true},
        {"kind immunity", [](Field& f) { f.engine->SetImmune<AttributeStatus>(true); }, "Stack3", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        c.setup(f);
        // Cleared after the setup, so that the lines compared below come from the add alone. A
        // refusal must leave no line at all.
        f.rec->Clear();
        BaseStatus* s = f.Add(c.status, 1, c.forced);
        EXPECT_EQ(s != nullptr, c.accepted);
        EXPECT_EQ(f.engine->Statuses().size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(f.rec->heard, c.accepted ? Lines{std::string("ast ") + c.status} : Lines{});
    }
    Field f;
    // An object without a status component is refused even when forced.
    EXPECT_EQ(f.engine->AddStatus(f.unit->gameObject(), 1, f.bw.world.Create("NoStatus"), true), nullptr);
}

TEST(StatusEngineStacking, PerSourceLimitAndModifiers) {
    Field f;
    for (int i = 0; i < 3; ++i) EXPECT_NE(f.Add("Stack3", 1), nullptr);
    EXPECT_EQ(f.Add("Stack3", 1), nullptr);  // refused, not refreshed
    EXPECT_NE(f.Add("Stack3", 2), nullptr);  // another source counts afresh
    EXPECT_EQ(f.engine->CountStatus<AttributeStatus>(1), 3);
    EXPECT_EQ(f.engine->CountStatus<AttributeStatus>(), 4);
    EXPECT_TRUE(f.engine->IsDebuff());
    // Four copies run, three from source 1 and one from source 2, and each takes 1 off an attack
    // of 10. Clearing source 1 gives 3 back, hence the 9 below.
    EXPECT_FLOAT_EQ(f.unit->Attribute()->GetAttributeValue("attack"), 6);
    f.engine->ClearStatuses<AttributeStatus>(1, false);
    EXPECT_EQ(f.engine->CountStatus<AttributeStatus>(), 1);
    EXPECT_FLOAT_EQ(f.unit->Attribute()->GetAttributeValue("attack"), 9);
}

TEST(StatusEngineStacking, GlobalLimitLetsOneCopyMoreAndBindsForcedAdds) {
    Field f;
    // Each add uses a new source, so a per-source limit cannot be what stops the twelfth. The
    // forced add after it also has a fresh source: forcing does not lift the global limit.
    for (int source = 0; source < 11; ++source) EXPECT_NE(f.Add("Crowd", source), nullptr) << source;
    EXPECT_EQ(f.Add("Crowd", 11), nullptr);
    EXPECT_EQ(f.Add("Crowd", 12, true), nullptr);
    EXPECT_EQ(f.engine->CountStatus<AttributeStatus>(), 11);
}

TEST(StatusEngineStacking, OverrideReplacesTheSameSourcesCopy) {
    Field f;
    BaseStatus* first = f.Add("Replace", 1);
    f.rec->Clear();
    BaseStatus* second = f.Add("Replace", 1);
    ASSERT_NE(second, nullptr);
    // The old copy ends before the new one is announced, so a listener does not see two copies
    // from one source at once.
    EXPECT_EQ(f.rec->heard, (Lines{"rst Replace", "ast Replace"}));
    EXPECT_NE(first, second);  // the old copy was not pooled: it is gone
    EXPECT_EQ(f.engine->CountStatus<BaseStatus>(1), 1);
    f.Add("Replace", 2);
    EXPECT_EQ(f.engine->CountStatus<BaseStatus>(), 2);
}

TEST(StatusEngineStacking, RefreshKeepsTheInstanceAndItsScaledDuration) {
    Field f;
    // Halves the 4 s of the slow to 2 s. The refresh further down must still show 2 and not 1,
    // which would mean the multiplier had been applied twice.
    f.engine->SetNegativeStatusDurationMul(0.5f);
    BaseStatus* slow = f.Add("Slow", 1);
    ASSERT_NE(slow, nullptr);
    EXPECT_FLOAT_EQ(slow->Duration(), 2);
    f.Seconds(1.5f);
    f.rec->Clear();
    EXPECT_EQ(f.Add("Slow", 1), slow);
    EXPECT_TRUE(f.rec->heard.empty());  // a refresh is not announced
    EXPECT_FLOAT_EQ(slow->Duration(), 2);
    // Now 3 s after the first add but only 1.5 s after the refresh: without the timer reset the 2
    // s slow would be over.
    f.Seconds(1.5f);
    EXPECT_TRUE(slow->IsRunning());  // the timer went back to 0
    EXPECT_NE(f.Add("Slow", 2), slow);
    EXPECT_FLOAT_EQ(f.Add("Haste", 9)->Duration(), 4);  // positive statuses are not scaled
    // The slow of source 1 is now 2.5 s past its refresh and over. The one of source 2 has used 1
    // of its 2 s, and the haste 1 of its 4 s.
    f.Seconds(1.0f);
    EXPECT_EQ(f.engine->CountStatus<BaseStatus>(1), 0);  // the refreshed slow has run out
    EXPECT_EQ(f.engine->CountStatus<BaseStatus>(2), 1);
    EXPECT_EQ(f.engine->CountStatus<BaseStatus>(9), 1);
}

TEST(StatusEngineClears, NewestFirstAndPermanentSpared) {
    Field f;
    f.Add("Haste", 1);
    f.Add("Lasting", 2);
    f.Add("Slow", 3);
    f.Add("Replace", 4);
    f.rec->Clear();
    // With false the permanent status is passed over and the rest end in reverse order of adding.
    // Only true, as in the second call, ends it too.
    f.engine->ClearAllStatus(false);
    EXPECT_EQ(f.rec->heard, (Lines{"rst Replace", "rst Slow", "rst Haste"}));
    ASSERT_EQ(f.engine->Statuses().size(), 1u);
    f.rec->Clear();
    f.engine->ClearAllStatus(true);
    EXPECT_EQ(f.rec->heard, (Lines{"rst Lasting"}));
    EXPECT_TRUE(f.engine->Statuses().empty());
}

TEST(StatusEngineClears, NegativeOnlyAndBySource) {
    Field f;
    f.Add("Haste", 1);
    f.Add("Slow", 1);
    f.Add("Stack3", 2);
    // Takes the slow and the stack although they come from different sources, and leaves the
    // haste. The clear by source below then ends a positive and a negative status alike.
    f.engine->ClearAllNegativeStatuses(false);
    EXPECT_EQ(f.engine->Statuses().size(), 1u);
    f.Add("Slow", 1);
    f.engine->ClearStatuses(1, false);
    EXPECT_TRUE(f.engine->Statuses().empty());
}

TEST(StatusLifetime, ExpiresByTimeAndPermanentStillExpires) {
    Field f;
    BaseStatus* lasting = f.Add("Lasting", 1);
    f.Add("Short", 2);
    f.rec->Clear();
    f.Seconds(0.2f);
    EXPECT_EQ(f.rec->heard, (Lines{"rst Short"}));
    EXPECT_TRUE(lasting->IsRunning());
    // Permanent protects from clears, not from time. The increase is capped at a full duration: if
    // all 100 s counted, the status would still be running after the 3.1 s below.
    lasting->IncreaseDuration(100);  // never beyond a full duration
    f.Seconds(3.1f);
    EXPECT_TRUE(f.engine->Statuses().empty());
}

TEST(StatusLifetime, PooledStatusStartsFromItsTemplateEveryUse) {
    Field f;
    engine::GameObject* slowTemplate = f.T("Slow");
    // With one warmed copy the second add has to reuse the first object, so the values changed
    // below would show up in it if they were not reset.
    PoolFactory::WarmPool(slowTemplate, 1);
    f.engine->SetNegativeStatusDurationMul(0.5f);
    BaseStatus* first = f.Add("Slow", 1);
    ASSERT_NE(first, nullptr);
    first->SetIgnoreDuration(true);
    first->SetDuration(99);
    f.engine->ClearAllStatus(true);
    f.Seconds(0.1f);
    // Back to 1, so the reused status must show the template's 4 s, neither the halved 2 nor the
    // 99 set by hand.
    f.engine->SetNegativeStatusDurationMul(1);
    BaseStatus* again = f.Add("Slow", 7);
    ASSERT_EQ(again, first);  // the same pooled object
    EXPECT_FLOAT_EQ(again->Duration(), 4);
    EXPECT_FALSE(again->IgnoreDuration());
    EXPECT_EQ(again->SourceId, 7);
    // Just past 4 s: the status ends only if its timer restarted and the ignored duration was
    // really switched off again.
    f.Seconds(4.1f);
    EXPECT_TRUE(f.engine->Statuses().empty());
}

TEST(StatusLifetime, RunningStatusIsDroppedAndGivenBackWhenItsActorIsDisabled) {
    Field f;
    PoolFactory::WarmPool(f.T("Lasting"), 1);
    BaseStatus* lasting = f.Add("Lasting", 1);
    ASSERT_NE(lasting, nullptr);
    f.rec->Clear();
    // The checks below follow without a frame between, so the status must be stopped, announced
    // and returned within this call. Switching the unit on again later does not bring it back.
    f.unit->gameObject()->SetActive(false);
    EXPECT_FALSE(lasting->IsRunning());
    EXPECT_EQ(lasting->SourceId, -1);
    EXPECT_TRUE(f.engine->Statuses().empty());
    EXPECT_EQ(f.rec->heard, (Lines{"rst Lasting"}));
    EXPECT_FALSE(lasting->gameObject()->activeSelf());  // given back: the pool deactivated it
    f.unit->gameObject()->SetActive(true);
    f.bw.Frame();
    EXPECT_TRUE(f.engine->Statuses().empty());
    EXPECT_EQ(f.Add("Lasting", 2), lasting);  // usable again
}

TEST(StatusQueries, TagsAndRemainingTime) {
    Field f;
    // An empty list asks for a status of whatever kind: false while none runs, true once one does.
    EXPECT_FALSE(f.engine->HasStatusWithTags({}));
    BaseStatus* slow = f.Add("Slow", 1);
    f.Add("Haste", 1);
    EXPECT_TRUE(f.engine->HasStatusWithTags({}));
    EXPECT_TRUE(f.engine->HasStatusWithTag(StatusTag::SLOW_MS));
    // One matching tag is not enough: SLOW_MS passes alone, but the pair fails even with a haste
    // running beside the slow.
    EXPECT_FALSE(f.engine->HasStatusWithTags({StatusTag::SLOW_MS, StatusTag::BUFF_SPEED}));
    EXPECT_FALSE(f.engine->IsDebuff());  // negative, but not an attribute status
    f.Seconds(1);
    // 1 of 4 s is used, leaving 0.75. The tolerance of 0.02 is 0.08 s, about five frames. The
    // status added below has seen no frame yet and must read exactly 1.
    EXPECT_NEAR(slow->RemainingTimePercentage(), 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(f.Add("Short", 3)->RemainingTimePercentage(), 1);
}

}  // namespace
}  // namespace effectstest
