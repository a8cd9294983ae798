// The campaign's in-battle rules around the controller: the stage mission slots judging their reports,
// the status reactions, the team talents handed to the talent manager, the per-wave health toll, what
// runes and fruits give the heroes, and the mission button.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/talents/BaseTalent.h"
#include "battle/skills/talents/TalentManager.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "flow/loot/Runes.h"
#include "flow/modes/UIGamePlayTest.h"
#include "flow/setup/CampaignChallenges.h"
#include "flow/setup/MissionGamePlayController.h"
#include "flow/setup/SetTalent.h"
#include "flow/setup/StatusGamePlay.h"
#include "flow/setup/UIMissionChallenge.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "game/profile/StageMissionTables.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

namespace rulesprobe {
// Records the game-bus reports of some keys as (key, data).
class BusProbe : public engine::Behaviour {
public:
    // Kept in arrival order, and the tests compare the whole vector, so a missing, extra or
    // swapped report fails them. Only keys passed to Listen can appear.
    std::vector<std::pair<std::string, int>> heard;
    // A report whose data holds no number is stored as -1, which is why expectations such as
    // {"DisableEnemy", -1} mean "heard, without a number". A fractional number would be cut to its
    // whole part.
    void On(const EventParam& p) {
        heard.emplace_back(p.key, static_cast<int>(EventParam::Number(p.data).value_or(-1)));
    }
    void Listen(std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            EventManager::RegisterListener(k, EventManager::Listener(this, &BusProbe::On));
    }
};
}  // namespace rulesprobe

ENGINE_COMPONENT(rulesprobe::BusProbe);

namespace {

using Framework::Character::Actor;
using rulesprobe::BusProbe;

// The first stage and slot whose mission is of that kind.
std::pair<int, int> StageWithKind(int kind) {
    // Stages are the outer loop, so the earliest stage wins, and within it the lowest slot. The
    // tables decide which stage a test runs on, so tests take their limits from C and C2 instead
    // of fixed numbers.
    for (int s = 0; s < StageMissionTables::kStageCount; ++s)
        for (int slot = 0; slot < 3; ++slot)
            if (StageMissionTables::idMission[static_cast<size_t>(s)][static_cast<size_t>(slot)] == kind)
                return {s, slot};
    // No match gives a negative stage, which Arm reports through its EXPECT_GE.
    return {-1, -1};
}

// Runs one mission slot against a bare controller, without loading the battle scene. A test arms a
// slot, sends reports over the event bus and reads the verdict back from the controller's arrays
// at the same slot index, so Arm has to come before Done or Progress.
class MissionSlotTest : public testing::Test {
protected:
    void SetUp() override {
        world.Create("Events")->AddComponent<EventManager>();
        GameManager::Get().ravudeBattle = {3, 1, -1, -1};  // the team the battle wakes with
        controller = world.Create("Battle")->AddComponent<UIGamePlayTest>();
    }
    // Arms a slot for the first stage that has a mission of that kind; C and C2 are its parameters.
    MissionGamePlayController* Arm(int kind) {
        // The stage is written to GameManager before the component exists, because the slot is
        // armed for the current stage.
        const auto [stage, slot] = StageWithKind(kind);
        EXPECT_GE(stage, 0) << "no stage has mission kind " << kind;
        GameManager::Get().stage = stage;
        C = StageMissionTables::conditionMission[static_cast<size_t>(stage)][static_cast<size_t>(slot)];
        C2 = StageMissionTables::condition2Mission[static_cast<size_t>(stage)][static_cast<size_t>(slot)];
        // The local binding hides the member of the same name, hence this->. Done and Progress
        // index the controller's arrays with the member.
        this->slot = slot;
        auto* m = world.Create("Mission")->AddComponent<MissionGamePlayController>();
        // The component is switched off while its slot index and controller are filled in.
        // Enabling it afterwards makes it arm with both in place instead of with their defaults.
        m->SetEnabled(false);
        m->idPos = slot;
        m->_UIGamePlay = controller;
        m->SetEnabled(true);
        return m;
    }
    // The battle clock runs down from timeBattle, so "one second elapsed" means curTimeBattle =
    // timeBattle - 1.
    void Elapsed(float seconds) { controller->curTimeBattle = controller->timeBattle - seconds; }
    int Done() const { return controller->isFinishMission[static_cast<size_t>(slot)]; }
    int Progress() const { return controller->progressMissionGP[static_cast<size_t>(slot)]; }

