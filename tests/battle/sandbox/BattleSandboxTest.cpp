// The "BattleTest" scene with the game's own content: two pooled teams fight on their brains until one
// side has fallen, the referee names the winner, the dead go back to the pool, a new fight brings them
// back whole, and one seed always gives the same fight.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/MovementEngine.h"
#include "battle/actors/PathFinder.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorWinState.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/automation/AutomationDriver.h"
#include "framework/pooling/PoolFactory.h"
#include "support/TestWorld.h"

namespace battletest {
namespace {

using Framework::Character::Actor;
using Framework::Sandbox::BattleSandbox;
using json = nlohmann::json;

constexpr float kSecondsCap = 90;  // the fight is balanced to end well inside a minute

// The sandbox scene loaded in a fresh engine on the game's content.
struct Sandbox {
    explicit Sandbox(uint32_t seed) : world(RAVUDE_TEST_CONTENT_DIR, seed) {
        loaded = world.LoadScene("BattleTest");
        sandbox = world.engine().FindObjectOfType<BattleSandbox>();
    }

    // Frames until the fight is decided or the cap is reached; false on the cap.
    bool RunToEnd() {
        const int cap = static_cast<int>(kSecondsCap * 60);
        for (int i = 0; i < cap && !sandbox->IsOver(); ++i) world.Frame();
        return sandbox->IsOver();
    }
    json Dump() const { return json::parse(sandbox->DumpJson()); }
    // A blow that leaves no unit standing, as a hit from nowhere.
    static void Kill(Actor* actor) {
        Framework::Damage::DamageSource blow;
        blow.SetValue(1e6f);
        blow.SetType(Framework::Damage::DamageType::RAW);
        blow.SetCannotEvade(true);
        bool lastHit = false, crit = false;
        actor->DamageCalculator()->CalculateDamage(actor, nullptr, blow, lastHit, crit);
    }

    TestWorld world;
    bool loaded = false;
    BattleSandbox* sandbox = nullptr;
};

// What the fight showed on the battle bus: the skills each unit kind cast and the skills that hit.
class FightLog : public engine::Behaviour {
public:
    std::map<Actor*, std::set<int>> casts, hits;
    void Listen() {
        using Framework::Character::BattleEvents;
        BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                             BattleEvents::SkillHandler(this, &FightLog::OnCast));
        BattleEvents::Listen(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &FightLog::OnHit));
    }
    void OnCast(Actor* caster, Framework::Skills::BaseSkill* skill) {
        if (skill) casts[caster].insert(skill->Id());
    }
    void OnHit(Actor* attacker, int, int skillId) { hits[attacker].insert(skillId); }

protected:
    void OnDestroy() override {
        using Framework::Character::BattleEvents;
        BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                               BattleEvents::SkillHandler(this, &FightLog::OnCast));
        BattleEvents::Unlisten(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &FightLog::OnHit));
    }
};

TEST(BattleSandbox, SceneStandsThreeHeroesAgainstSixMonstersAndShowsThemInTheDump) {
    Sandbox s(1);
    ASSERT_TRUE(s.loaded);
    ASSERT_NE(s.sandbox, nullptr);
    s.world.Frames(2);
    EXPECT_EQ(s.sandbox->LiveUnits(BattleSandbox::HEROES), 3);
    EXPECT_EQ(s.sandbox->LiveUnits(BattleSandbox::MONSTERS), 6);
    EXPECT_FALSE(s.sandbox->IsOver());

    auto& driver = s.world.engine().Module<engine::AutomationDriver>();
    ASSERT_TRUE(driver.HasDumpSection("battle"));
    std::string winner, error;
    ASSERT_TRUE(driver.DumpValue("battle.winner", winner, error)) << error;
    EXPECT_EQ(winner, "null");

    json dump = s.Dump();
    ASSERT_EQ(dump["units"].size(), 9u);
    const std::string expected[9] = {"Knight", "Archer",  "Lancer", "Slime", "Spitter",
                                     "Slime",  "Spitter", "Slime",  "Slime"};
    for (size_t i = 0; i < 9; ++i) {
        const json& u = dump["units"][i];
        EXPECT_EQ(u["template"], expected[i]) << i;
        EXPECT_EQ(u["team"], i < 3 ? 0 : 1) << i;
        EXPECT_EQ(u["health"], u["maxHealth"]) << i;
        EXPECT_GT(u["maxHealth"].get<double>(), 0) << i;
        EXPECT_EQ(u["position"].size(), 2u) << i;
        EXPECT_FALSE(u["state"].get<std::string>().empty()) << i;
        EXPECT_TRUE(u["alive"].get<bool>()) << i;
    }
    // Four obstacles were built into the grid service's root.
    engine::GameObject* root = s.world.engine().Find("Obstacles");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->children().size(), 4u);
}

