// The animation engine over the skeleton animation, and animation speeds from the unit's stats.
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "battle/actors/AnimationEngine.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/SyncAnimationSpeedAttribute.h"

namespace battletest {
namespace {

using namespace Framework::Character;

engine::SkeletonAnimation* SkeletonOf(Actor* a) {
    return a->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
}

TEST(AnimationEngine, PlaysByNameWithoutRestartingWhatAlreadyPlays) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    IAnimationEngine* anim = u->AnimationEngine();
    // Without sets every skeleton animation plays under its own name.
    EXPECT_TRUE(anim->HasAnimation("die_back"));
    EXPECT_FALSE(anim->HasAnimation("fly"));
    EXPECT_FLOAT_EQ(anim->GetAnimationDuration("hit1"), 0.25f);
    EXPECT_EQ(anim->GetAnimationNamesContainString("die"),
              (std::vector<std::string>{"die_front", "die_back"}));
    EXPECT_NE(anim->FindEvent("attack"), nullptr);
    EXPECT_EQ(anim->FindAnimation("fly"), nullptr);

    anim->ChangeAnimation("run", true);
    bw.world.Seconds(0.3f);
    anim->ChangeAnimation("run", true);
    EXPECT_GT(SkeletonOf(u)->GetCurrent(0)->trackTime(), 0.25f);  // not restarted
    EXPECT_TRUE(anim->EnsureSetAnimation("run", true));
    EXPECT_FALSE(anim->EnsureSetAnimation("hit1", false));  // just started
    EXPECT_TRUE(anim->IsPlaying("hit1"));
    EXPECT_TRUE(anim->EnsureSetAnimation("no such name", false));  // unknown names count as playing

    anim->SetLock(true);
    anim->ChangeAnimation("idle", true);
    EXPECT_TRUE(anim->IsPlaying("hit1"));
    EXPECT_TRUE(anim->EnsureSetAnimation("idle", true));
    anim->ForceChangeAnimation("idle", true);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    anim->SetLock(false);
}

TEST(AnimationEngine, ColourLockKeepsTheTintButNotTheFlash) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    IAnimationEngine* anim = u->AnimationEngine();
    anim->SetTintColor(engine::Color{0, 1, 1, 1});
    EXPECT_EQ(SkeletonOf(u)->tint(), (engine::Color{0, 1, 1, 1}));
    anim->SetLockColor(true);
    anim->SetTintColor(engine::Color::White());
    anim->SetWhiteFadingAmount(0.7f);
    anim->SetTintColorAlpha(0.5f);
    EXPECT_EQ(SkeletonOf(u)->tint(), (engine::Color{0, 1, 1, 1}));
    EXPECT_FLOAT_EQ(SkeletonOf(u)->flashAmount(), 0.7f);
    EXPECT_FLOAT_EQ(SkeletonOf(u)->skeletonData()->color().a, 0.5f);
    anim->SetTintColorAlpha(1);
}

TEST(AnimationEngine, AnimationSetsRenameWhatCallersAskFor) {
    BattleWorld bw;
    Actor* plain = bw.Spawn("units/Unit");
    Actor* rager = bw.Spawn("units/Rager", {1, 0, 0});
    bw.Frame();
    plain->AnimationEngine()->ChangeAnimationSet("rage");  // no such set: nothing changes
    plain->AnimationEngine()->ChangeAnimation("idle", true);
    EXPECT_EQ(SkeletonOf(plain)->CurrentAnimationName(), "idle");

    IAnimationEngine* anim = rager->AnimationEngine();
    anim->ChangeAnimationSet("rage");
    anim->ChangeAnimation("idle", true);
    EXPECT_EQ(SkeletonOf(rager)->CurrentAnimationName(), "rage_idle");
    EXPECT_TRUE(anim->IsPlaying("idle"));
    anim->ChangeAnimation("run", true);  // not renamed by the rage set
    EXPECT_EQ(SkeletonOf(rager)->CurrentAnimationName(), "run");
    anim->ChangeAnimation("victory", true);  // unknown to the first set: refused
    EXPECT_EQ(SkeletonOf(rager)->CurrentAnimationName(), "run");
    anim->ChangeToDefaultAnimationSet();
    anim->ChangeAnimation("idle", true);
    EXPECT_EQ(SkeletonOf(rager)->CurrentAnimationName(), "idle");
}

