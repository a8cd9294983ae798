// The Rorar encounter's first phase: the elites' stats from the stat and wave tables, the arena opening
// after its delay, the fighting Rorar flying in once both elites fell, and the first-phase actor dying
// with it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleSetupContext.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/bosses/RorarActor.h"
#include "battle/actors/bosses/RorarAttributeData.h"
#include "battle/actors/bosses/RorarPhase1State.h"
#include "battle/actors/bosses/RorarPhase2State.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace bosstest {
namespace {

using battletest::BattleWorld;
using namespace Framework::Character;

// A set-up with one monster row (id 40, and the ghost's), the wave row of stage 7 (set-up stage 8) and a
// chosen difficulty, in place of the game's for the engine it is made in.
struct Tables final : IBattleSetupContext {
    // The shared stats; MonsterStats hands out copies, so a caller cannot change them.
    MonsterStatRow row;
    int difficulty = 0;
    std::vector<engine::Ref<engine::GameObject>> enemies;
    // Refers to a module of the engine, which must therefore outlive this object. The tests
    // declare the world first, so it is destroyed last.
    BattleSetupSlot& slot;

    // Leaves the slot holding this object's address, so the object must stay where it is until its
    // destructor runs.
    explicit Tables(engine::Engine& engine) : slot(engine.Module<BattleSetupSlot>()) {
        row.id = 40;
        row.curAtk = 100, row.curHP = 1000, row.curArmor = 10, row.curSpeed = 220;
        // What one level adds to the values above. Level 1 is the base itself, so a level L adds L
        // - 1 times these amounts.
        row.iAtk = 10, row.iHP = 100, row.iArmor = 1.5f;
        row.curCrit = 5, row.curDodge = 10, row.curAntiMagic = 20, row.TimeAtk = 1.2f, row.percentMove = 30;
        slot.Install(this);
    }
    // Empties the slot so that the engine is not left with a pointer to a destroyed object.
    ~Tables() override { slot.Install(nullptr); }

    int Mode() const override { return 1; }
    int Stage() const override { return 8; }
    int Difficulty() const override { return difficulty; }
    std::vector<BattleTeamMember> Team() const override { return {}; }
    std::optional<MonsterStatRow> MonsterStats(int id) const override {
        // Just two ids have a row; the others give nullopt, which the test for a missing row uses
        // with id 41.
        if (id != 40 && id != RorarPhase2State::GhostMonsterId) return std::nullopt;
        MonsterStatRow r = row;
        // The copy takes the id that was asked for, so the ghost's row differs from the monster's
        // in its id alone.
        r.id = id;
        return r;
    }
    std::optional<StageMonsterLevels> StageLevels(int stageId, int d) const override {
        if (stageId != 7) return std::nullopt;
        // One entry per difficulty from 0 to 2. As the expected elite stats show, the last three
        // numbers are the levels for attack, health and armor, in that order.
        const StageMonsterLevels levels[] = {{0, 3, 4, 5}, {0, 6, 7, 8}, {0, 9, 10, 11}};
        // An unknown difficulty still returns a row, with default levels, and not nullopt; that is
        // a different case from an unknown stage.
        return d >= 0 && d < 3 ? levels[d] : StageMonsterLevels{};
    }
    // Returned by reference, so changes a caller makes to the list stay in this object.
    std::vector<engine::Ref<engine::GameObject>>& LiveEnemies() override { return enemies; }
    void CreditCoins(int) override {}
    void CreditMaterial(int) override {}
    void CreditExperience(int, int) override {}
};

TEST(RorarPhase, EliteStatsComeFromTheStageLevelsOfTheDifficulty) {
    struct Case {
        int difficulty;
        float hp, atk, armor;
    };
    // Difficulty 0 has levels 3, 4 and 5: attack 100 + 2 * 10 = 120, health 1000 + 3 * 100 = 1300,
    // armor 10 + 4 * 1.5 = 16. Difficulty 1 gives armor 10 + 7 * 1.5 = 20.5, cut to 20. Difficulty
    // 5 falls back to level 0, which takes one step off the base: 90, 900 and 8.5, cut to 8.
    const Case cases[] = {{0, 1300, 120, 16}, {1, 1600, 150, 20}, {2, 1900, 180, 25}, {5, 900, 90, 8}};
    TestWorld world;
    Tables tables(world.engine());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        tables.difficulty = c.difficulty;
        // Looks the difficulty up through the installed set-up on each call, so changing the field
        // is enough and the world can be shared by all cases.
        RorarAttributeData d = RorarAttributeData::ForCurrentStage(40);
        EXPECT_FLOAT_EQ(d.hp, c.hp);
        EXPECT_FLOAT_EQ(d.atk, c.atk);
        EXPECT_FLOAT_EQ(d.armor, c.armor);  // whole numbers, cut toward zero
        // 220 in the row comes back as the whole part of 2.2, while the percentages below become
        // fractions: 5 turns into 0.05.
        EXPECT_FLOAT_EQ(d.speed, 2);
        EXPECT_FLOAT_EQ(d.crit, 0.05f);
        EXPECT_FLOAT_EQ(d.dodge, 0.1f);
        EXPECT_FLOAT_EQ(d.antiMagic, 0.2f);
        EXPECT_FLOAT_EQ(d.percentMove, 0.3f);
        EXPECT_FLOAT_EQ(d.timeAtk, 1.2f);
        EXPECT_FLOAT_EQ(d.critDamage, 1.5f);
    }
    EXPECT_FLOAT_EQ(RorarAttributeData::SetDataInfo(41, 1, 1, 1).hp, 0);  // a missing row gives nothing
}

