#pragma once
// SideModeBattle: what the battle controllers of the side modes share (the chaos gate, the dead city, the
// gold dungeon and the world boss); each is also its scene's HUD. At start it resets the shared battle
// state, fills the battle copies of the talent tree, loads the team's hero templates, starts the music,
// places the background and the team where the mode says (no walk-in), binds the controls and the HUD by
// team slot, hands out the team talents and starts the 2 s ready phase beside the mode's spawner. The
// clock then runs (down from the mode's length, or up from 0), frozen while the game is paused.
//
// A hero's first fall takes it off the battle's hero list and raises "HeroKiller"; with no hero left the
// camera follows the spawner and the battle is lost (Lose(4)), else the fallen controlled hero hands the
// control to the next standing hero, wrapping round the team. The battle is decided once: the first of
// Lose and the time-out victory (ShowUIWin) is final and its result panel opens after the mode's delay;
// later end requests change nothing. An enemy's finished death animation is raised as "EnemyKiller" for
// the spawners that count rounds on it.
//
// Each mode shows its state in a dump section of its own (heroes, enemies, clock, outcome and the mode's
// figures). Until the side modes' result screens exist the end shows the plain battle result panel
// (template "UIGP/systemSideModeResult", when it is there) with the outcome.
#include <array>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/loot/IPickupOwner.h"
#include "flow/setup/BattleRequest.h"
#include "flow/setup/BattleTeam.h"
#include "flow/setup/IBattleRetreat.h"
#include "flow/setup/IControlledHero.h"

namespace engine {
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
class EventParam;
class PrefabGamePlay;
class RunReadyGo;
class SetDataRavudeGamePlay;
class SetSkillGamePlay;
class SetTalent;
class SetTextTimeBattle;
class ShowUI;
class BgRavudeGamePlay;
struct HeroTuning;

class SideModeBattle : public engine::Behaviour,
                       public IControlledHero,
                       public IPickupOwner,
                       public IBattleRetreat {
public:
    using Actor = Framework::Character::Actor;
    static constexpr int kTeamSize = 3;
    static constexpr float kReadySeconds = 2;
    // The delays of the result panel: after a retreat, a time-out victory and a fall.
    static constexpr float kLoseRetreat = 1, kWinDelay = 2, kLoseFall = 4;
    static constexpr const char* kResultPanel = "UIGP/systemSideModeResult";
    // The heroes' start heights by placement order.
    static constexpr std::array<float, kTeamSize> kPosY{-1.25f, -2.45f, 0.05f};

    // Ends the battle as lost; time: the seconds before the result panel.
    void Lose(float time);
    // The pause popup's retreat.
    void Retreat() override { Lose(kLoseRetreat); }
    // The time-out victory of the modes that have one.
    void ShowUIWin();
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
    // "win", "lose" or empty while undecided, and the delay the defeat was given.
    const std::string& Outcome() const { return _outcome; }
    float LoseDelay() const { return _loseDelay; }
    bool Decided() const { return isWinLose; }
    // The whole seconds the result panel is handed: seconds left (the chaos gate: seconds run).
    int ResultSeconds() const;
    bool ResultShown() const { return _resultShown; }
    const BattleTeam& Team() const { return _team; }
    // The team slot of placed hero k.
    int SlotOf(int k) const { return k >= 0 && k < kTeamSize ? _slot[static_cast<size_t>(k)] : -1; }
    int ControlledHeroId() const;
    std::string DumpJson() const;

    float curTimeBattle = 0;
    bool isWinLose = false;
    bool isReadyGo = true;
    bool isWin = false;
    bool isCrit = false;
    int idHrControl = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    // --- What each mode says.
    virtual const char* DumpName() const = 0;
    // The clock's start: the seconds of the fight (counted down), or 0 for a clock that counts up.
    virtual float ClockStart() const = 0;
    virtual std::string Music() const = 0;
    // The background template (a resource path), empty for none.
    virtual std::string Background() const = 0;
    // Where the k-th placed hero stands, and the heroes' movement area.
    virtual engine::Vector3 SpawnPoint(int k) const = 0;
    virtual BattleTeam::Bound2D HeroArea() const = 0;
    // The hero per team slot.
    virtual std::vector<int> TeamSlots() const { return _request.team; }
    virtual void StartSpawner() = 0;
    virtual void StopSpawner() = 0;
    virtual engine::Transform* SpawnerTransform() const = 0;
    // The clock ran out (counting down).
    virtual void OnClockOut() = 0;
    // Every running frame after the clock moved.
    virtual void OnTick() {}
    // After the team is placed and the ready phase started.
    virtual void AfterSetUp() {}
    // A placed hero, after its items.
    virtual void AfterHeroPlaced(engine::GameObject*, Actor&) {}
    // Every hit that shows a number.
    virtual void OnCountedHit(Actor* /*defender*/, float /*dmg*/) {}
    virtual void ModeDump(nlohmann::json& out) const = 0;
    // The result panel's time (the time used, from the seconds left) and the mode's figure.
    virtual int ShownSeconds() const { return static_cast<int>(ClockStart()) - ResultSeconds(); }
    virtual std::string ResultFigure() const { return {}; }
    // Whether a defeat stops the spawner.
    virtual bool StopsSpawnerOnLose() const { return true; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BattleRequest _request;
    BattleTeam _team;
    engine::Ref<engine::GameObject> _PlayerMain;
    engine::Ref<PrefabGamePlay> _prefab;
    int _coinsPicked = 0;

private:
    void FillTalentCopies();
    void LoadPlayer();
    void InstancePlayerNormal();
    void SetDataHero(engine::GameObject* hero, int idHr);
    void BindHud();
    void SetTextLevel();
    void SetImageAutoModeAttack();
    void SetImageAutoSkillMode();
    void DressControlled();
    void SetEffMainHero();
    void FollowOnCamera(engine::Transform* target);
    engine::FollowCamera* FollowCam() const;
    void ReadyGo();
    void ActorDeath(Actor* actor);
    void ChangeControlAndLose(const EventParam& param);
    void ChangeControl();
    void OnEndDeathAnimation(int objectId);
    void HideButtons();
    engine::Routine ShowUIClear(float time);
    void OnCrit(Actor* attacker, Actor* defender);
    void OnGetHit(Actor* attacker, Actor* defender, float dmg, int idSkill);
    void OnEvade(Actor* attacker, Actor* defender);
    void OnBuffHealth(engine::GameObject* object, float diff);

    // Scene data.
    engine::Ref<SetDataRavudeGamePlay> _DataHrGP;
    engine::Ref<RunReadyGo> _RunReadyGo;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Transform> pointBG, pointMid, _cam1;
    std::vector<engine::Ref<engine::Text>> TextLevelHero;
    engine::Ref<SetSkillGamePlay> _setSkill;
    engine::Ref<ShowUI> _showUI;
    engine::Ref<SetTextTimeBattle> _timeText;
    std::vector<engine::Ref<BgRavudeGamePlay>> bgIconHero;
    engine::Ref<SetTalent> _setTalent;

    std::vector<engine::Ref<engine::GameObject>> AllPlayer;  // hero templates by hero id
    std::array<int, kTeamSize> _slot{-1, -1, -1};            // team slot by placed hero
    std::vector<int> listIdHero;                             // hero ids whose fall has been handled
    std::set<int> _dyingEnemies;                             // enemies in their death, by object id
    std::string _outcome;
    float _loseDelay = -1;
    bool _resultShown = false;
    bool _listening = false;
    int _dumpSection = 0;
    std::string _background;
};
