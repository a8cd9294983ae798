#pragma once
// SideBattle: what the battles of the side modes without waves share (the arena, the boss event, the
// tower): the HUD of the campaign's battle scene, the own team placed on its rows (no walk-in), the ready
// phase of two seconds, a clock that counts down and loses on running out, a hero's fall with control
// passing to the next standing hero (wrapping round) and the defeat when the last one falls, the enemy
// list swept after each death animation, and the outcome decided once (BattleOutcome::Verdict) with a
// result panel after the mode's delay. A mode says what differs through the hooks below: its opponents,
// its attribute tuning, what the end of the ready phase does, what a defeat or a win keeps, and its
// section of the battle dump.
//
// Until the modes' own result screens exist, the end opens the plain panel "UIGP/systemModeResult",
// which names the outcome and leads back to the main menu.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/setup/BattleOutcome.h"
#include "flow/setup/BattleRequest.h"
#include "flow/setup/BattleTeam.h"
#include "flow/setup/HeroLoadout.h"
#include "flow/setup/IBattleRetreat.h"
#include "flow/setup/IControlledHero.h"

namespace engine {
class FollowCamera;
class GameObject;
class Image;
class Joystick;
class Text;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
class IPlayerInput;
}  // namespace Framework::Character
class EventParam;
class PrefabGamePlay;
class RunReadyGo;
class SetDataRavudeGamePlay;
class SetSkillGamePlay;
class SetTalent;
class SetTextTimeBattle;
class ShowUI;

class SideBattle : public engine::Behaviour, public IControlledHero, public IBattleRetreat {
public:
    using Actor = Framework::Character::Actor;
    static constexpr const char* kResultPanel = "UIGP/systemModeResult";
    static constexpr float kWinDelay = 2, kRetreatDelay = 1, kWipeDelay = 4;
    static constexpr float kNegativeStatusMul = 0.5f;
    static constexpr float kDeathReportSeconds = 1.5f;  // an enemy's death animation, when it ends none

    // Ends the fight as a defeat (nothing once decided); the result opens `time` seconds later.
    void Lose(float time);
    // Ends the fight as a victory (nothing once decided); the result opens 2 s later.
    void ShowUIWin();
    void Retreat() override { Lose(kRetreatDelay); }
    void OnclickPause();
    void OnclickAutoMode();
    void OnclickAutoModeSkill();
    void checkAuto(Framework::Character::IPlayerInput* input) const;

    engine::GameObject* PlayerMain() const override { return _PlayerMain.Get(); }
    bool Decided() const { return _verdict.Decided(); }
    const BattleOutcome::Verdict& Verdict() const { return _verdict; }
    // The Lose argument of a defeat, -1 otherwise.
    float LoseDelay() const { return _loseDelay; }
    const BattleTeam& Team() const { return _team; }
    const BattleRequest& Request() const { return _request; }
    int ControlledIndex() const { return idHrControl; }
    // The panel the end opened, none before.
    engine::GameObject* ResultPanel() const { return _result.Get(); }
    // What the camera follows: the controlled hero, or this controller once every hero has fallen.
    engine::Transform* CameraTarget() const;
    std::string DumpJson() const;
    // Drops every enemy gone, inactive or dead from the enemy list; true when none is left.
    static bool SweepEnemies();

    bool isReadyGo = true;
    float curTimeBattle = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- The mode's own parts.
    // The dump section's name ("arena", "bossEvent", "tower").
    virtual const char* SectionName() const = 0;
    virtual float ClockSeconds() const = 0;
    // The Lose argument when the clock runs out.
    virtual float TimeOutDelay() const = 0;
    // The x of the first hero placed and of every later one, and the rows' y by placement.
    virtual float FirstHeroX() const = 0;
    virtual float LaterHeroX() const = 0;
    virtual const std::vector<float>& RowsY() const = 0;
    virtual BattleTeam::Bound2D Bound() const = 0;
    // How the mode tunes the computed heroes.
    virtual HeroTuning Tuning() const = 0;
    // Skills 0 to 2 wait this share of their cooldown (at most 20 s) before their first cast; 0 none.
    virtual float StartingCooldownShare() const { return 0; }
    // The battle copies of the talents go to the talent manager at the start (else at the end of the
    // ready phase, or never).
    virtual bool TalentsAtStart() const { return true; }
    // Before the team is placed: false refuses the fight (the mode has shown why).
    virtual bool Prepare() { return true; }
    // After the team: the opponents.
    virtual void PlaceEnemies() {}
    // The ready phase has begun, and has ended (the clock runs from then on).
    virtual void OnReadyStarted() {}
    virtual void OnReadyEnded() {}
    // The enemy list is empty after a death animation ended; by default the fight is won.
    virtual void OnEnemiesCleared() { ShowUIWin(); }
    // The fight was just decided.
    virtual void OnDecided(bool /*win*/) {}
    // The mode's own entries of the dump section.
    virtual void DumpMode(nlohmann::json& out) const = 0;
    // Opens the result (by default the plain outcome panel).
    virtual void OpenResult();

