// The luck skills: dice thrown on the first enemies in sight, the chain the trick gives every later
// dice, the coin's heads and tails, the card's good and bad draws, the stolen luck on another skill's
// next casts and the chance of a fuller volley.
#include <gtest/gtest.h>

#include "battle/actors/BattleEvents.h"
#include "battle/buffs/BuffWorld.h"
#include "battle/effects/status/RiskyDiceStatus.h"
#include "battle/skills/buffs/IncreaseBulletNumberPassive.h"
#include "battle/skills/buffs/LuckSkills.h"
#include "battle/skills/buffs/LuckStealer.h"
#include "battle/tasks/RangeComboTask.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace bufftest {
namespace {

using Framework::Character::BattleEvents;
using Framework::Status::RiskyDiceStatus;

struct LuckWorld : BuffWorld {
    explicit LuckWorld(int foes) {
        magician = Spawn("Lucky", {0, 0, 0});
        for (int i = 0; i < foes; ++i) enemies.push_back(Spawn("Foe", {1.0f + 0.4f * i, 0, 0}));
        bw.Frames(3);
    }
    // The skill cast and its casting animation played to its end.
    void CastThrough(int id) {
        Skill(magician, id)->Cast();
        Seconds(0.6f);
    }
    Actor* magician = nullptr;
    std::vector<Actor*> enemies;
};

class CoinWatcher : public engine::Behaviour {
public:
    std::vector<bool> flips;
    void Listen() {
        BattleEvents::Listen(BattleEvents::Key::LUCKY_COIN_RESULT,
                             BattleEvents::Callback<Actor*, bool>(this, &CoinWatcher::OnFlip));
    }
    void OnFlip(Actor*, bool success) { flips.push_back(success); }
    void OnDestroy() override {
        BattleEvents::Unlisten(BattleEvents::Key::LUCKY_COIN_RESULT,
                               BattleEvents::Callback<Actor*, bool>(this, &CoinWatcher::OnFlip));
    }
};

TEST(RiskyDice, ThrowsOneDicePerEnemyInSightUpToItsNumber) {
    LuckWorld w(2);
    auto* skill = BuffWorld::Skill(w.magician, 60);
    skill->Cast();
    EXPECT_TRUE(w.magician->MovementEngine()->BlockMovement());
    w.bw.Frames(20);  // past the result event
    int thrown = 0;
    for (Actor* foe : w.enemies) thrown += foe->StatusEngine()->CountStatus<RiskyDiceStatus>();
    EXPECT_EQ(thrown, 2);
    w.Seconds(0.5f);
    EXPECT_FALSE(skill->IsExecuting());
    EXPECT_FALSE(w.magician->MovementEngine()->BlockMovement());
    w.Seconds(2);  // the dice roll, show and explode by themselves
    for (Actor* foe : w.enemies) EXPECT_EQ(foe->StatusEngine()->CountStatus<RiskyDiceStatus>(), 0);
}

TEST(MagicTrick, MakesEveryLaterDiceChainUnlessLockedAtItsCast) {
    {
        LuckWorld w(0);
        auto* dice = w.bw.world.Template("buffs/statuses/Dice")->GetComponent<RiskyDiceStatus>();
        EXPECT_TRUE(dice->ChainReaction());
        EXPECT_FLOAT_EQ(dice->ChainedDamageMultiplier(), 1.5f);
        EXPECT_FALSE(BuffWorld::Skill(w.magician, 61)->IsExecuting());
    }
    BuffWorld w;
    w.Spawn("Unlucky");
    w.bw.Frames(2);
    auto* dice = w.bw.world.Template("buffs/statuses/Dice")->GetComponent<RiskyDiceStatus>();
    EXPECT_FALSE(dice->ChainReaction());
}

TEST(LuckyCoin, HeadsStrikeTheFirstEnemiesInSightAndTailsMarkTheCaster) {
    LuckWorld w(5);
    auto* watcher = w.bw.world.Create("Watcher")->AddComponent<CoinWatcher>();
    watcher->Listen();
    std::vector<float> before;
    for (Actor* foe : w.enemies) before.push_back(foe->Health()->CurrentHealth());
    w.CastThrough(62);  // forced heads
    int struck = 0;
    for (size_t i = 0; i < w.enemies.size(); ++i)
        struck += w.enemies[i]->Health()->CurrentHealth() < before[i];
    EXPECT_EQ(struck, 3);
    EXPECT_EQ(BuffWorld::Count(w.magician, "Mark"), 0);
    auto* face =
        w.magician->transform()->Find("Coin/Face")->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(face->sprite(), "CoinHeads");

    w.CastThrough(63);  // no chance at all: tails
    EXPECT_EQ(BuffWorld::Count(w.magician, "Mark"), 1);
    EXPECT_EQ(watcher->flips, (std::vector<bool>{true, false}));
    w.Seconds(0.5f);
    EXPECT_FALSE(face->enabled());  // the coin shows for its time only
}

TEST(PoorJoker, AGoodCardBuffsTheAlliesButNotTheCasterAndABadOneDebuffsEveryone) {
    LuckWorld w(1);
    Actor* ally = w.Spawn("Buffer", {-1, 0, 0});
    w.bw.Frames(2);
    const float armor = BuffWorld::Attr(ally, "armor");
    w.CastThrough(64);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(ally, "armor"), armor + 5);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.magician, "armor"), armor);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.enemies[0], "armor"), armor);
    w.CastThrough(65);
    EXPECT_EQ(BuffWorld::Count(ally, "Sap"), 1);
    EXPECT_EQ(BuffWorld::Count(w.magician, "Sap"), 1);
    EXPECT_EQ(BuffWorld::Count(w.enemies[0], "Sap"), 0);
}

