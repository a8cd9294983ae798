/*
 * Runs the shared course of a side-mode battle, with a concrete mode supplying its rules through
 * hooks such as Prepare, ClockStart, OnTick and OnClockOut. Start builds the field in a fixed
 * order, templates, team, enemies, then HUD, and Update stays idle until the ready phase ends.
 * Battle events drive the rest: a hero's death passes control on or calls Lose, an enemy's death
 * is reported to the mode once. Lose and ShowUIWin both go through _verdict, where the first
 * decision stands, and OpenResult follows after a delay. Heroes have two indexes, the place k in
 * _team and the slot in TeamSlots, and _slot maps the first to the second.
 */
#include "flow/modes/SideModeBattle.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/talents/BaseTalent.h"
#include "battle/skills/talents/TalentManager.h"
#include "battle/skills/upgraders/SkillLevels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "flow/hud/BattleHud.h"
#include "flow/hud/SetSkillGamePlay.h"
#include "flow/hud/TeamHud.h"
#include "flow/setup/BattleDump.h"
#include "flow/setup/BattleServices.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/ModeResult.h"
#include "flow/setup/ReadyPhase.h"
#include "flow/setup/ResetStaticInGamePlay.h"
#include "flow/setup/RunReadyGo.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "flow/setup/SetTalent.h"
#include "flow/setup/TeamPet.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Character::IPlayerInput;
using Framework::Skills::BaseSkill;

namespace {

// Upper limit in seconds for the cooldown a skill starts the battle with; LoadOut applies it.
constexpr float kMaxStartingCooldown = 20;

}  // namespace

void SideModeBattle::Fields(engine::FieldVisitor& f) {
    f("_DataHrGP", _DataHrGP);
    f("_RunReadyGo", _RunReadyGo);
    f("_joystick", _joystick);
    f("pointBG", pointBG);
    f("pointMid", pointMid);
    f("_cam1", _cam1);
    f("TextLevelHero", TextLevelHero);
    f("_prefab", _prefab);
    f("_setSkill", _setSkill);
    f("_showUI", _showUI);
    f("_timeText", _timeText);
    f("bgIconHero", bgIconHero);
    f("_setTalent", _setTalent);
    f("startPanel", startPanel);
    f("_music", _music);
    f("_background", _background);
}

void SideModeBattle::Awake() {
    _request = BattleRequest::Current();
}

void SideModeBattle::OnEnable() {
    // Guards against registering twice, which would handle each hit and death twice.
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &SideModeBattle::ActorDeath));
    BattleEvents::Listen(BattleEvents::Key::END_DEATH_ANIMATION,
                         BattleEvents::ObjectIdHandler(this, &SideModeBattle::OnEndDeathAnimation));
    BattleEvents::Listen(BattleEvents::Key::CRIT,
                         BattleEvents::ActorPairHandler(this, &SideModeBattle::OnCrit));
    BattleEvents::Listen(BattleEvents::Key::DEAL_DAMAGE,
                         BattleEvents::DamageResultHandler(this, &SideModeBattle::OnGetHit));
    BattleEvents::Listen(BattleEvents::Key::EVADE,
                         BattleEvents::ActorPairHandler(this, &SideModeBattle::OnEvade));
    BattleEvents::Listen(BattleEvents::Key::BUFF_HEALTH,
                         BattleEvents::ObjectAmountHandler(this, &SideModeBattle::OnBuffHealth));
    _listening = true;
}

