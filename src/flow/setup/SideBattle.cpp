/*
 * Runs a side-view battle from setup to result panel. Start places the team and the enemies, binds
 * the HUD and begins the ready phase, after which Update counts the clock down. Death events hand
 * control to the next hero or sweep the enemy roster, and a wipe or an expired clock leads to
 * Lose. Lose and ShowUIWin share one verdict, so whichever decides first stands and the result
 * opens after a delay. The rosters in GameManager are shared with other battle code and are
 * emptied on destruction.
 */
#include "flow/setup/SideBattle.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/HealthBar.h"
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
#include "flow/hud/StatusBar.h"
#include "flow/hud/TeamHud.h"
#include "flow/hud/TextHealthBar.h"
#include "flow/setup/BattleDump.h"
#include "flow/setup/BattleServices.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/ModeResult.h"
#include "flow/setup/ReadyPhase.h"
#include "flow/setup/ResetStaticInGamePlay.h"
#include "flow/setup/RunReadyGo.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "flow/setup/SetTalent.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolFactory.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::BattleEvents;
using Framework::Character::IPlayerInput;
using Framework::Skills::BaseSkill;

namespace {

// Upper limit for the cooldown a skill can start the battle with, however long its normal cooldown
// is.
constexpr float kMaxStartingCooldown = 20;
constexpr float kDashCooldown = 5;

}  // namespace

// Lists the members that are supplied from outside. Running state such as _request, _team and
// _verdict is left out because the battle builds it itself.
void SideBattle::Fields(engine::FieldVisitor& f) {
    f("_DataHrGP", _DataHrGP);
    f("_RunReadyGo", _RunReadyGo);
    f("_joystick", _joystick);
    f("pointMid", pointMid);
    f("_cam1", _cam1);
    f("TextLevelHero", TextLevelHero);
    f("btnSetting", btnSetting);
    f("ImageAutoAttackMode", ImageAutoAttackMode);
    f("ImageAutoSkillMode", ImageAutoSkillMode);
    f("_prefab", _prefab);
    f("_setSkill", _setSkill);
    f("_showUI", _showUI);
    f("_timeText", _timeText);
    f("_setTalent", _setTalent);
    f("_music", _music);
    f("pointBG", pointBG);
    f("_background", _background);
    f("startPanel", startPanel);
}

void SideBattle::Awake() {
    // Held from here on, so that placing the team and filling the level labels work from the same
    // request.
    _request = BattleRequest::Current();
}

void SideBattle::OnEnable() {
    // The flag keeps a repeated enable from registering the handlers twice, which would count each
    // death and show each number twice.
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &SideBattle::ActorDeath));
    BattleEvents::Listen(BattleEvents::Key::END_DEATH_ANIMATION,
                         BattleEvents::ObjectIdHandler(this, &SideBattle::OnEndDeathAnimation));
    ListenHud(true);
    _listening = true;
}

void SideBattle::OnDisable() {
    if (!_listening) return;
    // The handler is built again from the same object and method as in OnEnable. The two lists
    // must stay in step, or a disabled battle would keep receiving events.
    BattleEvents::Unlisten(BattleEvents::Key::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &SideBattle::ActorDeath));
    BattleEvents::Unlisten(BattleEvents::Key::END_DEATH_ANIMATION,
                           BattleEvents::ObjectIdHandler(this, &SideBattle::OnEndDeathAnimation));
    ListenHud(false);
    _listening = false;
}

void SideBattle::OnDestroy() {
    // These lists live in the GameManager and outlast this object, so they are emptied here to
    // keep the next battle from finding old entries.
    GameManager::Get().AllEnemies.clear();
    GameManager::Get().AllRavude.clear();
    // Zero means that no section was registered. The section's callback captures this object, so
    // it has to be removed before the object is gone.
    if (_dumpSection != 0) {
        if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
            driver->RemoveDumpSection(_dumpSection);
        _dumpSection = 0;
    }
}

