// The protective kinds: zones that make whoever stands inside invincible and status-immune and give
// each leaver its own state back, the shield that answers hits with statuses, the statuses that come
// once at a health threshold, and the status earned by every target of the bone chain.
#include <gtest/gtest.h>

#include "battle/actors/BattleEvents.h"
#include "battle/buffs/BuffWorld.h"
#include "battle/skills/IHitTargetSkill.h"
#include "battle/skills/buffs/InvincibleShield.h"
#include "battle/skills/buffs/StatusSkills.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace bufftest {

// A stand-in bone chain: a skill that reports each target it strikes.
class ChainProbe : public Framework::Skills::BaseSkill, public Framework::Skills::IHitTargetSkill {
public:
    HitTargetEvent& OnHitTarget() override { return _onHitTarget; }
    void Strike(Actor* target) { _onHitTarget.Invoke(target); }

private:
    HitTargetEvent _onHitTarget;
};

namespace {

using Framework::Character::BattleEvents;

struct ZoneWorld : BuffWorld {
    explicit ZoneWorld(const char* zone) { bw.world.Spawn(std::string("buffs/units/") + zone, {0, 0, 0}); }
    bool Protected(Actor* a) const { return a->Health()->Invincible() && a->StatusEngine()->IsLocked(); }
};

TEST(InvincibleShield, ProtectsOnceTheCentreIsInsideAndGivesTheLeaverItsStateBack) {
    ZoneWorld w("Zone");
    Actor* unit = w.Spawn("Buffer", {1.2f, 0, 0});  // touching the zone, centre outside
    w.bw.Frames(3);
    EXPECT_FALSE(unit->Health()->Invincible());
    unit->transform()->SetPosition({0.8f, 0, 0});
    w.bw.Frames(3);
    EXPECT_TRUE(w.Protected(unit));
    unit->Health()->SetInvincible(false);  // something else lifts it: the zone puts it back
    w.bw.Frames(1);
    EXPECT_TRUE(unit->Health()->Invincible());
    unit->transform()->SetPosition({4, 0, 0});
    w.bw.Frames(3);
    EXPECT_FALSE(unit->Health()->Invincible());
    EXPECT_FALSE(unit->StatusEngine()->IsLocked());
}

TEST(InvincibleShield, AnActorInvincibleBeforeItCameStaysSoAfterItLeaves) {
    ZoneWorld w("Zone");
    Actor* unit = w.Spawn("Buffer", {0.5f, 0, 0});
    unit->Health()->SetInvincible(true);
    w.bw.Frames(3);
    EXPECT_TRUE(w.Protected(unit));
    unit->transform()->SetPosition({4, 0, 0});
    w.bw.Frames(3);
    EXPECT_TRUE(unit->Health()->Invincible());
    EXPECT_FALSE(unit->StatusEngine()->IsLocked());
}

TEST(InvincibleShield, AZoneOfVulnerabilityNeverLeavesItsLeaversInvincible) {
    ZoneWorld w("SoftZone");
    Actor* unit = w.Spawn("Buffer", {0.5f, 0, 0});
    unit->Health()->SetInvincible(true);
    w.bw.Frames(3);
    EXPECT_FALSE(unit->Health()->Invincible());
    unit->Health()->SetInvincible(false);
    Actor* other = w.Spawn("Buffer", {0.2f, 0.3f, 0});
    w.bw.Frames(3);
    unit->transform()->SetPosition({4, 0, 0});
    w.bw.Frames(3);
    EXPECT_TRUE(unit->Health()->Invincible());  // its own state when it came in
    // The zone going away gives the one still inside its state back too.
    engine::GameObject* zone = nullptr;
    for (auto* s : w.bw.world.engine().FindObjectsOfType<Framework::Skills::InvincibleShield>())
        zone = s->gameObject();
    ASSERT_TRUE(zone);
    zone->SetActive(false);
    EXPECT_FALSE(other->Health()->Invincible());
}

TEST(InvincibleShield3D, TogglesOnlyInvincibilityAndRestoresItOnExit) {
    ZoneWorld w("Zone3D");
    Actor* unit = w.Spawn("Orb", {0.3f, 0, 0});
    w.bw.Frames(3);
    EXPECT_TRUE(unit->Health()->Invincible());
    EXPECT_FALSE(unit->StatusEngine()->IsLocked());
    unit->transform()->SetPosition({4, 0, 0});
    w.bw.Frames(3);
    EXPECT_FALSE(unit->Health()->Invincible());
}

TEST(StatusShield, AnswersBasicAttacksFromWithinItsRadiusWhileItExecutes) {
    BuffWorld w;
    Actor* knight = w.Spawn("Shields");
    Actor* atTwo = w.Spawn("Foe", {2, 0, 0});
    Actor* farther = w.Spawn("Foe", {2.5f, 0, 0});
    w.bw.Frames(2);
    const int id = knight->gameObject()->GetInstanceID();
    BattleEvents::Hit(atTwo, id, -1);  // not cast yet
    EXPECT_EQ(BuffWorld::Count(atTwo, "Sap"), 0);
    BuffWorld::Skill(knight, 70)->Cast();
    struct Case {
        Actor* attacker;
        int skill;
        int saps;
    } cases[] = {{atTwo, 0, 0}, {farther, -1, 0}, {atTwo, -1, 1}};
    for (const Case& c : cases) {
        BattleEvents::Hit(c.attacker, id, c.skill);
        EXPECT_EQ(BuffWorld::Count(c.attacker, "Sap"), c.saps) << "skill " << c.skill;
    }
    BattleEvents::Hit(farther, atTwo->gameObject()->GetInstanceID(), -1);  // a hit on someone else
    EXPECT_EQ(BuffWorld::Count(farther, "Sap"), 0);
}

TEST(StatusOnHealthBelow, GivesItsStatusesOnceAtTheThresholdUntilEnabledAgain) {
    BuffWorld w;
    Actor* knight = w.Spawn("Shields");
    w.bw.Frames(2);
    BuffWorld::SetHealth(knight, 0.31f);
    w.bw.Frames(2);
    EXPECT_EQ(BuffWorld::Count(knight, "Guard"), 0);
    BuffWorld::SetHealth(knight, 0.3f);
    w.bw.Frames(2);
    EXPECT_EQ(BuffWorld::Count(knight, "Guard"), 1);
    BuffWorld::SetHealth(knight, 0.9f);
    w.bw.Frames(2);
    knight->StatusEngine()->ClearAllStatus(true);
    BuffWorld::SetHealth(knight, 0.1f);
    w.bw.Frames(2);
    EXPECT_EQ(BuffWorld::Count(knight, "Guard"), 0);  // a heal does not re-arm it
    auto* last = BuffWorld::Part<Framework::Skills::StatusOnHealthBelow>(knight);
    last->SetEnabled(false);
    last->SetEnabled(true);
    w.bw.Frames(2);
    EXPECT_EQ(BuffWorld::Count(knight, "Guard"), 1);
}

TEST(IronWill, EveryTargetTheChainStrikesGivesTheCasterTheStatus) {
    BuffWorld w;
    Actor* simon = w.Spawn("Shields");
    Actor* a = w.Spawn("Foe", {1, 0, 0});
    Actor* b = w.Spawn("Foe", {1.5f, 0, 0});
    w.bw.Frames(2);
    auto* chain = BuffWorld::Skill<ChainProbe>(simon, 72);
    ASSERT_TRUE(chain);
    chain->Strike(a);
    chain->Strike(b);
    EXPECT_EQ(BuffWorld::Count(simon, "Mark"), 2);
    auto* will = BuffWorld::Skill<Framework::Skills::IronWill>(simon, 71);
    will->SetIsLocked(true);  // the subscription follows the enable, not the lock
    chain->Strike(a);
    EXPECT_EQ(BuffWorld::Count(simon, "Mark"), 3);
}

}  // namespace
}  // namespace bufftest

ENGINE_COMPONENT(bufftest::ChainProbe);