// Mirror of OnEnable: each handler is built again from the same object and method to take it off.
// An event added to one list has to be added to the other, or a handler would stay behind on a
// disabled battle.
void SideModeBattle::OnDisable() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &SideModeBattle::ActorDeath));
    BattleEvents::Unlisten(BattleEvents::Key::END_DEATH_ANIMATION,
                           BattleEvents::ObjectIdHandler(this, &SideModeBattle::OnEndDeathAnimation));
    BattleEvents::Unlisten(BattleEvents::Key::CRIT,
                           BattleEvents::ActorPairHandler(this, &SideModeBattle::OnCrit));
    BattleEvents::Unlisten(BattleEvents::Key::DEAL_DAMAGE,
                           BattleEvents::DamageResultHandler(this, &SideModeBattle::OnGetHit));
    BattleEvents::Unlisten(BattleEvents::Key::EVADE,
                           BattleEvents::ActorPairHandler(this, &SideModeBattle::OnEvade));
    BattleEvents::Unlisten(BattleEvents::Key::BUFF_HEALTH,
                           BattleEvents::ObjectAmountHandler(this, &SideModeBattle::OnBuffHealth));
    _listening = false;
}

void SideModeBattle::OnDestroy() {
    // These lists belong to GameManager, which outlives this battle, so they are emptied here and
    // not left holding its objects.
    GameManager::Get().AllEnemies.clear();
    GameManager::Get().AllRavude.clear();
    // Zero means that no section was registered, as when Start has not run. The section's callback
    // captures this object, so it has to be removed before the object goes.
    if (_dumpSection == 0) return;
    if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
        driver->RemoveDumpSection(_dumpSection);
    _dumpSection = 0;
}

// ---------------------------------------------------------------------------------------- set-up

void SideModeBattle::Start() {
    engine::Engine& e = gameObject()->engine();
    _dumpSection =
        e.Module<engine::AutomationDriver>().AddDumpSection(DumpName(), [this] { return DumpJson(); });
    ResetStaticInGamePlay::ResetStatic();
    SetTalent::FillBattleCopies();
    // The mode's start value also sets the direction: above 0 the clock counts down, at 0 or below
    // it counts up (see Update).
    curTimeBattle = ClockStart();
    if (auto* clock = _timeText.Get()) clock->SetTextTime(curTimeBattle);
    LoadPlayer();
    // The scene's own song wins; only without one is a song drawn from these three.
    static constexpr const char* kSongs[] = {"Map0", "Map1", "Map2"};
    BattleStage::PlayMusic(e, _music.empty() ? kSongs[engine::Random::Range(0, 3)] : _music);
    // A mode that cannot start ends the set-up here: no team, enemies or spawner are made.
    // _refused keeps Update from running, although isReadyGo is cleared as if the ready phase were
    // over.
    if (!Prepare()) {
        _refused = true;
        isReadyGo = false;
        HideButtons();
        return;
    }
    _shownBackground = Background();
    if (!_shownBackground.empty()) BattleStage::InstanceBackground(e, _shownBackground, pointBG.Get());
    BattleServices::BindEnemyRoster();
    // The team comes before the HUD and the talents, because both are given _team and need it
    // filled.
    InstancePlayerNormal();
    SetTextLevel();
    PlaceEnemies();
    BindHud();
    if (TalentsAtStart())
        if (auto* talents = _setTalent.Get()) talents->SetTalentRavude(_team.Objects());
    // The clock stands still until this callback clears isReadyGo.
    ReadyPhase::Start(*this, _RunReadyGo.Get(), [this] { EndReadyGo(); });
    StartSpawner();
    AfterSetUp();
    // The start panel fades last, when what lies beneath it is in place.
    StartCoroutine(BattleStage::FadeOut(startPanel));
}

// AllPlayer is indexed by hero id and sized to the profile's hero list, all entries empty.
// TemplateOf is called only for its side effect of loading, so just the heroes of this team are
// loaded up front.
void SideModeBattle::LoadPlayer() {
    AllPlayer.assign(GameManager::Get().levelHero.size(), {});
    for (int h : TeamSlots())
        if (h != -1) TemplateOf(h);
}

// Returns a hero's template and loads it on first use; the cache is written through a const_cast
// because the method is const. It gives null for an id outside AllPlayer, so LoadPlayer has to
// size the list first. An entry that stayed empty is tried again on the next call.
engine::GameObject* SideModeBattle::TemplateOf(int h) const {
    if (h < 0 || static_cast<size_t>(h) >= AllPlayer.size()) return nullptr;
    if (!AllPlayer[static_cast<size_t>(h)])
        BattleStage::LoadHeroTemplate(
            gameObject()->engine(), const_cast<std::vector<engine::Ref<engine::GameObject>>&>(AllPlayer), h);
    return AllPlayer[static_cast<size_t>(h)].Get();
}