// The order matters throughout: the talent copies are filled before heroes are computed, the hero
// slots are sized before templates are requested, and the team exists before HUD, talents and auto
// settings are bound to it.
void SideBattle::Start() {
    engine::Engine& e = gameObject()->engine();
    _dumpSection =
        e.Module<engine::AutomationDriver>().AddDumpSection(SectionName(), [this] { return DumpJson(); });
    ResetStaticInGamePlay::ResetStatic();
    SetTalent::FillBattleCopies();
    curTimeBattle = ClockSeconds();
    if (auto* clock = _timeText.Get()) clock->SetTextTime(curTimeBattle);
    static constexpr const char* kMusic[] = {"Map0", "Map1", "Map2"};
    // A configured track wins over the random pick. The pick relies on the upper bound 3 being
    // excluded, since kMusic ends at index 2.
    BattleStage::PlayMusic(e, _music.empty() ? kMusic[engine::Random::Range(0, 3)] : _music);
    // On refusal nothing has been placed yet. _refused keeps Update from running the clock down to
    // a defeat in an empty battle.
    if (!Prepare()) {
        _refused = true;
        isReadyGo = false;
        HideControls();
        return;
    }
    if (!_background.empty()) BattleStage::InstanceBackground(e, _background, pointBG.Get());
    BattleServices::BindEnemyRoster();
    // One empty slot per hero id. TemplateOf rejects ids beyond this size, so it must be set
    // before PlaceTeam.
    AllPlayer.assign(GameManager::Get().levelHero.size(), {});
    PlaceTeam();
    SetLevelTexts();
    PlaceEnemies();
    BindHud();
    if (TalentsAtStart())
        if (auto* talents = _setTalent.Get()) talents->SetTalentRavude(_team.Objects());
    ShowAutoPictures();
    // _PlayerMain stays empty when no team slot could be placed, hence the check.
    if (Actor* main = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr)
        checkAuto(main->PlayerInput());
    // Update leaves the clock alone until EndReadyGo clears isReadyGo.
    ReadyPhase::Start(*this, _RunReadyGo.Get(), [this] { EndReadyGo(); });
    OnReadyStarted();
    StartCoroutine(BattleStage::FadeOut(startPanel));
}

// Loads a hero's template the first time it is asked for and keeps it in AllPlayer. The method is
// const for its callers, so filling the slot needs the cast. If loading leaves the slot empty, the
// result is null and the next call tries again.
engine::GameObject* SideBattle::TemplateOf(int h) const {
    if (h < 0 || static_cast<size_t>(h) >= AllPlayer.size()) return nullptr;
    if (!AllPlayer[static_cast<size_t>(h)])
        BattleStage::LoadHeroTemplate(
            gameObject()->engine(), const_cast<std::vector<engine::Ref<engine::GameObject>>&>(AllPlayer), h);
    return AllPlayer[static_cast<size_t>(h)].Get();
}

void SideBattle::PlaceTeam() {
    _team.Clear();
    const auto& rows = RowsY();
    for (size_t i = 0; i < _request.team.size() && !_team.Full(); ++i) {
        const int h = _request.team[i];
        // -1 marks an empty slot.
        if (h == -1) continue;
        engine::GameObject* prefab = TemplateOf(h);
        auto info = DataController::Get().GetHeroByID(h);
        SetDataRavudeGamePlay* calc = _DataHrGP.Get();
        if (!prefab || !info || !calc) {
            engine::Log::Warning(
                "SideBattle: team slot {} holds hero {} without a template or record; skipped", i, h);
            continue;
        }
        // Counts heroes placed so far, not request slots, so gaps close up. A team of -1, 4, 7
        // puts hero 4 at the first position and hero 7 at the next row.
        const int k = _team.Count();
        const float x = k == 0 ? FirstHeroX() : LaterHeroX();
        // A hero beyond the configured rows stands at height 0.
        const float y = static_cast<size_t>(k) < rows.size() ? rows[static_cast<size_t>(k)] : 0;
        // The calculator holds one hero at a time, so LoadOut and GiveItems below must use its
        // fields before the loop computes the next hero.
        if (!calc->SetDataInfo(h)) continue;
        Actor* actor = PlaceHero(prefab, {x, y, 0}, true);
        if (!actor) continue;
        SetSkillVariations(*actor, info->heSk);
        LoadOut(*actor, info->lvlSk);
        HeroLoadout::GiveItems(*actor, *calc);
        // Added only once everything above has succeeded. A skipped hero therefore uses up no
        // position, and the next one takes the same k.
        _team.Add(actor->gameObject(), h);
        BattleTeam::Enlist(actor->gameObject(), *actor, Bound());
        // Only the first hero placed starts with active input, and the same hero becomes the
        // controlled one.
        actor->PlayerInput()->SetActive(k == 0);
        if (k == 0) _PlayerMain = actor->gameObject();
    }
}

