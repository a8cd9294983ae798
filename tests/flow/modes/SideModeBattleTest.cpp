// The side-mode battles on the game's own scenes: the chaos gate's rounds, coins and saves, the dead
// city's tower and elite, the gold dungeon's chests and the world boss's damage count, each fought to its
// endings (the wipe, the clock, the retreat), each decided once; and every mode's pets (the equipped one
// beside the controlled hero, the arena opponent's on its side).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/minions/PetManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "flow/loot/Drops.h"
#include "flow/modes/DeadCityGamePlay.h"
#include "flow/modes/SpawnEnemiesChaoGate.h"
#include "flow/modes/SpawnEnemiesDeadCity.h"
#include "flow/modes/SpawnEnemiesGoldDungeon.h"
#include "flow/modes/SpawnEnemiesWorldBoss.h"
#include "flow/modes/UIArena.h"
#include "flow/modes/UIChaoGateController.h"
#include "flow/modes/UIGoldDungeon.h"
#include "flow/modes/UIWorldBoss.h"
#include "flow/setup/ModeResult.h"
#include "framework/attributes/AttributeGroup.h"
#include "game/data/DataController.h"
#include "game/data/DataUserArena.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileSaveHook.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

namespace {

using Framework::Character::Actor;
using json = nlohmann::json;

// Loads a real mode scene, fights it for a set time and reads the verdict, the spawner and the
// result. The tests steer a battle through the shared GameManager, so its fields have to be set
// before Play() loads the scene. SetUp() gives them a common start and swaps the profile saver for
// one that counts; TearDown() puts the former saver back. The usual course is Play(), then
// RunUntilFought() to get past the ready phase, then a forced ending, after which Result() stays
// null until the mode's delay has passed.
class SideModeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(campaign_player::FillRecordsWithLearntSkills());
        GameManager& gm = GameManager::Get();
        gm.Tutorial = 10;
        gm._saveSupportStartGame = 2;
        // One hero id per team slot, with -1 for an empty slot; here hero 0 stands alone in the
        // first.
        gm.ravudeBattle = {0, -1, -1, -1};
        gm.isAuto = gm.isAutoSkill = false;
        // The time scale is global and one of the tests sets it to 0, so a test cannot rely on
        // finding it at 1.
        engine::Time::SetTimeScale(1);
        saves = 0;
        // Install() hands back the saver it replaces. The new one reports success without writing,
        // so a test can count saves and leaves no profile behind.
        previous = ProfileSaveHook::Install([this] {
            ++saves;
            return true;
        });
    }
    // The counting saver holds a pointer to this fixture and must not stay installed once the
    // fixture is gone.
    void TearDown() override { ProfileSaveHook::Install(previous); }
    template <class C>
    C* Play(const std::string& scene) {
        // The one frame lets the loaded scene start before its controller is looked up. The result
        // is null if the scene does not load or holds no such controller. Some tests call this
        // several times, once per case.
        if (!world.LoadScene(scene)) return nullptr;
        world.Frame();
        return world.engine().FindObjectOfType<C>();
    }
    // Waits for the end of the ready phase, for 300 frames at most, so a battle that does not
    // start fails instead of hanging. The assertion leaves this helper only; the calling test goes
    // on.
    void RunUntilFought(SideModeBattle* c) {
        for (int i = 0; i < 60 * 5 && c->isReadyGo; ++i) world.Frame();
        ASSERT_FALSE(c->isReadyGo);
    }
    // Every hero of the team falls at once.
    static void FellTeam(SideModeBattle* c) {
        for (int k = 0; k < c->Team().Count(); ++k)
            if (Actor* a = c->Team().ActorAt(k); a && a->Health()) a->Health()->SetCurrentHealth(0);
    }
    static void KillEnemies() {
        // Goes through a copy of the list, because a death may take its entry out of AllEnemies
        // while the loop is running. Empty entries and objects without an actor are passed over.
        for (const auto& e : std::vector(GameManager::Get().AllEnemies))
            if (Actor* a = e ? e->GetInterface<Actor>() : nullptr; a && a->Health()) {
                // Invincibility is lifted first so that it cannot hold the health above zero.
                a->Health()->SetInvincible(false);
                a->Health()->SetCurrentHealth(0);
            }
    }
    ModeResult* Result() { return world.engine().FindObjectOfType<ModeResult>(); }

    int saves = 0;
    ProfileSaveHook::Saver previous;
    // The fixed seed 1 makes the random draws of a scene the same on each run.
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
};

