// The arena, boss-event and tower battles on the game's own scenes and content: each places its sides,
// runs its ready phase and clock, and ends by its own rules, decided once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "flow/modes/SpawnEnemiesArshaTower.h"
#include "flow/modes/UIArena.h"
#include "flow/modes/UIArshaTower.h"
#include "flow/modes/UIBossEvent.h"
#include "flow/setup/BattleTeam.h"
#include "flow/setup/ModeResult.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/DataUserArena.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

namespace {

using json = nlohmann::json;
using Framework::Character::Actor;

// Clears invincibility first, so that a protected actor can be brought to 0 health as well. The
// ASSERT returns from this helper alone: after a null actor the calling test is marked failed but
// runs on.
void Fell(Actor* a) {
    ASSERT_NE(a, nullptr);
    a->Health()->SetInvincible(false);
    a->Health()->SetCurrentHealth(0);
}

class WavelessModeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(campaign_player::FillRecordsWithLearntSkills());
        GameManager& gm = GameManager::Get();
        gm.Tutorial = 10;
        gm._saveSupportStartGame = 2;
        gm.isAutoSkill = true;
        // Three heroes and an empty fourth slot, which is why the arena test counts a team of 3.
        gm.ravudeBattle = {0, 1, 2, -1};
        for (int h : {0, 1, 2}) gm.levelHero[static_cast<size_t>(h)] = 10;
        engine::Time::SetTimeScale(1);
    }
    // Runs even after a failed ASSERT, so a time scale changed during one battle cannot reach the
    // next test: the scale is static and belongs to no world.
    void TearDown() override { engine::Time::SetTimeScale(1); }
    template <class T>
    T* Play(const char* scene) {
        // Null means either that the scene did not load or that it holds no T after two frames, so
        // callers check the result before using it.
        if (!world.LoadScene(scene)) return nullptr;
        world.Frames(2);
        return world.engine().FindObjectOfType<T>();
    }
    // Frames until the battle is decided, at most that many seconds.
    bool RunToDecision(SideModeBattle* c, float seconds) {
        // Counts 60 frames to the second: 5 seconds allow 300 frames. The verdict is looked at
        // before each frame, so a battle decided already runs no further frame here.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !c->Decided(); ++i) world.Frame();
        return c->Decided();
    }
    // Replaces the competitor held by DataController. Tests call it before Play, so that the
    // record is in place when the arena scene starts. One call can serve several loads of the
    // scene.
    static void Opponent(const json& team) {
        auto r = std::make_shared<DataUserArena>();
        r->teamInfo = team.dump();
        // The reader checks the length of the lists, so they must stay at 14, 12 and 13 entries.
        r->talent = json{{"talentAttack", std::vector<int>(14, 1)},
                         {"talentDefense", std::vector<int>(12, 0)},
                         {"talentSupport", std::vector<int>(13, 0)}}
                        .dump();
        DataController::Get()._DataCompetitor = r;
    }
    // The least a filled slot needs here: no items, all six skills at level 1, and optional fields
    // such as the quality left out. The id has to repeat the one in the same slot of ravudeBattle.
    static json HeroRecord(int id, int level) {
        return {{"levelHero", level},
                {"listItem", json::array()},
                {"heroInfo", {{"id", id}, {"lvlSk", {1, 1, 1, 1, 1, 1}}}}};
    }
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
};