// Spawns a hero and makes it ready for the field: controls bound, movement limited to the bounds,
// graphic turned to the given side. Returns null when the spawn fails or the object has no Actor,
// and PlaceTeam then skips the hero.
SideBattle::Actor* SideBattle::PlaceHero(engine::GameObject* prefab, engine::Vector3 at, bool faceRight) {
    engine::GameObject* hero = BattleTeam::Spawn(gameObject()->engine(), prefab, at, true);
    Actor* actor = hero ? hero->GetInterface<Actor>() : nullptr;
    if (!actor) return nullptr;
    BindHeroInput(actor);
    BattleTeam::SetBounds(*actor, Bound());
    if (auto* move = actor->MovementEngine()) move->SyncGraphicDirection({faceRight ? 1.0f : -1.0f, 0, 0});
    return actor;
}

void SideBattle::SetSkillVariations(Actor& actor, const std::vector<int>& flags) {
    auto* skills = actor.SkillEngine();
    if (!skills) return;
    // Only the first six skills have a variation. Any nonzero flag selects variation 1, so flags
    // 0, 2, 1 become 0, 1, 1.
    for (size_t j = 0; j < flags.size() && j < 6; ++j)
        skills->SetSkillVariation(static_cast<int>(j), flags[j] != 0 ? 1 : 0);
}

// Applies the calculator's current values, so SetDataInfo for this same hero must be the last
// calculation made. Stored skill levels follow, and the cooldown changes come last.
void SideBattle::LoadOut(Actor& actor, const std::vector<int>& skillLevels) const {
    SetDataRavudeGamePlay* calc = _DataHrGP.Get();
    if (!calc) return;
    if (auto* statuses = actor.StatusEngine()) statuses->SetNegativeStatusDurationMul(kNegativeStatusMul);
    HeroLoadout::Apply(actor, *calc, Tuning());
    Framework::Skills::ApplyStoredSkillLevels(actor, skillLevels);
    // Set after the loadout and skill levels, so that the dash ends with this fixed cooldown
    // whatever those steps gave it.
    if (auto* skills = actor.SkillEngine())
        if (BaseSkill* dash = skills->GetSkillById(BaseSkill::DASH)) dash->SetCooldown(kDashCooldown);
    // Needs the final cooldowns, because it takes a share of them.
    StartingCooldowns(actor);
}

void SideBattle::StartingCooldowns(Actor& actor) const {
    const float share = StartingCooldownShare();
    auto* skills = actor.SkillEngine();
    // A share of zero or less leaves the starting cooldowns untouched.
    if (share <= 0 || !skills) return;
    for (int id = 0; id <= 2; ++id)
        if (BaseSkill* s = skills->GetSkillById(id))
            s->SetStartingCooldown(std::clamp(s->Cooldown() * share, 0.0f, kMaxStartingCooldown));
}

void SideBattle::BindHeroInput(Actor* actor) const {
    TeamHud::BindControls(actor, _joystick.Get(), _prefab.Get(), _setSkill.Get());
}