TEST_F(SideModeTest, ChaosGatePlacesTheTeamBySlotAndRunsItsRounds) {
    // The gap in slot 1 separates two ways of counting: hero 2 is the second hero placed (index 1)
    // but keeps slot 2, and its position and bars go by the slot.
    GameManager::Get().ravudeBattle = {0, -1, 2, -1};
    GameManager::Get().levelTalentAtk.assign(14, 0);
    GameManager::Get().levelTalentAtk[2] = 1;
    // The battle copy starts as zeros and so differs from the learnt list at index 2. Finding the
    // two equal later proves that the battle filled it.
    GameManager::Get().levelTalentAtkFake.assign(14, 0);
    auto* c = Play<UIChaoGateController>("ChaoGate");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Team().Count(), 2);
    const engine::Vector3 first = c->Team().Object(0)->transform()->position();
    const engine::Vector3 second = c->Team().Object(1)->transform()->position();
    EXPECT_FLOAT_EQ(first.x, 0);
    EXPECT_FLOAT_EQ(first.y, -1.25f);
    EXPECT_FLOAT_EQ(second.x, -1);
    EXPECT_FLOAT_EQ(second.y, -2.45f);
    EXPECT_EQ(c->SlotOf(0), 0);
    EXPECT_EQ(c->SlotOf(1), 2) << "the second hero's bars are slot 2's";
    EXPECT_EQ(c->ControlledHeroId(), 0);
    EXPECT_EQ(GameManager::Get().levelTalentAtkFake, GameManager::Get().levelTalentAtk)
        << "the battle copies of the talents are filled at the start";
    EXPECT_EQ(json::parse(c->DumpJson())["talents"].size(), 1u) << "the learnt talent runs";

    SpawnEnemiesChaoGate* s = c->Spawner();
    ASSERT_NE(s, nullptr);
    // The round's bag: six different monsters, two from each of three families.
    ASSERT_EQ(s->ListIDMonster.size(), 6u);
    // A set drops duplicates, so a size of 6 means that the six ids differ.
    EXPECT_EQ(std::set<int>(s->ListIDMonster.begin(), s->ListIDMonster.end()).size(), 6u);
    // Looks each drawn monster up in the five families and collects the families that were hit.
    std::set<int> families;
    for (int id : s->ListIDMonster)
        for (size_t f = 0; f < 5; ++f) {
            const auto& members = SpawnEnemiesChaoGate::Families()[f];
            if (std::find(members.begin(), members.end(), id) != members.end())
                families.insert(static_cast<int>(f));
        }
    EXPECT_EQ(families.size(), 3u);

    // Heroes that never strike back: the round's routine places its sixteen in its own time.
    for (int k = 0; k < c->Team().Count(); ++k) c->Team().ActorAt(k)->Health()->SetInvincible(true);
    RunUntilFought(c);
    world.Seconds(0.45f);
    EXPECT_EQ(s->MonstersPlaced(), 0) << "the first round comes 2.5 s after the banner";
    // By now 9.65 s of the fight have passed and the whole first round of sixteen stands.
    // countWave is still 0, since it counts rounds cleared and not rounds begun.
    world.Seconds(0.2f + 9);
    EXPECT_EQ(s->MonstersPlaced(), 16);
    EXPECT_EQ(s->countWave, 0);

    // Clearing rounds: each ends once, 1 s later the next starts; the third pays 2 coins and saves.
    const int coins = GameManager::Get().totalCoinChao;
    // In each pass the 3 s cover the deaths and the start of the next round, so after clearing
    // round 1 countWave is 1 and the levels are those of round 2. The 8 s that follow give the new
    // round time to be placed before the next KillEnemies().
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        KillEnemies();
        world.Seconds(3);  // the death animations end and the next round has started
        EXPECT_EQ(s->countWave, round);
        EXPECT_EQ(s->levels, SpawnEnemiesChaoGate::LevelsOfRound(round + 1));
        world.Seconds(8);
    }
    EXPECT_EQ(GameManager::Get().totalCoinChao, coins + 2);
    EXPECT_EQ(saves, 1) << "only the paying round end saves";

    // The wipe loses 4 s later; a retreat after it changes nothing.
    FellTeam(c);
    world.Frames(2);
    EXPECT_EQ(std::string(c->Verdict().Name()), "lose");
    EXPECT_FLOAT_EQ(c->LoseDelay(), 4);
    // The wipe also has to stop the spawner, or rounds would go on behind a decided battle.
    EXPECT_TRUE(s->isStopGame);
    // A retreat has a shorter delay of its own, as the ready phase test shows, so a delay still at
    // 4 means that the first ending was kept.
    c->Retreat();
    EXPECT_FLOAT_EQ(c->LoseDelay(), 4);
    // 3.5 s is short of the 4 s delay and one more second is past it, which pins the result
    // between the two.
    world.Seconds(3.5f);
    EXPECT_EQ(Result(), nullptr);
    world.Seconds(1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_FALSE(Result()->Win());
}