TEST(RorarPhase, EliteFallsBringInTheFighterWhoseDeathEndsTheFirstPhase) {
    BattleWorld bw;
    Tables tables(bw.world.engine());
    auto* first = dynamic_cast<RorarActor*>(bw.Spawn("bosses/RorarPhase1", {3, 0, 0}));
    ASSERT_NE(first, nullptr);
    first->Health()->SetMaxHealth(1000);
    first->Health()->SetCurrentHealth(1000);
    bw.Frames(3);
    auto* phase = first->GetState<RorarPhase1State>();
    ASSERT_TRUE(first->IsCurrentState<RorarPhase1State>());
    // It was spawned at x = 3; the first-phase state has moved it to its own place above the
    // origin.
    EXPECT_FLOAT_EQ(first->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(first->transform()->position().y, 2);
    EXPECT_TRUE(phase->Elites().empty());

    // Long enough to pass the arena's opening delay, which the three frames before were not.
    bw.world.Seconds(0.5f);
    ASSERT_EQ(phase->Elites().size(), 2u);
    EXPECT_TRUE(first->IsCurrentState<ActorCastSkillState>());
    EXPECT_TRUE(first->transform()->Find("Clock")->gameObject()->activeSelf());
    Actor* left = phase->Elites()[0].Get();
    Actor* right = phase->Elites()[1].Get();
    EXPECT_FLOAT_EQ(left->transform()->position().x, -7);
    EXPECT_FLOAT_EQ(right->transform()->position().x, 10);
    // 1300 is the health worked out for difficulty 0, so the elites really take their stats from
    // the installed tables.
    EXPECT_FLOAT_EQ(left->Attribute()->GetAttributeBaseValue("hp"), 1300);

    left->ChangeState<ActorDeathState>();
    // One fallen elite must not be enough; the fighter stays absent until the second has fallen
    // too.
    bw.Frames(2);
    EXPECT_EQ(phase->Rorar(), nullptr);
    right->ChangeState<ActorDeathState>();
    bw.Frames(2);
    RorarActor* fighter = phase->Rorar();
    ASSERT_NE(fighter, nullptr);
    EXPECT_FALSE(fighter->FirstPhase());
    // The fighter's AI stays off during the flight and is on once it has landed at y = 0.
    EXPECT_FALSE(fighter->EnableAI());
    EXPECT_GT(fighter->transform()->position().y, 0);  // still flying in
    EXPECT_TRUE(first->IsCurrentState<ActorIdleState>());
    EXPECT_FALSE(first->EnableAI());
    bw.world.Seconds(0.6f);
    EXPECT_FLOAT_EQ(fighter->transform()->position().y, 0);
    EXPECT_TRUE(fighter->EnableAI());
    // The first-phase actor outlives the fighter's arrival, so its death below can be put down to
    // the fighter's.
    EXPECT_FALSE(first->Die());

    fighter->ChangeState<ActorDeathState>();
    bw.Frames(3);
    EXPECT_FLOAT_EQ(first->Health()->CurrentHealth(), 0);
    EXPECT_TRUE(first->IsCurrentState<ActorDeathState>());
    EXPECT_FALSE(first->transform()->Find("Clock")->gameObject()->activeSelf());
}

TEST(RorarCountdown, ShowsWholeMinutesAndTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* minute;
        const char* secs;
    };
    // 125 is 2 * 60 + 5, shown as "2" and "05"; minutes are not padded. Fractions are cut, so 59.9
    // shows 59 and -0.5 becomes 0. -1.5 becomes -1, which leaves the texts alone: its row expects
    // what the row before it wrote, so the order of these two matters.
    const Case cases[] = {{125, "2", "05"},
                          {59.9f, "0", "59"},
                          {0.5f, "0", "00"},
                          {-0.5f, "0", "00"},
                          {-1.5f, "0", "00"}};  // a negative whole number shows nothing new
    BattleWorld bw;
    Tables tables(bw.world.engine());
    // One countdown serves all cases, so each text carries over until a later call rewrites it.
    engine::GameObject* o = bw.world.Spawn("bosses/Countdown");
    auto* countdown = o->GetComponent<RorarPhase2State>();
    auto* minute = o->transform()->Find("Minute")->gameObject()->GetComponent<engine::Text>();
    auto* secs = o->transform()->Find("Secs")->gameObject()->GetComponent<engine::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        countdown->SetTextTime(c.seconds);
        EXPECT_EQ(minute->text(), c.minute);
        EXPECT_EQ(secs->text(), c.secs);
    }
}