TEST(AnimationEngine, AnimationSetFindsItsRenamingsAndTheLaterOfTwoHolds) {
    AnimationEngine::AnimationSet set;
    set._swapAnimations = {{"idle", "rage_idle"},  {"run", "run"}, {"attack", "rage_attack"},
                           {"idle", "rage_idle2"}, {"hit", "hit"}, {"attack", "rage_attack2"}};
    set.Index();
    struct Case {
        const char* asked;
        const char* played;  // none: not renamed
    };
    const Case cases[] = {{"idle", "rage_idle2"}, {"attack", "rage_attack2"}, {"run", "run"},
                          {"hit", "hit"},         {"rage_idle", nullptr},     {"", nullptr},
                          {"zzz", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const std::string* played = set.Find(c.asked);
        if (c.played) {
            ASSERT_NE(played, nullptr);
            EXPECT_EQ(*played, c.played);
        } else {
            EXPECT_EQ(played, nullptr);
        }
    }
    AnimationEngine::AnimationSet none;
    none.Index();
    EXPECT_EQ(none.Find("idle"), nullptr);
}

// A unit asks for the same few names every frame, so what a name comes to is kept: it must still follow
// the set in force, and more names than are kept, asked in turn, must each still come to their own.
TEST(AnimationEngine, NamesAskedInTurnComeToTheirOwnInTheSetInForce) {
    BattleWorld bw;
    Actor* rager = bw.Spawn("units/Rager");
    bw.Frame();
    IAnimationEngine* anim = rager->AnimationEngine();
    struct Ask {
        const char* name;
        const char* plain;  // what plays in the default set, none when refused
        const char* rage;   // in the rage set
    };
    // The last name of one set is the first of the next.
    const Ask asks[] = {{"idle", "idle", "rage_idle"}, {"run", "run", "run"},
                        {"hit1", "hit1", "hit1"},      {"victory", nullptr, nullptr},
                        {"hit2", "hit2", "hit2"},      {"rage_idle", nullptr, nullptr},
                        {"idle", "idle", "rage_idle"}};
    std::string playing = SkeletonOf(rager)->CurrentAnimationName();
    for (int round = 0; round < 3; ++round)
        for (bool rage : {false, true, false}) {
            if (rage)
                anim->ChangeAnimationSet("rage");
            else
                anim->ChangeToDefaultAnimationSet();
            for (const Ask& ask : asks) {
                SCOPED_TRACE(std::string(ask.name) + (rage ? " in rage, round " : " plain, round ") +
                             std::to_string(round));
                anim->ChangeAnimation(ask.name, true);
                if (const char* expected = rage ? ask.rage : ask.plain) playing = expected;
                EXPECT_EQ(SkeletonOf(rager)->CurrentAnimationName(), playing);
            }
        }
}

TEST(AnimationSpeeds, RunsPlayAtTheSpeedScaleForEverySpeed) {
    struct Case {
        float speed, addSpeed, scale;
    };
    // The run speed scale is _movementSpeedScale x add_speed + 1 whatever the speed, 3.5 and above too.
    const Case cases[] = {{2, 0, 1},  {3.5f, 0, 1},    {3.6f, 0, 1},
                          {10, 0, 1}, {5, 0.5f, 1.5f}, {3.6f, 0.25f, 1.25f}};
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    auto* group = u->Attribute();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        group->SetBaseValue("add_speed", c.addSpeed);
        group->SetBaseValue("speed", c.speed);
        EXPECT_FLOAT_EQ(group->GetAttributeValue("scale_speed"), c.scale);
        u->AnimationEngine()->ChangeAnimation("idle", true);
        u->AnimationEngine()->ChangeAnimation("run", true);
        EXPECT_FLOAT_EQ(u->AnimationEngine()->TimeScale(), c.scale);
    }
    // Other animations keep the time scale the last run left.
    u->AnimationEngine()->ChangeAnimation("idle", true);
    EXPECT_FLOAT_EQ(u->AnimationEngine()->TimeScale(), 1.25f);
    // A change of add_speed alone waits for the next speed change.
    group->SetBaseValue("add_speed", 2);
    EXPECT_FLOAT_EQ(group->GetAttributeValue("scale_speed"), 1.25f);

    Framework::Util::SyncAnimationSpeedAttribute rule;
    EXPECT_FLOAT_EQ(rule.CalculateMovementAnimSpeed(3.6f, 0), 1);
    EXPECT_FLOAT_EQ(rule.CalculateAttackAnimSpeed(50), 1.5f);
}

TEST(AnimationSpeeds, AttackSpeedScaleIsHeldAboveItsFloor) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    auto* group = u->Attribute();
    group->SetBaseValue("attack speed", 50);
    EXPECT_FLOAT_EQ(group->GetAttributeValue("scale_atk"), 1.5f);
    group->SetAttributeMinValue("attack speed", -100);  // slowed below nothing
    group->SetBaseValue("attack speed", -90);
    EXPECT_FLOAT_EQ(group->GetAttributeValue("scale_atk"), 0.3f);
}

}  // namespace
}  // namespace battletest