TEST(LuckStealer, TheFaceSetsTheBonusOfTheNextCastsOfTheBuffedSkill) {
    LuckWorld w(0);
    auto* stealer = BuffWorld::Skill<Framework::Skills::LuckStealer>(w.magician, 66);
    auto* buffed = BuffWorld::Skill(w.magician, 0);
    stealer->Cast();
    buffed->Cast();  // cast while the dice still rolls: counts towards the number
    w.Seconds(0.6f);
    EXPECT_TRUE(stealer->DoneRolling());
    EXPECT_FLOAT_EQ(stealer->CurrentBonus(), 0);
    w.Seconds(0.6f);
    EXPECT_FALSE(stealer->IsExecuting());
    EXPECT_NEAR(stealer->CurrentBonus(), 0.1f * (stealer->ResultIndex() + 1), 1e-5);
    buffed->ResetCooldown();
    buffed->Cast();  // the second cast: still buffed
    w.bw.Frames(10);
    EXPECT_NEAR(stealer->CurrentBonus(), 0.1f * (stealer->ResultIndex() + 1), 1e-5);
    buffed->ResetCooldown();
    buffed->Cast();  // the third: the bonus is gone
    EXPECT_FLOAT_EQ(stealer->CurrentBonus(), 0);
}

TEST(LuckStealer, FacesFollowTheDiceWeights) {
    LuckWorld w(0);
    auto* stealer = BuffWorld::Skill<Framework::Skills::LuckStealer>(w.magician, 66);
    int faces[6] = {};
    for (int i = 0; i < 400; ++i) {
        stealer->ResetCooldown();
        stealer->Stop();
        stealer->Cast();
        ++faces[stealer->ResultIndex()];
    }
    // Weights 25, 25, 25, 10, 10, 5: the low faces come far more often than the six.
    EXPECT_GT(faces[0], faces[5] * 2);
    EXPECT_GT(faces[5], 0);
    EXPECT_GT(faces[0] + faces[1] + faces[2], 250);
}

TEST(IncreaseBulletNumberPassive, AnyCastOfItsActorMayRaiseTheVolleyUntilTheTargetSkillExits) {
    LuckWorld w(1);
    auto* shots = BuffWorld::Part<Framework::Tasks::RangeComboTask>(w.magician);
    ASSERT_TRUE(shots);
    auto* volley = BuffWorld::Skill(w.magician, 67);
    BuffWorld::Skill(w.magician, 0)->Cast();  // another skill's cast rolls too
    EXPECT_EQ(shots->BulletNumber(), 3);
    BuffWorld::Skill(w.magician, 0)->Stop();
    volley->Cast();
    volley->Stop();
    EXPECT_EQ(shots->BulletNumber(), 1);
}

TEST(IncreaseBulletNumberPassive, LockedAtItsEnableItNeverListens) {
    BuffWorld other;
    Actor* unlucky = other.Spawn("Unlucky");
    other.bw.Frames(2);
    auto* passive = BuffWorld::Skill(unlucky, 68);
    passive->SetIsLocked(false);  // unlocked after its enable: still deaf
    BuffWorld::Skill(unlucky, 0)->Cast();
    EXPECT_EQ(BuffWorld::Part<Framework::Tasks::RangeComboTask>(unlucky)->BulletNumber(), 1);
}

}  // namespace
}  // namespace bufftest
