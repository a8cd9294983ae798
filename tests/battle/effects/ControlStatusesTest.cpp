// The control statuses on a real hero: what each locks while it runs, that every switch is back when it
// ends by time, by a clear or by its unit going back to the pool, and the rules between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "HitRecorder.h"
#include "LabField.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleSetupContext.h"
#include "battle/effects/status/ControlStatus.h"
#include "battle/effects/status/KnockDown.h"
#include "battle/effects/status/Panic.h"
#include "battle/effects/status/Silence.h"
#include "battle/effects/status/Taunt.h"
#include "battle/effects/status/Zombie.h"
#include "engine/Transform.h"

namespace effectstest {
namespace {

using Framework::Character::BattleEvents;

// One row of the table: a status template and the checks that must hold while that status runs. A
// row names only the switches typical of its status; that the others come back too is covered by
// the comparison of snapshots.
struct Control {
    const char* status;
    std::function<void(const UnitLocks&)> during;
};

const Control kControls[] = {
    {"Status_Stun",
     [](const UnitLocks& l) {
         // The lock and both immunities belong together: the immunities are what makes a stunned
         // unit refuse the panic and taunt given in the stun test further down.
         EXPECT_TRUE(l.skillsLocked);
         EXPECT_TRUE(l.immunePanic);
         EXPECT_TRUE(l.immuneTaunt);
     }},
    {"Status_StunStopMotion",
     [](const UnitLocks& l) {
         EXPECT_TRUE(l.blockMovement);
         // Slowed to a tenth, not stopped.
         EXPECT_FLOAT_EQ(l.animationTimeScale, 0.1f);
     }},
    {"Status_Shackle",
     [](const UnitLocks& l) {
         EXPECT_TRUE(l.staticMovement);
         EXPECT_TRUE(l.inputLocked);
     }},
    {"Status_KnockDownThrow",
     [](const UnitLocks& l) {
         EXPECT_TRUE(l.skillsLocked);
         EXPECT_FALSE(l.healthBarShown);
     }},
    {"Status_Charm",
     [](const UnitLocks& l) {
         EXPECT_EQ(l.team, 1);
         EXPECT_TRUE(l.skillsIgnored);
         // The unit's attack is 100 without the charm: 100 * (1 - 0.9) = 10.
         EXPECT_FLOAT_EQ(l.attack, 10);  // -90 %
         EXPECT_EQ(l.tint, "100,0,100,100");
     }},
    {"Status_Taunt",
     [](const UnitLocks& l) {
         EXPECT_TRUE(l.buttonSkillsLocked);
         EXPECT_FALSE(l.targeting);
     }},
    {"Status_Panic",
     [](const UnitLocks& l) {
         EXPECT_TRUE(l.immuneTaunt);
         EXPECT_TRUE(l.inputLocked);
     }},
    {"Status_Zombie",
     [](const UnitLocks& l) {
         EXPECT_TRUE(l.invincible);
         EXPECT_FALSE(l.colliderEnabled);
         // The status engine is locked while the zombie runs, yet this row also goes through the
         // Clear ending, so a clear must still get through that lock.
         EXPECT_TRUE(l.statusEngineLocked);
     }},
    {"Status_Silence", [](const UnitLocks& l) { EXPECT_TRUE(l.buttonSkillsLocked); }},
    {"Status_Disarm", [](const UnitLocks& l) { EXPECT_TRUE(l.basicLocked); }},
    {"Status_Slow", [](const UnitLocks& l) { EXPECT_FLOAT_EQ(l.addSpeed, -0.4f); }},
    {"Status_Break",
     [](const UnitLocks& l) {
         // The bundle places a silence and a disarm, so it shows the locks of both rows above.
         EXPECT_TRUE(l.buttonSkillsLocked);
         EXPECT_TRUE(l.basicLocked);
     }},
};

// The values appear as 0, 1 and 2 in the trace of a failing case.
enum class Ending { Time, Clear, Pool };

// Runs all 12 statuses through all 3 endings, each of the 36 cases in its own field, so a switch
// left behind by one case cannot affect the next. A new control status only needs a row in the
// table to be covered here.
TEST(ControlStatuses, EachLocksWhileItRunsAndGivesEverythingBackHoweverItEnds) {
    for (Ending ending : {Ending::Time, Ending::Clear, Ending::Pool})
        for (const Control& c : kControls) {
            SCOPED_TRACE(std::string(c.status) + " ending " + std::to_string(static_cast<int>(ending)));
            LabField f;
            Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
            Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
            f.Seconds(0.5f);
            // The baseline is read before the status is given. It is a snapshot by value, so it
            // stays valid even when the unit goes back to the pool.
            const UnitLocks before = UnitLocks::Read(*unit);
            BaseStatus* s = f.Give(unit, "status/" + std::string(c.status), giver, true);
            ASSERT_NE(s, nullptr);
            f.Seconds(0.3f);
            c.during(UnitLocks::Read(*unit));
            if (ending == Ending::Time) {
                // 0.3 s have already run, so this passes the end with half a second to spare. The
                // duration is read while the status is still running.
                f.Seconds(s->Duration() + 0.2f);
            } else if (ending == Ending::Clear) {
                // Clears by the giver's instance id, so the status has to remember who placed it.
                unit->StatusEngine()->ClearStatuses(giver->gameObject()->GetInstanceID(), true);
            } else {
                // The unit goes back with the status still running. The spawn below replaces the
                // pointer, and the comparison then tells whether the next user of the pool gets a
                // unit without leftover locks.
                BrackwynGames::Pooling::PoolFactory::Despawn(unit->gameObject());
                f.world.Frame();
                unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
                f.world.Frame();
            }
            const UnitLocks after = UnitLocks::Read(*unit);
            EXPECT_TRUE(before.SameSwitches(after)) << testing::PrintToString(before.Differences(after));
            // Remaining statuses are checked apart from the switches. An empty list passes, and
            // the one kind allowed to outlast its status is the immunity.
            for (const std::string& kind : after.statuses)
                EXPECT_EQ(kind, "ImmuneStatusType");  // knock-down's
        }
}

TEST(ControlStatuses, StunsKeepPanicAndTauntOffAndClearTheOnesThere) {
    for (const char* stun : {"Status_Stun", "Status_StunStopMotion", "Status_Shackle"}) {
        SCOPED_TRACE(stun);
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
        f.world.Frame();
        // The panic has to come before the stun, because afterwards it would be refused. This way
        // one run covers both rules: the stun removes the panic that is there and keeps new ones
        // off.
        ASSERT_NE(f.Give(unit, "status/Status_Panic", giver), nullptr);
        ASSERT_NE(f.Give(unit, "status/" + std::string(stun), giver), nullptr);
        EXPECT_FALSE(unit->StatusEngine()->HasStatus<Framework::Status::Panic>());
        // Give returns null when the unit refuses a status.
        EXPECT_EQ(f.Give(unit, "status/Status_Taunt", giver), nullptr);
        EXPECT_EQ(f.Give(unit, "status/Status_Panic", giver), nullptr);
    }
}

TEST(ControlStatuses, AKnockDownOnAStunnedUnitChangesNothing) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
    f.world.Frame();
    ASSERT_NE(f.Give(unit, "status/Status_Stun", giver), nullptr);
    // Read after the stun, so the comparison isolates what the refused knock-down might have
    // changed.
    const UnitLocks stunned = UnitLocks::Read(*unit);
    EXPECT_EQ(f.Give(unit, "status/Status_KnockDownThrow", giver), nullptr);
    EXPECT_TRUE(stunned.SameSwitches(UnitLocks::Read(*unit)));
    // The exact list also shows that the refused knock-down did not leave its immunity behind.
    EXPECT_EQ(UnitLocks::Read(*unit).statuses, std::vector<std::string>{"Stun"});
}

TEST(ControlStatuses, AKnockDownThrowsAwayFromItsGiverAndLandsInRange) {
    struct Case {
        float giverX;
        float sign;
    };
    // The unit stands at -1: a giver at 2 throws it left, one at -3 throws it right, and one on
    // the same spot gives no direction at all.
    for (Case c : {Case{2, -1}, Case{-3, 1}, Case{-1, 0}}) {
        SCOPED_TRACE(c.giverX);
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        Actor* giver = f.Spawn("units/lab/LabGiver", {c.giverX, -0.5f, 0});
        f.world.Frame();
        // The cast is null both for a refused status and for one of another type, so the assert
        // below covers both.
        auto* k =
            dynamic_cast<Framework::Status::KnockDown*>(f.Give(unit, "status/Status_KnockDownThrow", giver));
        ASSERT_NE(k, nullptr);
        const engine::Vector3* p = k->Path();
        // Multiplying by the sign turns a throw in the expected direction into a positive
        // distance: landing at -1.6 from -1 gives -0.6 * -1 = 0.6. A throw towards the giver comes
        // out negative and fails the lower bound.
        const float thrown = (p[4].x - p[0].x) * (c.sign == 0 ? 1 : c.sign);
        if (c.sign == 0) {
            EXPECT_FLOAT_EQ(p[4].x, p[0].x);  // straight up and down in place
        } else {
            EXPECT_GE(thrown, 0.4f);  // the template's distance range
            EXPECT_LE(thrown, 0.8f);
        }
        // Of the path points, 0 is the start, 2 the peak and 4 the landing. The peak lies midway:
        // from -1 to -1.6 it is at -1.3.
        EXPECT_FLOAT_EQ(p[2].x, (p[0].x + p[4].x) / 2);
        EXPECT_GE(p[2].y - p[0].y, 0.4f);  // the peak height range
        EXPECT_LE(p[2].y - p[0].y, 0.7f);
        EXPECT_FLOAT_EQ(k->Duration(), 0.8f + 0.6f);  // the throw animation plus the time lying down
        // 0.9 s is after the 0.8 s throw but before the full 1.4 s, so the unit has landed while
        // the status, and the path read from it, are still in use.
        f.Seconds(0.9f);
        EXPECT_TRUE(k->Landed());
        EXPECT_NEAR(unit->CachedTransform()->position().x, p[4].x, 1e-3f);
    }
}

TEST(ControlStatuses, TheSwitchesAreSharedSoTheFirstEndingLiftsThem) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
    f.world.Frame();
    BaseStatus* silence = f.Give(unit, "status/Status_Silence", giver);
    BaseStatus* taunt = f.Give(unit, "status/Status_Taunt", giver);
    ASSERT_TRUE(silence && taunt);
    // Both statuses lock the button skills. With the two running, the end of the taunt does not
    // free them; they come free once the silence has ended as well.
    unit->StatusEngine()->ClearStatus(taunt, true);
    // A taunt ending under a silence leaves the skills locked.
    EXPECT_TRUE(UnitLocks::Read(*unit).buttonSkillsLocked);
    unit->StatusEngine()->ClearStatus(silence, true);
    EXPECT_FALSE(UnitLocks::Read(*unit).buttonSkillsLocked);
}

