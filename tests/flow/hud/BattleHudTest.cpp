// The battle HUD: the texts it shows for health, time, cooldowns and floating numbers, the sound
// levels, and on scene "GamePlay" the parts bound to the placed team: status icons, the skill panel,
// the floating numbers of hits and the pause popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/hud/AudioController.h"
#include "flow/hud/BattleHud.h"
#include "flow/hud/SetSkillGamePlay.h"
#include "flow/hud/StatusBar.h"
#include "flow/hud/TextHealthBar.h"
#include "flow/modes/UIGamePlayTest.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

namespace {

// The listeners below are free functions with no object to keep a count in, so the counts live at
// namespace scope. They outlast a test: the test that reads them sets both to 0 first.
int useSkill = 0, missionSpecial = 0;
void OnUseSkill(const EventParam&) {
    ++useSkill;
}
void OnMissionSpecial(const EventParam&) {
    ++missionSpecial;
}

using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Status::BaseStatus;

// Health is rounded up, so a hero with 0.2 health left reads "1" and "0" stands for zero or below:
// 41.5 gives "42", 123456.4 gives "123457" and -3 gives "0".
TEST(BattleHudTexts, HealthShowsTheNextWholeNumberOfAnyHealth) {
    // Formatted directly: a health beyond any cached number still shows as itself.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},     {-3, "0"},        {0.2f, "1"},           {41.5f, "42"},
        {100, "100"}, {99999, "99999"}, {123456.4f, "123457"},
    };
    for (const auto& [hp, text] : cases) EXPECT_EQ(TextHealthBar::HealthText(hp), text) << hp;
}

TEST(BattleHudTexts, FloatingNumbersCooldownsAndTheClock) {
    // The first argument is the kind of number. A value that cannot be shown is replaced by a
    // filler of its kind, which is not a clamp: 123456 turns into "99999" for kind 2, but into the
    // much larger "99999999" for kind 0, as does -4 for kind 1.
    EXPECT_EQ(TextmeshBlood::ValueText(2, 1234, ""), "1234");
    EXPECT_EQ(TextmeshBlood::ValueText(2, 123456, ""), "99999");
    EXPECT_EQ(TextmeshBlood::ValueText(0, 123456, ""), "99999999");
    EXPECT_EQ(TextmeshBlood::ValueText(1, -4, ""), "99999999");
    EXPECT_EQ(TextmeshBlood::ValueText(6, 77, "Miss"), "Miss") << "a word keeps its template's text";

    // Seconds round up too, so a cooldown with 0.3 s to go still reads "1", while exactly 4.0
    // stays "4".
    for (const auto& [left, shown] : {std::pair{4.0f, "4"}, {3.2f, "4"}, {2.01f, "3"}, {0.3f, "1"}})
        EXPECT_STREQ(SetSkillGamePlay::SecondsText(left), shown) << left;
    // Icons are numbered six to a hero: hero 3, skill 1 gives 3 x 6 + 1 = 19. The skill panel test
    // below relies on the same sum.
    EXPECT_EQ(SetSkillGamePlay::SkillIconPath(3, 1), "IconSkill/19");
    EXPECT_EQ(SetSkillGamePlay::AttackButtonPath(3), "ButtonAttack/BtnAtk-3");

    TestWorld world;
    engine::GameObject* o = world.Create("Clock");
    auto* clock = o->AddComponent<SetTextTimeBattle>();
    clock->TextMinute = world.Create("Minute")->AddComponent<engine::Text>();
    clock->TextSec = world.Create("Sec")->AddComponent<engine::Text>();
    // The clock cuts fractions off instead of rounding up: 125.7 s is 125 whole seconds, 2 minutes
    // and "05", and 59.99 stays at 59. Seconds are padded to two digits, minutes are not, and a
    // time below zero shows as 0 and 00.
    const struct {
        float t;
        const char *minute, *sec;
    } cases[] = {
        {125.7f, "2", "05"}, {300, "5", "00"}, {59.99f, "0", "59"}, {-0.5f, "0", "00"}, {-3, "0", "00"}};
    for (const auto& c : cases) {
        clock->SetTextTime(c.t);
        EXPECT_EQ(clock->TextMinute->text(), c.minute) << c.t;
        EXPECT_EQ(clock->TextSec->text(), c.sec) << c.t;
    }
}