TEST_F(WavelessModeTest, ArenaOpponentsChangeSidesAfterTheReadyPhase) {
    // Slot 1 of the opponent is empty: its row stays empty.
    Opponent(
        {{"ravudeBattle", {3, -1, 4}}, {"InfoHero", {HeroRecord(3, 12), json::object(), HeroRecord(4, 12)}}});
    UIArena* c = Play<UIArena>("Arena");
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->Opponent()) << c->Refusal();
    ASSERT_EQ(c->Team().Count(), 3);
    EXPECT_FLOAT_EQ(c->Team().ActorAt(0)->transform()->position().x, -4);
    EXPECT_FLOAT_EQ(c->Team().ActorAt(1)->transform()->position().y, -3.25f);
    EXPECT_FLOAT_EQ(c->Team().ActorAt(2)->transform()->position().x, -5);
    // EnemyActor goes by slot, not by the number of opponents placed: hero 4 is found at 2
    // although only two opponents stand, and slot 1 gives null.
    Actor* first = c->EnemyActor(0);
    Actor* last = c->EnemyActor(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(c->EnemyActor(1), nullptr);
    EXPECT_FLOAT_EQ(first->transform()->position().x, 4);
    EXPECT_FLOAT_EQ(last->transform()->position().x, 5);
    EXPECT_FLOAT_EQ(last->transform()->position().y, 0.75f);
    EXPECT_EQ(first->TeamId(), 0) << "still on the team's side in the ready phase";
    EXPECT_FLOAT_EQ(c->curTimeBattle, UIArena::kClock);
    // Skills 0 to 2 of both sides wait half their cooldown, at most 20 s, before the first cast.
    for (Actor* a : {c->Team().ActorAt(0), first})
        if (auto* s = a->SkillEngine()->GetSkillById(0)) {
            // Against the cooldown before the hero's cooldown modifier took its share off.
            EXPECT_NEAR(s->StartingCooldown(), std::min(s->Cooldown() * 0.5f, 20.0f), s->Cooldown() * 0.05f);
            // The check above would also pass at a cooldown of 0, where the wanted wait and the
            // tolerance are both 0; this one demands a real wait.
            EXPECT_GT(s->StartingCooldown(), 0);
        }
    // 2.1 seconds are enough to end the ready phase; the tests below use the same span before they
    // touch the battle.
    world.Seconds(2.1f);
    EXPECT_FALSE(c->isReadyGo);
    EXPECT_TRUE(c->Swapped());
    EXPECT_EQ(first->TeamId(), 1);
    EXPECT_EQ(last->TeamId(), 1);
    EXPECT_LT(c->curTimeBattle, UIArena::kClock);
}

TEST_F(WavelessModeTest, ArenaEndsOnTheClockTheWipeAndTheLastOpponent) {
    // A single opponent, so that felling slot 0 is also felling the last one.
    Opponent(
        {{"ravudeBattle", {3, -1, -1}}, {"InfoHero", {HeroRecord(3, 1), json::object(), json::object()}}});
    struct Case {
        const char* what;
        std::function<void(UIArena*)> end;
        bool win;
        // Seconds from the decision to the result panel. LoseDelay is compared with it only after
        // a defeat, but a win is waited for by it too.
        float delay;
    };
    // The clock case leaves 0.01 s, less than one frame at 60 a second, so the time runs out
    // almost at once, well inside the 5 seconds allowed.
    const Case cases[] = {
        {"the clock", [](UIArena* c) { c->curTimeBattle = 0.01f; }, false, 1},
        {"the wipe",
         [](UIArena* c) {
             for (int k = 0; k < c->Team().Count(); ++k) Fell(c->Team().ActorAt(k));
         },
         false, 4},
        {"the last opponent", [](UIArena* c) { Fell(c->EnemyActor(0)); }, true, 2},
        {"a retreat", [](UIArena* c) { c->Retreat(); }, false, 1},
    };
    for (const Case& k : cases) {
        // The scene is loaded anew for each case, since a decided battle keeps its verdict and
        // could not be ended a second way.
        UIArena* c = Play<UIArena>("Arena");
        ASSERT_NE(c, nullptr) << k.what;
        world.Seconds(2.1f);
        k.end(c);
        ASSERT_TRUE(RunToDecision(c, 5)) << k.what;
        EXPECT_EQ(c->Verdict().Win(), k.win) << k.what;
        if (!k.win) {
            EXPECT_FLOAT_EQ(c->LoseDelay(), k.delay) << k.what;
        }
        EXPECT_EQ(c->ResultPanel(), nullptr) << k.what << ": the panel waits its delay";
        // The extra 0.1 s steps past the delay, so the panel is not looked for on the very frame
        // it is due.
        world.Seconds(k.delay + 0.1f);
        ASSERT_NE(c->ResultPanel(), nullptr) << k.what;
        EXPECT_EQ(c->ResultPanel()->GetComponent<ModeResult>()->TitleKey(),
                  k.win ? ModeResult::kVictoryKey : ModeResult::kDefeatKey)
            << k.what;
    }
}

