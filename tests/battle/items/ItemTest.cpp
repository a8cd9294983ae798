// Battle items on their holders: what the set-up gives, when items begin, and the trigger and effect
// actions that item templates are built from.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/SkillDealers.h"
#include "battle/tasks/items/BaseItem.h"
#include "battle/tasks/items/BaseItemAction.h"
#include "battle/tasks/items/ImmuneFrontDamageHitCountAction.h"
#include "battle/tasks/items/ItemData.h"
#include "battle/tasks/items/ItemManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"

namespace {

using battletest::Actor;
using Framework::Character::BattleEvents;
using Framework::Items::HeroItems;
using Framework::Items::ItemManager;

// The values are passed as item ids within group 0 of the manager template, so their order has to
// match the order of the items there. Inserting a name in the middle shifts every later id.
enum Item { kRing, kExp, kMoving, kPeriodic, kImmune, kCooldownUse, kEffects };

// Stands in for the experience store and keeps each credit as a pair of hero id and amount,
// including credits of zero.
struct Store : Framework::Items::IExperienceStore {
    std::vector<std::pair<int, int>> credits;
    void AddExperience(int heroId, int amount) override { credits.emplace_back(heroId, amount); }
};

// The constructor body runs after all members have been initialised, so the pointers it sets are
// not overwritten by their nullptr defaults, although the members are declared further down. The
// store is handed over before any item is given. Tests assert on manager and hero because a
// template may fail to load.
struct ItemWorld {
    ItemWorld() {
        manager = bw.world.Spawn("talents/Items")->GetComponent<ItemManager>();
        hero = bw.Spawn("talents/units/Hero", {-1, 0, 0});
        enemy = bw.Spawn("units/Enemy", {1, 0, 0});
        if (manager) manager->SetExperienceStore(&store);
    }
    float Stat(const char* key) const { return hero->Attribute()->GetAttributeValue(key); }
    battletest::BattleWorld bw;
    ItemManager* manager = nullptr;
    Actor* hero = nullptr;
    Actor* enemy = nullptr;
    Store store;
};

// An item set holds the red item's id, the artifact's id and the artifact's level, with -1 for
// nothing worn. The ring and the level 0 artifact give 0.1 crit each, hence 0.2 together, while
// the artifact alone at level 1 gives 0.2.
TEST(ItemManager, GivesTheRedItemAndTheWornArtifactAtItsLevel) {
    struct Case {
        HeroItems items;
        size_t count;
        float crit;
    } cases[] = {
        {{-1, -1, 0}, 0, 0},                               // nothing worn
        {{kRing, -1, 0}, 1, 0.1f}, {{-1, 0, 1}, 1, 0.2f},  // artifact level 2, counted from 0
        {{kRing, 0, 0}, 2, 0.2f},  {{99, 0, 5}, 0, 0},  // an id past the group and a level past the templates
    };
    for (const Case& c : cases) {
        ItemWorld w;
        ASSERT_TRUE(w.manager && w.hero);
        w.manager->AddHeroItems(w.hero, c.items);
        // Read after the items are added but before a frame runs. This is still the bare value,
        // because items wait for their holder's start to take effect.
        float before = w.Stat("crit");
        w.bw.Frames(2);
        EXPECT_EQ(w.manager->Items().size(), c.count);
        EXPECT_NEAR(w.Stat("crit") - before, c.crit, 1e-4);
    }
}

// The arguments after the holder are item id, group and level. The three calls try a group past
// the end, a level past the end and a negative group, and each has to leave exactly one log entry.
TEST(ItemManager, BadGroupsAndLevelsAreLoggedAndAddNothing) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    // Drops whatever the set-up logged, so that the count of three covers only the calls below.
    engine::Log::ClearRecent();
    w.manager->AddItem(w.hero, 0, 5, 0);
    w.manager->AddItem(w.hero, 0, 1, 9);
    w.manager->AddItem(w.hero, 0, -1, 0);
    EXPECT_TRUE(w.manager->Items().empty());
    EXPECT_EQ(engine::Log::Recent().size(), 3u);
}