// Control passes on to the next standing hero, wrapping round the team, never to one that has fallen;
// the run is lost only when the last hero falls.
TEST_F(SideModeTest, ControlPassesToTheNextStandingHeroAndWraps) {
    GameManager::Get().ravudeBattle = {0, 2, 5, -1};
    auto* c = Play<UIChaoGateController>("ChaoGate");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Team().Count(), 3);
    RunUntilFought(c);
    // Two frames after the fall give the battle time to notice it and pass control on.
    auto fell = [&](int k) {
        c->Team().ActorAt(k)->Health()->SetCurrentHealth(0);
        world.Frames(2);
    };
    struct Step {
        // The two fields count differently: this one is an index among the placed heroes, the next
        // a hero id. With the team 0, 2, 5, index 1 is hero 2 and index 2 is hero 5.
        int falls;       // placed hero that falls
        int controlled;  // hero id in control afterwards, -1 once the run is lost
    };
    // Hero 2 (the next one) falls first while 0 is in control; then 0 falls: control skips the fallen 2
    // and goes to 5; then 5 falls, the last.
    const Step steps[] = {{1, 0}, {0, 5}, {2, -1}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.falls);
        fell(st.falls);
        if (st.controlled < 0) {
            EXPECT_EQ(std::string(c->Verdict().Name()), "lose");
            EXPECT_FLOAT_EQ(c->LoseDelay(), 4);
        } else {
            // An empty name means that the battle is still undecided.
            EXPECT_EQ(std::string(c->Verdict().Name()), "");
            EXPECT_EQ(c->ControlledHeroId(), st.controlled);
            // Despite its name idHrControl is an index into the placed team, not a hero id: with
            // hero 5 in control it is 2.
            EXPECT_EQ(c->PlayerMain(), c->Team().Object(c->idHrControl));
        }
    }
}

