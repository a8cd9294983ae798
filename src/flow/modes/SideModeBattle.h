#pragma once
// SideModeBattle: what the battle controllers of the side modes share (the arena, the boss event, the
// tower, the chaos gate, the dead city, the gold dungeon and the world boss); each is also its scene's
// HUD.
//
// At start it resets the shared battle state, fills the battle copies of the talent tree, loads the
// team's hero templates, starts the music (one of "Map0" to "Map2" drawn when the scene names none),
// lets the mode refuse the fight, places the background and the team where the mode says (no walk-in)
// with the equipped pet beside the controlled hero, then the mode's opponents, binds the controls and the
// HUD by team slot, hands out the team talents (unless the mode gives them later) and starts the 2 s ready
// phase beside the mode's spawner. The clock then runs (down from the mode's length, or up from 0), frozen
// while the game is paused.
//
// A hero's first fall takes it off the battle's hero list and raises "HeroKiller"; with no hero left the
// camera follows the spawner (or this controller) and the battle is lost (Lose(4)), else a fallen
// controlled hero hands the control to the next standing hero, wrapping round the team. An enemy's
// finished death animation is raised once as "EnemyKiller" (a hero template fighting for the other side
// ends none: its fall is raised 1.5 s later) and the mode is told.
//
// The battle is decided once (BattleOutcome::Verdict): the first of Lose and ShowUIWin is final, later
// end requests change nothing. After the mode's delay the result opens: the mode's own result screen
// (ResultTemplate(), "UIGP/systemClear<Mode>"), handed the outcome once through IModeResult when it offers
// it; where that template does not exist yet, the plain panel "UIGP/systemModeResult" (ModeResult) with
// the outcome, the time and the mode's figure. A refused fight shows the plain panel with the reason.
//
// Each mode shows its state in a dump section of its own (heroes, enemies, clock, outcome and the mode's
// figures).
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/loot/IPickupOwner.h"
#include "flow/results/IModeResult.h"
#include "flow/setup/BattleOutcome.h"
#include "flow/setup/BattleRequest.h"
#include "flow/setup/BattleTeam.h"
#include "flow/setup/HeroLoadout.h"
#include "flow/setup/IBattleRetreat.h"
#include "flow/setup/IControlledHero.h"

namespace engine {
class GameObject;
class FollowCamera;
class Image;
class Joystick;
class Text;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
class IPlayerInput;
}  // namespace Framework::Character
class PrefabGamePlay;
class RunReadyGo;
class SetDataRavudeGamePlay;
class SetSkillGamePlay;
class SetTalent;
class SetTextTimeBattle;
class ShowUI;
class BgRavudeGamePlay;