TEST(ItemManager, ItemsBeginOnTheHoldersStartAndLateGiftsBeginAtOnce) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddItem(w.hero, kRing, 0, 0);
    ASSERT_EQ(w.manager->Items().size(), 1u);
    EXPECT_FALSE(w.manager->Items()[0]->HasBegun());
    EXPECT_EQ(w.manager->Items()[0]->transform()->parent(), w.hero->GraphicTransform());
    w.bw.Frames(2);
    EXPECT_TRUE(w.manager->Items()[0]->HasBegun());
    float crit = w.Stat("crit");
    // A pet's buff passed on after the battle began.
    auto* buff = w.bw.world.resources().Load<Framework::Items::ItemData>("talents/itemdata/Ring");
    // This overload takes the item's data directly instead of an id, group and level. No frame
    // runs before the check, so the modifier has to be in place when the call returns.
    w.manager->AddItem(w.hero, buff);
    EXPECT_NEAR(w.Stat("crit") - crit, 0.1f, 1e-4);
}

// Both items add the same 0.1 crit, so a removal that searched by value could take off the wrong
// modifier or both. Going from 0.2 to 0.1 with one item left shows that the removal goes by the
// item that owns the modifier.
TEST(ItemManager, RemovingAnItemTakesOffOnlyItsOwnModifiers) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    float crit = w.Stat("crit");
    w.manager->AddItem(w.hero, kRing, 0, 0);
    w.manager->AddItem(w.hero, 0, 1, 0);  // the artifact at level 0: an identical modifier
    w.bw.Frames(2);
    EXPECT_NEAR(w.Stat("crit") - crit, 0.2f, 1e-4);
    w.manager->RemoveItem(w.hero, 0, 1);
    EXPECT_NEAR(w.Stat("crit") - crit, 0.1f, 1e-4);
    EXPECT_EQ(w.manager->Items().size(), 1u);
}

// A gain of 10 credits 2 and a gain of 3 credits 0, so the fraction is cut off and a zero share is
// still passed on. The enemy's gain of 100 leaves no record. The event names the unit by its
// battle id, whereas the credit carries the hero's own Id.
TEST(Items, ExperienceBonusIsTheTruncatedShareOfTheHoldersGains) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddItem(w.hero, kExp, 0, 0);
    w.bw.Frames(2);
    int id = w.bw.IdOf(w.hero);
    BattleEvents::GainExp(id, 10);
    BattleEvents::GainExp(id, 3);
    BattleEvents::GainExp(w.bw.IdOf(w.enemy), 100);
    ASSERT_EQ(w.store.credits.size(), 2u);
    EXPECT_EQ(w.store.credits[0], std::make_pair(w.hero->Id(), 2));
    EXPECT_EQ(w.store.credits[1], std::make_pair(w.hero->Id(), 0));
}

// The second round catches a bonus that piles up. If a stop left the 7 armor in place, the next
// start would show 14 above the base and the check after the stop would fail as well.
TEST(Items, MovingActionAppliesOnEachStartAndTakesBackOnEachStop) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddItem(w.hero, kMoving, 0, 0);
    w.bw.Frames(2);
    float armor = w.Stat("armor");
    auto* movement = w.hero->MovementEngine();
    for (int round = 0; round < 2; ++round) {
        movement->SetIsMoving(true);
        // The flag is followed by a frame each time, so the action has an update in which to
        // notice the change.
        w.bw.Frame();
        EXPECT_NEAR(w.Stat("armor") - armor, 7, 1e-4) << "round " << round;
        movement->SetIsMoving(false);
        w.bw.Frame();
        EXPECT_NEAR(w.Stat("armor"), armor, 1e-4) << "round " << round;
    }
}

// No status may exist after 2 + 290 = 292 frames and exactly one after 307, so the first firing
// falls about 300 frames in. It also shows that the action does not fire at the moment the item
// begins.
TEST(Items, PeriodicActionFiresEveryPeriodAndItsTakeBackIsHarmless) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddItem(w.hero, kPeriodic, 0, 0);
    w.bw.Frames(2);
    auto* statuses = w.hero->StatusEngine();
    w.bw.Frames(290);
    EXPECT_TRUE(statuses->Statuses().empty());
    w.bw.Frames(15);
    EXPECT_EQ(statuses->Statuses().size(), 1u);
    // Taking back an action with nothing to take back does nothing (and never throws).
    for (auto* action :
         w.manager->Items()[0]->gameObject()->GetInterfacesInChildren<Framework::Items::BaseItemAction>(true))
        action->Remove(w.hero);
    EXPECT_EQ(statuses->Statuses().size(), 1u);
}