TEST(ControlStatuses, TheBusCarriesPlacementsAndRemovalsInOrder) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
    auto* rec = f.world.Create("HitRecorder")->AddComponent<HitRecorder>();
    rec->Listen();
    f.world.Frame();
    ASSERT_NE(f.Give(unit, "status/Status_Break", giver), nullptr);
    // The parts take the bundle's duration, so all three run out in one frame, in the order listed.
    f.Seconds(2.6f);
    // Copies from the pool carry the template's name with a suffix: compare the template part.
    std::vector<std::string> lines;
    // Cuts each line at the first " (". A line without one is kept whole, since find then returns
    // npos and substr takes everything.
    for (const std::string& l : rec->heard) lines.push_back(l.substr(0, l.find(" (")));
    // The parts come before their bundle both when placed and when removed. The whole record is
    // compared, so any other message on the bus would fail the test too.
    const std::vector<std::string> expected = {"ast Status_Silence", "ast Status_Disarm", "ast Status_Break",
                                               "rst Status_Silence", "rst Status_Disarm", "rst Status_Break"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(UnitLocks::Read(*unit).statuses.empty());
}

TEST(ControlStatuses, AZombieOnlyFallsAtTheWaveEndWhileItRuns) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    BaseStatus* zombie = f.Give(unit, "status/Status_Zombie");
    ASSERT_NE(zombie, nullptr);
    // The first zombie is ended before the wave is, which shows that its reaction to the wave's
    // end goes away with it. The second one then stays on, so the same call brings the unit down.
    unit->StatusEngine()->ClearStatus(zombie, true);
    BattleEvents::EndWave(nullptr);
    EXPECT_GT(LabField::Hp(unit), 0);  // the status had ended: the unit is its own again

    ASSERT_NE(f.Give(unit, "status/Status_Zombie"), nullptr);
    f.world.Frame();
    BattleEvents::EndWave(nullptr);
    // The unit falls to exactly 0 although a running zombie makes it invincible.
    EXPECT_EQ(LabField::Hp(unit), 0);
}

TEST(ControlStatuses, AZombieShellNoLongerCountsAsAnEnemyOfTheBattle) {
    LabField f;
    Actor* monster = f.Spawn("units/monsters/Slime", {1, -0.5f, 0});
    f.world.Frame();
    monster->ChangeTeam(1);
    // Held by reference, so the count below follows the live list; a copy would still hold the
    // monster after the status is given.
    auto& enemies = Framework::Character::IBattleSetupContext::Current().LiveEnemies();
    auto listed = [&] {
        return std::count_if(enemies.begin(), enemies.end(), [&](const engine::Ref<engine::GameObject>& g) {
            return g.Get() == monster->gameObject();
        });
    };
    // Counts by object identity, so 1 means listed and not listed twice. Without this check the 0
    // below could also mean that the monster was never in the list.
    ASSERT_EQ(listed(), 1);
    ASSERT_NE(f.Give(monster, "status/Status_Zombie"), nullptr);
    // No frame runs in between: the monster leaves the list as the status is placed.
    EXPECT_EQ(listed(), 0);  // the wave can end around the shell, which then falls
    f.world.Frame();
    BattleEvents::EndWave(nullptr);
    EXPECT_EQ(LabField::Hp(monster), 0);
}

}  // namespace
}  // namespace effectstest