TEST_F(WavelessModeTest, ADecidedArenaWinNeverTurnsIntoADefeat) {
    Opponent(
        {{"ravudeBattle", {3, -1, -1}}, {"InfoHero", {HeroRecord(3, 1), json::object(), json::object()}}});
    UIArena* c = Play<UIArena>("Arena");
    ASSERT_NE(c, nullptr);
    world.Seconds(2.1f);
    // The win is decided here while its panel is still 2 s away. The wipe and the retreat fall
    // into that gap, where a later decision could otherwise replace the first, and the 3 seconds
    // below outlast it.
    c->ShowUIWin();
    for (int k = 0; k < c->Team().Count(); ++k) Fell(c->Team().ActorAt(k));
    c->Retreat();
    world.Seconds(3);
    EXPECT_TRUE(c->Verdict().Win());
    ASSERT_NE(c->ResultPanel(), nullptr);
    EXPECT_EQ(c->ResultPanel()->GetComponent<ModeResult>()->TitleKey(), ModeResult::kVictoryKey);
}

TEST_F(WavelessModeTest, ArenaRefusesARecordThatDoesNotRead) {
    auto r = std::make_shared<DataUserArena>();
    // Well-formed JSON, but it names hero 99, describes no hero and comes without talents.
    r->teamInfo = "{\"ravudeBattle\": [99, -1, -1]}";
    DataController::Get()._DataCompetitor = r;
    UIArena* c = Play<UIArena>("Arena");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->Opponent());
    EXPECT_EQ(c->Team().Count(), 0) << "nothing is placed";
    EXPECT_TRUE(GameManager::Get().AllEnemies.empty());
    engine::GameObject* panel = world.engine().Find("Canvas/PointMid/systemModeResult");
    ASSERT_NE(panel, nullptr) << "the notice shows at once";
    world.Seconds(3);
    // 3 seconds are longer than the ready phase, so a battle that had started would have taken
    // time off the clock by now.
    EXPECT_FLOAT_EQ(c->curTimeBattle, UIArena::kClock) << "no clock runs";
}

TEST_F(WavelessModeTest, BossEventKeepsTheBossHealthBetweenTries) {
    GameManager& gm = GameManager::Get();
    gm.typeBossEvent = 0;
    gm.levelBossEvent1 = 0;
    // One saved health for each level. Level 0 holds 1000000, below the boss's maximum of 1700000,
    // so the checks can tell the saved health from the maximum.
    gm.HPBossEvent1 = {1000000, 4500000, 9000000, 15000000, 30000000};
    UIBossEvent* c = Play<UIBossEvent>("BossEvent");
    ASSERT_NE(c, nullptr);
    Actor* boss = c->BossActor();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(c->BossData().idHr, 5);
    EXPECT_FLOAT_EQ(boss->Health()->MaxHealth(), 1700000);
    EXPECT_EQ(boss->TeamId(), 0);
    world.Seconds(2.1f);
    EXPECT_EQ(boss->TeamId(), 1);
    EXPECT_FLOAT_EQ(boss->Health()->CurrentHealth(), 1000000) << "the saved health, against the full maximum";
    // The fraction shows the rounding: 654321.7 is stored as 654321, cut and not rounded up. The
    // damage counts from the health the try began with, not from the maximum: 1000000 - 654321 =
    // 345679.
    boss->Health()->SetCurrentHealth(654321.7f);
    c->curTimeBattle = 0.01f;
    ASSERT_TRUE(RunToDecision(c, 1));
    EXPECT_FALSE(c->Verdict().Win());
    EXPECT_EQ(gm.HPBossEvent1[0], 654321);
    EXPECT_EQ(c->dmgLost, 1000000 - 654321);

    // The next try starts where this one stopped; a retreat in its ready phase stores nothing.
    c = Play<UIBossEvent>("BossEvent");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->BossData().hpStart, 654321);
    // The saved health is put on the boss only as the ready phase ends, so until then its current
    // health says nothing about this try and must not overwrite the 654321.
    c->Retreat();
    world.Seconds(2.5f);
    EXPECT_EQ(gm.HPBossEvent1[0], 654321);
    EXPECT_EQ(c->dmgLost, 0);

    // The kill hands the whole starting health as the damage and leaves the saved health.
    c = Play<UIBossEvent>("BossEvent");
    ASSERT_NE(c, nullptr);
    world.Seconds(2.1f);
    Fell(c->BossActor());
    ASSERT_TRUE(RunToDecision(c, 5));
    EXPECT_TRUE(c->Verdict().Win());
    EXPECT_EQ(c->dmgLost, 654321);
    EXPECT_EQ(gm.HPBossEvent1[0], 654321);
}

