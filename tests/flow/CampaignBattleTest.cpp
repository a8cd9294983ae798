// The campaign battle on the game's own content: every stage's wave row builds its waves, rows that
// could never end a wave are refused, and scene "GamePlay" fights stage 0 from the profile's team to
// its outcome, which is decided once.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/Silence.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "flow/loot/DropAllGamePlay.h"
#include "flow/loot/Drops.h"
#include "flow/loot/PickupTags.h"
#include "flow/modes/UIGamePlayTest.h"
#include "flow/setup/CampaignWavePlan.h"
#include "flow/setup/SpawnEnemiesTest.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

namespace {

using json = nlohmann::json;

// The end-of-stage reports heard on the game bus.
int neverDie = -1, healthTeam = -1;
void OnNeverDie(const EventParam& p) {
    neverDie = static_cast<int>(EventParam::Number(p.data).value_or(-2));
}
void OnHealthTeam(const EventParam& p) {
    healthTeam = static_cast<int>(EventParam::Number(p.data).value_or(-2));
}

class CampaignTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(campaign_player::FillRecordsWithLearntSkills()); }
    bool HasTemplate(int id) const {
        return world.resources().Exists("units/monsters/story/" + Name(id) + ".json");
    }
    std::string Name(int id) const {
        const json scene = json::parse(*world.resources().ReadText("scenes/GamePlay.json"));
        for (const auto& o : scene["objects"])
            if (o["name"] == "Battle")
                for (const auto& c : o["components"])
                    if (c["type"] == "SpawnEnemiesTest") return c["_nameResourcePrefabs"].at(id);
        return {};
    }
    // Stage 0 on normal for hero 0 alone, the tutorial done, fighting on its own.
    static void StageZeroForHeroZero() {
        GameManager::Get().stage = 0;
        GameManager::Get().ravudeBattle = {0, -1, -1, -1};
        GameManager::Get().Tutorial = 10;
        GameManager::Get()._saveSupportStartGame = 2;
        GameManager::Get().isAutoSkill = true;
    }
    // Loads "GamePlay" for the navigation state and team set by the caller.
    UIGamePlayTest* Play() {
        if (!world.LoadScene("GamePlay")) return nullptr;
        return world.engine().FindObjectOfType<UIGamePlayTest>();
    }
    // Frames until the battle is decided, at most seconds of battle.
    bool RunToOutcome(UIGamePlayTest* c, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && c->Outcome().empty(); ++i) world.Frame();
        return !c->Outcome().empty();
    }
    mutable TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
};

TEST_F(CampaignTest, EveryStageRowBuildsItsWavesFromThePool) {
    ASSERT_EQ(DataController::Get().ListDataSpawnEnemies.size(), 84u);
    for (const auto& row : DataController::Get().ListDataSpawnEnemies) {
        std::string why;
        auto plan = CampaignWavePlan::Build(
            *row, [this](int id) { return HasTemplate(id); }, why);
        ASSERT_TRUE(plan) << "stage " << row->id << ": " << why;
        EXPECT_EQ(static_cast<int>(plan->totals.size()), row->NumberWave);
    }
    for (int m = 0; m < 7; ++m)
        EXPECT_TRUE(world.resources().Exists("units/monsters/story/Elite@" + std::string(Name(m)) + ".json"))
            << m;
}