TEST(BattleSandbox, FightEndsWithAWinnerTheDeadBackInThePoolAndTheSurvivorsCelebrating) {
    Sandbox s(1);
    ASSERT_TRUE(s.loaded && s.sandbox);
    ASSERT_TRUE(s.RunToEnd()) << "no side had fallen after " << kSecondsCap << " s";
    const int winner = s.sandbox->Winner();
    ASSERT_TRUE(winner == BattleSandbox::HEROES || winner == BattleSandbox::MONSTERS);
    const float decidedAt = s.sandbox->ElapsedTime();
    EXPECT_GT(decidedAt, 1.0f);
    EXPECT_LT(decidedAt, 60.0f);
    EXPECT_EQ(s.sandbox->LiveUnits(1 - winner), 0);
    EXPECT_GT(s.sandbox->LiveUnits(winner), 0);

    s.world.Seconds(2);  // the last die animation ends and its unit is given back
    EXPECT_FLOAT_EQ(s.sandbox->ElapsedTime(), decidedAt) << "the clock stops when the fight is decided";
    for (const auto& u : s.sandbox->Units()) {
        Actor* a = u.actor.Get();
        ASSERT_NE(a, nullptr) << u.templateName << " was destroyed instead of pooled";
        if (a->Die()) {
            EXPECT_FALSE(a->gameObject()->activeSelf()) << u.templateName << " died but stayed on the field";
        } else {
            EXPECT_EQ(a->TeamId(), winner);
            EXPECT_TRUE(a->Win);
            EXPECT_TRUE(a->IsCurrentState<Framework::Character::ActorWinState>()) << u.templateName;
        }
    }
    json dump = s.Dump();
    EXPECT_EQ(dump["winner"], winner);
    EXPECT_DOUBLE_EQ(dump["elapsed"].get<double>(), std::round(decidedAt * 10000.0) / 10000.0);
}