TEST(BattleHudAudio, EverySoundLevelAboveZeroPlaysAtThatLevel) {
    TestWorld world;
    auto* audio = world.Create("Audio")->AddComponent<AudioController>();
    audio->KnightAtk = "KnightAtk";
    engine::Audio& mixer = world.engine().Module<engine::Audio>();
    // One controller plays at three settings, so the volume has to follow key_sound as it stands
    // at the call. The record of sounds is cleared on each pass, which lets the size check count
    // this pass alone.
    for (float level : {0.f, 0.4f, 1.f}) {
        mixer.ClearRecent();
        GameManager::Get().key_sound = level;
        audio->SoundKnightAtk();
        if (level == 0) {
            EXPECT_TRUE(mixer.recentSounds().empty()) << "the sound setting off plays nothing";
            continue;
        }
        ASSERT_EQ(mixer.recentSounds().size(), 1u) << level;
        EXPECT_NEAR(mixer.recentSounds().back().volume, level, 1e-4) << level;
    }
    // The voices come in turn, the seventh is the first again; a voice with no clip is silent.
    audio->VoiceK = {"V1", "V2", "V3", "V4", "V5", "V6"};
    // The loop above ended on level 1, so the voices are audible here. Seven calls against six
    // clips bring the turn back to V1.
    mixer.ClearRecent();
    for (int i = 0; i < 7; ++i) audio->SoundVoiceKnight();
    EXPECT_EQ(mixer.RecentSoundNames(), (std::vector<std::string>{"V1", "V2", "V3", "V4", "V5", "V6", "V1"}));

    // Two things mute the music independently: a level of 0, or a second argument of 1 even at
    // full level. The first check guards against treating a fraction such as 0.4 as off.
    EXPECT_FALSE(AudioController::MusicMuted(0.4f, 0)) << "a music level between 0 and 1 is heard";
    EXPECT_TRUE(AudioController::MusicMuted(0, 0));
    EXPECT_TRUE(AudioController::MusicMuted(1, 1)) << "a running battle mutes the scene's own music";
    // GameManager is shared by the tests of this program, so the sound level is set to 1
    // explicitly before leaving.
    GameManager::Get().key_sound = 1;
}