TEST_F(SideModeTest, ChaosGateGhostRollsEveryFortySecondsOfRunningClock) {
    auto* c = Play<UIChaoGateController>("ChaoGate");
    ASSERT_NE(c, nullptr);
    // The lone hero has to live through 40 s of monsters, as its fall would end the battle before
    // the first roll.
    c->Team().ActorAt(0)->Health()->SetInvincible(true);
    RunUntilFought(c);
    world.Seconds(39.9f);
    EXPECT_EQ(c->GhostRolls(), 0);
    // 300 frames at time scale 0 would be enough to cross the missing 0.1 s if the timer ran on
    // real frames.
    engine::Time::SetTimeScale(0);
    world.Frames(300);
    EXPECT_EQ(c->GhostRolls(), 0) << "a paused game stops the clock and the ghost timer";
    engine::Time::SetTimeScale(1);
    // 39.9 + 0.2 = 40.1 s of running clock: the roll falls due at 40, and the restarted timer has
    // about 0.1 s on it. The paused frames add nothing to the battle clock either.
    world.Seconds(0.2f);
    EXPECT_EQ(c->GhostRolls(), 1);
    EXPECT_LT(c->timeGhostBlack, 0.2f) << "the timer starts again whether or not a ghost came";
    EXPECT_NEAR(c->curTimeBattle, 40.1f, 0.05f);
}

TEST_F(SideModeTest, ChaosGateRetreatInTheReadyPhaseHandsNoRoundsAndNoTime) {
    auto* c = Play<UIChaoGateController>("ChaoGate");
    ASSERT_NE(c, nullptr);
    // The retreat comes straight after loading, with the ready phase still on, so there is no
    // fight yet to take rounds or seconds from.
    c->Retreat();
    EXPECT_EQ(std::string(c->Verdict().Name()), "lose");
    world.Seconds(1.1f);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(c->ResultSeconds(), 0);
    EXPECT_EQ(c->Spawner()->countWave, 0);
    // Together with the 1.1 s before, this goes well past the 2.5 s after the banner at which a
    // first round would be due.
    world.Seconds(3);
    EXPECT_EQ(c->Spawner()->MonstersPlaced(), 0) << "the stopped spawner starts no round";
}

TEST_F(SideModeTest, DeadCityTowerFallAfterTheTimeOutKeepsTheVictory) {
    GameManager::Get().key_EasyHardHelllOtherMode = 2;
    auto* c = Play<DeadCityGamePlay>("DeadCity");
    ASSERT_NE(c, nullptr);
    Actor* tower = c->Tower()->GetInterface<Actor>();
    ASSERT_NE(tower, nullptr);
    EXPECT_FLOAT_EQ(tower->Attribute()->GetAttributeValue("hp"), 25000);
    // The current health is checked as well as the attribute, because the tower must start full at
    // the value of its difficulty.
    EXPECT_FLOAT_EQ(tower->Health()->CurrentHealth(), 25000);
    SpawnEnemiesDeadCity* s = c->Spawner();
    EXPECT_EQ(s->monsterLevels, (SideModeSpawn::Levels{5, 100, 13}));
    // Hero and tower are both kept alive, so that the clock is what ends this battle.
    c->Team().ActorAt(0)->Health()->SetInvincible(true);
    tower->Health()->SetInvincible(true);
    RunUntilFought(c);
    world.Seconds(19);
    EXPECT_EQ(s->RoundsStarted(), 1);
    EXPECT_EQ(s->ListDir.size(), 2u) << "two different gates";
    EXPECT_NE(s->ListDir[0], s->ListDir[1]);
    EXPECT_EQ(s->MonstersPlaced(), 8);
    // 19 + 60.8 = 79.8 s is just before the elite is due and 80.1 s just after. With 40 s then
    // left, the whole battle lasts 120 s, and the next 40 s carry it past its end.
    world.Seconds(60.8f);
    EXPECT_FALSE(c->isInstanceElite);
    world.Seconds(0.3f);
    EXPECT_TRUE(c->isInstanceElite) << "the elite comes with 40 s left";
    EXPECT_TRUE(s->ElitePlaced());
    world.Seconds(40);
    ASSERT_EQ(std::string(c->Verdict().Name()), "win");
    EXPECT_TRUE(c->Verdict().Win());
    EXPECT_EQ(c->ResultSeconds(), 0);
    // The tower falling now must not turn the decided win into a defeat.
    tower->Health()->SetInvincible(false);
    tower->Health()->SetCurrentHealth(0);
    FellTeam(c);
    world.Frames(2);
    EXPECT_EQ(std::string(c->Verdict().Name()), "win");
    EXPECT_TRUE(c->Verdict().Win());
    world.Seconds(2.1f);
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->Win());
}