void SideBattle::SetLevelTexts() {
    const auto& levels = GameManager::Get().levelHero;
    for (size_t k = 0; k < TextLevelHero.size(); ++k) {
        const int h = _request.HeroAt(static_cast<int>(k));
        engine::Text* t = TextLevelHero[k].Get();
        // A label without a valid hero keeps the text it already has.
        if (t && h >= 0 && static_cast<size_t>(h) < levels.size()) t->SetText(std::to_string(levels[h]));
    }
}

void SideBattle::BindHud() {
    TeamHud::BindTeam(_prefab.Get(), _setSkill.Get(), _team);
    DressControlled();
}

// Brings the marker, the camera and the skill panel in line with _PlayerMain. BindHud calls it at
// the start and ChangeControl after each switch, so both show the same state.
void SideBattle::DressControlled() {
    SetEffMainHero();
    FollowOnCamera(_PlayerMain ? _PlayerMain->transform() : nullptr);
    SetSkillGamePlay* panel = _setSkill.Get();
    // idHrControl is a position in _team, not a hero id, and has to be translated before the panel
    // can choose icons.
    const int h = _PlayerMain ? _team.HeroIdAt(idHrControl) : -1;
    if (!panel || h < 0) return;
    // The panel gets its hero before its icons are set, so SetIconSkill runs with the new hero in
    // place.
    panel->_PlayerMain = _PlayerMain;
    panel->SetIconSkill(h);
}

void SideBattle::SetEffMainHero() {
    TeamHud::MarkControlled(_prefab.Get(), _team, _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr,
                            *this);
}

engine::FollowCamera* SideBattle::FollowCam() const {
    engine::Transform* cam = _cam1.Get();
    return cam ? cam->gameObject()->GetComponent<engine::FollowCamera>() : nullptr;
}

void SideBattle::FollowOnCamera(engine::Transform* target) {
    engine::FollowCamera* cam = FollowCam();
    if (!cam) return;
    // Old targets go first, which leaves at most one. CameraTarget depends on that when it reads
    // index 0, and a null target leaves the camera with none.
    cam->ClearTargets();
    if (target) cam->AddTarget(target, 1, 0);
}

engine::Transform* SideBattle::CameraTarget() const {
    engine::FollowCamera* cam = FollowCam();
    engine::CameraTarget* t = cam ? cam->TargetAt(0) : nullptr;
    return t ? t->transform.Get() : nullptr;
}

void SideBattle::ShowAutoPictures() {
    TeamHud::ShowAutoPictures(_prefab.Get());
}

// Puts the profile's two auto settings on one hero's input. ChangeControl repeats this for the
// hero taking over, so the player's choice moves along with the control.
void SideBattle::checkAuto(IPlayerInput* input) const {
    BattleTeam::ApplyAuto(input, GameManager::Get().isAuto, GameManager::Get().isAutoSkill);
}

void SideBattle::OnclickAutoMode() {
    // The first argument selects the setting: false for auto attack, true for auto skill.
    TeamHud::ToggleAuto(false, _prefab.Get(), _PlayerMain.Get());
}

void SideBattle::OnclickAutoModeSkill() {
    TeamHud::ToggleAuto(true, _prefab.Get(), _PlayerMain.Get());
}

void SideBattle::OnclickPause() {
    // Once the outcome is decided there is no pausing, so the result is not held up by a stopped
    // clock.
    if (Decided()) return;
    engine::Time::SetTimeScale(0);
    ShowUI* show = _showUI.Get();
    // If the pause panel is missing or does not open, time must run again, or the battle would
    // stay frozen with nothing to resume it.
    if (!show || !show->ShowUIPauseGamePlay()) engine::Time::SetTimeScale(1);
}

void SideBattle::EndReadyGo() {
    // Cleared before the hook, so that OnReadyEnded already sees a running battle.
    isReadyGo = false;
    OnReadyEnded();
}

