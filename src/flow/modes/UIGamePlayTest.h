#pragma once
// UIGamePlayTest: the campaign battle controller of scene "GamePlay". At start it resets the shared
// battle state, loads the hero templates of the team, builds the stage's background, spawns the team
// with the attributes the hero stat calculator computes for each, walks the heroes in and starts the
// ready sequence, which starts the wave spawner. While the battle runs it counts the 300 s clock down,
// brings the once-per-battle ghost, moves the team 9.2 units on after every cleared wave (with the
// camera slide and the wave heal), shares kill experience and levels heroes up, and decides the outcome
// once: a win after the last wave's last enemy, a defeat when the clock runs out (Lose(0)) or every
// hero has fallen (Lose(4)). It shows the battle as the "campaign" dump section.
//
// The battle works from the request its set-up captured when the scene woke (stage, difficulty, team).
// Its methods hand their work to the pieces every mode controller shares (flow/setup/: BattleTeam,
// HeroLoadout, ReadyPhase, BattleExperience, BattleOutcome, BattleStage, TeamPickups, BattleDump); the
// running battle and its end are in CampaignRun.cpp. The scene's parts reach it through the interfaces
// they declare (IWaveSpawnerOwner, IStageMissionOwner, IControlledHero, IPickupOwner and, for the result
// screens, ICampaignResultOwner), never by its type.
//
// A monster met for the first time pauses the battle under its card (template "UIGP/NewMonster"); a
// touched rune gives every living hero its status (or a heal), a fruit heals the hero that ate it.
// The first battle of a new player (a negative stage at tutorial step 0) is the scripted tutorial fight
// (FirstBattleTutorial.cpp): two allies join, a dialogue freezes the fight, hints teach the joystick,
// the attack and a skill, and the team's fall ends in a fade to black, a sword on the field and a second
// dialogue that leads to the main menu with the team reset to the first hero at level 1.
// The result screens are plain panels naming the outcome.
// The stage music ("Map0_N" to "Map4_N", else "Map0") and the "ready"/"go" variations of "GamePlaySFX"
// are asked for by name; they sound once such assets exist.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/loot/IPickupOwner.h"
#include "flow/results/ICampaignResultOwner.h"
#include "flow/setup/BattleRequest.h"
#include "flow/setup/BattleServices.h"
#include "flow/setup/BattleTeam.h"
#include "flow/setup/CampaignChallenges.h"
#include "flow/setup/IControlledHero.h"
#include "flow/setup/IStageMissionOwner.h"
#include "flow/setup/IWaveSpawnerOwner.h"
#include "game/screenapi/ITutorialScreen.h"

namespace engine {
class Button;
class GameObject;
class FollowCamera;
class Joystick;
class Text;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
class IPlayerInput;
}  // namespace Framework::Character
namespace Framework::Skills {
class BaseSkill;
}
class SetDataRavudeGamePlay;
class SetTalent;
class SpawnEnemiesTest;
class PrefabGamePlay;
class SetSkillGamePlay;
class ShowUI;
class SetTextTimeBattle;
class BgRavudeGamePlay;
class HybirdJoystick;
class RunReadyGo;
class RuneController;
class EventParam;
class UIMissionChallenge;
class StageInfo;

