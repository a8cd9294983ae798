// The attribute updater, the minion attribute setters and the stored attribute forms.
#include <gtest/gtest.h>

#include <memory>

#include "BattleWorld.h"
#include "battle/actors/ActorAttributeUpdater.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Resources.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/LevelAttributeTemplate.h"
#include "framework/attributes/MinionAttributeOverride.h"
#include "framework/attributes/MinionAttributePercentage.h"
#include "framework/attributes/ModifierData.h"
#include "framework/pooling/PoolFactory.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Framework::Attributes::AttributeGroup;

// Each call makes its own modifier, so no two attributes or groups in these tests share one.
std::shared_ptr<AttributeModifier> Flat(float v) {
    return std::make_shared<AttributeModifier>(v, AttributeModType::Flat);
}

// The unit comes out of Spawn with its health not yet initialized. The first frame sets both
// maximum and current health from the group and announces the unit, so anything set on the group
// before that frame counts as starting data.
TEST(ActorAttributeUpdater, FillsHealthCapsChancesAndAnnouncesBeforeTheFirstFrame) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    AttributeGroup* g = u->Attribute();
    g->SetBaseValue("crit", 1.2f);
    g->SetBaseValue("speed", 0.5f);
    EXPECT_FALSE(u->Health()->Initialized());
    bw.Frame();
    // The recorder's line for this unit carries its instance id. It is counted here and again
    // after three more frames, because the announcement must come once, not once a frame.
    const std::string ready = "dai " + std::to_string(bw.IdOf(u));
    EXPECT_EQ(bw.recorder->Count(ready), 1);
    EXPECT_TRUE(u->Health()->Initialized());
    EXPECT_FLOAT_EQ(u->Health()->MaxHealth(), 100);
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 100);
    // Limits wait for the next recalculation.
    EXPECT_FLOAT_EQ(g->GetAttributeValue("crit"), 1.2f);
    // Adding a modifier is what forces the recalculation: 1.2 + 0.1 gives 1.3, which the limit
    // cuts to 1.
    g->AddModifier("crit", Flat(0.1f));
    EXPECT_FLOAT_EQ(g->GetAttributeValue("crit"), 1);
    EXPECT_FLOAT_EQ(u->MovementEngine()->Speed(), 0.5f);
    // The 0.5 set before the first frame reached the engine as it was. This change recalculates,
    // so 0.6 is raised to the lower limit of 1.
    g->SetBaseValue("speed", 0.6f);
    EXPECT_FLOAT_EQ(u->MovementEngine()->Speed(), 1);
    // The speed goes to all of the unit's movement engines, not just the one in use, so switching
    // engines later does not bring back an old speed.
    for (IMovementEngine* m : u->MovementEngines()) EXPECT_FLOAT_EQ(m->Speed(), 1);
    bw.Frames(3);
    EXPECT_EQ(bw.recorder->Count(ready), 1);
}

TEST(ActorAttributeUpdater, CooldownsFollowTimeCdAndTheCooldownReduction) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    // The reduction is a fraction: a cooldown comes to its base x (1 - "cd mod").
    u->Attribute()->SetBaseValue("cd mod", 0.2f);
    bw.Frame();
    ISkillEngine* skills = u->SkillEngine();
    EXPECT_FLOAT_EQ(skills->GetSkillById(0)->Cooldown(), 4);  // 5 s less a fifth
    u->Attribute()->SetBaseValue("cd mod", 0.3f);
    // 5 x (1 - 0.3) = 3.5. The new reduction replaces the old one; were both kept, the result
    // would be lower.
    EXPECT_FLOAT_EQ(skills->GetSkillById(0)->Cooldown(), 3.5f);
    EXPECT_FLOAT_EQ(skills->GetSkillById(6)->Cooldown(), 2.1f);
    // The new base of 2 s is still reduced by the 0.3 in force: 2 x 0.7 = 1.4.
    u->Attribute()->SetBaseValue("time cd", 2);
    EXPECT_FLOAT_EQ(skills->GetSkillById(-1)->Cooldown(), 1.4f);  // the basic attack follows "time cd"
    // The reduction sits on top as a modifier, so the base stays at 5 and later changes start
    // again from the full cooldown.
    EXPECT_FLOAT_EQ(skills->GetSkillById(0)->CooldownAttribute().BaseValue(), 5);
}

TEST(ActorAttributeUpdater, ARespawnedUnitIsRefilledAndKeepsOneCooldownModifier) {
    BattleWorld bw;
    engine::GameObject* prefab = bw.world.Template("units/NoDieUnit");
    // Warming gives the template a pool with one object. Without it the second spawn would be a
    // new copy and would prove nothing about reuse.
    BrackwynGames::Pooling::PoolFactory::WarmPool(prefab, 1);
    Actor* u = BrackwynGames::Pooling::PoolFactory::Spawn<Actor>(prefab, engine::Vector3{},
                                                                 engine::Quaternion::Identity());
    bw.Frame();
    // The count is taken before the death, so the last check compares like with like.
    ASSERT_EQ(u->SkillEngine()->GetSkillById(0)->CooldownAttribute().ModifierCount(), 1u);
    bw.Hit(u, nullptr, 500);
    // The hit empties the health, but the move to the death state is made by hand here.
    u->ChangeState<ActorDeathState>();
    bw.Frame();
    ASSERT_FALSE(u->gameObject()->activeSelf());
    // The base changes while the unit lies in the pool. The refill must read the group again: 140,
    // not the 100 of the first life.
    u->Attribute()->SetBaseValue("hp", 140);
    Actor* again = BrackwynGames::Pooling::PoolFactory::Spawn<Actor>(prefab, engine::Vector3{},
                                                                     engine::Quaternion::Identity());
    ASSERT_EQ(again, u);
    bw.Frame();
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 140);
    EXPECT_TRUE(u->Health()->Initialized());
    // A modifier added on each spawn without dropping the old one would apply the reduction twice
    // in the second life, three times in the third, and so on.
    EXPECT_EQ(u->SkillEngine()->GetSkillById(0)->CooldownAttribute().ModifierCount(), 1u);
}