void SideBattle::Update() {
    // After Lose the verdict is decided, so this check also keeps the expired clock from
    // triggering a second defeat.
    if (Decided() || isReadyGo || _refused) return;
    curTimeBattle -= engine::Time::deltaTime();
    // Held at zero before it is shown, so the clock text never goes negative.
    if (curTimeBattle <= 0) curTimeBattle = 0;
    if (auto* clock = _timeText.Get()) clock->SetTextTime(curTimeBattle);
    if (curTimeBattle <= 0) Lose(TimeOutDelay());
}

// ---------------------------------------------------------------------------------------- falls

void SideBattle::ActorDeath(Actor* actor) {
    if (!actor) return;
    if (actor->TeamId() != 0) {
        // A hero template fighting for the other side lies where it fell and ends no death animation:
        // its fall is reported once its death animation would have played.
        if (IsEnemy(actor->gameObject()->GetInstanceID())) {
            // The id is captured instead of the pointer because the actor may be gone when the
            // delayed call runs.
            const int id = actor->gameObject()->GetInstanceID();
            Invoke([this, id] { ReportEnemyDeath(id); }, kDeathReportSeconds);
        }
        return;
    }
    const int k = _team.IndexOf(actor->gameObject());
    // An actor of team 0 that is not one of the placed heroes changes neither the control nor the
    // outcome.
    if (k < 0) return;
    const int h = _team.HeroIdAt(k);
    // A hero's fall counts once per battle, even if its death event arrives again.
    if (std::find(listIdHero.begin(), listIdHero.end(), h) != listIdHero.end()) return;
    listIdHero.push_back(h);
    auto& heroes = GameManager::Get().AllRavude;
    // Removes the fallen hero together with any references that have become empty.
    heroes.erase(std::remove_if(heroes.begin(), heroes.end(),
                                [&](const auto& o) { return !o || o.Get() == actor->gameObject(); }),
                 heroes.end());
    EventManager::TriggerEvent("HeroKiller", actor->gameObject(),
                               actor->Health() ? actor->Health()->MaxHealth() : 0.0f);
    // Nobody is left standing: the camera moves to the battle's own position and the battle is
    // lost. This comes before the control switch, which needs a standing hero.
    if (_team.NextStanding(k) < 0) {
        FollowOnCamera(transform());
        Lose(kWipeDelay);
        return;
    }
    // The fall of a hero who is not controlled leaves the control where it is.
    if (_team.Object(k) == _PlayerMain.Get()) ChangeControl();
}

void SideBattle::ChangeControl() {
    const int next = _team.NextStanding(idHrControl);
    if (next < 0) {
        FollowOnCamera(transform());
        return;
    }
    // The index and _PlayerMain must change together, since DressControlled reads the hero id
    // through one and the object through the other.
    idHrControl = next;
    _PlayerMain = _team.Object(next);
    if (Actor* a = _team.ActorAt(next)) checkAuto(a->PlayerInput());
    DressControlled();
}

bool SideBattle::IsEnemy(int objectId) {
    for (const auto& o : GameManager::Get().AllEnemies)
        if (o && o->GetInstanceID() == objectId) return true;
    return false;
}

void SideBattle::OnEndDeathAnimation(int objectId) {
    if (IsEnemy(objectId)) ReportEnemyDeath(objectId);
}

void SideBattle::ReportEnemyDeath(int objectId) {
    // The insert fails for an id already in the set, so an enemy reported by both the delayed call
    // and its death animation counts once.
    if (!_reported.insert(objectId).second) return;
    EventManager::TriggerEvent("EnemyKiller", 1);
    // The sweep runs on each new report, but the cleared hook is only called while the outcome is
    // still open. Enemies falling after a defeat cannot turn it around.
    if (SweepEnemies() && !Decided()) OnEnemiesCleared();
}