// Places the team without gaps while remembering the slots. With slots {4, -1, 2}, hero 4 gets k 0
// and _slot[0] = 0, and hero 2 gets k 1 and _slot[1] = 2. A hero that cannot be placed is skipped
// and uses up no k.
void SideModeBattle::InstancePlayerNormal() {
    _team.Clear();
    _slot.fill(-1);
    const std::vector<int> slots = TeamSlots();
    std::vector<Actor*> fielded;
    Actor* leader = nullptr;
    for (size_t i = 0; i < slots.size() && !_team.Full(); ++i) {
        const int h = slots[i];
        if (h == -1) continue;
        engine::GameObject* prefab = TemplateOf(h);
        auto info = DataController::Get().GetHeroByID(h);
        SetDataRavudeGamePlay* calc = _DataHrGP.Get();
        // SetDataInfo turns the shared calculator to this hero, and the load-out, skin and item
        // calls below read from it. A hero therefore has to be finished before the loop moves on
        // to the next.
        if (!prefab || !info || !calc || !calc->SetDataInfo(h)) {
            engine::Log::Warning("{}: team slot {} holds hero {} without a template or record; skipped",
                                 DumpName(), i, h);
            continue;
        }
        Actor* actor = PlaceHero(prefab, SpawnPoint(_team.Count()), true);
        if (!actor) continue;
        engine::GameObject* hero = actor->gameObject();
        const int k = _team.Add(hero, h);
        _slot[static_cast<size_t>(k)] = static_cast<int>(i);
        SetSkillVariations(*actor, info->heSk);
        LoadOut(*actor, info->lvlSk);
        HeroLoadout::ApplySkin(*actor, *calc);  // the skin the hero wears
        BattleTeam::Enlist(hero, *actor, HeroArea());
        HeroLoadout::GiveItems(*actor, *calc);
        AfterHeroPlaced(hero, *actor);
        fielded.push_back(actor);
        // The first hero actually placed becomes the leader, even if slot 0 was empty or skipped.
        // The others have their input switched off.
        if (k == 0) {
            _PlayerMain = hero;
            leader = actor;
            checkAuto(actor->PlayerInput());
        } else {
            actor->PlayerInput()->SetActive(false);
        }
    }
    // Runs after the loop, since it needs the complete list of placed heroes; leader is null when
    // none was placed.
    team_pet::SpawnEquipped(fielded, leader);
}

// Spawns a hero from the pool and ties it to the controls, the bounds and a facing. It returns
// null when the spawn fails or the object has no Actor; it does not add the hero to _team, which
// is left to the caller.
SideModeBattle::Actor* SideModeBattle::PlaceHero(engine::GameObject* prefab, engine::Vector3 at,
                                                 bool faceRight) {
    engine::GameObject* hero = BattleTeam::Spawn(gameObject()->engine(), prefab, at, true);
    Actor* actor = hero ? hero->GetInterface<Actor>() : nullptr;
    if (!actor) return nullptr;
    TeamHud::BindControls(actor, _joystick.Get(), _prefab.Get(), _setSkill.Get());
    BattleTeam::SetBounds(*actor, HeroArea());
    if (auto* move = actor->MovementEngine()) move->SyncGraphicDirection({faceRight ? 1.0f : -1.0f, 0, 0});
    return actor;
}

// Flag j belongs to skill id j, for the first six at most, and a nonzero flag counts as 1. Flags
// {0, 3, 1} give skills 0 to 2 the variations 0, 1, 1 and leave the others as they are.
void SideModeBattle::SetSkillVariations(Actor& actor, const std::vector<int>& flags) {
    auto* skills = actor.SkillEngine();
    if (!skills) return;
    for (size_t j = 0; j < flags.size() && j < 6; ++j)
        skills->SetSkillVariation(static_cast<int>(j), flags[j] != 0 ? 1 : 0);
}