    // Shared steps a mode may call.
    // Places a hero from its template at a point and gives it the mode's attributes; the calculator must
    // hold the hero's computed values. Own heroes join the team; null when nothing was placed.
    Actor* PlaceHero(engine::GameObject* prefab, engine::Vector3 at, bool faceRight);
    // The skill variations of a hero template: slot j takes variation 1 where flags[j] is set.
    static void SetSkillVariations(Actor& actor, const std::vector<int>& flags);
    // Writes the mode's attributes from the calculator onto the actor (skills, skin and health too).
    void LoadOut(Actor& actor, const std::vector<int>& skillLevels) const;
    void StartingCooldowns(Actor& actor) const;
    void BindHeroInput(Actor* actor) const;
    engine::GameObject* TemplateOf(int heroId) const;
    void FollowOnCamera(engine::Transform* target);

    engine::Ref<SetDataRavudeGamePlay> _DataHrGP;
    engine::Ref<RunReadyGo> _RunReadyGo;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Transform> pointMid, _cam1;
    std::vector<engine::Ref<engine::Text>> TextLevelHero;
    engine::Ref<engine::GameObject> btnSetting, ImageAutoAttackMode, ImageAutoSkillMode;
    engine::Ref<PrefabGamePlay> _prefab;
    engine::Ref<SetSkillGamePlay> _setSkill;
    engine::Ref<ShowUI> _showUI;
    engine::Ref<SetTextTimeBattle> _timeText;
    engine::Ref<SetTalent> _setTalent;
    std::string _music = "Map2";  // empty: one of "Map0" to "Map2" drawn at the start
    engine::Ref<engine::Transform> pointBG;
    engine::Ref<engine::Image>
        startPanel;           // faded out as the fight starts (the tower's spawner fades its own)
    std::string _background;  // the lane's background template, placed under pointBG (none: bare)

    BattleRequest _request;
    BattleTeam _team;
    engine::Ref<engine::GameObject> _PlayerMain;
    std::vector<engine::Ref<engine::GameObject>> AllPlayer;  // hero templates by hero id
    std::vector<int> listIdHero;                             // hero ids whose fall was handled
    int idHrControl = 0;
    bool isCrit = false;

private:
    void PlaceTeam();
    void BindHud();
    void DressControlled();
    void SetEffMainHero();
    void SetLevelTexts();
    void ShowAutoPictures();
    void EndReadyGo();
    void ActorDeath(Actor* actor);
    void OnEndDeathAnimation(int objectId);
    static bool IsEnemy(int objectId);
    // An enemy's death animation ended: "EnemyKiller" is raised once for it, and the enemy list swept.
    void ReportEnemyDeath(int objectId);
    void ChangeControl();
    void HideControls();
    void ListenHud(bool on);
    void OnCrit(Actor* attacker, Actor* defender);
    void OnGetHit(Actor* attacker, Actor* defender, float dmg, int idSkill);
    void OnEvade(Actor* attacker, Actor* defender);
    void OnBuffHealth(engine::GameObject* object, float diff);
    void InstanceText(engine::Transform* target, engine::GameObject* prefab, float value);
    engine::Routine ShowResult(float time);
    engine::FollowCamera* FollowCam() const;

    BattleOutcome::Verdict _verdict;
    std::set<int> _reported;  // enemies whose death was reported
    float _loseDelay = -1;
    bool _refused = false;
    bool _listening = false;
    int _dumpSection = 0;
    engine::Ref<engine::GameObject> _result;
};