TEST_F(WavelessModeTest, TowerFloorsWinThreeSecondsAfterTheLastKillButFloorTwentyTwoAtOnce) {
    GameManager::Get().key_floorsTower = 5;
    UIArshaTower* c = Play<UIArshaTower>("ArshaTower");
    ASSERT_NE(c, nullptr);
    SpawnEnemiesArshaTower* s = c->Spawner();
    ASSERT_NE(s, nullptr);
    // Floors count from 1: floor 5 is row 4 of dataArshaTower, whose attack is 50.
    EXPECT_EQ(s->levelAPElite, 50);
    EXPECT_EQ(c->Team().ActorAt(0)->transform()->position().x, -3);
    EXPECT_FLOAT_EQ(c->Team().ActorAt(1)->transform()->position().x, -4);
    EXPECT_FLOAT_EQ(c->Team().ActorAt(2)->transform()->position().y, 0.05f);
    ASSERT_NE(s->Elite(), nullptr) << "placed as the ready phase begins";
    EXPECT_EQ(s->Elite()->TeamId(), 1);
    world.Seconds(2.1f);
    // The event is sent by hand and no unit falls, so the elite is still there when the kill is
    // counted.
    EventManager::TriggerEvent("EnemyKiller", 1);
    world.Seconds(2);
    EventManager::TriggerEvent("EnemyKiller", 1);  // a second kill restarts the wait
    world.Seconds(2);
    // 4 s after the first event but only 2 s after the second: a wait of 3 s that did not restart
    // would have run out already.
    EXPECT_FALSE(c->Decided()) << "the elite still stands";
    Fell(s->Elite());
    ASSERT_TRUE(RunToDecision(c, 8));
    EXPECT_TRUE(c->Verdict().Win());

    GameManager::Get().key_floorsTower = 22;
    c = Play<UIArshaTower>("ArshaTower");
    ASSERT_NE(c, nullptr);
    world.Seconds(2.1f);
    EventManager::TriggerEvent("EnemyKiller", 1);
    // No frame runs between the event and this check, so the win has to be decided inside the
    // event's handler.
    EXPECT_TRUE(c->Verdict().Win()) << "floor 22 wins on the first kill, whatever stands";

    // A floor lost before the pending check stays lost.
    GameManager::Get().key_floorsTower = 1;
    c = Play<UIArshaTower>("ArshaTower");
    ASSERT_NE(c, nullptr);
    world.Seconds(2.1f);
    Fell(c->Spawner()->Elite());
    world.Seconds(1.5f);
    // The elite fell 1.5 s ago and its check is due at 3 s, so the clock runs out first. The 4
    // seconds that follow go past the pending check, which must leave the defeat as it is.
    c->curTimeBattle = 0.01f;
    world.Seconds(4);
    EXPECT_FALSE(c->Verdict().Win());
    EXPECT_FLOAT_EQ(c->LoseDelay(), UIArshaTower::kTimeOutDelay);
}

}  // namespace