// Applies the mode's hero rules and the stored skill levels. The order matters: cooldown rules
// come last, so they act on the skills as the load-out and the levels have left them. A rule value
// of 0 or below means that the hero's own value stays.
void SideModeBattle::LoadOut(Actor& actor, const std::vector<int>& skillLevels) const {
    SetDataRavudeGamePlay* calc = _DataHrGP.Get();
    if (!calc) return;
    const HeroRules rules = Heroes();
    if (auto* statuses = actor.StatusEngine(); statuses && rules.negativeStatusMul > 0)
        statuses->SetNegativeStatusDurationMul(rules.negativeStatusMul);
    HeroLoadout::Apply(actor, *calc, rules.tuning);
    Framework::Skills::ApplyStoredSkillLevels(actor, skillLevels);
    auto* skills = actor.SkillEngine();
    if (!skills) return;
    if (rules.dashCooldown > 0)
        if (BaseSkill* dash = skills->GetSkillById(BaseSkill::DASH)) dash->SetCooldown(rules.dashCooldown);
    // Skills 0 to 2 start partly cooled down, by a share of their cooldown. With a share of 0.5, a
    // 12 s skill starts at 6 s, while a 60 s skill would start at 30 s and is held to 20 s.
    if (rules.startingCooldownShare > 0)
        for (int id = 0; id <= 2; ++id)
            if (BaseSkill* s = skills->GetSkillById(id))
                s->SetStartingCooldown(
                    std::clamp(s->Cooldown() * rules.startingCooldownShare, 0.0f, kMaxStartingCooldown));
}

// Needs the placed team. The icons go by slot and not by place in the team: with slots {4, -1, 2},
// icons 0 and 2 are shown and icon 1 is hidden. Icons beyond the slot list are hidden as well.
void SideModeBattle::BindHud() {
    TeamHud::BindTeam(_prefab.Get(), _setSkill.Get(), _team, _slot);
    DressControlled();
    const std::vector<int> slots = TeamSlots();
    for (size_t s = 0; s < bgIconHero.size(); ++s) {
        BgRavudeGamePlay* icon = bgIconHero[s].Get();
        if (!icon) continue;
        const int h = s < slots.size() ? slots[s] : -1;
        icon->gameObject()->SetActive(h != -1);
        if (h != -1) icon->SetIconRavudeFollowId(h);
    }
    TeamHud::ShowAutoPictures(_prefab.Get());
}

// The text is chosen by slot, the level by hero id: if slot 0 holds hero 2, text 0 shows
// levels[2].
void SideModeBattle::SetTextLevel() {
    const std::vector<int> slots = TeamSlots();
    const auto& levels = GameManager::Get().levelHero;
    for (size_t s = 0; s < TextLevelHero.size() && s < slots.size(); ++s) {
        const int h = slots[s];
        engine::Text* t = TextLevelHero[s].Get();
        // An empty slot's text stays as the scene has it.
        if (t && h >= 0 && static_cast<size_t>(h) < levels.size())
            t->SetText(std::to_string(levels[static_cast<size_t>(h)]));
    }
}

void SideModeBattle::EndReadyGo() {
    // Cleared before the hook, so the mode's OnReadyEnded already finds a running battle.
    isReadyGo = false;
    OnReadyEnded();
}

// ---------------------------------------------------------------------------------------- control

engine::FollowCamera* SideModeBattle::FollowCam() const {
    // Null when the scene has no camera reference or the camera has no FollowCamera; the callers
    // here test for it.
    engine::Transform* cam = _cam1.Get();
    return cam ? cam->gameObject()->GetComponent<engine::FollowCamera>() : nullptr;
}

// Replaces all targets by this one. A null target leaves the camera with none.
void SideModeBattle::FollowOnCamera(engine::Transform* target) {
    engine::FollowCamera* cam = FollowCam();
    if (!cam) return;
    cam->ClearTargets();
    if (target) cam->AddTarget(target, 1, 0);
}