TEST(RorarCountdown, GhostsAddTimeAndTheTimeOutKillsTheHeroesInSightOnce) {
    BattleWorld bw;
    Tables tables(bw.world.engine());
    Actor* hero = bw.Spawn("units/Unit", {-2, 0, 0});
    engine::GameObject* o = bw.world.Spawn("bosses/Countdown");
    auto* countdown = o->GetComponent<RorarPhase2State>();
    bw.Frames(2);
    ASSERT_EQ(countdown->Ghosts().size(), 1u);
    Actor* ghost = countdown->Ghosts()[0].Get();
    EXPECT_FLOAT_EQ(ghost->Health()->MaxHealth(), 7);
    const float before = countdown->Timer();
    bw.Hit(ghost, hero, 1000);
    // The kill is worth 3 seconds, and no frame runs between the two readings, so nothing has been
    // counted down yet.
    EXPECT_NEAR(countdown->Timer(), before + 3, 1e-4f);
    EXPECT_TRUE(countdown->Ghosts().empty());
    BattleEvents::KilledBy(ghost, hero, -1);  // a second report of the same ghost adds nothing
    EXPECT_NEAR(countdown->Timer(), before + 3, 1e-4f);

    // The clock must last 4.0 seconds and be out by 5.1. As it held at most about 2.1 before the
    // kill, it could not have lasted this long without the added 3.
    bw.world.Seconds(4.0f);
    EXPECT_FALSE(countdown->Ended());
    EXPECT_FALSE(hero->Die());
    bw.world.Seconds(1.1f);
    EXPECT_TRUE(countdown->Ended());
    // The hero loses all its health through the time-out itself; nothing in the test hits it.
    EXPECT_FLOAT_EQ(hero->Health()->CurrentHealth(), 0);
    EXPECT_TRUE(countdown->Ghosts().empty());
    BattleEvents::Bus::Broadcast(BattleEvents::Key::ALL_RAVUDE_DIE);  // the end sequence runs once
    bw.world.Seconds(1.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);  // the clock breaks in slow motion
    EXPECT_FALSE(o->transform()->Find("Clock")->gameObject()->activeSelf());
    // Leaves time for the slow motion to pass; the time scale is read through a static call and
    // has to be back at 1 once the sequence is over.
    bw.world.Seconds(8.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace bosstest