// The stage-0 scene with the auto switches off.
class BattleHudScene : public campaign_player::StageZeroScene {
protected:
    // The base fixture runs first, so the two switches end up off whatever it set them to.
    void SetUp() override {
        StageZeroScene::SetUp();
        GameManager::Get().isAuto = false;
        GameManager::Get().isAutoSkill = false;
    }
    // Counts the numbers on show. Numbers are pooled, so hidden children of the anchor are spare
    // ones and are skipped. A missing anchor reads as 0, which is why callers compare with a count
    // taken earlier in the same test.
    int Numbers() {
        engine::GameObject* anchor = world.engine().Find("Numbers");
        int n = 0;
        if (!anchor) return 0;
        for (int i = 0; i < anchor->transform()->childCount(); ++i)
            if (anchor->transform()->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(BattleHudScene, StatusIconsFollowTheBoundHeroInTheOrderItsStatusesCame) {
    UIGamePlayTest* battle = Play();
    ASSERT_NE(battle, nullptr);
    Actor* hero = battle->Hero(0)->GetInterface<Actor>();
    auto* bar = At<StatusBar>("Canvas/Hud/Team/Hero0/Statuses");
    auto* lookup = At<StatusImageLookup>("Battle");
    ASSERT_TRUE(bar && lookup && hero);
    // The controlled hero carries the marker from the start.
    ASSERT_EQ(bar->ListedCount(), 1u);
    EXPECT_EQ(bar->Icon(0)->PictureImage()->sprite(), "Status/MainHero");
    // The marker has to go first; it would otherwise hold icon 0 and push each status added below
    // one place to the right.
    hero->StatusEngine()->ClearAllStatus(true);
    EXPECT_EQ(bar->ListedCount(), 0u);
    EXPECT_FALSE(bar->Icon(0)->IsShown());
    using Tag = Framework::Status::StatusTag;
    // The kind wins over the tags; else the first tag with a picture.
    lookup->_statusImages = {{{"Blind"}, {}, "P/Blind"},
                             {{"AttributeStatus"}, {}, "P/Attr"},
                             {{}, {Tag::BURNING}, "P/Burn"},
                             {{}, {Tag::DEBUFF}, "P/Debuff"},
                             {{}, {Tag::CC}, "P/Cc"}};
    // Build() comes after the list is replaced and before the first status is added, so that the
    // pictures expected below are looked up in the new list.
    lookup->Build();
    // The rest of the test counts on five icons: six statuses get listed, which leaves exactly one
    // waiting.
    ASSERT_EQ(bar->IconCount(), 5);

    // Adds a status from its template to the bound hero, with a separate source number per call.
    // The null check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    auto add = [&](const std::string& name, int source) {
        BaseStatus* s = hero->StatusEngine()->AddStatus(battle->gameObject(), source,
                                                        world.Template("status/Status_" + name), true);
        EXPECT_NE(s, nullptr) << name;
        return s;
    };
    // Collects the sprites from left to right and leaves out hidden icons, so the result shows
    // both the order and how many icons are in use.
    auto pictures = [&] {
        std::vector<std::string> shown;
        for (int i = 0; i < bar->IconCount(); ++i)
            if (bar->Icon(i)->IsShown()) shown.push_back(bar->Icon(i)->PictureImage()->sprite());
        return shown;
    };
    add("Blind", 901);                          // Blind, tagged Debuff: its kind's picture
    BaseStatus* burning = add("Burning", 902);  // tagged Burning then Debuff
    add("Bleed", 903);                          // Debuff only
    // Haste gets its picture through its kind, by the "AttributeStatus" entry, and so shows
    // "P/Attr".
    add("Haste", 904);
    add("Disarm", 905);   // Cc
    add("Exposed", 906);  // a sixth waits for an icon
    EXPECT_EQ(pictures(), (std::vector<std::string>{"P/Blind", "P/Burn", "P/Debuff", "P/Attr", "P/Cc"}));
    EXPECT_EQ(bar->ListedCount(), 6u);

    // Another hero's status and a status without a picture change nothing.
    BattleEvents::AddStatus(world.Create("Other"), burning);
    add("LifeSteal", 907);
    // Either of the two would have raised the count to 7: the first belongs to an object the bar
    // is not bound to, the second matches no entry of the list.
    EXPECT_EQ(bar->ListedCount(), 6u);

    // Burning sits second, so stopping it moves Bleed, Haste and Disarm to icons 1, 2 and 3, and
    // Exposed takes icon 4 with the Debuff picture.
    burning->Stop();
    EXPECT_EQ(pictures(), (std::vector<std::string>{"P/Blind", "P/Debuff", "P/Attr", "P/Cc", "P/Debuff"}))
        << "the later icons move one to the left and the waiting status comes into view";

    world.Seconds(1);
    // Icon 2 is Haste after the shift. The fill is the share of time left: 1 s of 4 s gone leaves
    // 3 / 4 = 0.75. No frame ran between adding the statuses and this second, so the tolerance
    // only has to absorb frame steps.
    const float hasteFill = bar->Icon(2)->DurationImage()->fillAmount();
    EXPECT_NEAR(hasteFill, 0.75f, 0.05f) << "a 4 s status 1 s in";
}

TEST_F(BattleHudScene, TheSkillPanelShowsTheControlledHerosSkillsLocksAndCooldowns) {
    auto info = DataController::Get().GetHeroByID(0);
    ASSERT_TRUE(info && info->lvlSk.size() >= 3);
    // This is a copy, not a reference; the record itself is changed in the next lines and needs
    // the old levels back.
    const auto levels = info->lvlSk;
    // The three cases of the panel: skill 0 learnt, skill 1 not learnt, skill 2 learnt at a higher
    // level. They must be in the record before Play(), which sets the panel up.
    info->lvlSk[0] = 1;
    info->lvlSk[1] = 0;
    info->lvlSk[2] = 2;
    UIGamePlayTest* battle = Play();
    // The record is shared, so it is restored right after the scene has read it and before the
    // first assertion that could leave the test.
    info->lvlSk = levels;
    ASSERT_NE(battle, nullptr);
    auto* panel = At<SetSkillGamePlay>("Canvas/Hud/Skills");
    ASSERT_NE(panel, nullptr);
    // Hero 0, skill 1 is icon 0 x 6 + 1 = 1. A skill not learnt keeps its own icon and is merely
    // greyed and locked.
    EXPECT_EQ(panel->ImageSkill[1]->sprite(), "IconSkill/1");
    EXPECT_FALSE(panel->_allBtnSkill[1]->interactable()) << "a skill not learnt";
    EXPECT_TRUE(panel->_allBtnSkill[0]->interactable());
    EXPECT_EQ(panel->ImageSkill[0]->color().r, 1);
    EXPECT_LT(panel->ImageSkill[1]->color().r, 1) << "grey";
    Actor* hero = battle->Hero(0)->GetInterface<Actor>();
    // Whether this hero carries skill 2 depends on the content, so the expected value is asked of
    // the skill engine instead of being written down.
    EXPECT_EQ(panel->_allBtnSkill[2]->interactable(), hero->SkillEngine()->GetSkillById(2) != nullptr)
        << "a learnt skill the hero does not carry shows like one not learnt";
    EXPECT_EQ(panel->_PlayerMain.Get(), battle->Hero(0));

    Framework::Skills::BaseSkill* skill = hero->SkillEngine()->GetSkillById(0);
    ASSERT_NE(skill, nullptr);
    // Cast: full overlay without seconds until the cooldown runs.
    BattleEvents::CastSkill(hero, skill);
    EXPECT_TRUE(panel->clipCoolDown[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->clipCoolDown[0]->fillAmount(), 1);
    EXPECT_EQ(panel->TextTimeSkill[0]->text(), "");
    // With 4 s left of 10 s the overlay covers 4 / 10 = 0.4 and the text reads "4". SetClipSkill()
    // is called directly, so no frame passes and the cooldown cannot tick between setting and
    // reading.
    skill->SetCooldown(10);
    skill->SetStartingCooldown(4);
    panel->SetClipSkill();
    EXPECT_NEAR(panel->clipCoolDown[0]->fillAmount(), 0.4f, 1e-4);
    EXPECT_EQ(panel->TextTimeSkill[0]->text(), "4");
    // An interrupt during the cooldown keeps the overlay; the basic attack and the enemies' casts never
    // touch it.
    BattleEvents::InterruptSkill(hero, skill);
    EXPECT_TRUE(panel->clipCoolDown[0]->gameObject()->activeSelf());
    BattleEvents::CastSkill(hero,
                            hero->SkillEngine()->GetSkillById(Framework::Skills::BaseSkill::BASIC_ATTACK));
    EXPECT_NEAR(panel->clipCoolDown[0]->fillAmount(), 0.4f, 1e-4);
    skill->ResetCooldown();
    panel->SetClipSkill();
    EXPECT_FALSE(panel->clipCoolDown[0]->gameObject()->activeSelf());

    // Without a bound hero the icons follow from the hero id alone: 3 x 6 + 0 = 18 for the first
    // skill and 3 x 6 + 2 = 20 for the third.
    panel->_PlayerMain = nullptr;
    panel->SetIconSkill(3);
    EXPECT_EQ(panel->ImageSkill[0]->sprite(), "IconSkill/18");
    EXPECT_EQ(panel->ImageSkill[2]->sprite(), "IconSkill/20");
    EXPECT_EQ(panel->_btnAttack->gameObject()->GetComponent<engine::Image>()->sprite(),
              "ButtonAttack/BtnAtk-3");
}

TEST_F(BattleHudScene, HitsShowFloatingNumbersAndACritOnlyOnTheNextEnemyHit) {
    UIGamePlayTest* battle = Play();
    ASSERT_NE(battle, nullptr);
    Actor* hero = battle->Hero(0)->GetInterface<Actor>();
    Actor* enemy = world.Spawn<Actor>("units/monsters/story/ChoGiap", {3, 0, 0});
    ASSERT_TRUE(hero && enemy);
    // The kind of number shown depends on the side of the unit that is struck, so the spawned
    // monster has to be on team 1.
    ASSERT_EQ(enemy->TeamId(), 1);
    const int before = Numbers();
    BattleEvents::DamageResult(hero, enemy, 1, 0);
    EXPECT_EQ(Numbers(), before) << "a hit of 1 or less shows nothing";

    // The crit is announced ahead of the damage and is used up by the next hit on an enemy: 122.2
    // becomes the crit "123", rounded up, and the 40 after it is plain again.
    BattleEvents::Crit(hero, enemy);
    BattleEvents::DamageResult(hero, enemy, 122.2f, 0);
    BattleEvents::DamageResult(hero, enemy, 40, 0);
    BattleEvents::DamageResult(enemy, hero, 15, 0);
    ASSERT_EQ(Numbers(), before + 3);
    engine::Transform* anchor = world.engine().Find("Numbers")->transform();
    std::vector<std::pair<std::string, std::string>> shown;
    // Reads the last three children, so it counts on new numbers being placed at the end of the
    // anchor in the order of the hits. The object's name tells which template was used.
    for (int i = anchor->childCount() - 3; i < anchor->childCount(); ++i) {
        engine::GameObject* o = anchor->GetChild(i)->gameObject();
        shown.emplace_back(o->name(), o->GetComponent<TextmeshBlood>()->text());
    }
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                         {"TextDmgEnemiesCrit", "123"}, {"TextDmgEnemies", "40"}, {"TextDmgPlayer", "15"}}));
    world.Seconds(1.5f);
    EXPECT_EQ(Numbers(), before) << "the numbers go back to the pool when they have risen";
}