TEST_F(CampaignTest, RowsThatCouldNeverEndAWaveAreRefused) {
    struct Case {
        const char* name;
        const char* pool;
        int waves;
        const char* w1;
        const char* w2;
        const char* reason;
    };
    const Case cases[] = {
        {"pool short of the waves", "7_5", 2, "2_3", "5", "holds 5 monsters for 10"},
        {"four waves", "7_20", 4, "1", "1", "4 waves"},
        {"no waves", "7_20", 0, "1", "", "0 waves"},
        {"empty turn text", "7_20", 2, "1", "", "wave 2"},
        {"monster without a row", "7_5,999_5", 1, "2", "", "monster 999 has no stat row"},
        {"monster without a template", "7_5,200_5", 1, "2", "", "monster 200 has no template"},
        {"broken pool", "7-5", 1, "2", "", "not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto row =
            SpawnEnemiesStg::Create(0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, c.pool, c.waves, c.w1, c.w2, "");
        std::string why;
        EXPECT_FALSE(CampaignWavePlan::Build(
            *row, [](int id) { return id < 87; }, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    auto good = SpawnEnemiesStg::Create(0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "3_4,5_2", 1, "2_2_2", "", "");
    std::string why;
    auto plan = CampaignWavePlan::Build(
        *good, [](int) { return true; }, why);
    ASSERT_TRUE(plan) << why;
    EXPECT_EQ(plan->ids, (std::vector<int>{3, 5}));
    EXPECT_EQ(plan->totals, (std::vector<int>{6}));
}

TEST_F(CampaignTest, StageZeroIsWonByTheProfilesTeam) {
    StageZeroForHeroZero();
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    world.Frame();
    ASSERT_EQ(c->MaxRavudeBattle(), 1) << "one hero from the team, no companion";
    auto* hero = c->Hero(0)->GetInterface<Framework::Character::Actor>();
    ASSERT_NE(hero, nullptr);
    auto stat = DataController::Get().GetStatHeroByID(0);
    EXPECT_FLOAT_EQ(hero->Attribute()->GetAttributeValue("hp"), stat->hp);
    EXPECT_FLOAT_EQ(hero->Attribute()->GetAttributeValue("attack"), static_cast<float>(stat->attack));
    EXPECT_FLOAT_EQ(hero->Attribute()->GetAttributeValue("hurt chance"), 0.3f);
    EXPECT_TRUE(c->isReadyGo);

    EventManager::RegisterListener("NeverDie", EventManager::Listener(&OnNeverDie));
    EventManager::RegisterListener("HealthTeam", EventManager::Listener(&OnHealthTeam));
    ASSERT_TRUE(RunToOutcome(c, 200)) << c->DumpJson();
    EXPECT_EQ(c->Outcome(), "win") << c->DumpJson();
    EXPECT_GT(GameManager::Get().expHero[0], 0) << "kills gave experience";
    // Decided once: a later defeat changes nothing.
    c->Lose(UIGamePlayTest::kLoseRetreat);
    EXPECT_EQ(c->Outcome(), "win");
    world.Seconds(7);
    EXPECT_EQ(c->ResultScreen(), "UIGP/systemWin") << "the win screen is opened";
    EXPECT_EQ(neverDie, 1) << "the end-of-stage reports: nobody fell";
    EXPECT_GT(healthTeam, 0);
    EXPECT_LE(healthTeam, 100);
}

// The stage, difficulty and team are taken when the scene wakes: the profile naming another stage before
// the first frame (a screen choosing the next battle) moves neither the controller nor its spawner.
TEST_F(CampaignTest, TheBattleKeepsTheRequestItWokeWith) {
    StageZeroForHeroZero();
    GameManager::Get().key_EasyHardHelll = 0;
    ASSERT_TRUE(world.LoadScene("GamePlay"));
    auto* c = world.engine().FindObjectOfType<UIGamePlayTest>();
    ASSERT_NE(c, nullptr);
    GameManager::Get().stage = 40;
    GameManager::Get().key_EasyHardHelll = 2;
    GameManager::Get().ravudeBattle = {1, 2, -1, -1};
    world.Frame();
    EXPECT_EQ(c->crrStage, 0);
    EXPECT_EQ(c->Request().difficulty, 0);
    ASSERT_EQ(c->MaxRavudeBattle(), 1) << "the team it woke with";
    const json dump = json::parse(c->DumpJson());
    EXPECT_EQ(dump["stage"], 0);
    EXPECT_EQ(dump["difficulty"], 0);
    EXPECT_EQ(dump["heroes"][0]["hero"], 0);
    auto* spawner = world.engine().FindObjectOfType<SpawnEnemiesTest>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->crrStage, 0);
    const auto levels = DataController::Get().GetStageInfoSpawnByIDStage(0)->LevelsOf(0);
    EXPECT_EQ(spawner->MonsterlevelAP, levels.attack) << "the waves of normal, not hell";
}

TEST_F(CampaignTest, TheClockRunningOutLosesAtOnce) {
    StageZeroForHeroZero();
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 60 * 10 && c->isReadyGo; ++i) world.Frame();
    ASSERT_FALSE(c->isReadyGo);
    c->curTimeBattle = 0.01f;
    world.Frame();
    EXPECT_EQ(c->Outcome(), "lose");
    EXPECT_EQ(c->LoseReason(), UIGamePlayTest::kLoseClock);
    EXPECT_FLOAT_EQ(c->curTimeBattle, 0);
    c->OnStageCleared();
    EXPECT_EQ(c->Outcome(), "lose") << "a win after the defeat does nothing";
}

}  // namespace

namespace {

// A placement that cannot be made (no template for the id) still counts toward its wave when it is a
// monster or a boss, so missing content cannot hold a wave open; elites and ghosts never count.
TEST_F(CampaignTest, APlacementThatFailsStillCountsTowardItsWave) {
    StageZeroForHeroZero();
    ASSERT_NE(Play(), nullptr);
    world.Frame();  // the spawner reads its row and loads the pool's templates
    auto* spawner = world.engine().FindObjectOfType<SpawnEnemiesTest>();
    ASSERT_NE(spawner, nullptr);
    const size_t listed = GameManager::Get().AllEnemies.size();
    const int before = spawner->countEnemyofTurn;
    EXPECT_FALSE(spawner->InstanceChild(50, 1, 1, 1)) << "monster 50 is not in stage 0's pool";
    EXPECT_EQ(spawner->countEnemyofTurn, before + 1);
    EXPECT_FALSE(spawner->InstanceChild(150, 1, 1, 1)) << "no elite on normal";
    EXPECT_EQ(spawner->countEnemyofTurn, before + 1);
    EXPECT_TRUE(spawner->InstanceChild(0, 1, 1, 1));
    EXPECT_EQ(spawner->countEnemyofTurn, before + 2);
    EXPECT_EQ(GameManager::Get().AllEnemies.size(), listed + 1) << "each placed enemy is listed once";
}

}  // namespace

namespace {

// A kill's experience fills the bar; reaching the threshold gains one level, drops what lies beyond and
// applies the new level's attributes; from level 45 on nothing is gained.
TEST_F(CampaignTest, KillsLevelHeroesUpOneLevelAtATimeToFortyFive) {
    StageZeroForHeroZero();
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    world.Frame();
    auto* hero = c->Hero(0)->GetInterface<Framework::Character::Actor>();
    const float hpAtOne = hero->Attribute()->GetAttributeValue("hp");

    GameManager::Get().expHero[0] = 69;  // level 1 rises at 70; a stage-0 kill gives 1
    c->DeathEatExp();
    EXPECT_EQ(GameManager::Get().levelHero[0], 2);
    EXPECT_EQ(GameManager::Get().expHero[0], 0);
    EXPECT_GT(hero->Attribute()->GetAttributeValue("hp"), hpAtOne);
    c->DeathEatExp();
    EXPECT_EQ(GameManager::Get().levelHero[0], 2);
    EXPECT_EQ(GameManager::Get().expHero[0], 1);

    GameManager::Get().levelHero[0] = 44;
    GameManager::Get().expHero[0] = static_cast<int>(GameManager::Get().maxExpLevelHero[43]) - 1;
    c->DeathEatExp();
    EXPECT_EQ(GameManager::Get().levelHero[0], 45);
    EXPECT_EQ(GameManager::Get().expHero[0], 0);
    c->DeathEatExp();
    EXPECT_EQ(GameManager::Get().levelHero[0], 45);
    EXPECT_EQ(GameManager::Get().expHero[0], 0) << "a level-45 hero gains nothing";
}

}  // namespace

namespace {

TEST_F(CampaignTest, BackgroundAndMusicFollowTheStage) {
    const struct {
        int stage;
        const char* background;
        const char* music;
    } cases[] = {
        {0, "BgGP/0", "Map0_N"}, {59, "BgGP/59", "Map4_N"}, {65, "BgGP/60", "Map0"}, {80, "BgGP/72", "Map0"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stage);
        StageZeroForHeroZero();
        GameManager::Get().stage = k.stage;
        UIGamePlayTest* c = Play();
        ASSERT_NE(c, nullptr);
        world.Frame();
        EXPECT_EQ(json::parse(c->DumpJson())["background"], k.background);
        const auto& music = world.engine().Module<engine::Audio>().recentMusic();
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music.back(), k.music);
    }
}

}  // namespace