// Every unit kind of the scene strikes with its basic attack (the ranged kinds through their
// projectiles) and casts its active skill, and the units walk round the obstacles on grid paths.
TEST(BattleSandbox, EveryUnitKindAttacksCastsItsSkillAndPathsRoundObstacles) {
    Sandbox s(1);
    ASSERT_TRUE(s.loaded && s.sandbox);
    auto* log = s.world.Create("FightLog")->AddComponent<FightLog>();
    log->Listen();
    s.world.Frame();
    std::set<std::string> pathed;
    const int cap = static_cast<int>(kSecondsCap * 60);
    for (int i = 0; i < cap && !s.sandbox->IsOver(); ++i) {
        s.world.Frame();
        for (const auto& u : s.sandbox->Units()) {
            auto* engine = u.actor
                               ? dynamic_cast<Framework::Character::PathFinder*>(u.actor->MovementEngine())
                               : nullptr;
            if (engine && engine->Path()) pathed.insert(u.templateName);
        }
    }
    ASSERT_TRUE(s.sandbox->IsOver());

    std::map<std::string, std::set<int>> castsByKind, hitsByKind;
    for (const auto& u : s.sandbox->Units()) {
        Actor* a = u.actor.Get();
        castsByKind[u.templateName].insert(log->casts[a].begin(), log->casts[a].end());
        hitsByKind[u.templateName].insert(log->hits[a].begin(), log->hits[a].end());
    }
    for (const char* kind : {"Knight", "Archer", "Lancer", "Slime", "Spitter"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(hitsByKind[kind].count(Framework::Skills::BaseSkill::BASIC_ATTACK))
            << "no basic attack landed";
        EXPECT_TRUE(castsByKind[kind].count(0)) << "the active skill was never cast";
    }
    EXPECT_FALSE(pathed.empty()) << "no unit ever followed a path round an obstacle";
}

TEST(BattleSandbox, ANewFightBringsTheSameUnitsBackWholeFromThePool) {
    Sandbox s(1);
    ASSERT_TRUE(s.loaded && s.sandbox);
    ASSERT_TRUE(s.RunToEnd());
    s.world.Seconds(2);
    std::set<Actor*> first;
    for (const auto& u : s.sandbox->Units()) first.insert(u.actor.Get());

    s.sandbox->StartBattle();
    EXPECT_FALSE(s.sandbox->IsOver());
    EXPECT_FLOAT_EQ(s.sandbox->ElapsedTime(), 0);
    ASSERT_EQ(s.sandbox->Units().size(), 9u);
    for (const auto& u : s.sandbox->Units()) {
        Actor* a = u.actor.Get();
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(first.count(a)) << u.templateName << " was made anew instead of taken from the pool";
        EXPECT_TRUE(BattleSandbox::IsLive(a)) << u.templateName;
        EXPECT_FALSE(a->Win) << u.templateName;
        EXPECT_FLOAT_EQ(a->Health()->CurrentHealth(), a->Health()->MaxHealth()) << u.templateName;
        EXPECT_TRUE(a->IsCurrentState<Framework::Character::ActorIdleState>()) << u.templateName;
    }
    EXPECT_EQ(s.sandbox->LiveUnits(BattleSandbox::HEROES), 3);
    EXPECT_EQ(s.sandbox->LiveUnits(BattleSandbox::MONSTERS), 6);
    s.world.Frames(2);
    EXPECT_FLOAT_EQ(s.sandbox->ElapsedTime(), 2.0f / 60.0f);
    ASSERT_TRUE(s.RunToEnd()) << "the second fight did not end";
}

// A hero the player does not steer walks on its path finder; taking control puts it on the manual
// engine and handing control back returns it to the path finder. With every hero on the manual
// engine, automatic heroes ran into an obstacle and stood there, and some seeds never ended.
TEST(BattleSandbox, HeroesOffThePlayersControlMoveOnTheirPathFinder) {
    Sandbox s(1);
    ASSERT_TRUE(s.loaded && s.sandbox);
    s.world.Frame();
    Actor* hero = nullptr;
    for (const auto& u : s.sandbox->Units())
        if (u.actor && u.actor->TeamId() == BattleSandbox::HEROES) hero = u.actor.Get();
    ASSERT_NE(hero, nullptr);
    using Framework::Character::MovementEngine;
    using Framework::Character::PathFinder;
    EXPECT_NE(dynamic_cast<PathFinder*>(hero->MovementEngine()), nullptr);
    hero->PlayerInput()->SetActive(true);
    EXPECT_NE(dynamic_cast<MovementEngine*>(hero->MovementEngine()), nullptr);
    hero->PlayerInput()->SetActive(false);
    EXPECT_NE(dynamic_cast<PathFinder*>(hero->MovementEngine()), nullptr);
}

TEST(BattleSandbox, EveryFightOfSeedsOneToHundredEndsWithinTwoMinutes) {
    constexpr int kFrames = 120 * 60;
    std::vector<int> unfinished;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        Sandbox s(seed);
        ASSERT_TRUE(s.loaded && s.sandbox) << "seed " << seed;
        for (int i = 0; i < kFrames && !s.sandbox->IsOver(); ++i) s.world.Frame();
        if (!s.sandbox->IsOver()) unfinished.push_back(static_cast<int>(seed));
    }
    EXPECT_TRUE(unfinished.empty()) << "fights still running after 120 s: "
                                    << ::testing::PrintToString(unfinished);
}