    // Declared ahead of the raw pointers, which refer to objects this world creates. Each test
    // gets a new fixture and so a new world.
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
    UIGamePlayTest* controller = nullptr;
    int C = 0, C2 = 0, slot = 0;
};

TEST_F(MissionSlotTest, LeaderKillsCountOnlyWithinTheTimeWindow) {
    // Kind 0 needs C kills by the leader within C2 seconds. The leader is hero 3, the first entry
    // of the team set in SetUp.
    Arm(0);
    ASSERT_GT(C, 1);
    EXPECT_EQ(Done(), 0) << "not completed until a report";
    Elapsed(1);
    // Sends one report fewer than the limit, so the mission must still be open when the loop ends.
    // The count may go up only by one per report.
    for (int i = 1; i < C; ++i) {
        EventManager::TriggerEvent("TimeEnemyKiller", 3);
        EXPECT_EQ(Done(), 0);
        EXPECT_EQ(Progress(), i);
    }
    // Hero 1 is in the team but not in its first place, so this shows that being fielded is not
    // enough.
    EventManager::TriggerEvent("TimeEnemyKiller", 1);
    EXPECT_EQ(Progress(), C - 1) << "a kill by another hero is not counted";
    EventManager::TriggerEvent("TimeEnemyKiller", 3);
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(Progress(), C);
    // One second past the window. The next report names the right hero, so only the time can be
    // the reason it is ignored.
    Elapsed(static_cast<float>(C2) + 1);
    EventManager::TriggerEvent("TimeEnemyKiller", 3);
    EXPECT_EQ(Progress(), C) << "kills after the window are not counted";
}

TEST_F(MissionSlotTest, FewerSkillCastsThanTheLimitStartsCompletedAndFailsAtTheLimit) {
    // Kind 6 works the other way round: it is done from the start and is lost when the count
    // reaches C. With a limit of 3, two casts keep it and the third clears it.
    Arm(6);
    ASSERT_GT(C, 1);
    EXPECT_EQ(Done(), 1);
    for (int i = 1; i < C; ++i) EventManager::TriggerEvent("UseSkill");
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(Progress(), C - 1);
    EventManager::TriggerEvent("UseSkill");
    EXPECT_EQ(Done(), 0);
}

TEST_F(MissionSlotTest, LeaderHealthMissionsArmWithTheirThresholdAndFollowTheReports) {
    // Arming also hands the threshold to the controller as perHP, and progress starts at full
    // health, 100, before any report arrives.
    Arm(4);
    EXPECT_EQ(controller->perHP, C);
    EXPECT_EQ(Progress(), 100);
    // The report carries two numbers: the first is expected to come back as the verdict (0 open, 1
    // done), the second as the health shown as progress.
    EventManager::TriggerEvent("HealthHero", 0, 12);
    EXPECT_EQ(Done(), 0);
    EXPECT_EQ(Progress(), 12);
    EventManager::TriggerEvent("HealthHero", 1, 80);
    EXPECT_EQ(Done(), 1);
}

TEST_F(MissionSlotTest, TeamMissionsJudgeTheFieldedTeamAndTheFirstBattleArmsNothing) {
    auto* m = Arm(9);  // the leader is hero C
    // The team is changed after arming, so the slot has to look at the fielded team when the
    // report comes, not remember the one it was armed with.
    GameManager::Get().ravudeBattle = {C, -1, -1, -1};
    EventManager::TriggerEvent("UseLeader");
    EXPECT_EQ(Done(), 1);
    // Hero C is still fielded, but in second place. Only the first place counts as leader, so the
    // earlier success is taken back.
    GameManager::Get().ravudeBattle = {C + 1, C, -1, -1};
    EventManager::TriggerEvent("UseLeader");
    EXPECT_EQ(Done(), 0);
    m->SetEnabled(false);
    EventManager::TriggerEvent("UseLeader");
    EXPECT_EQ(Done(), 0) << "a disabled slot hears nothing";

    // Stage -1 must be set before the component is added, since this slot is enabled at once. It
    // has no valid table row, so the kind stays -1.
    GameManager::Get().stage = -1;
    auto* tutorial = world.Create("Tutorial")->AddComponent<MissionGamePlayController>();
    EXPECT_EQ(tutorial->Kind(), -1);
}

TEST(MissionPanel, ProgressTextsAreColouredByEachKindsRule) {
    struct Case {
        int kind, p, c;
        const char* text;
    };
    // Green means the rule holds at this moment, red that it does not. Kind 0 needs p to reach c
    // (9/10 red, 10/10 green), kind 6 needs p below c (3/3 red), and kind 21 allows p up to and
    // including c (90/90 green, 91/90 red). Kinds 2 and 27 show no text, whatever their numbers.
    const Case cases[] = {
        {0, 9, 10, "<color=#FF0B19>9</color>/10"},
        {0, 10, 10, "<color=#13C100>10</color>/10"},
        {4, 100, 50, "<color=#13C100>100</color>/50"},  // a leader-health slot before any report
        {6, 2, 3, "<color=#13C100>2</color>/3"},
        {6, 3, 3, "<color=#FF0B19>3</color>/3"},
        {21, 91, 90, "<color=#FF0B19>91</color>/90"},
        {21, 90, 90, "<color=#13C100>90</color>/90"},
        {2, 0, 0, ""},
        {27, 1, 1, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(UIMissionChallenge::ProgressText(k.kind, k.p, k.c), k.text) << k.kind << " " << k.p;
}

TEST_F(MissionSlotTest, ThePanelSlidesOnUnscaledTimeAndHidesWhenClosed) {
    auto* panel = world.Create("Mission")->AddComponent<UIMissionChallenge>();
    panel->BgMission = world.Create("BgMission")->AddComponent<engine::RectTransform>();
    panel->BgChallenge = world.Create("BgChallenge")->AddComponent<engine::RectTransform>();
    panel->_UIGamePlay = controller;
    engine::Time::SetTimeScale(0);  // the mission button pauses the battle
    panel->OpenUI();
    // Half a second is enough for the slide to finish, so the exact end positions can be compared.
    world.Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->BgMission->anchoredPosition().x, UIMissionChallenge::kOpenMissionX);
    EXPECT_FLOAT_EQ(panel->BgChallenge->anchoredPosition().x, UIMissionChallenge::kOpenChallengeX);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Closing moves the panel back before hiding it, so both the closed position and the inactive
    // object are checked after the wait.
    panel->CloseUI();
    world.Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->BgMission->anchoredPosition().x, UIMissionChallenge::kClosedX);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The time scale is static and outlives this test. The checks above are EXPECTs, which carry
    // on after a failure, so this line is still reached.
    engine::Time::SetTimeScale(1);
}

TEST(CampaignChallengeArming, HardArmsTheFirstSlotHellBothAndTheRulelessKindNothing) {
    // Stage 0: hard attack -20 %, hell health -30 %; stage 1: a 40 s silence and a 15 % toll per wave;
    // stage 2: the hurt chance, which is left out.
    const std::array<std::array<int, 2>, 3> kinds{{{3, 0}, {8, 7}, {10, 10}}};
    // Parallel to kinds: sizes[stage][slot] belongs to kinds[stage][slot]. On stage 0, kind 3 goes
    // with 20 and kind 0 with 30.
    const std::array<std::array<int, 2>, 3> sizes{{{20, 30}, {40, 15}, {0, 0}}};
    CampaignChallenges hell;
    // The last argument is the difficulty: 0 normal, 1 hard, 2 hell.
    hell.ArmStage(kinds, sizes, 0, 2);
    EXPECT_TRUE(hell.isChallengeAtk && hell.isChallengeHp);
    EXPECT_EQ(hell.percentDesAtk, 20);
    EXPECT_EQ(hell.percentDesHp, 30);
    EXPECT_EQ(hell.armed, (std::vector<int>{0, 3})) << "hell arms slot 1 first";

    CampaignChallenges hard, normal;
    hard.ArmStage(kinds, sizes, 0, 1);
    normal.ArmStage(kinds, sizes, 0, 0);
    EXPECT_TRUE(hard.isChallengeAtk);
    EXPECT_FALSE(hard.isChallengeHp);
    EXPECT_TRUE(normal.armed.empty());

    // Stage 1 pairs kind 8 with 40 and kind 7 with 15, so each size must land in the field of its
    // own kind.
    CampaignChallenges handicaps;
    handicaps.ArmStage(kinds, sizes, 1, 2);
    EXPECT_FLOAT_EQ(handicaps.silenceSeconds, 40);
    EXPECT_TRUE(handicaps.isDesHpPerWave);
    EXPECT_EQ(handicaps.percentDesHpPerWave, 15);

    // One object takes all three calls, so a single check at the end covers a kind without a rule,
    // a stage beyond the three rows and a kind armed directly.
    CampaignChallenges left;
    left.ArmStage(kinds, sizes, 2, 2);
    left.ArmStage(kinds, sizes, 7, 2);  // no such stage
    left.Arm(16, 5);
    EXPECT_TRUE(left.armed.empty());
}

// The rules that need the campaign scene itself.
class CampaignSceneTest : public testing::Test {
protected:
    // Records, team and stage have to be in place before Play loads the scene. The ASSERT skips
    // the test body if the records cannot be filled.
    void SetUp() override {
        ASSERT_TRUE(campaign_player::FillRecordsWithLearntSkills());
        campaign_player::LoneHeroOnStageZero();
        GameManager::Get().idMissionSpecial = -1;
    }
    // Returns null when the scene does not load or holds no controller, so callers assert on it.
    // The extra frame lets the scene's components start before a test touches them.
    UIGamePlayTest* Play() {
        if (!world.LoadScene("GamePlay")) return nullptr;
        auto* c = world.engine().FindObjectOfType<UIGamePlayTest>();
        if (c) world.Frame();
        return c;
    }
    // "Stun" becomes the template "status/Status_Stun". A template that cannot be spawned gives
    // null.
    Framework::Status::BaseStatus* Status(const std::string& name) {
        engine::GameObject* o = world.Spawn("status/Status_" + name);
        return o ? o->GetInterface<Framework::Status::BaseStatus>() : nullptr;
    }
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
};

TEST_F(CampaignSceneTest, StatusReactionsReportEnemyControlAndCoverTheControlledHerosSkills) {
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    auto* reactions = world.engine().FindObjectOfType<StatusGamePlay>();
    ASSERT_NE(reactions, nullptr);
    engine::GameObject* overlay = world.Create("SilentOverlay");
    // Hidden at the start, so it can only become visible through the silence reaction.
    overlay->SetActive(false);
    reactions->silentSkills = {overlay};
    engine::GameObject* hero = c->PlayerMain();
    ASSERT_NE(hero, nullptr);
    Actor* enemy = world.Spawn<Actor>("units/monsters/story/ChoGiap");
    ASSERT_NE(enemy, nullptr);
    enemy->SetTeamId(1);

    // Added after the scene has started, so reports raised while loading are not recorded.
    BusProbe& bus = *world.Create("Probe")->AddComponent<BusProbe>();
    // DuelEnemy is listened for although no step expects it: a stun or shackle that raised it
    // would break the exact comparisons.
    bus.Listen({"DisableEnemy", "RopeEnemy", "DuelEnemy", "MissionSystem", "NoRopeByBow"});
    reactions->OnGetStatus(enemy->gameObject(), Status("Stun"));
    EXPECT_EQ(bus.heard, (std::vector<std::pair<std::string, int>>{{"DisableEnemy", -1}}))
        << "a stun raises no mission progress";
    bus.heard.clear();
    // A shackle adds a mission report with number 65 and its own key to the general one, in
    // exactly this order.
    reactions->OnGetStatus(enemy->gameObject(), Status("Shackle"));
    EXPECT_EQ(bus.heard, (std::vector<std::pair<std::string, int>>{
                             {"DisableEnemy", -1}, {"MissionSystem", 65}, {"RopeEnemy", -1}}));
    bus.heard.clear();
    // The same status on the steered hero must raise none of the enemy reports.
    reactions->OnGetStatus(hero, Status("Shackle"));
    EXPECT_EQ(bus.heard, (std::vector<std::pair<std::string, int>>{{"NoRopeByBow", 0}}))
        << "the leader is shackled";

    // Same template as the enemy but on team 0, so the overlay is tested against who is steered,
    // not against the side.
    Actor* other = world.Spawn<Actor>("units/monsters/story/ChoGiap");
    ASSERT_NE(other, nullptr);
    other->SetTeamId(0);
    Framework::Status::BaseStatus* silence = Status("Silence");
    reactions->OnGetStatus(other->gameObject(), silence);
    EXPECT_FALSE(overlay->activeSelf()) << "a silence on a hero the player does not steer";
    reactions->OnGetStatus(hero, silence);
    EXPECT_TRUE(overlay->activeSelf());
    reactions->OnRemoveStatus(hero, silence);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(CampaignSceneTest, ARuneTouchedByAHeroIsHandedOverOnceAndLastsByTheSupportTalent) {
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    GameManager::Get().levelTalentSupportFake.assign(13, 0);
    // Set after Play, because the battle fills these copies from the profile as it starts and
    // would overwrite an earlier value.
    GameManager::Get().levelTalentSupportFake[2] = 2;
    BusProbe& bus = *world.Create("Probe")->AddComponent<BusProbe>();
    bus.Listen({"EatRune", "CollectRune", "MissionSystem"});
    engine::GameObject* hero = c->PlayerMain();
    // Spawned on the hero's position, so they touch without anyone moving.
    RuneController* rune = world.Spawn<RuneController>("rune/Rune0", hero->transform()->position());
    ASSERT_NE(rune, nullptr);
    // Rune and hero share the spot for many frames, yet each report may appear only once.
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(rune->duration, 17);
    EXPECT_FLOAT_EQ(rune->Status->GetInterface<Framework::Status::BaseStatus>()->Duration(), 17);
    EXPECT_FALSE(rune->gameObject()->activeSelf());
    EXPECT_EQ(bus.heard, (std::vector<std::pair<std::string, int>>{
                             {"EatRune", -1}, {"MissionSystem", 48}, {"CollectRune", -1}}));
}

TEST_F(CampaignSceneTest, TheTeamTalentsLearntReachTheTalentManagerAtTheirLevel) {
    struct Case {
        const char* name;
        std::vector<int> atk, def, sup;
        std::vector<std::string> campaign;  // the level templates spawned, in order
    };
    auto zeros = [](size_t n) { return std::vector<int>(n, 0); };
    std::vector<int> atk2 = zeros(14), def10 = zeros(12), all = zeros(13);
    // The index is the talent's number and the value its level. Template names count levels from
    // 0, so level 3 of attack 2 is "Attack02_2" and level 1 of defence 10 is "Defence10_0".
    atk2[2] = 3;
    def10[10] = 1;
    const Case cases[] = {
        {"nothing learnt", zeros(14), zeros(12), zeros(13), {}},
        {"attack 2 at level 3", atk2, zeros(12), zeros(13), {"Attack02_2"}},
        {"defence 10 and an unlisted support talent",
         zeros(14),
         def10,
         [&] {
             auto v = zeros(13);
             v[0] = 2;
             return v;
         }(),
         {"Defence10_0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The profile's levels: the battle fills its copies from them as it starts.
        GameManager::Get().levelTalentAtk = k.atk;
        GameManager::Get().levelTalentDef = k.def;
        GameManager::Get().levelTalentSupport = k.sup;
        // The battle's own copy is cleared, so an attack talent can only come from the profile
        // levels set above.
        GameManager::Get().levelTalentAtkFake = zeros(14);
        // Each case loads the scene again, so the manager is fetched anew afterwards instead of
        // being kept across cases.
        ASSERT_NE(Play(), nullptr);
        auto* manager = Framework::Talents::TalentManager::Instance();
        ASSERT_NE(manager, nullptr);
        std::vector<std::string> spawned;
        for (const auto& t : manager->Talents())
            if (t) spawned.push_back(t->gameObject()->name());
        // Has to stop the test on a mismatch, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(spawned.size(), k.campaign.size());
        for (size_t i = 0; i < spawned.size(); ++i)
            EXPECT_NE(spawned[i].find(k.campaign[i]), std::string::npos) << spawned[i];
    }

    // The arena: attack 2 and defence 10 act outside it only; the opponent's talents go to team 1.
    auto* setTalent = world.engine().FindObjectOfType<SetTalent>();
    auto* manager = Framework::Talents::TalentManager::Instance();
    ASSERT_TRUE(setTalent && manager);
    const size_t before = manager->Talents().size();
    std::vector<int> opponentAtk = zeros(14);
    opponentAtk[3] = 1;
    // Three talents are on offer: the player's attack 2, the opponent's attack 3 and defence 10.
    // Two do not act in the arena, so the list may grow by exactly one.
    GameManager::Get().levelTalentAtkFake = atk2;
    setTalent->SetTalentRavudeArena(opponentAtk, def10, zeros(13));
    ASSERT_EQ(manager->Talents().size(), before + 1);
    const auto& added = manager->Talents().back();
    EXPECT_NE(added->gameObject()->name().find("Attack03_0"), std::string::npos);
    EXPECT_EQ(added->Players(), Framework::Character::GlobalTargetFinder::Instance()->GetTeamActors(1));
}

TEST_F(CampaignSceneTest, ARuneWithAnEffectGivesItsStatusAfterTheEffectAndIsThenDestroyed) {
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    Actor* hero = c->PlayerMain()->GetInterface<Actor>();
    RuneController* rune = world.Spawn<RuneController>("rune/Rune0", hero->transform()->position());
    ASSERT_NE(rune, nullptr);
    // The id is read while the rune exists, because it is needed after the rune is destroyed to
    // count the statuses that came from it.
    const int source = rune->gameObject()->GetInstanceID();
    // Reads as null once the object is destroyed, so it can be asked safely at the end, unlike the
    // plain pointer.
    const engine::Ref<engine::GameObject> runeObject(rune->gameObject());
    const auto statuses = [&] {
        return hero->StatusEngine()->CountStatus(typeid(Framework::Status::AttributeStatus), source);
    };
    world.Seconds(1.0f);
    EXPECT_EQ(statuses(), 0) << "the status waits for the effect";
    EXPECT_NE(runeObject.Get(), nullptr) << "the rune is kept until its status is given";
    world.Seconds(1.0f);
    EXPECT_EQ(statuses(), 1);
    EXPECT_EQ(runeObject.Get(), nullptr);
}

TEST_F(CampaignSceneTest, ARuneWithoutAnEffectAndAFruitHealTheirShareAtOnce) {
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    Actor* hero = c->PlayerMain()->GetInterface<Actor>();
    auto* health = hero->Health();
    const float max = health->MaxHealth();
    // Starting from 1 leaves room for the heal, so the cap at the maximum cannot hide a wrong
    // amount.
    health->SetCurrentHealth(1);
    RuneController* rune = world.Spawn<RuneController>("rune/Rune5", hero->transform()->position());
    ASSERT_NE(rune, nullptr);
    const engine::Ref<engine::GameObject> runeObject(rune->gameObject());
    world.Seconds(0.3f);
    // The share is cut to a whole number before it is added: with a maximum of 1234, 20 % is
    // 246.8, so health ends at 1 + 246 = 247.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 1 + std::trunc(max * 0.2f));
    EXPECT_EQ(runeObject.Get(), nullptr);

    health->SetCurrentHealth(1);
    // No frame runs between the report and the check, so the heal must happen inside the event
    // call. The fruit gives 2 %: 24 of 1234.
    EventManager::TriggerEvent("EatFruit", hero);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 1 + std::trunc(max * 0.02f));
    health->SetCurrentHealth(max);
    EventManager::TriggerEvent("EatFruit", hero);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), max) << "a heal never goes above the maximum";
}

TEST_F(CampaignSceneTest, TheMissionButtonOpensThePanelPausedAndClosesItOnTheNextPress) {
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    // The true includes inactive objects; the panel starts hidden and would not be found without
    // it.
    auto* panel = world.engine().FindObjectOfType<UIMissionChallenge>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->gameObject()->activeSelf());
    c->OnclickShowMission();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    world.Frames(40);  // 0.67 s of frames: the scaled clock stands still
    EXPECT_FLOAT_EQ(panel->BgMission->anchoredPosition().x, UIMissionChallenge::kOpenMissionX)
        << "slides while paused";
    // The clock runs again at once, but the panel is hidden only after its slide, hence the frames
    // before the last check.
    c->OnclickShowMission();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    world.Frames(40);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(CampaignSceneTest, TheWaveTollTakesItsShareOfHealthButNeverFellsAHero) {
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    auto* health = c->PlayerMain()->GetInterface<Actor>()->Health();
    const float max = health->MaxHealth();
    health->SetCurrentHealth(max);
    c->DrainHpAllHero(20);
    // The toll is also cut to a whole number: from a full 1234 it takes 246 and leaves 988.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), max - std::trunc(max * 0.2f));
    // The toll is a share of the maximum, not of what is left: 20 % of 5 would take 1 and leave 4.
    // Here it exceeds the remaining health and stops at 1.
    health->SetCurrentHealth(5);
    c->DrainHpAllHero(20);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 1);
}

}  // namespace