TEST_F(SideModeTest, DeadCityIsLostWhenTheTowerFalls) {
    GameManager::Get().key_EasyHardHelllOtherMode = 0;
    auto* c = Play<DeadCityGamePlay>("DeadCity");
    ASSERT_NE(c, nullptr);
    Actor* tower = c->Tower()->GetInterface<Actor>();
    EXPECT_FLOAT_EQ(tower->Attribute()->GetAttributeValue("hp"), 4500);
    RunUntilFought(c);
    world.Seconds(3);
    // Another object's health reaching zero is not the tower's.
    Framework::Character::BattleEvents::HealthZero(c->Team().Object(0)->GetInstanceID());
    // The event names its object by instance id, and the hero's id must not be taken for the
    // tower's.
    EXPECT_EQ(std::string(c->Verdict().Name()), "");
    // This clock holds the time left. The result takes whole seconds and drops the fraction, so
    // 53.7 becomes 53.
    c->curTimeBattle = 53.7f;
    tower->Health()->SetCurrentHealth(0);
    // No frame runs between the fall and this check: the defeat is decided within the call that
    // brings the tower's health to zero.
    EXPECT_EQ(std::string(c->Verdict().Name()), "lose");
    EXPECT_FALSE(c->Verdict().Win());
    EXPECT_FLOAT_EQ(c->LoseDelay(), 4);
    EXPECT_EQ(c->ResultSeconds(), 53);
    EXPECT_TRUE(c->Spawner()->isStopGame);
}

TEST_F(SideModeTest, GoldDungeonKeepsItsChestsToppedUp) {
    GameManager::Get().key_EasyHardHelllOtherMode = 2;
    auto* c = Play<UIGoldDungeon>("GoldDungeon");
    ASSERT_NE(c, nullptr);
    const engine::Vector3 p = c->Team().Object(0)->transform()->position();
    EXPECT_FLOAT_EQ(p.x, -4);
    SpawnEnemiesGoldDungeon* s = c->Spawner();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->listChestGold.size(), 4u) << "the chests are there from the ready banner";
    EXPECT_EQ(s->listChestEnemies.size(), 6u);
    EXPECT_TRUE(GameManager::Get().AllEnemies.empty()) << "chests are not listed as enemies";
    c->Team().ActorAt(0)->Health()->SetInvincible(true);
    RunUntilFought(c);
    world.Seconds(3);
    Actor* hero = c->Team().ActorAt(0);
    // Breaks a chest as if the hero had done it. Setting the health directly involves no blow, so
    // the test raises KilledBy itself to name the killer.
    auto breakChest = [hero](engine::GameObject* chest) {
        auto* a = chest->GetInterface<Actor>();
        a->Health()->SetInvincible(false);
        a->Health()->SetCurrentHealth(0);
        Framework::Character::BattleEvents::KilledBy(a, hero, 0);
    };
    breakChest(s->listChestGold[0].Get());
    breakChest(s->listChestGold[1].Get());
    breakChest(s->listChestEnemies[0].Get());
    // The lists are read one frame after the breaking: 4 - 2 = 2 gold chests and 6 - 1 = 5 monster
    // chests remain.
    world.Frame();
    EXPECT_EQ(s->listChestGold.size(), 2u);
    EXPECT_EQ(s->listChestEnemies.size(), 5u);
    // Two gold chests at ten drops each make 20, so the monster chest threw nothing. The loop
    // below checks that the same 20 lie in the scene with the right amount.
    EXPECT_EQ(s->DropsThrown(), 20);
    int lying = 0;
    for (const AllDrop* d : world.engine().FindObjectsOfType<AllDrop>())
        if (d->number == 95) ++lying;
    EXPECT_EQ(lying, 20) << "ten drops of 95 gold per chest on hell";
    ASSERT_EQ(GameManager::Get().AllEnemies.size(), 1u) << "the monster chest released its monster";
    // 10.5 s are enough to bring both lists back to their starting sizes of 4 and 6.
    world.Seconds(10.5f);
    EXPECT_EQ(s->listChestGold.size(), 4u);
    EXPECT_EQ(s->listChestEnemies.size(), 6u);

    // The clock running out wins; the result shows 2 s later.
    c->curTimeBattle = 0.01f;
    world.Frame();
    EXPECT_EQ(std::string(c->Verdict().Name()), "win");
    // The team falls after the win is decided; the verdict has to stay as it was.
    FellTeam(c);
    world.Frames(2);
    EXPECT_EQ(std::string(c->Verdict().Name()), "win");
    world.Seconds(2.1f);
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->Win());
    // The count at the end is kept and compared after 16 s, longer than the 10.5 s that sufficed
    // for a top-up during the fight.
    const size_t chests = s->listChestGold.size() + s->listChestEnemies.size();
    world.Seconds(16);
    EXPECT_EQ(s->listChestGold.size() + s->listChestEnemies.size(), chests) << "no top-up after the end";
}