class SideModeBattle : public engine::Behaviour,
                       public IControlledHero,
                       public IPickupOwner,
                       public IBattleRetreat {
public:
    using Actor = Framework::Character::Actor;
    static constexpr int kTeamSize = 3;
    // The delays of the result: after a retreat, a victory and the last fall.
    static constexpr float kLoseRetreat = 1, kWinDelay = 2, kLoseFall = 4;
    // The plain panel shown where a mode's own result screen does not exist yet, and on a refusal.
    static constexpr const char* kPlainResult = "UIGP/systemModeResult";
    // The heroes' start heights by placement order, where a mode keeps the usual rows.
    static constexpr std::array<float, kTeamSize> kPosY{-1.25f, -2.45f, 0.05f};
    static constexpr float kDeathReportSeconds = 1.5f;  // a hero template's fall, which ends no animation

    // How a mode gives its heroes (and its opponents) their attributes.
    struct HeroRules {
        HeroTuning tuning;
        float negativeStatusMul = 0;      // the negative statuses' duration multiplier; 0 leaves it
        float dashCooldown = 0;           // the dash's base cooldown; 0 leaves the template's
        float startingCooldownShare = 0;  // skills 0 to 2 wait this share of their cooldown (at most 20 s)
    };

    // Ends the battle as lost (nothing once decided); time: the seconds before the result.
    void Lose(float time);
    // Ends the battle as won (nothing once decided); the result opens 2 s later.
    void ShowUIWin();
    // The pause popup's retreat.
    void Retreat() override { Lose(kLoseRetreat); }
    void OnclickPause();
    void OnclickAutoMode();
    void OnclickAutoModeSkill();
    void ShakeCamera(int idPreset);
    // Heals every standing hero: by hp (type 0) or by hp percent of its maximum health.
    void BuffHpAllHero(int type, float hp, bool isNextWave);
    void BuffHP(Actor* actor, float hp);
    void BuffPercent(Actor* actor, float percent);
    // A floating number from the template over the target, showing value rounded up.
    void InstanceText(engine::Transform* target, engine::GameObject* prefab, float value);
    void checkAuto(Framework::Character::IPlayerInput* input) const;

    engine::GameObject* PlayerMain() const override { return _PlayerMain.Get(); }
    void OnPickedUp(const std::string& tag, int amount, int text, engine::Transform* at) override;
    bool Decided() const { return _verdict.Decided(); }
    const BattleOutcome::Verdict& Verdict() const { return _verdict; }
    // The Lose argument of a defeat, -1 otherwise.
    float LoseDelay() const { return _loseDelay; }
    // The whole seconds on the clock (left, or run where the clock counts up), cut toward zero.
    int ResultSeconds() const;
    // What the result is handed.
    ModeOutcome Outcome() const;
    // The result (the mode's screen or the plain panel) that the end opened, none before.
    engine::GameObject* ResultPanel() const { return _result.Get(); }
    bool ResultShown() const { return _resultShown; }
    const BattleTeam& Team() const { return _team; }
    const BattleRequest& Request() const { return _request; }
    // The team slot of placed hero k.
    int SlotOf(int k) const { return k >= 0 && k < kTeamSize ? _slot[static_cast<size_t>(k)] : -1; }
    int ControlledIndex() const { return idHrControl; }
    int ControlledHeroId() const;
    // What the camera follows: the controlled hero, the spawner or this controller once all have fallen.
    engine::Transform* CameraTarget() const;
    std::string DumpJson() const;
    // Drops every enemy gone, inactive or dead from the enemy list; true when none is left.
    static bool SweepEnemies();

    float curTimeBattle = 0;
    bool isReadyGo = true;
    bool isCrit = false;
    int idHrControl = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    // --- What each mode says.
    virtual const char* DumpName() const = 0;
    // The mode's result screen template ("UIGP/systemClear<Mode>").
    virtual const char* ResultTemplate() const = 0;
    // The clock's start: the seconds of the fight (counted down), or 0 for a clock that counts up.
    virtual float ClockStart() const = 0;
    // The clock ran out (counting down).
    virtual void OnClockOut() = 0;
    // The background template (a resource path), empty for none; the scene's by default.
    virtual std::string Background() const { return _background; }
    // Where the k-th placed hero stands, and the heroes' movement area.
    virtual engine::Vector3 SpawnPoint(int k) const = 0;
    virtual BattleTeam::Bound2D HeroArea() const = 0;
    virtual HeroRules Heroes() const = 0;
    // The rules of the modes that leave their heroes as computed: the calculator's hurt chance, the
    // template's melee and range reductions, no other change.
    static HeroRules ComputedHeroes() {
        HeroRules r;
        r.tuning.hurtChance = std::nullopt;
        r.tuning.rangeReductions = false;
        return r;
    }
    // The hero per team slot.
    virtual std::vector<int> TeamSlots() const { return _request.team; }
    // The battle copies of the talents go to the talent manager at the start (else the mode gives them).
    virtual bool TalentsAtStart() const { return true; }
    // Before the team is placed: false refuses the fight (the mode has shown why with ShowRefusal).
    virtual bool Prepare() { return true; }
    // After the team: the mode's opponents.
    virtual void PlaceEnemies() {}
    // The ready phase has begun (the spawner starts), and has ended (the clock runs from then on).
    virtual void StartSpawner() {}
    virtual void OnReadyEnded() {}
    virtual void StopSpawner() {}
    // Whether a defeat stops the spawner.
    virtual bool StopsSpawnerOnLose() const { return true; }
    // What the camera follows once every hero has fallen; this controller when none.
    virtual engine::Transform* SpawnerTransform() const { return nullptr; }
    // Every running frame after the clock moved.
    virtual void OnTick() {}
    // After the team is placed and the ready phase started.
    virtual void AfterSetUp() {}
    // A placed hero, after its items.
    virtual void AfterHeroPlaced(engine::GameObject*, Actor&) {}
    // Every hit that shows a number.
    virtual void OnCountedHit(Actor* /*defender*/, float /*dmg*/) {}
    // An enemy's death was raised as "EnemyKiller".
    virtual void OnEnemyDown() {}
    // The fight was just decided.
    virtual void OnDecided(bool /*win*/) {}
    virtual void ModeDump(nlohmann::json& out) const = 0;
    // The plain panel's time (the time used, from the seconds left) and the mode's figure (none: none).
    virtual int ShownSeconds() const { return static_cast<int>(ClockStart()) - ResultSeconds(); }
    virtual std::optional<std::int64_t> ResultFigure() const { return std::nullopt; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- Shared steps a mode may call.
    // Places a hero from its template at a point, bound to the HUD's controls, held in the heroes' area
    // and facing its side; null when nothing was placed.
    Actor* PlaceHero(engine::GameObject* prefab, engine::Vector3 at, bool faceRight);
    // The skill variations of a hero template: slot j takes variation 1 where flags[j] is set.
    static void SetSkillVariations(Actor& actor, const std::vector<int>& flags);
    // Writes the mode's attributes from the calculator onto the actor, then its skill levels, its dash
    // and its starting cooldowns; the calculator must hold the hero's computed values.
    void LoadOut(Actor& actor, const std::vector<int>& skillLevels) const;
    engine::GameObject* TemplateOf(int heroId) const;
    // The opponents are down: the fight is won (nothing while enemies stand or once decided).
    void WinWhenCleared();
    // The fight does not start: the plain panel names the reason (a text key).
    void ShowRefusal(const char* reasonKey);

    BattleRequest _request;
    BattleTeam _team;
    engine::Ref<engine::GameObject> _PlayerMain;
    engine::Ref<PrefabGamePlay> _prefab;
    engine::Ref<SetDataRavudeGamePlay> _DataHrGP;
    engine::Ref<SetTalent> _setTalent;
    engine::Ref<engine::Transform> pointMid;
    int _coinsPicked = 0;

private:
    void LoadPlayer();
    void InstancePlayerNormal();
    void BindHud();
    void SetTextLevel();
    void DressControlled();
    void SetEffMainHero();
    void FollowOnCamera(engine::Transform* target);
    engine::FollowCamera* FollowCam() const;
    void EndReadyGo();
    void ActorDeath(Actor* actor);
    void ChangeControl();
    void OnEndDeathAnimation(int objectId);
    void ReportEnemyDeath(int objectId);
    void HideButtons();
    engine::Routine ShowUIClear(float time);
    void OpenResult();
    void OnCrit(Actor* attacker, Actor* defender);
    void OnGetHit(Actor* attacker, Actor* defender, float dmg, int idSkill);
    void OnEvade(Actor* attacker, Actor* defender);
    void OnBuffHealth(engine::GameObject* object, float diff);

    // Scene data.
    engine::Ref<RunReadyGo> _RunReadyGo;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Transform> pointBG, _cam1;
    std::vector<engine::Ref<engine::Text>> TextLevelHero;
    engine::Ref<SetSkillGamePlay> _setSkill;
    engine::Ref<ShowUI> _showUI;
    engine::Ref<SetTextTimeBattle> _timeText;
    std::vector<engine::Ref<BgRavudeGamePlay>> bgIconHero;
    engine::Ref<engine::Image> startPanel;  // faded out as the fight starts
    std::string _music;                     // empty: one of "Map0" to "Map2" drawn at the start
    std::string _background;                // the lane's background template (none: bare)

    std::vector<engine::Ref<engine::GameObject>> AllPlayer;  // hero templates by hero id
    std::array<int, kTeamSize> _slot{-1, -1, -1};            // team slot by placed hero
    std::vector<int> listIdHero;                             // hero ids whose fall has been handled
    std::set<int> _dyingEnemies;                             // enemies in their death, by object id
    std::set<int> _reported;                                 // enemies whose death was raised
    BattleOutcome::Verdict _verdict;
    engine::Ref<engine::GameObject> _result;
    float _loseDelay = -1;
    bool _refused = false;
    bool _resultShown = false;
    bool _listening = false;
    int _dumpSection = 0;
    std::string _shownBackground;
};