engine::Transform* SideModeBattle::CameraTarget() const {
    engine::FollowCamera* cam = FollowCam();
    engine::CameraTarget* t = cam ? cam->TargetAt(0) : nullptr;
    return t ? t->transform.Get() : nullptr;
}

// Brings the marker, the camera and the skill panel in line with _PlayerMain. It has to run after
// each change of the controlled hero; BindHud and ChangeControl do this.
void SideModeBattle::DressControlled() {
    SetEffMainHero();
    if (_PlayerMain) FollowOnCamera(_PlayerMain->transform());
    SetSkillGamePlay* panel = _setSkill.Get();
    const int h = ControlledHeroId();
    // Only the skill panel needs a hero id; the marker and the camera have been moved by then.
    if (!panel || h < 0) return;
    panel->_PlayerMain = _PlayerMain;
    panel->SetIconSkill(h);
}

void SideModeBattle::SetEffMainHero() {
    TeamHud::MarkControlled(_prefab.Get(), _team, _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr,
                            *this);
}

// idHrControl is a place in _team, not a hero id, hence the lookup. The result is -1 while no hero
// is controlled.
int SideModeBattle::ControlledHeroId() const {
    return _PlayerMain ? _team.HeroIdAt(idHrControl) : -1;
}

void SideModeBattle::checkAuto(IPlayerInput* input) const {
    BattleTeam::ApplyAuto(input, GameManager::Get().isAuto, GameManager::Get().isAutoSkill);
}

void SideModeBattle::ActorDeath(Actor* actor) {
    if (!actor) return;
    const int id = actor->gameObject()->GetInstanceID();
    // Team 0 is the player's side. An enemy's death is only noted here; the mode hears of it from
    // ReportEnemyDeath once the death animation is over.
    if (actor->TeamId() != 0) {
        _dyingEnemies.insert(id);
        // A hero template fighting for the other side lies where it fell and ends no death animation:
        // its fall is raised once its death animation would have played.
        if (actor->gameObject()->CompareTag("Hero"))
            Invoke([this, id] { ReportEnemyDeath(id); }, kDeathReportSeconds);
        return;
    }
    if (!actor->gameObject()->CompareTag("Hero")) return;
    const int k = _team.IndexOf(actor->gameObject());
    if (k < 0) return;
    const int h = _team.HeroIdAt(k);
    // Falls are remembered by hero id, so a second death event for the same hero changes nothing.
    if (std::find(listIdHero.begin(), listIdHero.end(), h) != listIdHero.end()) return;
    listIdHero.push_back(h);  // a fall is handled once
    // Empty references are dropped from the list along with the fallen hero.
    std::erase_if(GameManager::Get().AllRavude,
                  [&](const auto& o) { return !o || o.Get() == actor->gameObject(); });
    EventManager::TriggerEvent("HeroKiller", actor->gameObject(),
                               actor->Health() ? actor->Health()->MaxHealth() : 0.0f);
    // Nobody is left standing: the camera turns to the spawner, or to the battle's own object when
    // there is none. If the battle has already been won, Lose has no effect and the win stays.
    if (_team.NextStanding(k) < 0) {
        engine::Transform* spawner = SpawnerTransform();
        FollowOnCamera(spawner ? spawner : transform());
        Lose(kLoseFall);
        return;
    }
    // Control moves only when the controlled hero fell; the death of another leaves the player
    // where they are.
    if (_team.Object(k) == _PlayerMain.Get()) ChangeControl();
}

// PassControl picks the next hero and is given the index and the reference to update. When it
// finds none, the camera leaves the fallen hero for the spawner or the battle's own object.
void SideModeBattle::ChangeControl() {
    if (!_team.PassControl(idHrControl, _PlayerMain, GameManager::Get().isAuto,
                           GameManager::Get().isAutoSkill)) {
        engine::Transform* spawner = SpawnerTransform();
        FollowOnCamera(spawner ? spawner : transform());
        return;
    }
    DressControlled();
}