TEST_F(SideModeTest, WorldBossCountsTheDamageItsHeroDeals) {
    // This mode takes its hero from idHrOtherMode. The team slots are emptied below, so a team of
    // one can have come from nowhere else.
    GameManager::Get().idHrOtherMode = 0;
    GameManager::Get().levelHero[0] = 30;  // lives through a blow of the boss
    GameManager::Get().idWorldBoss = 1;
    GameManager::Get().ravudeBattle = {-1, -1, -1, -1};
    auto* c = Play<UIWorldBoss>("WorldBoss");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Team().Count(), 1) << "the chosen hero alone";
    EXPECT_EQ(json::parse(c->DumpJson())["background"], "BgGP/11");
    // SetUp() switched auto skill off, so this click turns it on. It has to happen before the wait
    // that brings the boss.
    c->OnclickAutoModeSkill();
    world.Seconds(1.1f);
    engine::GameObject* boss = c->Spawner()->PlacedBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->transform()->position().x, -2);
    // Auto skill was switched on in the ready phase, before the boss came (a stationary enemy already in
    // sight when the hero's brain starts is not found by it).
    EXPECT_TRUE(GameManager::Get().isAutoSkill);
    RunUntilFought(c);
    // The boss strikes back: the clock is run out while the hero still stands, once it has dealt damage.
    for (int i = 0; i < 60 * 30 && c->dmgBoss <= 0; ++i) world.Frame();
    ASSERT_EQ(json::parse(c->DumpJson())["heroes"][0]["alive"], true);
    const double dealt = c->dmgBoss;
    EXPECT_GT(dealt, 0) << c->DumpJson();
    auto* bossActor = boss->GetInterface<Actor>();
    // The boss's health is a float, a step of a few points at its 50 million: each blow may round by one.
    const float max = bossActor->Health()->MaxHealth();
    // The gap between the float max and the next larger one, which is 4 near 50 million. Ten
    // counted hits would thus allow a difference of 40 between the damage counted and the health
    // lost.
    const double step = std::nextafter(max, 2 * max) - max;
    const int hits = json::parse(c->DumpJson())["hitsCounted"].get<int>();
    EXPECT_LE(dealt, max - bossActor->Health()->CurrentHealth() + step * hits + 0.01)
        << "never more than the boss lost";
    // Here the clock running out counts as a loss, with a delay of 1 s. The 0.9 s wait below stays
    // inside that delay, so late blows would still have time to be counted by mistake.
    c->curTimeBattle = 0.01f;
    world.Frame();
    EXPECT_EQ(std::string(c->Verdict().Name()), "lose");
    EXPECT_FLOAT_EQ(c->LoseDelay(), 1);
    const double atEnd = c->dmgBoss;
    world.Seconds(0.9f);
    EXPECT_EQ(c->dmgBoss, atEnd) << "nothing counts once the fight is over";
    world.Seconds(0.3f);
    ASSERT_NE(Result(), nullptr);
    // The result holds whole points: the fraction of the counted damage is cut off.
    EXPECT_EQ(c->ResultDamage(), static_cast<long long>(atEnd));
}