TEST_F(BattleHudScene, ABurstOfHitsOnOneUnitFansItsNumbersOutAndAFreshOneStartsTheFanAgain) {
    UIGamePlayTest* battle = Play();
    ASSERT_NE(battle, nullptr);
    Actor* hero = battle->Hero(0)->GetInterface<Actor>();
    Actor* enemy = world.Spawn<Actor>("units/monsters/story/ChoGiap", {3, 0, 0});
    Actor* far = world.Spawn<Actor>("units/monsters/story/ChoGiap", {-3, 0, 0});
    ASSERT_TRUE(hero && enemy && far);
    world.Seconds(1.5f);  // nothing left on show
    engine::Transform* anchor = world.engine().Find("Numbers")->transform();
    auto onShow = [&] {
        std::vector<TextmeshBlood*> numbers;
        for (int i = 0; i < anchor->childCount(); ++i)
            if (engine::GameObject* o = anchor->GetChild(i)->gameObject(); o->activeSelf())
                numbers.push_back(o->GetComponent<TextmeshBlood>());
        return numbers;
    };
    ASSERT_TRUE(onShow().empty());

    // Five hits without a frame in between fall into one fan. The values 50 to 54 differ so that a
    // failure message can name the pair that overlaps.
    for (int i = 0; i < 5; ++i) BattleEvents::DamageResult(hero, enemy, 50.0f + static_cast<float>(i), 0);
    std::vector<TextmeshBlood*> burst = onShow();
    ASSERT_EQ(burst.size(), 5u);
    std::vector<int> places;
    for (TextmeshBlood* n : burst) places.push_back(n->stackPlace());
    // The children's order need not be the order of places, so the places are sorted; the check is
    // that 0 to 4 are each taken once.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3, 4}));
    // Every two numbers are drawn at least a line of text apart, while each keeps its own rise.
    for (int step = 0; step < 3; ++step, world.Seconds(0.2f))
        for (size_t a = 0; a < burst.size(); ++a)
            for (size_t b = a + 1; b < burst.size(); ++b)
                EXPECT_GE((burst[a]->DrawnAt() - burst[b]->DrawnAt()).Magnitude(), 0.25f)
                    << burst[a]->text() << " and " << burst[b]->text() << " at step " << step;
    for (TextmeshBlood* n : burst)
        EXPECT_LE(n->DrawnAt().y, n->ceiling + 1e-4f) << "never above the HUD's top band";

    // Past the fan's window a new hit starts it again, and a hit on a unit elsewhere has a fan of its own.
    world.Seconds(TextmeshBlood::kStackSeconds - 0.6f + 0.05f);
    // The three steps above already used 3 x 0.2 = 0.6 s, as the loop also advances time after its
    // last pass. This hit therefore comes 0.05 s after the window has closed.
    BattleEvents::DamageResult(hero, enemy, 70, 0);
    BattleEvents::DamageResult(hero, far, 80, 0);
    int fresh = 0;
    for (TextmeshBlood* n : onShow()) {
        // Numbers of the burst may still be rising, so the two new ones are picked by their text.
        // The count afterwards makes sure that both were found.
        if (n->text() != "70" && n->text() != "80") continue;
        ++fresh;
        EXPECT_EQ(n->stackPlace(), 0) << n->text();
    }
    EXPECT_EQ(fresh, 2);
}