void SideModeBattle::OnEndDeathAnimation(int objectId) {
    // The enemy may have left the battle's list when its death began: its finished death is told by id.
    if (_dyingEnemies.count(objectId) > 0) ReportEnemyDeath(objectId);
}

// An enemy carrying the hero tag can be reported both by the delayed call in ActorDeath and by an
// animation event. The insert fails the second time, so each object id counts once.
void SideModeBattle::ReportEnemyDeath(int objectId) {
    if (!_reported.insert(objectId).second) return;
    _dyingEnemies.erase(objectId);
    EventManager::TriggerEvent("EnemyKiller", 1);
    OnEnemyDown();
}

// Removes enemies that are gone, inactive or dead and tells whether the list is empty. An active
// object without an Actor stays and counts as present.
bool SideModeBattle::SweepEnemies() {
    auto& list = GameManager::Get().AllEnemies;
    // Runs from the back so that an erase shifts only entries already checked: after index 2 of 4
    // goes, old entry 3 moves to 2 and the loop continues at 1. The test before the decrement ends
    // the unsigned index cleanly at 0.
    for (size_t i = list.size(); i-- > 0;) {
        engine::GameObject* o = list[i].Get();
        const Actor* a = o ? o->GetInterface<Actor>() : nullptr;
        if (!o || !o->activeInHierarchy() || (a && a->Die())) list.erase(list.begin() + static_cast<long>(i));
    }
    return list.empty();
}

void SideModeBattle::WinWhenCleared() {
    // The sweep runs even when the outcome is decided. An empty list counts as cleared, also one
    // that has not been filled yet, so a mode should ask only after its enemies are placed.
    if (SweepEnemies() && !Decided()) ShowUIWin();
}

// ---------------------------------------------------------------------------------------- clock, outcome

void SideModeBattle::Update() {
    if (Decided() || isReadyGo || _refused) return;
    // A clock that starts at 0 or below counts up and does not run out; OnClockOut is then not
    // reached.
    const bool up = ClockStart() <= 0;
    curTimeBattle += up ? engine::Time::deltaTime() : -engine::Time::deltaTime();
    // A frame can overshoot: 0.010 s left less a 0.016 s frame is -0.006, which is held at 0 for
    // the display and the result.
    if (!up && curTimeBattle <= 0) curTimeBattle = 0;
    if (auto* clock = _timeText.Get()) clock->SetTextTime(curTimeBattle);
    // The last frame skips OnTick. The clock stays at 0, so a mode whose OnClockOut decides
    // nothing is called again on the next frame.
    if (!up && curTimeBattle <= 0) {
        OnClockOut();
        return;
    }
    OnTick();
}

int SideModeBattle::ResultSeconds() const {
    // The fraction is cut off, so 37.9 gives 37. On a countdown this is the time left, on an
    // upward clock the time spent.
    return static_cast<int>(std::trunc(curTimeBattle));
}

// A mode without a figure of its own hands 0 to its result screen.
ModeOutcome SideModeBattle::Outcome() const {
    return {GameManager::Get().indexLoading, _verdict.Win(), ResultSeconds(), ResultFigure().value_or(0)};
}

// Decides the battle as lost and opens the result after the given delay. A battle already decided
// returns at once, so neither a late fall nor a retreat can turn a win or start a second result.
void SideModeBattle::Lose(float time) {
    if (!_verdict.Decide(false)) return;
    _loseDelay = time;
    OnDecided(false);
    // A mode may let its spawner run on after a defeat; a win stops it in any case.
    if (StopsSpawnerOnLose()) StopSpawner();
    BattleOutcome::FreezeOnDefeat();
    HideButtons();
    StartCoroutine(ShowUIClear(time));
}

// Counterpart of Lose. The verdict comes first, so repeated calls, for example from a clock that
// stands at 0, open one result only.
void SideModeBattle::ShowUIWin() {
    if (!_verdict.Decide(true)) return;
    OnDecided(true);
    StopSpawner();
    BattleOutcome::Cheer(_team);
    // The enemies still standing stop acting.
    for (const auto& e : GameManager::Get().AllEnemies)
        if (Actor* a = e ? e->GetInterface<Actor>() : nullptr; a && !a->Die()) a->SetEnabled(false);
    StartCoroutine(ShowUIClear(kWinDelay));
}