namespace {

using Framework::Character::Actor;

// The loot, control and challenge rules on the game's own content: a drop laid at a hero is picked
// up and credited, control passes over fallen heroes, and the silence challenge reaches the placed team.
Actor* HeroAt(UIGamePlayTest* c, int k) {
    engine::GameObject* o = c->Hero(k);
    return o ? o->GetInterface<Actor>() : nullptr;
}

TEST_F(CampaignTest, ADropLaidAtAHeroIsPickedUpAndCredited) {
    StageZeroForHeroZero();
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    world.Frame();
    ASSERT_NE(c, nullptr);
    auto* drops = world.engine().FindObjectOfType<DropAllGamePlay>();
    ASSERT_NE(drops, nullptr);
    Actor* hero = HeroAt(c, 0);
    ASSERT_NE(hero, nullptr);
    const int coins = GameManager::Get().totalCoin;
    const int gems = GameManager::Get().totalGem;
    std::vector<engine::GameObject*> laid;
    for (const LootDrop& d : {LootDrop{PickupTags::GOLD_DROP, 12, 0}, LootDrop{PickupTags::GEM_DROP, 3, 0}}) {
        engine::GameObject* o = drops->Place(d, hero->CachedTransform()->position());
        ASSERT_NE(o, nullptr) << d.tag;
        laid.push_back(o);
    }
    // In the air a drop cannot be taken; once landed it is moved under the hero.
    for (engine::GameObject* o : laid) o->transform()->SetPosition(hero->CachedTransform()->position());
    world.Seconds(0.5f);
    EXPECT_EQ(GameManager::Get().totalGem, gems) << "a drop in the air is not picked up";
    world.Seconds(0.6f);
    for (engine::GameObject* o : laid) {
        const auto* all = o->GetComponent<AllDrop>();
        ASSERT_TRUE(all && all->Landed());
        const float x = o->transform()->position().x;
        EXPECT_TRUE(x >= -5.5f && x <= 5.5f) << "thrown onto the first wave's stretch: " << x;
        o->transform()->SetPosition(hero->CachedTransform()->position());
    }
    world.Seconds(0.3f);
    EXPECT_GE(GameManager::Get().coinStage, 12);
    EXPECT_EQ(GameManager::Get().totalCoin, coins + GameManager::Get().coinStage);
    EXPECT_EQ(GameManager::Get().totalGem, gems + 3);
    const json dump = json::parse(c->DumpJson());
    EXPECT_EQ(dump["lootPicked"]["GoldDrop"], 1) << dump.dump();
    EXPECT_EQ(dump["lootPicked"]["GemDrop"], 1);
    EXPECT_EQ(dump["coinsCredited"], GameManager::Get().coinStage);
    EXPECT_EQ(dump["gemsCredited"], 3);
}

TEST_F(CampaignTest, ControlPassesToTheNextLivingHeroAndTheLastFallLoses) {
    StageZeroForHeroZero();
    GameManager::Get().ravudeBattle = {0, 1, 2, -1};
    for (int h : {0, 1, 2})
        GameManager::Get().levelHero[static_cast<size_t>(h)] =
            std::max(1, GameManager::Get().levelHero[static_cast<size_t>(h)]);
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    world.Frame();
    ASSERT_EQ(c->MaxRavudeBattle(), 3);
    for (int i = 0; i < 60 * 20 && c->isReadyGo; ++i) world.Frame();
    ASSERT_FALSE(c->isReadyGo);
    auto fell = [&](int k) {
        Actor* a = HeroAt(c, k);
        a->Health()->SetInvincible(false);
        a->Health()->SetCurrentHealth(0);
        world.Seconds(0.2f);
        ASSERT_TRUE(a->Die()) << k;
    };
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto* rig = cam->gameObject()->GetComponent<engine::FollowCamera>();
    ASSERT_NE(rig, nullptr);
    rig->SetSmoothTime(0);  // the view goes where it follows at once (the easing is the rig's own)
    // The view keeps inside the wave's room (13.4 wide around x 0) and follows the controlled hero
    // there: a hero at one end of the lane pulls it to that end, as far as the room lets it (a view as
    // wide as the room or wider, which shows the whole lane, stands on the room's centre).
    const float reach = std::max(0.0f, 6.7f - cam->orthographicSize * cam->aspect());
    auto followed = [&](int k, float x) {
        Actor* a = HeroAt(c, k);
        EXPECT_EQ(c->CameraTarget(), a->CachedTransform()) << "the camera follows hero row " << k;
        a->CachedTransform()->SetPosition({x, -0.5f, 0});
        world.Frame();
        const float want = std::clamp(a->CachedTransform()->position().x, -reach, reach);
        EXPECT_NEAR(cam->transform()->position().x, want, 0.05f) << "the view is on hero row " << k;
    };
    ASSERT_EQ(c->idHrControl, 0);
    followed(0, -4.5f);
    // A wave move slides the room on: the view goes with it even while the hero is still behind.
    c->SetSizeCamera(UIGamePlayTest::kWaveSpacing);
    world.Frame();
    EXPECT_NEAR(cam->transform()->position().x, UIGamePlayTest::kWaveSpacing - reach, 0.05f);
    c->SetSizeCamera(0);
    fell(1);
    EXPECT_EQ(c->idHrControl, 0) << "a fall of another hero keeps control";
    fell(0);
    EXPECT_EQ(c->idHrControl, 2) << "the fallen hero 1 is passed over";
    followed(2, 4.5f);
    EXPECT_TRUE(c->Outcome().empty());
    fell(2);
    EXPECT_EQ(c->Outcome(), "lose");
    EXPECT_EQ(c->LoseReason(), UIGamePlayTest::kLoseWipe);
    auto* spawner = world.engine().FindObjectOfType<SpawnEnemiesTest>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(c->CameraTarget(), spawner->transform())
        << "with every hero down the camera turns to the spawner";
}

// A story boss's death plays the close-up: the second camera shows the boss zoomed in, the battle runs
// slowly, and once it is over time runs at 1 and the main camera shows the lane again, unmoved.
TEST_F(CampaignTest, ABossDeathPlaysASlowCloseUpThatEndsAtFullSpeed) {
    StageZeroForHeroZero();
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    world.Frame();
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(engine::Camera::ViewOf(world.engine()), main) << "no close-up before a death";
    engine::GameObject* boss = world.Spawn("units/monsters/story/Boss_Bang", {3, 0.5f, 0});
    ASSERT_NE(boss, nullptr);
    Actor* actor = boss->GetInterface<Actor>();
    ASSERT_NE(actor, nullptr);
    world.Frame();
    const engine::Vector3 mainAt = main->transform()->position();
    actor->Health()->SetInvincible(false);
    actor->Health()->SetCurrentHealth(0);
    world.Frame();
    engine::Camera* view = engine::Camera::ViewOf(world.engine());
    ASSERT_NE(view, main) << "the close-up camera shows over the main one";
    EXPECT_NEAR(view->transform()->position().x, actor->CenterPosition().x, 1e-3f);
    EXPECT_LT(engine::Time::timeScale(), 0.5f) << "slow motion";
    // The pause button during the close-up: the battle stands until the popup lets it go.
    engine::Time::SetTimeScale(0);
    world.Frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the close-up does not lift a pause";
    engine::Time::SetTimeScale(1);
    world.Frame();
    EXPECT_LT(engine::Time::timeScale(), 0.9f) << "the slow motion goes on after the pause";
    world.Seconds(0.75f);
    EXPECT_LT(view->orthographicSize, 2.1f) << "zoomed in";
    world.Seconds(1.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    world.Seconds(0.4f);
    EXPECT_FALSE(view->isActiveAndEnabled()) << "the close-up camera is off again";
    EXPECT_EQ(engine::Camera::ViewOf(world.engine()), main);
    EXPECT_FLOAT_EQ(view->orthographicSize, 3);
    EXPECT_NEAR(main->transform()->position().x, mainAt.x, 1.1f) << "the main camera stayed on its lane";
    EXPECT_FLOAT_EQ(main->orthographicSize, 4.2f);
}

TEST_F(CampaignTest, TheSilenceChallengeSilencesThePlacedTeamForItsDuration) {
    StageZeroForHeroZero();
    GameManager::Get().stage = 29;  // its Hard challenge is the silence
    GameManager::Get().key_EasyHardHelll = 1;
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    world.Frame();
    Actor* hero = HeroAt(c, 0);
    ASSERT_NE(hero, nullptr);
    auto* silence = hero->StatusEngine()->GetStatus(typeid(Framework::Status::Silence));
    ASSERT_NE(silence, nullptr);
    EXPECT_FLOAT_EQ(silence->Duration(), 60) << "the challenge's size is the silence in seconds";
    world.Seconds(2);
    EXPECT_TRUE(hero->StatusEngine()->HasStatus(typeid(Framework::Status::Silence)));
}

}  // namespace
