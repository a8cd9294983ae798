// The chain skills: the bone chain's strike, chains and pull, and the fire chains that follow a
// summoner's minions and burn what crosses them.
#include <gtest/gtest.h>

#include "battle/actors/BattleEvents.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/catalogue/Summon.h"
#include "battle/skills/strikes/BoneChain.h"
#include "battle/skills/strikes/FireChains.h"
#include "battle/skills/strikes/StrikerWorld.h"

namespace strikes {
namespace {

using Framework::Skills::BoneChain;
using Framework::Skills::FireChains;
using Framework::Skills::Summon;

TEST(BoneChain, StrikesTheFrontWithinReachChainsSurvivorsAndPullsThem) {
    StrikerWorld w;
    auto* chain = w.Skill<BoneChain>(30);
    ASSERT_TRUE(chain);
    Actor* weak = w.Enemy({1.0f, 0, 0});
    weak->Health()->SetCurrentHealth(10);  // the 30 damage kills it: it counts but is not chained
    Actor* strong = w.Enemy({1.3f, 0.4f, 0});
    Actor* third = w.Enemy({0.8f, -0.4f, 0});  // in reach, but the two strikes are spent
    Actor* behind = w.Enemy({-0.8f, 0, 0});    // behind the caster
    Actor* far = w.Enemy({3.0f, 0, 0});        // 2 from the pull point, reach 1.5
    int hits = 0;
    chain->OnHitTarget().AddListener([&](Framework::Character::Actor*) { ++hits; });

    chain->Cast();
    for (int i = 0; i < 12; ++i) w.bw.Frame();  // past the "attack" event at 0.1 s
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(w.Hp(weak), 0);
    EXPECT_EQ(w.Hp(strong), 70);
    EXPECT_EQ(w.Hp(third), 100);
    EXPECT_EQ(w.Hp(behind), 100);
    EXPECT_EQ(w.Hp(far), 100);
    ASSERT_EQ(chain->Targets().size(), 1u);
    EXPECT_EQ(chain->Targets()[0].Get(), strong);
    EXPECT_EQ(chain->ChainCount(), 1u);
    EXPECT_TRUE(w.striker->MovementEngine()->BlockMovement());
    EXPECT_EQ(w.striker->StatusEngine()->Statuses().size(), 1u);  // the strike's buff on the caster

    for (int i = 0; i < 20; ++i) w.bw.Frame();  // "attack2" at 0.3 s, then the 0.1 s pull
    EXPECT_NEAR(w.At(strong).x, 1.0f, 0.05f);
    EXPECT_NEAR(w.At(strong).y, 0.0f, 0.05f);
    EXPECT_NEAR(w.At(third).x, 0.8f, 1e-4f);  // only the chained are pulled

    w.RunUntilDone(chain);
    EXPECT_FALSE(chain->IsExecuting());
    EXPECT_EQ(chain->ChainCount(), 0u);
    EXPECT_TRUE(chain->Targets().empty());
    EXPECT_FALSE(w.striker->MovementEngine()->BlockMovement());
}

TEST(BoneChain, AStopReleasesTheChainsAtOnce) {
    StrikerWorld w;
    auto* chain = w.Skill<BoneChain>(30);
    ASSERT_TRUE(chain);
    w.Enemy({1.2f, 0, 0});
    chain->Cast();
    for (int i = 0; i < 12; ++i) w.bw.Frame();
    ASSERT_EQ(chain->ChainCount(), 1u);
    chain->Stop();
    EXPECT_EQ(chain->ChainCount(), 0u);
    EXPECT_FALSE(w.striker->MovementEngine()->BlockMovement());
}

struct WarlockWorld : StrikerWorld {
    WarlockWorld() : StrikerWorld("strikes/units/Warlock") {
        fire = Skill<FireChains>(31);
        call = Skill<Summon>(32);
    }
    Actor* SummonOne() {
        call->ResetCooldown();
        call->Cast();
        bw.Frames(2);
        return call->Minions().empty() ? nullptr : call->Minions().back().Get();
    }
    FireChains* fire = nullptr;
    Summon* call = nullptr;
};

TEST(FireChains, AChainAndAnAuraFollowEachMinionsLife) {
    WarlockWorld w;
    ASSERT_TRUE(w.fire && w.call);
    EXPECT_TRUE(w.fire->IsExecuting());  // passive: cast before the first frame, never ending
    EXPECT_EQ(w.fire->AuraEffect(), nullptr);

    Actor* first = w.SummonOne();
    ASSERT_TRUE(first);
    EXPECT_EQ(w.fire->ChainCount(), 1u);
    engine::GameObject* aura = w.fire->AuraEffect();
    ASSERT_TRUE(aura);
    EXPECT_TRUE(aura->activeSelf());
    EXPECT_EQ(first->GraphicTransform()->Find("FireChain")->childCount(), 1);  // the minion's own aura

    Actor* second = w.SummonOne();
    ASSERT_TRUE(second && second != first);
    EXPECT_EQ(w.fire->ChainCount(), 2u);

    first->Health()->SetCurrentHealth(0);
    EXPECT_EQ(w.fire->ChainCount(), 1u);
    EXPECT_TRUE(aura->activeSelf());
    second->Health()->SetCurrentHealth(0);
    EXPECT_EQ(w.fire->ChainCount(), 0u);
    EXPECT_FALSE(aura->activeSelf());

    w.bw.Frames(60);
    ASSERT_TRUE(w.SummonOne());
    EXPECT_EQ(w.fire->AuraEffect(), aura);  // shown again, not spawned anew
    EXPECT_TRUE(aura->activeSelf());
}

TEST(FireChains, EveryPeriodBurnsWhatCrossesAChainOncePerChain) {
    WarlockWorld w;
    ASSERT_TRUE(w.fire);
    Actor* minion = w.SummonOne();
    ASSERT_TRUE(minion);
    engine::Vector3 end = minion->GraphicTransform()->Find("FireChain")->position();
    engine::Vector3 mid = (w.At(w.striker) + end) * 0.5f;
    Actor* crossing = w.Enemy({mid.x, mid.y, 0});
    Actor* aside = w.Enemy({mid.x, mid.y - 1.5f, 0});
    float before = w.Hp(crossing);
    w.bw.Frames(61);  // at least one full period of 1 s
    EXPECT_EQ(before - w.Hp(crossing), 7);
    EXPECT_EQ(w.Hp(aside), 100);
}

TEST(FireChains, OnlyTheCastersFallReleasesEveryChain) {
    WarlockWorld w;
    ASSERT_TRUE(w.fire);
    ASSERT_TRUE(w.SummonOne());
    ASSERT_TRUE(w.SummonOne());
    Actor* other = w.Enemy({3, 0, 0});
    Framework::Character::BattleEvents::HealthZero(w.bw.IdOf(other));
    EXPECT_EQ(w.fire->ChainCount(), 2u);
    Framework::Character::BattleEvents::HealthZero(w.bw.IdOf(w.striker));
    EXPECT_EQ(w.fire->ChainCount(), 0u);
    EXPECT_FALSE(w.fire->AuraEffect()->activeSelf());
}

}  // namespace
}  // namespace strikes