// Takes the auto and settings buttons away after a defeat or a refused start. Each of them may be
// missing.
void SideModeBattle::HideButtons() {
    PrefabGamePlay* p = _prefab.Get();
    if (!p) return;
    if (auto* o = p->ImageAutoAttackMode.Get()) o->gameObject()->SetActive(false);
    if (auto* o = p->ImageAutoSkillMode.Get()) o->gameObject()->SetActive(false);
    if (auto* o = p->btnSetting.Get()) o->SetActive(false);
}

engine::Routine SideModeBattle::ShowUIClear(float time) {
    // A delay of 0 or less opens the result without waiting.
    if (time > 0) co_await engine::WaitForSeconds{time};
    OpenResult();
}

// Tries the mode's own result screen first and falls back to the plain panel when that cannot be
// opened.
void SideModeBattle::OpenResult() {
    _resultShown = true;
    engine::Engine& e = gameObject()->engine();
    _result = BattleOutcome::OpenIfPresent(e, ResultTemplate(), pointMid.Get());
    if (_result) {
        // The mode's screen gets the whole outcome, and only if it offers the interface; without
        // it the screen stays open as it is and the plain panel is not used.
        if (auto* screen = _result->GetInterface<IModeResult>()) screen->SetUp(Outcome());
        return;
    }
    _result = BattleOutcome::OpenResult(e, kPlainResult, pointMid.Get());
    if (auto* panel = _result ? _result->GetComponent<ModeResult>() : nullptr)
        panel->Show(_verdict.Win(), ShownSeconds(), ResultFigure());
}

// Uses the plain panel to give a reason. The verdict and _resultShown are left alone, so the dump
// shows neither an outcome nor a shown result.
void SideModeBattle::ShowRefusal(const char* reasonKey) {
    _result = BattleOutcome::OpenResult(gameObject()->engine(), kPlainResult, pointMid.Get());
    if (auto* panel = _result ? _result->GetComponent<ModeResult>() : nullptr) panel->ShowRefused(reasonKey);
}

// ---------------------------------------------------------------------------------------- controls

void SideModeBattle::OnclickPause() {
    if (Decided()) return;
    // Time is stopped before the popup is asked for. If none opens, it is set running again, since
    // the battle would otherwise stand still with nothing on screen to resume it.
    engine::Time::SetTimeScale(0);
    ShowUI* show = _showUI.Get();
    if (!show || !show->ShowUIPauseGamePlay()) engine::Time::SetTimeScale(1);
}

void SideModeBattle::OnclickAutoMode() {
    TeamHud::ToggleAuto(false, _prefab.Get(), _PlayerMain.Get());
}

void SideModeBattle::OnclickAutoModeSkill() {
    TeamHud::ToggleAuto(true, _prefab.Get(), _PlayerMain.Get());
}

void SideModeBattle::ShakeCamera(int idPreset) {
    if (engine::FollowCamera* cam = FollowCam()) cam->Shake(idPreset);
}

// Type 0 heals by points, any other type by a percentage that is worked out for each hero from its
// own maximum. Fallen heroes are left out, so the healing does not reach them.
void SideModeBattle::BuffHpAllHero(int type, float hp, bool) {
    for (int k = 0; k < _team.Count(); ++k) {
        Actor* actor = _team.ActorAt(k);
        if (!actor || _team.Fallen(k)) continue;
        if (type == 0)
            BuffHP(actor, hp);
        else
            BuffPercent(actor, hp);
    }
}

void SideModeBattle::BuffPercent(Actor* actor, float percent) {
    BuffHP(actor, BattleTeam::PercentOfMax(actor, percent));
}

void SideModeBattle::BuffHP(Actor* actor, float hp) {
    BattleTeam::Heal(actor, hp);
}