// The guard's count starts at 3, yet two hits are stopped and the third goes through. The template
// applies the guard twice, so the test also shows that a second application neither raises the
// count nor adds protected hits.
TEST(Items, FrontGuardProtectsAtMostTwoHitsPerPeriodHoweverOftenApplied) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddItem(w.hero, kImmune, 0, 0);  // applies its guard twice
    w.bw.Frames(2);
    // Both face each other: the enemy stands in front of the hero.
    w.hero->MovementEngine()->LookAt(w.enemy->CachedTransform()->position());
    w.enemy->MovementEngine()->LookAt(w.hero->CachedTransform()->position());
    auto* guard = w.manager->Items()[0]
                      ->gameObject()
                      ->GetComponentInChildren<Framework::Items::ImmuneFrontDamageHitCountAction>(true);
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->ProtectHitCount(), 3);
    int id = w.bw.IdOf(w.hero);
    std::vector<bool> protectedHits;
    for (int i = 0; i < 4; ++i) {
        // The hit is announced before its damage is dealt, and the guard's count depends on that
        // announcement. Swapping the two calls would shift which of the four hits are protected.
        BattleEvents::Hit(w.enemy, id, -1);  // a basic attack lands
        float before = w.hero->Health()->CurrentHealth();
        w.bw.Hit(w.hero, w.enemy, 10, Framework::Damage::DamageType::PHYSICAL);
        // A hit counts as protected when health is exactly unchanged. That comparison is sound
        // because health is read right before the damage and no frame runs in between.
        protectedHits.push_back(w.hero->Health()->CurrentHealth() == before);
    }
    EXPECT_EQ(protectedHits, (std::vector<bool>{true, true, false, false}));
    // One refresh clock: after one period the count is back to 3, not raised twice.
    w.bw.Frames(601);
    EXPECT_EQ(guard->ProtectHitCount(), 3);
}

// Each cast adds a tenth of the base cooldown, so three casts give base * 1.3. The modifier count
// grows by one in total, which means that later casts raise the existing modifier instead of
// stacking new ones. Removing the action then has a single modifier to take off and returns the
// cooldown to its base.
TEST(Items, CooldownGrowsWithCastsThroughOneModifierPerSkill) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddItem(w.hero, kCooldownUse, 0, 0);
    w.bw.Frames(2);
    Framework::Skills::BaseSkill* skill = w.hero->SkillEngine()->GetSkillById(0);
    ASSERT_TRUE(skill);
    float base = skill->Cooldown();
    // Counted after the item has begun, so modifiers that are already there before the first cast
    // do not enter the comparison.
    size_t mods = skill->CooldownAttribute().ModifierCount();
    for (int i = 0; i < 3; ++i) BattleEvents::CastSkill(w.hero, skill);
    EXPECT_NEAR(skill->Cooldown(), base * 1.3f, 1e-3);
    EXPECT_EQ(skill->CooldownAttribute().ModifierCount(), mods + 1);
    for (auto* action :
         w.manager->Items()[0]->gameObject()->GetInterfacesInChildren<Framework::Items::BaseItemAction>(true))
        action->Remove(w.hero);
    EXPECT_NEAR(skill->Cooldown(), base, 1e-4);
}

// The effects are counted before the item is added. The template applies its action twice, so a
// second registration would show up as before + 2.
TEST(Items, DamageEffectActionRegistersEachEffectOnce) {
    ItemWorld w;
    ASSERT_TRUE(w.manager);
    auto* dealer = Framework::Skills::SkillDealers::BasicAttackDealer(w.hero);
    ASSERT_TRUE(dealer);
    size_t before = dealer->DamageEffects().size();
    w.manager->AddItem(w.hero, kEffects, 0, 0);  // the action is applied twice
    w.bw.Frames(2);
    EXPECT_EQ(dealer->DamageEffects().size(), before + 1);
}

}  // namespace