bool SideBattle::SweepEnemies() {
    auto& list = GameManager::Get().AllEnemies;
    // Goes from back to front, so erasing an entry does not shift those still to be visited.
    for (size_t i = list.size(); i-- > 0;) {
        engine::GameObject* o = list[i].Get();
        const Actor* a = o ? o->GetInterface<Actor>() : nullptr;
        // An entry leaves when its object is gone or inactive, or when its actor has died. An
        // active object without an Actor stays and keeps the list from being empty.
        if (!o || !o->activeInHierarchy() || (a && a->Die())) list.erase(list.begin() + static_cast<long>(i));
    }
    return list.empty();
}

// ---------------------------------------------------------------------------------------- outcome

void SideBattle::HideControls() {
    for (auto* o : {ImageAutoAttackMode.Get(), ImageAutoSkillMode.Get(), btnSetting.Get()})
        if (o) o->SetActive(false);
}

void SideBattle::Lose(float time) {
    // The first verdict stands: a defeat after a win, or a second defeat, ends here without side
    // effects.
    if (!_verdict.Decide(false)) return;
    // Also kept for the dump, which reports this delay as the reason for the defeat.
    _loseDelay = time;
    OnDecided(false);
    BattleOutcome::FreezeOnDefeat();
    HideControls();
    StartCoroutine(ShowResult(time));
}

void SideBattle::ShowUIWin() {
    // Mirrors Lose with the same guard. _loseDelay stays unset, so the dump gives no reason for a
    // win.
    if (!_verdict.Decide(true)) return;
    OnDecided(true);
    BattleOutcome::Cheer(_team);
    StartCoroutine(ShowResult(kWinDelay));
}

engine::Routine SideBattle::ShowResult(float time) {
    // A delay of zero or less opens the panel at once, without waiting.
    if (time > 0) co_await engine::WaitForSeconds{time};
    OpenResult();
}

void SideBattle::OpenResult() {
    _result = BattleOutcome::OpenResult(gameObject()->engine(), kResultPanel, pointMid.Get());
    // The opened object is kept even if it carries no ModeResult. The dump then still reports a
    // result, but no outcome is passed to it.
    if (auto* panel = _result ? _result->GetComponent<ModeResult>() : nullptr) panel->Show(_verdict.Win());
}

// ---------------------------------------------------------------------------------------- HUD numbers

void SideBattle::ListenHud(bool on) {
    // Both branches must name the same four events and handlers. The _listening flag in OnEnable
    // and OnDisable keeps the calls paired.
    if (on) {
        BattleEvents::Listen(BattleEvents::Key::CRIT,
                             BattleEvents::ActorPairHandler(this, &SideBattle::OnCrit));
        BattleEvents::Listen(BattleEvents::Key::DEAL_DAMAGE,
                             BattleEvents::DamageResultHandler(this, &SideBattle::OnGetHit));
        BattleEvents::Listen(BattleEvents::Key::EVADE,
                             BattleEvents::ActorPairHandler(this, &SideBattle::OnEvade));
        BattleEvents::Listen(BattleEvents::Key::BUFF_HEALTH,
                             BattleEvents::ObjectAmountHandler(this, &SideBattle::OnBuffHealth));
        return;
    }
    BattleEvents::Unlisten(BattleEvents::Key::CRIT,
                           BattleEvents::ActorPairHandler(this, &SideBattle::OnCrit));
    BattleEvents::Unlisten(BattleEvents::Key::DEAL_DAMAGE,
                           BattleEvents::DamageResultHandler(this, &SideBattle::OnGetHit));
    BattleEvents::Unlisten(BattleEvents::Key::EVADE,
                           BattleEvents::ActorPairHandler(this, &SideBattle::OnEvade));
    BattleEvents::Unlisten(BattleEvents::Key::BUFF_HEALTH,
                           BattleEvents::ObjectAmountHandler(this, &SideBattle::OnBuffHealth));
}