TEST(BattleSandbox, OneSeedGivesTheSameFightTwice) {
    std::string dumps[2];
    for (std::string& d : dumps) {
        Sandbox s(7);
        ASSERT_TRUE(s.loaded && s.sandbox);
        ASSERT_TRUE(s.RunToEnd());
        s.world.Seconds(1);
        d = s.sandbox->DumpJson();
    }
    EXPECT_EQ(dumps[0], dumps[1]);
}

// The referee's rule, by which team is wiped out in one frame before the fight has begun.
TEST(BattleSandbox, TheRefereeNamesTheTeamLeftStanding) {
    struct Case {
        const char* name;
        bool killHeroes, killMonsters;
        int winner;
    };
    const Case cases[] = {
        {"heroes fall", true, false, BattleSandbox::MONSTERS},
        {"monsters fall", false, true, BattleSandbox::HEROES},
        {"both fall in one frame: the heroes lose", true, true, BattleSandbox::MONSTERS},
        {"nobody falls", false, false, BattleSandbox::NO_WINNER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox s(1);
        ASSERT_TRUE(s.loaded && s.sandbox);
        s.world.Frame();
        for (const auto& u : s.sandbox->Units()) {
            Actor* a = u.actor.Get();
            ASSERT_NE(a, nullptr);
            if ((a->TeamId() == 0 && c.killHeroes) || (a->TeamId() == 1 && c.killMonsters)) Sandbox::Kill(a);
        }
        s.world.Frame();
        EXPECT_EQ(s.sandbox->Winner(), c.winner);
        json dump = s.Dump();
        if (c.winner == BattleSandbox::NO_WINNER) {
            EXPECT_TRUE(dump["winner"].is_null());
        } else {
            EXPECT_EQ(dump["winner"], c.winner);
        }
    }
}

// A spawn entry without a template and an obstacle without area are reported and skipped; the rest of
// the fight is set up as written.
TEST(BattleSandbox, BrokenEntriesAreReportedAndTheRestOfTheFightStands) {
    Sandbox s(1);
    ASSERT_TRUE(s.loaded && s.sandbox);
    s.sandbox->Heroes().insert(s.sandbox->Heroes().begin(), Framework::Sandbox::SandboxSpawn{});
    s.sandbox->Obstacles().push_back(Framework::Sandbox::SandboxObstacle{{0, 0, 0}, {0, 1}});
    engine::Log::ClearRecent();
    s.world.Frame();
    EXPECT_EQ(s.sandbox->LiveUnits(BattleSandbox::HEROES), 3);
    EXPECT_EQ(s.sandbox->LiveUnits(BattleSandbox::MONSTERS), 6);
    EXPECT_EQ(s.world.engine().Find("Obstacles")->transform()->children().size(), 4u);
    int reported = 0;
    for (const std::string& line : engine::Log::Recent())
        if (line.find("hero 0 has no unit template") != std::string::npos ||
            line.find("obstacle 4 has no area") != std::string::npos)
            ++reported;
    EXPECT_EQ(reported, 2);
    EXPECT_FALSE(s.sandbox->IsOver());
}

TEST(BattleSandbox, TheDumpSectionGoesWithTheSandbox) {
    Sandbox s(1);
    ASSERT_TRUE(s.loaded && s.sandbox);
    auto& driver = s.world.engine().Module<engine::AutomationDriver>();
    EXPECT_FALSE(driver.HasDumpSection("battle")) << "the section comes with the sandbox's start";
    s.world.Frame();
    ASSERT_TRUE(driver.HasDumpSection("battle"));
    s.world.engine().Destroy(s.sandbox->gameObject());
    s.world.Frame();
    EXPECT_FALSE(driver.HasDumpSection("battle"));
}

}  // namespace
}  // namespace battletest