// A side's record in the scene's pet service, none before its first member joined.
Framework::Pet::PetTeamData* PetSide(int side) {
    // Null can mean that the scene has no pet service or that nobody has joined the side yet.
    // Callers that expect no pet therefore accept null as well as a side without a current pet.
    auto* pets = Framework::Pet::PetManager::DoesInstanceExist();
    return pets ? pets->Team(side) : nullptr;
}

// The arena's picked opponent: its heroes by slot (-1 empty) at level 10 and its stored pet.
void PetOpponent(const std::vector<int>& heroes, int idPet) {
    // An empty slot still gets an entry, an empty object, so that the hero infos stay in step with
    // the slots: for 3, -1, 4 the info of hero 4 is the third.
    json infos = json::array();
    for (int h : heroes)
        infos.push_back(h == -1 ? json::object()
                                : json{{"levelHero", 10},
                                       {"listItem", json::array()},
                                       {"heroInfo", {{"id", h}, {"lvlSk", {1, 1, 1, 1, 1, 1}}}}});
    // Team and talents are stored as JSON text inside the record, hence the dump() calls. All
    // talents are at 0.
    auto r = std::make_shared<DataUserArena>();
    r->teamInfo = json{{"ravudeBattle", heroes}, {"InfoHero", infos}, {"idPet", idPet}}.dump();
    r->talent = json{{"talentAttack", std::vector<int>(14, 0)},
                     {"talentDefense", std::vector<int>(12, 0)},
                     {"talentSupport", std::vector<int>(13, 0)}}
                    .dump();
    // The arena takes its opponent from here, so this function has to run before the scene is
    // loaded.
    DataController::Get()._DataCompetitor = r;
}

TEST_F(SideModeTest, EveryModeFieldsTheEquippedPetBesideItsControlledHero) {
    struct Case {
        const char* scene;
        std::vector<int> team;  // the profile's team slots
        int chosen;             // the world boss's one hero
        // Sets what this mode alone needs. It runs after the common fields are set and before the
        // scene is loaded.
        std::function<void()> prepare;
    };
    const std::vector<Case> cases = {
        {"Arena",
         {0, 1, 2, -1},
         -1,
         [] {
             PetOpponent({3, -1, 4}, -1);
         }},
        {"BossEvent", {1, 0, -1, -1}, -1, [] { GameManager::Get().typeBossEvent = 0; }},
        {"ArshaTower", {0, -1, 2, -1}, -1, [] { GameManager::Get().key_floorsTower = 1; }},
        // An empty first slot: the pet follows the first hero placed.
        {"ChaoGate", {-1, 2, 0, -1}, -1, [] {}},
        {"DeadCity", {0, 1, -1, -1}, -1, [] {}},
        {"GoldDungeon", {2, -1, -1, -1}, -1, [] {}},
        {"WorldBoss", {-1, -1, -1, -1}, 1, [] { GameManager::Get().idWorldBoss = 0; }},
    };
    // Each of the seven modes is loaded twice, with pet 3 and with none, so a pet left over from
    // the case before would show up in the second run.
    for (const Case& k : cases)
        for (int idPet : {3, -1}) {
            SCOPED_TRACE(std::string(k.scene) + " with pet " + std::to_string(idPet));
            GameManager& gm = GameManager::Get();
            gm.ravudeBattle = k.team;
            gm.idHrOtherMode = k.chosen;
            gm.idPet = idPet;
            k.prepare();
            // The scenes have controllers of different types, so they are looked up by their
            // common base.
            SideModeBattle* c = Play<SideModeBattle>(k.scene);
            ASSERT_NE(c, nullptr);
            ASSERT_GE(c->Team().Count(), 1);
            const json dumped = json::parse(c->DumpJson())["pet"];
            if (idPet < 0) {
                EXPECT_TRUE(dumped.is_null()) << dumped;
                Framework::Pet::PetTeamData* side = PetSide(0);
                EXPECT_TRUE(!side || !side->CurrentPet.Get());
                continue;
            }
            Framework::Pet::PetTeamData* side = PetSide(0);
            ASSERT_NE(side, nullptr) << "the team joined the pet service";
            // Empty slots do not join: the chaos gate's team of -1, 2, 0, -1 gives two members,
            // and hero 2, the first one placed, is the master.
            EXPECT_EQ(side->Members.size(), static_cast<size_t>(c->Team().Count()));
            ASSERT_NE(side->CurrentPet.Get(), nullptr);
            EXPECT_EQ(side->CurrentMaster.Get(), c->Team().ActorAt(0)) << "the controlled hero leads the pet";
            EXPECT_EQ(c->Team().Object(0), c->PlayerMain());
            EXPECT_NE(dumped["template"].get<std::string>().find("Pet3"), std::string::npos) << dumped;
            EXPECT_EQ(dumped["master"], c->PlayerMain()->name());
            EXPECT_EQ(dumped["active"], true);
            EXPECT_TRUE(side->BuffData.Get()) << "the pet hands its master its buff";
        }
}