TEST_F(BattleHudScene, OnlyTheLeadersSkillCastsReportItsMissions) {
    // The skill each mission hero's special mission counts; every other hero has none.
    const std::pair<int, int> skills[] = {{4, 2},  {6, 0},  {7, 2},  {8, 0},  {10, 2}, {12, 0}, {14, 2},
                                          {15, 0}, {16, 2}, {17, 0}, {0, -1}, {5, -1}, {9, -1}};
    for (const auto& [hero, skill] : skills)
        EXPECT_EQ(UIGamePlayTest::SpecialMissionSkill(hero), skill) << hero;

    UIGamePlayTest* battle = Play();
    ASSERT_NE(battle, nullptr);
    Actor* hero = battle->Hero(0)->GetInterface<Actor>();
    Actor* enemy = world.Spawn<Actor>("units/monsters/story/ChoGiap", {3, 0, 0});
    ASSERT_TRUE(hero && enemy);
    EventManager::RegisterListener("UseSkill", EventManager::Listener(&OnUseSkill));
    EventManager::RegisterListener("MissionSpecial", EventManager::Listener(&OnMissionSpecial));
    // Counting starts here, after the scene is up and the listeners are in place, so casts during
    // loading do not matter.
    useSkill = missionSpecial = 0;
    GameManager::Get().idMissionSpecial = 3;
    BattleEvents::CastSkill(hero, hero->SkillEngine()->GetSkillById(0));
    BattleEvents::CastSkill(enemy, enemy->SkillEngine()->GetSkillById(0));
    EXPECT_EQ(useSkill, 1) << "the leader's skill only";
    EXPECT_EQ(missionSpecial, 0) << "hero 0 has no special mission";
    // The listeners sit in the static EventManager and would go on counting in later tests. A new
    // Listener around the same function is enough to remove the old one. The checks since
    // registration are EXPECTs, so a failure still reaches these lines.
    EventManager::RemoveListener("UseSkill", EventManager::Listener(&OnUseSkill));
    EventManager::RemoveListener("MissionSpecial", EventManager::Listener(&OnMissionSpecial));
}

