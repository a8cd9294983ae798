// What a status shows and binds when it starts on a unit: its visual placed above the head or at the
// centre (turned with the unit's facing), and a damage dealer that follows the current source's attack.
#include <gtest/gtest.h>

#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"

namespace effectstest {
namespace {

using battletest::BattleWorld;
using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;
using Framework::Damage::DamageDealer;
using Framework::Status::BaseStatus;

// A battle world plus shortcuts for one status at a time. T picks a template by its short name
// under effects/statuses, and Add puts it on a unit through that unit's status engine, so a test
// gets the same running instance the engine holds, or whatever the engine returned when it placed
// none.
struct Stage {
    BattleWorld bw;
    engine::GameObject* T(const std::string& name) { return bw.world.Template("effects/statuses/" + name); }
    BaseStatus* Add(Actor* on, const std::string& name, engine::GameObject* source, int sourceId = 1) {
        return on->StatusEngine()->AddStatus(source, sourceId, T(name), false);
    }
    // Passes a null status through as a null child. A status without a child of that name is the
    // caller's concern, as the result goes straight back.
    static engine::Transform* Child(BaseStatus* s, const char* name) {
        return s ? s->CachedTransform()->Find(name) : nullptr;
    }
};

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(engine::Vector3 got, engine::Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// Both carriers have to see the mark 1.25 above their own position: -1 + 1.25 = 0.25 for the first
// and 0.5 + 1.25 = 1.75 for the second. The different x and y values expose a copy that kept the
// place of its earlier carrier.
TEST(StatusPlacement, OnHeadSitsAboveEachCarrierOfAPooledCopy) {
    Stage s;
    // One copy in the pool is what lets the second Add hand back the same instance, which the
    // pointer comparison further down relies on.
    PoolFactory::WarmPool(s.T("Marked"), 1);
    Actor* first = s.bw.Spawn("units/Unit", {2, -1, 0});  // height 1
    Actor* second = s.bw.Spawn("units/Unit", {-3, 0.5f, 0});
    s.bw.Frame();
    BaseStatus* mark = s.Add(first, "Marked", first->gameObject());
    ASSERT_NE(mark, nullptr);
    ExpectNear(Stage::Child(mark, "Mark")->position(), {2, 0.25f, 0});
    // The status has to be cleared, and a frame run, before the second Add, so that the single
    // copy is free again.
    first->StatusEngine()->ClearAllStatus(true);
    s.bw.Frame();
    BaseStatus* again = s.Add(second, "Marked", second->gameObject());
    ASSERT_EQ(again, mark);  // the same pooled copy, placed afresh
    ExpectNear(Stage::Child(again, "Mark")->position(), {-3, 1.75f, 0});
}

TEST(StatusPlacement, AtCenterFollowsTheCarriersFacing) {
    Stage s;
    Actor* unit = s.bw.Spawn("units/Unit", {1, 0, 0});
    s.bw.Frame();
    BaseStatus* aura = s.Add(unit, "Aura", unit->gameObject());
    ASSERT_NE(aura, nullptr);
    engine::Transform* ring = Stage::Child(aura, "Ring");
    ASSERT_NE(ring, nullptr);
    // The unit's centre marker is half its height up; the offset is added to it.
    ExpectNear(ring->localPosition(), unit->CenterTransform()->localPosition() + engine::Vector3{0.1f, 0, 0});
    struct Case {
        const char* name;
        float lookAtX;
        float ringRightX;
    };
    const Case cases[] = {
        {"facing left: mirrored", -4, -1}, {"facing right: unturned", 4, 1}, {"left again", -2, -1}};
    // The unit stands at x = 1, so looking at -4 or -2 is left and 4 is right. The third case
    // turns back to the left to show that the mirroring follows each turn and is not applied just
    // once at the start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->MovementEngine()->LookAt({c.lookAtX, 0, 0});
        s.bw.Frame();
        EXPECT_NEAR(ring->right().x, c.ringRightX, 1e-4f);
    }
}

// The dealer's value is read straight after each change of attack, with no frame in between, so it
// has to be worked out from the live attribute: 10 becomes 25 at once. Reusing one pooled copy for
// three sources then shows that each new use replaces the binding of the one before.
TEST(StatusDamageAdapterTest, DealerFollowsTheCurrentSourcesAttackOnEveryUse) {
    Stage s;
    PoolFactory::WarmPool(s.T("Burn"), 1);
    Actor* victim = s.bw.Spawn("effects/units/Fighter", {0, 0, 0});
    Actor* first = s.bw.Spawn("effects/units/Fighter", {-1, 0, 0});  // attack 10
    Actor* second = s.bw.Spawn("effects/units/Fighter", {1, 0, 0});
    second->Attribute()->SetBaseValue("attack", 40);
    s.bw.Frame();

    BaseStatus* burn = s.Add(victim, "Burn", first->gameObject());
    ASSERT_NE(burn, nullptr);
    DamageDealer* dealer = burn->gameObject()->GetComponent<DamageDealer>();
    ASSERT_NE(dealer, nullptr);
    EXPECT_FLOAT_EQ(dealer->Source().Value(), 10);
    first->Attribute()->SetBaseValue("attack", 25);
    EXPECT_FLOAT_EQ(dealer->Source().Value(), 25);

    victim->StatusEngine()->ClearAllStatus(true);
    s.bw.Frame();
    BaseStatus* again = s.Add(victim, "Burn", second->gameObject(), 2);
    ASSERT_EQ(again, burn);
    // The dealer pointer taken in the first use still holds, because the assertion above proved
    // that this is the same object.
    EXPECT_FLOAT_EQ(dealer->Source().Value(), 40);
    first->Attribute()->SetBaseValue("attack", 70);  // the earlier source no longer counts
    EXPECT_FLOAT_EQ(dealer->Source().Value(), 40);

    // A source without an attribute group leaves the template's damage.
    victim->StatusEngine()->ClearAllStatus(true);
    s.bw.Frame();
    engine::GameObject* trap = s.bw.world.Create("Trap");
    // The trap is a bare object, and the copy has already been bound to two fighters. The null
    // attribute and the value 1 therefore show that the old binding was dropped, not merely left
    // unused.
    BaseStatus* third = s.Add(victim, "Burn", trap, 3);
    ASSERT_EQ(third, burn);
    EXPECT_EQ(dealer->BaseDamageAttribute(), nullptr);
    EXPECT_FLOAT_EQ(dealer->Source().Value(), 1);
}

}  // namespace
}  // namespace effectstest
