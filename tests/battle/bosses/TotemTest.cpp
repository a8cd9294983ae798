// The totems' states over frames: the peach totem's appearance, alternating volleys and end, and the
// healing bark waking, healing in whole-second ticks and going spent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/minions/Minion.h"
#include "battle/actors/totems/HealingBarkDeactive.h"
#include "battle/actors/totems/HealingBarkIdle.h"
#include "battle/actors/totems/HealingBarkTrigger.h"
#include "battle/actors/totems/LittleDoctorTotemHealing.h"
#include "battle/actors/totems/PeachTotemAttackState.h"
#include "battle/actors/totems/PeachTotemPreDeathState.h"
#include "battle/actors/totems/PeachTotemUltimateHealing.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace bosstest {
namespace {

using battletest::BattleWorld;
using namespace Framework::Character;
using BrackwynGames::Bullet2D::Bullet2D;
using Framework::Character::Minion;

// Counts the projectiles of the whole world, whoever fired them, so it suits tests in which a
// single actor shoots.
int Bullets(BattleWorld& bw) {
    return static_cast<int>(bw.world.engine().FindObjectsOfType<Bullet2D>().size());
}
// The totem needs a direct child named Aim, as the result of Find is used unchecked.
engine::GameObject* Aim(Actor* totem) {
    return totem->transform()->Find("Aim")->gameObject();
}

TEST(PeachTotem, AppearsThenFiresAVolleyAtEveryAimPointOnAlternatingSides) {
    BattleWorld bw;
    Actor* totem = bw.Spawn("bosses/PeachTotem", {0, 0, 0});
    bw.Frame();
    EXPECT_FALSE(totem->IsCurrentState<PeachTotemAttackState>());
    // The limit of 30 frames turns a totem that never attacks into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 30 && !totem->IsCurrentState<PeachTotemAttackState>(); ++i) bw.Frame();
    ASSERT_TRUE(totem->IsCurrentState<PeachTotemAttackState>());
    auto* attack = totem->GetState<PeachTotemAttackState>();

    // The first volley on entering: one projectile per aim point, the marker shown on the chosen side.
    std::vector<float> sides = {attack->FireSide()};
    // This template has two aim points, hence two projectiles.
    EXPECT_EQ(Bullets(bw), 2);
    EXPECT_TRUE(Aim(totem)->activeSelf());
    float aimX = Aim(totem)->transform()->position().x;
    // The product is not negative when the marker lies on the side being fired at; a marker
    // exactly in the middle passes too.
    EXPECT_GE(aimX * sides.back(), 0.0f);
    bw.world.Seconds(1.05f);
    EXPECT_FALSE(Aim(totem)->activeSelf());  // hidden a second later

    bw.world.Seconds(1.0f);  // the second volley, 2 s after the first
    // The first pass reads the volley just waited for. The later ones step 2 seconds each, keeping
    // every reading about 0.05 seconds after a volley.
    for (int volley = 0; volley < 3; ++volley) {
        if (volley > 0) bw.world.Seconds(2.0f);
        sides.push_back(attack->FireSide());
        aimX = Aim(totem)->transform()->position().x;
        EXPECT_GE(aimX * sides.back(), 0.0f);
    }
    // The first side is not prescribed, so each is compared with the one before: it must be its
    // exact negative.
    for (size_t i = 1; i < sides.size(); ++i) EXPECT_EQ(sides[i], -sides[i - 1]) << "volley " << i;
}

TEST(PeachTotem, AMarkerWithoutAimPointsFiresNothingButStillShows) {
    BattleWorld bw;
    Actor* totem = bw.Spawn("bosses/EmptyPeachTotem");
    bw.Frame();
    // Entered by hand, which skips the appearance the totem would otherwise go through.
    totem->ChangeState<PeachTotemAttackState>();
    bw.Frame();
    EXPECT_EQ(Bullets(bw), 0);
    EXPECT_TRUE(Aim(totem)->activeSelf());
    bw.world.Seconds(1.05f);
    EXPECT_FALSE(Aim(totem)->activeSelf());
}

TEST(PeachTotem, DisablingTheTotemCancelsTheHidingOfTheMarker) {
    BattleWorld bw;
    Actor* totem = bw.Spawn("bosses/EmptyPeachTotem");
    bw.Frame();
    totem->ChangeState<PeachTotemAttackState>();
    bw.Frame();
    totem->gameObject()->SetActive(false);
    bw.world.Seconds(1.5f);
    // The hiding was due after one second and has not happened in 1.5. activeSelf reads the
    // marker's own flag, which switching off its parent does not change.
    EXPECT_TRUE(Aim(totem)->activeSelf());
}

TEST(PeachTotem, TheEndShakesFromTheFrameAfterItsAnimationStartedThenLeavesABomb) {
    BattleWorld bw;
    Actor* totem = bw.Spawn("bosses/EmptyPeachTotem");
    bw.Frame();
    totem->ChangeState<PeachTotemPreDeathState>();
    bw.Frame();  // enters and starts shaking; nothing else
    // The collider goes off on entering the state, a frame before the health does.
    EXPECT_FALSE(totem->gameObject()->GetInterface<engine::Collider2D>()->enabled());
    EXPECT_FLOAT_EQ(totem->Health()->CurrentHealth(), 100);
    EXPECT_EQ(Bullets(bw), 0);
    bw.Frame();  // a shaking time of 0 runs out on the second frame
    EXPECT_FLOAT_EQ(totem->Health()->CurrentHealth(), 0);
    // The bomb is itself a Bullet2D, so it shows up in the same count that was 0 a frame earlier.
    EXPECT_EQ(Bullets(bw), 1);
}

TEST(HealingBark, WakesForANearAllyAndHealsOnlyAlliesInsideItsTriggerEachSecond) {
    BattleWorld bw;
    Actor* bark = bw.Spawn("bosses/Bark", {-2.5f, 0, 0});
    Actor* near = bw.Spawn("units/Unit", {1, 0, 0});
    Actor* far = bw.Spawn("units/Unit", {4.2f, 0, 0});  // in sight, outside the trigger
    Actor* enemy = bw.Spawn("units/Enemy", {-2, 0.3f, 0});
    bw.Frames(3);
    const auto& allies = bark->TargetFinder()->InSightAllies();
    // Makes sure the bark does see the far ally; otherwise its unchanged health would say nothing
    // about the trigger's reach.
    ASSERT_TRUE(std::any_of(allies.begin(), allies.end(),
                            [&](const engine::Ref<Actor>& a) { return a.Get() == far; }));
    // Half health leaves room to heal, so a wrongly healed actor would show it.
    for (Actor* a : {near, far, enemy}) a->Health()->SetCurrentHealth(50);
    bw.Frames(5);
    EXPECT_TRUE(bark->IsCurrentState<HealingBarkIdle>());  // an enemy close by does not wake it
    // Brings the ally from 3.5 units away to 1 unit, which is what wakes the bark.
    near->MovementEngine()->Teleport({-1.5f, 0, 0});
    bw.Frames(2);
    ASSERT_TRUE(bark->IsCurrentState<HealingBarkTrigger>());
    EXPECT_TRUE(bark->transform()->Find("Effect")->gameObject()->activeSelf());

    bw.world.Seconds(0.9f);
    EXPECT_FLOAT_EQ(near->Health()->CurrentHealth(), 50);
    bw.world.Seconds(0.2f);
    EXPECT_FLOAT_EQ(near->Health()->CurrentHealth(), 70);  // 10 flat + 10% of 100
    // Second tick, at about 2.1 seconds. The bark is spent at 2.5, before a third tick is due, so
    // the health ends at 90 and not 110.
    bw.world.Seconds(1.0f);
    EXPECT_FLOAT_EQ(near->Health()->CurrentHealth(), 90);
    bw.world.Seconds(1.0f);
    EXPECT_TRUE(bark->IsCurrentState<HealingBarkDeactive>());
    EXPECT_FALSE(bark->transform()->Find("Effect")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(near->Health()->CurrentHealth(), 90);  // spent after two and a half seconds
    EXPECT_FLOAT_EQ(far->Health()->CurrentHealth(), 50);
    EXPECT_FLOAT_EQ(enemy->Health()->CurrentHealth(), 50);
    bw.world.Seconds(2.0f);
    EXPECT_TRUE(bark->IsCurrentState<HealingBarkDeactive>());  // it has no way out of its own
}

// Expects the Minion component on the minion's own object, not on a child.
void SetMaster(Actor* minion, Actor* master) {
    minion->gameObject()->GetComponent<Minion>()->SetMaster(master);
}

TEST(LittleDoctorTotem, HealsOnlyHeroesInsideItsTriggerByAShareOfItsMastersHealth) {
    BattleWorld bw;
    Actor* master = bw.Spawn("bosses/HeroUnit", {-5, 0, 0});
    Actor* doctor = bw.Spawn("bosses/Doctor", {-3, 0, 0});
    SetMaster(doctor, master);  // as the summoning skill does, before the totem's first frame
    Actor* hero = bw.Spawn("bosses/HeroUnit", {-2, 0, 0});
    Actor* untagged = bw.Spawn("units/Unit", {-4, 0, 0});
    Actor* farHero = bw.Spawn("bosses/HeroUnit", {4.2f, 0, 0});  // in sight, outside the trigger
    Actor* enemy = bw.Spawn("units/Enemy", {-1, 0, 0});
    bw.Frame();
    EXPECT_FLOAT_EQ(doctor->GetState<LittleDoctorTotemHealing>()->MaxMasterHealth(), 100);
    for (Actor* a : {hero, untagged, farHero}) a->Health()->SetCurrentHealth(50);
    // The heal is a tenth of the stored 100, so 50 becomes 60; a tenth of the new 400 would have
    // made it 90.
    master->Health()->SetMaxHealth(400);  // the amount was fixed when the totem initialised
    bw.world.Seconds(1.05f);
    EXPECT_FLOAT_EQ(hero->Health()->CurrentHealth(), 60);
    // Stands one unit from the totem, just as the hero does, so distance cannot be why it gets
    // nothing.
    EXPECT_FLOAT_EQ(untagged->Health()->CurrentHealth(), 50);
    EXPECT_FLOAT_EQ(farHero->Health()->CurrentHealth(), 50);
    EXPECT_LT(enemy->Health()->CurrentHealth(), 100);  // hit on the master's behalf
}

TEST(LittleDoctorTotem, WithoutAMasterItHealsNothing) {
    BattleWorld bw;
    Actor* doctor = bw.Spawn("bosses/Doctor", {0, 0, 0});
    Actor* hero = bw.Spawn("bosses/HeroUnit", {1, 0, 0});
    bw.Frame();
    hero->Health()->SetCurrentHealth(50);
    // Time enough for two ticks, had there been a master to take a share from.
    bw.world.Seconds(2.1f);
    EXPECT_FLOAT_EQ(doctor->GetState<LittleDoctorTotemHealing>()->MaxMasterHealth(), 0);
    EXPECT_FLOAT_EQ(hero->Health()->CurrentHealth(), 50);
}

TEST(PeachTotemUltimateHealing, HealsTheMasterEverySecondAndWaitsWithoutOne) {
    BattleWorld bw;
    Actor* healer = bw.Spawn("bosses/PeachHealer", {0, 0, 0});
    Actor* master = bw.Spawn("units/Enemy", {2, 0, 0});
    bw.Frame();
    master->Health()->SetCurrentHealth(50);
    auto* healing = healer->GetState<PeachTotemUltimateHealing>();
    bw.world.Seconds(1.5f);
    // The waiting time is not saved up. Had it counted, the 1.05 seconds after the master is set
    // would bring the clock past two seconds and heal twice, to 70 instead of 60.
    EXPECT_FLOAT_EQ(healing->Timer(), 0);  // no master: its clock stands still
    SetMaster(healer, master);
    bw.world.Seconds(1.05f);
    EXPECT_FLOAT_EQ(master->Health()->CurrentHealth(), 60);
    bw.world.Seconds(1.0f);
    EXPECT_FLOAT_EQ(master->Health()->CurrentHealth(), 70);
}

}  // namespace
}  // namespace bosstest