class UIGamePlayTest : public engine::Behaviour,
                       public ITutorialScreen,
                       public IWaveSpawnerOwner,
                       public IStageMissionOwner,
                       public IControlledHero,
                       public IPickupOwner,
                       public ICampaignResultOwner {
public:
    static constexpr int kTeamSize = 3;
    static constexpr float kWaveSpacing = 9.2f;
    static constexpr const char* kNewMonsterCard = "UIGP/NewMonster";
    // The stage banner's text in the first battle.
    static constexpr const char* kTutorialBannerKey = "UIText/txt_GP_Tutorial";

    // Outcome reasons: the argument of Lose.
    static constexpr int kLoseClock = 0, kLoseRetreat = 1, kLoseWipe = 4;

    void SetDataHero(engine::GameObject* hero, int idHr, bool isCheck);
    void RdGo();
    void CompleteStart();
    void StopPlayerCom() override;
    void HideBtnSettingAndMission();
    // The spawner's call when the last wave is cleared: the battle is won (unless already decided).
    void OnStageCleared() override;
    void MakeWinRavude() override;
    void ShowUIWin() override;
    void DeathEatExp();
    // Pauses the battle under the card of a monster met for the first time (not once the battle is lost).
    void ShowNewMonster(int idMonster) override;
    // "EatRune": the rune's effect on every living hero, its status 1.6 s later; "EatFruit": a 2 % heal.
    void BuffRune(const EventParam& param);
    void EatFruit(const EventParam& param);
    // The mission button: opens the stage-mission panel and pauses, or closes it and resumes, in turn.
    void OnclickShowMission();
    void Lose(float time);
    // --- The first-battle tutorial and the companion's dialogues (FirstBattleTutorial.cpp).
    static constexpr const char* kBlackScreen = "BgTut";
    static constexpr const char* kSword = "PlayerGP/Sword";
    static constexpr float kFadeStep = 0.05f, kFadeSeconds = 0.1f;
    // The tutorial boss is placed and the stop flag set: the fight freezes under dialogue line 0.
    void SpawnTalkingTut() override;
    // The dialogue box after line 6 (the stop flag cleared): the fight resumes, the joystick hint shows.
    void ContinueBattleTut();
    // The hand tapped at step 0, sub-step 1: the attack button back to its corner.
    void BtnAttackComeBack();
    // The companion's farewell line has been read: it leaves and the ready-go starts.
    void TutorialDragonGoAway();
    // The companion has flown off (or could not fly): it leaves the field and the ready-go starts.
    void EndPostionDragon();
    // The dialogue box (template "TutorialTalking") and the tip box (template "TutorialSweetDream").
    void TuttextTalking(int idtext, int idImage);
    void Tuttext(int idtext, int idImage);
    void TutorialSkillReady();
    // The leader cast skill 0 to 2: the armed skill hint ends.
    void TutorialCastSkill();
    void TutorialKillBigBoss() { InstanceTwoCom(); }
    void TutorialTalkDragon() { TuttextTalking(12, 6); }
    void TutorialTalkDragonAfter() { TuttextTalking(27, 6); }
    void OnTutorialOperation(TutorialOperation op, int arg) override;
    bool FirstBattle() const;
    float BlackAlpha() const { return a; }
    void OnclickAutoMode();
    void OnclickAutoModeSkill();
    // The HUD's controls and reactions (kept with the HUD's code): the pause button, the floating
    // numbers of hits, evasions, crits and heals, and the binding of the HUD to the placed team.
    void OnclickPause();
    void SetImageAutoModeAttack();
    void SetImageAutoSkillMode();
    // Spawns a floating number from the template over the target, showing value rounded up.
    void InstanceText(engine::Transform* target, engine::GameObject* prefab, float value);
    int ControlledHeroId() const;
    // Camera hooks (CampaignCamera.cpp) on the main camera's follow rig: a shake by preset index (one
    // beyond the list does nothing); the view put on wave n; the x of the first camera room, which the
    // view keeps inside (the wave move slides it); the fallen heroes' health total.
    void ShakeCamera(int idPreset);
    void ChangeViewCameraShake(int n);
    float SizeCamera() const { return _posx; }
    void SetSizeCamera(float x);
    void AddHpMax(float hpmax) { _maxHpDie += hpmax; }
    // What the camera follows: the controlled hero, or the spawner once every hero has fallen.
    engine::Transform* CameraTarget() const;
    // The skill whose casts a special hero mission counts for the leader, or -1.
    static int SpecialMissionSkill(int idHero);
    void checkAuto(Framework::Character::IPlayerInput* input) const;
    void BuffHpAllHero(int type, float hp, bool isNextWave);
    void BuffPercent(Framework::Character::Actor* actor, float percent);
    // The per-wave health toll of challenge 7: every living hero loses that percent of its maximum health.
    void DrainHpAllHero(float percent);
    void BuffHP(Framework::Character::Actor* actor, float hp);
    // True when a team hero lacks the stage's energy (nothing deducted); else deducts it from each.
    bool checkEnergyListHero(int stage) override;
    // The stage-challenge tracker's reports and the end-of-stage and health reports raised for it.
    void OnMissionCompleted(int idMission, int idPos, int cnt) override;
    void OnMissionFailed(int idMission, int idPos, int cnt) override;
    void checkHealthLeader(int percent, int idPos) override;
    void checkCompleteMission(int idPos) override;
    void checkMissionHp();
    void checkEventStage();

    // A hero's collector took a drop of that tag; amount and text: what the floating number shows
    // (text 0 gold, 1 gems, 2 soul stones, -1 nothing).
    void OnPickedUp(const std::string& tag, int amount, int text, engine::Transform* at) override;
    const std::map<std::string, int>& Picked() const { return _picked; }

    CampaignChallenges& Challenges() { return _challenges; }
    // The hero the player steers, or none.
    engine::GameObject* PlayerMain() const override { return _PlayerMain.Get(); }
    std::string DumpJson() const;
    int MaxRavudeBattle() const { return _team.Count(); }
    engine::GameObject* Hero(int k) const { return _team.Object(k); }
    // What the battle was asked to be (BattleRequest::Current() as the controller woke).
    const BattleRequest& Request() const { return _request; }
    // The lane of wave k (0 to 2): 11 units wide around x 9.2 k, y from -2.8 to 1.4.
    static BattleTeam::Bound2D WaveArea(int k);
    // "win", "lose" or empty while undecided, and the Lose argument of a defeat.
    const std::string& Outcome() const { return _outcome; }
    int LoseReason() const { return _loseReason; }
    bool Decided() const override { return isWinLose; }
    // Seconds the battle's clock has run.
    float BattleSeconds() const override { return timeBattle - curTimeBattle; }
    // The stage-mission panel's view of the slots.
    int MissionStage() const override { return crrStage; }
    bool MissionDone(int idPos) const override;
    int MissionProgress(int idPos) const override;
    // The template of the result screen the battle opened, empty before.
    const std::string& ResultScreen() const { return _resultScreen; }
    // The anchor the battle's screens and notices are placed under.
    engine::Transform* PointMid() const override { return pointMid.Get(); }

    bool isWinLose = false;
    bool isStop = false;
    bool isReadyGo = true;
    float timeBattle = 300;
    float curTimeBattle = 0;
    int crrStage = 0;
    int energyStg = 0;
    bool NextWave = false;
    int count = 0;
    bool isComplete = false;
    float timeGhostBlack = 0;
    bool isHaveGhost = false;
    int countDieDie = 0;
    int idHrControl = 0;
    std::shared_ptr<StageInfo> _stageInfo;
    std::array<int, 3> isFinishMission{}, progressMissionGP{};
    int perHP = 0;
    float maxHpAll = 0, curHpall = 0, _maxHpDie = 0;
    float _posx = 0;  // x of the first camera room
    int countHr = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadHeroTemplates();
    void SetSound();
    void InstanceBg();
    void InstancePlayerNormal();
    // Puts a placed hero in the next team entry (its index): input, stats, collector, the team list, bounds.
    int JoinTeam(engine::GameObject* hero, Framework::Character::Actor* actor, int idHero);
    void checkTutorialDragon();
    void Tutorial1();
    void InstanceTwoCom();
    engine::Routine EndMove();
    void changeTutAttack();
    void TutorialAttack();
    void TutorialSkill();
    void AfterTutSkill();
    void BtnSkillComback();
    engine::GameObject* MakeHint(engine::Transform* at);
    engine::Button* FirstSkillButton() const;
    void TutorialSweatSay();
    void InstanceBgBlackTut();
    void FadeUp();
    void FadeBg();
    void FadeDown();
    void DestroyBGTUt();
    void TutorialFields(engine::FieldVisitor& f);
    void InstanceDragon(engine::Vector3 position);
    // Arms the stage's Hard and Hell challenges before the heroes exist; the silence challenge acts on
    // the placed heroes (SilenceTeam).
    void SetChallenge();
    void SilenceTeam();
    void SetValueSkillTreeFake();
    // The stage banner: "Stage n:" and the map's name.
    void SetTextMapAndStage();
    void SetTextLevel();
    void SetTextTime();
    void MovePlayerStart();
    // The walk-in (then CompleteStart) or the walk to the next wave's station (then InstanceWave).
    void WalkTo(Framework::Character::Actor* actor, engine::Vector3 target, bool nextWave);
    // The ready phase is over: the auto toggles show and the clock runs.
    void EndReadyGo();
    void InstanceGhost();
    void EndWaitNextWave();
    void WaitNextWave();
    void MovePlayer(int k);
    engine::Routine SlideCamera();
    engine::FollowCamera* FollowCam() const;
    void FollowOnCamera(engine::Transform* target);
    void AfterMove();
    void CompleteRunBG();
    void InstanceWave();
    void KillAllEnemeis();
    void SetExpAllRavude(int e);
    void SetExpKillEnemy(int index, int x);
    void CheckLevel(int index);
    void CheckList();
    void ChangeControl();
    void BindHeroInput(Framework::Character::Actor* actor);
    void BindHud();
    void DressControlled();
    void SetEffMainHero();
    void ListenHud(bool on);
    void HudFields(engine::FieldVisitor& f);
    void OnCrit(Framework::Character::Actor* attacker, Framework::Character::Actor* defender);
    void OnGetHit(Framework::Character::Actor* attacker, Framework::Character::Actor* defender, float dmg,
                  int idSkill);
    void OnEvade(Framework::Character::Actor* attacker, Framework::Character::Actor* defender);
    void OnBuffHealth(engine::GameObject* object, float diff);
    bool IsLeader(const Framework::Character::Actor* actor) const;
    void OnCastSkill(Framework::Character::Actor* actor, Framework::Skills::BaseSkill* skill);
    void OnPiwiBuff(float heal);
    void OnLuckySkillDice(Framework::Character::Actor* caster, bool smile);
    void ShowResultPanel(const char* resourcePath);
    engine::Routine ShowUILose(float time);
    void ActorDeath(Framework::Character::Actor* actor);
    void OnEndDeathAnimation(int objectId);
    Framework::Character::Actor* ActorAt(int k) const { return _team.ActorAt(k); }
    int HeroIdAt(int k) const { return _team.HeroIdAt(k); }
    bool Fallen(int k) const { return _team.Fallen(k); }

    // Scene data.
    engine::Ref<SetDataRavudeGamePlay> _DataHrGP;
    engine::Ref<SpawnEnemiesTest> _SpawnEnemy;
    engine::Ref<SetTalent> _setTalent;                        // the team talents at the start
    BattleServices::ProfileExperienceStore _experienceStore;  // where item experience goes
    engine::Ref<RunReadyGo> _RunReadyGo;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Transform> pointBG, pointMid, _cam1;
    engine::Ref<engine::Text> _textTime, _textStage, _textNameMap;
    std::vector<engine::Ref<engine::Text>> TextLevelHero;
    engine::Ref<engine::GameObject> btnSetting, ImageAutoAttackMode, ImageAutoSkillMode;
    engine::Ref<UIMissionChallenge> _MissionGP;
    engine::Ref<engine::GameObject> btnMission;
    int countShowMis = 0;
    std::vector<float> posX{-1, 9, 17.1f};
    std::vector<float> posY{-0.3f, -1.5f, 0.9f};
    std::vector<int> percentBuffTalent{0, 1, 3, 7};

    BattleRequest _request;
    std::vector<engine::Ref<engine::GameObject>> AllPlayer;  // hero templates by hero id
    BattleTeam _team;                                        // the placed heroes, the companion last
    std::vector<int> listIdHero;                             // hero ids whose fall has been handled
    engine::Ref<engine::GameObject> _PlayerMain;
    engine::Ref<Framework::Character::Actor> _dragon;
    bool _dragonGone = false;  // the companion has left the field
    CampaignChallenges _challenges;
    std::string _outcome;
    int _loseReason = -1;
    std::string _resultScreen;
    int _checkListCall = 0;
    int _waitNextWaveCall = 0;
    bool _listening = false;
    int _dumpSection = 0;
    std::string _background;
    // The HUD.
    engine::Ref<PrefabGamePlay> _prefab;
    engine::Ref<SetSkillGamePlay> _setSkill;
    engine::Ref<ShowUI> _showUI;
    engine::Ref<SetTextTimeBattle> _timeText;
    std::vector<engine::Ref<BgRavudeGamePlay>> bgIconHero;
    bool isCrit = false;
    // The tutorial: the current hint overlay and tip box, the black screen and its alpha, the joystick
    // hint, the corner the attack and skill buttons go back to, the clock panels the first battle hides.
    engine::Ref<engine::GameObject> tu, _tut, _bgTut;
    float a = 1;
    engine::Ref<engine::GameObject> HandMove, bgTutorial, bgTimeBattle, TimeMission;
    engine::Ref<engine::Transform> LowerRight;
    int _attackHintListener = 0, _skillHintListener = 0;
    std::map<std::string, int> _picked;    // drops picked up, by pick-up tag
    std::array<int, 3> _creditedByText{};  // coins, gems, soul stones picked up
};