void SideBattle::InstanceText(engine::Transform* target, engine::GameObject* prefab, float value) {
    TeamHud::Float(_prefab.Get(), target, prefab, value);
}

void SideBattle::OnCrit(Actor* attacker, Actor* defender) {
    // Only remembers the crit, because this event carries no damage. OnGetHit uses the flag to
    // choose the number's style.
    if (attacker && defender) isCrit = true;
}

void SideBattle::OnGetHit(Actor*, Actor* defender, float dmg, int) {
    // Damage of 1 or less shows no number, and neither does a hit on an invincible target. Written
    // as a negation, the test also turns away a NaN.
    if (!(dmg > 1) || !defender || !defender->Health() || defender->Health()->Invincible()) return;
    PrefabGamePlay* prefab = _prefab.Get();
    // The bar's own numbers are switched off so that the flying text does not show the same hit
    // twice.
    if (auto* bar = defender->HealthBar(); bar && prefab) bar->SetShowNumbers(false);
    engine::GameObject* tmpl = nullptr;
    if (prefab && defender->TeamId() != 0)
        tmpl = isCrit ? prefab->textDmgEnemiesCritFly.Get() : prefab->textDmgEnemiesFly.Get();
    else if (prefab)
        tmpl = prefab->textDmgPlayerFly.Get();
    // A hit on the other side uses the flag up, while a hit on a hero leaves it. After a crit, the
    // next number over an enemy has the crit style and the one after it is plain.
    if (defender->TeamId() != 0) isCrit = false;
    InstanceText(defender->transform(), tmpl, dmg);
}

void SideBattle::OnEvade(Actor* attacker, Actor* defender) {
    TeamHud::EvadeWords(_prefab.Get(), attacker, defender);
}

void SideBattle::OnBuffHealth(engine::GameObject* object, float diff) {
    Actor* actor = object ? object->GetInterface<Actor>() : nullptr;
    PrefabGamePlay* prefab = _prefab.Get();
    if (!actor || !prefab) return;
    // The status is optional: without a prefab or a status engine, the healed amount is still
    // shown.
    if (prefab->StatusBuffHp && actor->StatusEngine())
        actor->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(),
                                         prefab->StatusBuffHp.Get(), false);
    InstanceText(actor->transform(), prefab->textHpFly.Get(), diff);
}

// ---------------------------------------------------------------------------------------- dump

std::string SideBattle::DumpJson() const {
    using BattleDump::Rounded;
    nlohmann::json out;
    out["clock"] = Rounded(curTimeBattle);
    out["ready"] = isReadyGo;
    out["heroes"] = BattleDump::Heroes(_team);
    out["enemies"] = BattleDump::Enemies(GameManager::Get().AllEnemies, 0);
    // Null when no hero is controlled, so a reader can tell this from a hero id.
    out["controlled"] = _PlayerMain ? nlohmann::json(_team.HeroIdAt(idHrControl)) : nlohmann::json(nullptr);
    out["isAuto"] = GameManager::Get().isAuto;
    out["isAutoSkill"] = GameManager::Get().isAutoSkill;
    nlohmann::json talents = nlohmann::json::array();
    // Without a talent manager the list is written empty instead of being left out.
    if (const auto* manager = Framework::Talents::TalentManager::DoesInstanceExist())
        for (const auto& t : manager->Talents())
            if (t) talents.push_back(t->gameObject()->name());
    out["talents"] = std::move(talents);
    out["outcome"] = _verdict.Decided() ? nlohmann::json(_verdict.Name()) : nlohmann::json(nullptr);
    // A negative delay means no defeat so far. Otherwise its whole part is written, so 2.5 would
    // appear as 2.
    out["reason"] = _loseDelay < 0 ? nlohmann::json(nullptr) : nlohmann::json(static_cast<int>(_loseDelay));
    out["result"] = _result.Get() != nullptr;
    // Comes last, so the mode can add its own keys to the finished common ones or replace them.
    DumpMode(out);
    return out.dump();
}