TEST(MinionAttributeSetters, PercentageOfTheMasterThenScaledKeys) {
    BattleWorld bw;
    Actor* master = bw.Spawn("units/Unit");
    Actor* minion = bw.Spawn("units/Unit", {1, 0, 0});
    bw.Frame();
    master->Attribute()->SetBaseValue("armor", 10);
    master->Attribute()->AddModifier("armor", Flat(5));
    auto* setter = minion->gameObject()->AddComponent<Framework::Attributes::MinionAttributePercentage>();
    // The share for every key without an entry of its own: hp becomes 100 x 0.5 = 50.
    setter->SetGlobalPercentage(0.5f);
    // An entry takes the place of the global share and is not multiplied with it: armor comes to
    // 15 x 0.8 = 12, not 6.
    setter->Modifiers().push_back({BrackwynGames::Inspector::Keyword("Stats/armor"), 0.8f});
    setter->SetAttributes(minion, master);
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("hp"), 50);
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("speed"), 1);
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("armor"), 12);  // 0.8 x the master's final 15

    // An ignored key is skipped in both steps.
    minion->Attribute()->SetBaseValue("armor", 3);
    // The 7 is a marker. It has to turn back into 50, which shows that the second run did its work
    // and left out armor alone.
    minion->Attribute()->SetBaseValue("hp", 7);
    // The 0.8 entry for armor is still listed, so this also shows that ignoring a key wins over
    // its entry.
    setter->IgnoreKeys().push_back(BrackwynGames::Inspector::Keyword("Stats/armor"));
    setter->SetAttributes(minion, master);
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("armor"), 3);
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("hp"), 50);
    // The check takes the bare attribute name, as the group uses it, not the keyword's full path.
    EXPECT_TRUE(setter->IsIgnore("armor"));
    EXPECT_FALSE(setter->IsIgnore("Stats/armor"));
}

TEST(MinionAttributeSetters, OverrideCopiesTheMasterThenFixesTheListedKeys) {
    BattleWorld bw;
    Actor* master = bw.Spawn("units/Unit");
    Actor* minion = bw.Spawn("units/Unit", {1, 0, 0});
    bw.Frame();
    master->Attribute()->SetBaseValue("armor", 9);
    master->Attribute()->SetBaseValue("hp", 300);
    auto* setter = minion->gameObject()->AddComponent<Framework::Attributes::MinionAttributeOverride>();
    setter->SetAttributes(minion, master);  // an empty list: a plain copy
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("armor"), 9);
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("hp"), 300);
    // The copy runs first and the list after it, so hp ends at 42 although the master has 300.
    setter->OverrideAttributes().emplace_back("Stats/hp", 42);
    setter->SetAttributes(minion, master);
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("hp"), 42);
    EXPECT_FLOAT_EQ(minion->Health()->MaxHealth(), 42);  // the minion's updater follows
    // Switched off differs from empty: an empty list still copies the master, while this skips the
    // copy too, so armor stays 9 though the master now has 1.
    setter->SetHasOverrideAttributes(false);
    master->Attribute()->SetBaseValue("armor", 1);
    setter->SetAttributes(minion, master);  // no list at all: nothing happens
    EXPECT_FLOAT_EQ(minion->Attribute()->GetAttributeBaseValue("armor"), 9);
}

TEST(StoredAttributeForms, ModifierDataAndLevelTemplates) {
    BattleWorld bw;
    // A keyword's path is cut to its last part, so "Stats/speed" names the attribute "speed". The
    // setter below is given the bare name.
    Framework::Attributes::ModifierData data(BrackwynGames::Inspector::Keyword("Stats/speed"),
                                             AttributeModifier(0.5f, AttributeModType::PercentAdd));
    EXPECT_EQ(data.AttributeName(), "speed");
    data.SetAttributeName("add_speed");
    EXPECT_EQ(data.AttributeName(), "add_speed");
    Framework::Attributes::ModifierData copy = data;
    copy.SetValue(2);
    EXPECT_FLOAT_EQ(data.Value(), 0.5f);  // copies hold their own modifier

    auto* levels =
        bw.world.resources().Load<Framework::Attributes::LevelAttributeTemplate>("attributes/Levels");
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(levels->GetData("hp", 1), nullptr);
    EXPECT_FLOAT_EQ(levels->GetData("hp", 1)->Value(), 20);
    // The template lists two attributes, and armor is not one of them. An unknown name gives null
    // rather than an empty entry, so callers must check before reading a value.
    EXPECT_EQ(levels->GetData("armor", 0), nullptr);
    EXPECT_EQ(levels->GetData("attack", 3), nullptr);  // outside its levels: refused, not read past the end
    // Here the number is a position in the list, counted from 0, not a level. Position 2 is one
    // past the last and gives null.
    EXPECT_EQ(levels->GetLevelAttribute(1)->AttributeName().Key(), "attack");
    EXPECT_EQ(levels->GetLevelAttribute(2), nullptr);
}

}  // namespace
}  // namespace battletest