TEST_F(SideModeTest, ArenaOpponentsPetStandsOnTheirSideBesideTheirFirstSlot) {
    GameManager& gm = GameManager::Get();
    gm.ravudeBattle = {0, 1, -1, -1};
    gm.idPet = 2;
    struct Case {
        std::vector<int> opponents;
        int idPet;
        // Whether a pet is expected on the opponent's side. The player's own pet is expected in
        // all four cases.
        bool fielded;
    };
    const std::vector<Case> cases = {
        {{3, -1, 4}, 5, true},
        {{3, 4, -1}, -1, false},  // the opponent keeps no pet
        {{3, 4, -1}, 99, false},  // an id outside the table
        {{-1, 3, 4}, 5, false},   // nobody in the first slot to follow
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("opponent pet " + std::to_string(k.idPet) + " after hero " +
                     std::to_string(k.opponents[0]));
        PetOpponent(k.opponents, k.idPet);
        auto* c = Play<UIArena>("Arena");
        ASSERT_NE(c, nullptr);
        // The refusal text is printed on failure, as it tells why the arena did not accept the
        // opponent.
        ASSERT_TRUE(c->Opponent()) << c->Refusal();
        Framework::Pet::PetTeamData* own = PetSide(0);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(own->CurrentPet.Get(), nullptr) << "the player's pet stands whatever the opponent keeps";
        EXPECT_EQ(own->CurrentMaster.Get(), c->Team().ActorAt(0));
        const json dumped = json::parse(c->DumpJson())["opponentPet"];
        Framework::Pet::PetTeamData* theirs = PetSide(1);
        if (!k.fielded) {
            EXPECT_TRUE(dumped.is_null()) << dumped;
            EXPECT_TRUE(!theirs || !theirs->CurrentPet.Get());
            continue;
        }
        ASSERT_NE(theirs, nullptr);
        // The opponents 3, -1, 4 make two members, as the empty slot is left out.
        EXPECT_EQ(theirs->Members.size(), 2u) << "the placed opponents joined side 1";
        ASSERT_NE(theirs->CurrentPet.Get(), nullptr);
        // Both sides have a pet in this case, and they must be two separate objects with a master
        // each.
        EXPECT_NE(theirs->CurrentPet.Get(), own->CurrentPet.Get());
        EXPECT_EQ(theirs->CurrentMaster.Get(), c->EnemyActor(0));
        EXPECT_NE(dumped["template"].get<std::string>().find("Pet5"), std::string::npos) << dumped;
        EXPECT_EQ(dumped["master"], c->EnemyActor(0)->gameObject()->name());
        for (const auto& m : own->Members)
            EXPECT_NE(m.Get(), c->EnemyActor(0)) << "no opponent on the player's side";
    }
}

}  // namespace