// Counts the three events of the hybrid joystick. Move() ignores the direction, as the test asks
// only whether movement is passed on.
struct MoveCounter {
    int starts = 0, moves = 0, ends = 0;
    void Start() { ++starts; }
    void Move(engine::Vector2) { ++moves; }
    void End() { ++ends; }
};

TEST_F(BattleHudScene, EitherJoystickMovesTheHeroThroughTheHybridOne) {
    // The setting is read while the scene is set up, so it has to be chosen before Play().
    GameManager::Get().joystickType = 1;
    ASSERT_NE(Play(), nullptr);
    auto* hybrid = At<HybirdJoystick>("Canvas/Hud/JoystickArea/Joystick");
    ASSERT_TRUE(hybrid && hybrid->_staticJoystick && hybrid->_dynamicJoystick);
    engine::Joystick* fixed = hybrid->_staticJoystick.Get();
    engine::Joystick* second = hybrid->_dynamicJoystick.Get();
    EXPECT_EQ(second->mode(), engine::Joystick::Mode::Dynamic) << "the setting 1 follows the finger";
    MoveCounter seen;
    hybrid->onMoveStart.AddListener(&seen, &MoveCounter::Start);
    hybrid->onMove.AddListener(&seen, &MoveCounter::Move);
    hybrid->onMoveEnd.AddListener(&seen, &MoveCounter::End);
    // Each stick makes one full gesture, which gives 2 starts and 2 ends in total. How many moves
    // are sent during the three held frames is left open, hence the lower bound of 2.
    for (engine::Joystick* j : {fixed, second}) {
        j->SimulateMove({1, 0});
        world.Frames(3);
        j->SimulateRelease();
        world.Frame();
    }
    EXPECT_EQ(seen.starts, 2);
    EXPECT_EQ(seen.ends, 2);
    EXPECT_GE(seen.moves, 2);

    second->onPress.Invoke();
    EXPECT_FALSE(fixed->gameObject()->activeSelf()) << "one stick shows while the second is pressed";
    second->onRelease.Invoke();
    EXPECT_TRUE(fixed->gameObject()->activeSelf());

    GameManager::Get().joystickType = 0;
    // The setting is changed on a running scene here, and RefreshJoystick() is what applies it to
    // the second stick.
    hybrid->RefreshJoystick();
    EXPECT_EQ(second->mode(), engine::Joystick::Mode::Static);
    // The counter is a local object while the scene belongs to the fixture and outlives the test
    // body, so its listeners must be gone before it is.
    hybrid->onMoveStart.RemoveListener(&seen, &MoveCounter::Start);
    hybrid->onMove.RemoveListener(&seen, &MoveCounter::Move);
    hybrid->onMoveEnd.RemoveListener(&seen, &MoveCounter::End);
}

}  // namespace

TEST_F(BattleHudScene, TheTakenSupportPotionsShowAsIconsInKindOrder) {
    GameManager& gm = GameManager::Get();
    // One potion of each of the five kinds is in stock. Below, -1 marks a kind not taken, and a
    // taken kind holds its own index, which also names its sprite: entries 1 and 3 give
    // PotionSupport/1 and PotionSupport/3.
    gm.numberPotionSupport.assign(5, 1);
    gm.idPotionSupport = {-1, 1, -1, 3, -1};  // health and crit rate taken
    ASSERT_TRUE(Play());
    engine::GameObject* row = world.engine().Find("Canvas/Hud/Potions");
    ASSERT_NE(row, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < row->transform()->childCount(); ++i) {
        engine::GameObject* icon = row->transform()->GetChild(i)->gameObject();
        // Icons of kinds not taken are inactive children of the row, so they are skipped rather
        // than expected to be absent.
        if (!icon->activeSelf()) continue;
        auto* image = icon->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        shown.push_back(image->sprite());
        EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.5f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"PotionSupport/1", "PotionSupport/3"}));
}