// ---------------------------------------------------------------------------------------- numbers

void SideModeBattle::InstanceText(engine::Transform* target, engine::GameObject* prefab, float value) {
    TeamHud::Float(_prefab.Get(), target, prefab, value);
}

void SideModeBattle::OnCrit(Actor* attacker, Actor* defender) {
    // Only sets a flag, which OnGetHit passes on to the hit number. The crit event therefore has
    // to come before the damage event it belongs to.
    if (attacker && defender) isCrit = true;
}

void SideModeBattle::OnGetHit(Actor*, Actor* defender, float dmg, int) {
    // The mode's hook hears only of hits that HitNumber accepts.
    if (TeamHud::HitNumber(_prefab.Get(), defender, dmg, isCrit)) OnCountedHit(defender, dmg);
}

void SideModeBattle::OnEvade(Actor* attacker, Actor* defender) {
    TeamHud::EvadeWords(_prefab.Get(), attacker, defender);
}

void SideModeBattle::OnBuffHealth(engine::GameObject* object, float diff) {
    Actor* actor = object ? object->GetInterface<Actor>() : nullptr;
    PrefabGamePlay* prefab = _prefab.Get();
    if (actor && prefab) TeamHud::LeaveNumbersToHud(actor);
    // The healing status needs an actor with a status engine and a template for it; the number
    // below is asked for with any object, even one without an Actor.
    if (actor && prefab && prefab->StatusBuffHp && actor->StatusEngine())
        actor->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(),
                                         prefab->StatusBuffHp.Get(), false);
    if (object) InstanceText(object->transform(), prefab ? prefab->textHpFly.Get() : nullptr, diff);
}

void SideModeBattle::OnPickedUp(const std::string&, int amount, int text, engine::Transform*) {
    // Only pickups with text 0 and a positive amount add to the coins; others are ignored here.
    if (text == 0 && amount > 0) _coinsPicked += amount;
}

// ---------------------------------------------------------------------------------------- dump

std::string SideModeBattle::DumpJson() const {
    using BattleDump::Rounded;
    nlohmann::json out;
    out["clock"] = Rounded(curTimeBattle);
    out["ready"] = isReadyGo;
    out["background"] = _shownBackground;
    out["heroes"] = BattleDump::Heroes(_team);
    out["pet"] = team_pet::Dump();
    out["enemies"] = BattleDump::Enemies(GameManager::Get().AllEnemies, 0);
    nlohmann::json slots = nlohmann::json::array();
    // Written in team order, so entry k tells the slot of hero k in "heroes".
    for (int k = 0; k < _team.Count(); ++k) slots.push_back(_slot[static_cast<size_t>(k)]);
    out["slots"] = std::move(slots);
    // No controlled hero is written as null and not as the internal -1.
    out["controlled"] = ControlledHeroId() < 0 ? nlohmann::json(nullptr) : nlohmann::json(ControlledHeroId());
    out["isAuto"] = GameManager::Get().isAuto;
    out["isAutoSkill"] = GameManager::Get().isAutoSkill;
    out["timeScale"] = Rounded(engine::Time::timeScale());
    nlohmann::json talents = nlohmann::json::array();
    // Asks whether a manager exists, so that with none the list is simply empty.
    if (const auto* manager = Framework::Talents::TalentManager::DoesInstanceExist())
        for (const auto& t : manager->Talents())
            if (t) talents.push_back(t->gameObject()->name());
    out["talents"] = std::move(talents);
    out["outcome"] = _verdict.Decided() ? nlohmann::json(_verdict.Name()) : nlohmann::json(nullptr);
    // A negative delay means that no defeat has been decided; it is written as null.
    out["loseDelay"] = _loseDelay < 0 ? nlohmann::json(nullptr) : nlohmann::json(Rounded(_loseDelay));
    out["resultSeconds"] = ResultSeconds();
    out["resultShown"] = _resultShown;
    // The mode writes last, so its keys join the common ones and would replace one of the same
    // name.
    ModeDump(out);
    return out.dump();
}
