#include "flow/modes/SideModeBattle.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/HealthBar.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/behaviours/CollectAllItems.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/talents/BaseTalent.h"
#include "battle/skills/talents/TalentManager.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "flow/hud/BattleHud.h"
#include "flow/hud/SetSkillGamePlay.h"
#include "flow/hud/StatusBar.h"
#include "flow/hud/TeamHud.h"
#include "flow/hud/TextHealthBar.h"
#include "flow/modes/SideModeResultPanel.h"
#include "flow/setup/BattleDump.h"
#include "flow/setup/BattleOutcome.h"
#include "flow/setup/BattleServices.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/HeroLoadout.h"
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
using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Character::IPlayerInput;

namespace {

// Side-mode heroes take the calculator's hurt chance and keep their template's melee and range
// reductions.
HeroTuning SideModeTuning() {
    HeroTuning t;
    t.hurtChance = std::nullopt;
    t.rangeReductions = false;
    return t;
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& v, size_t i) {
    return i < v.size() ? v[i].Get() : nullptr;
}

using TeamHud::LeaveNumbersToHud;
using TeamHud::ShowAutoPicture;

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
}

void SideModeBattle::Awake() {
    _request = BattleRequest::Current();
}

void SideModeBattle::OnEnable() {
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
    EventManager::RegisterListener("HeroKiller",
                                   EventManager::Listener(this, &SideModeBattle::ChangeControlAndLose));
    _listening = true;
}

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
    EventManager::RemoveListener("HeroKiller",
                                 EventManager::Listener(this, &SideModeBattle::ChangeControlAndLose));
    _listening = false;
}

void SideModeBattle::OnDestroy() {
    if (_dumpSection == 0) return;
    if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
        driver->RemoveDumpSection(_dumpSection);
    _dumpSection = 0;
}

// ---------------------------------------------------------------------------------------- set-up

void SideModeBattle::Start() {
    _dumpSection = gameObject()->engine().Module<engine::AutomationDriver>().AddDumpSection(
        DumpName(), [this] { return DumpJson(); });
    ResetStaticInGamePlay::ResetStatic();
    FillTalentCopies();
    curTimeBattle = ClockStart();
    LoadPlayer();
    BattleStage::PlayMusic(gameObject()->engine(), Music());
    _background = Background();
    BattleStage::InstanceBackground(gameObject()->engine(), _background, pointBG.Get());
    BattleServices::BindEnemyRoster();
    InstancePlayerNormal();
    BindHud();
    if (auto* talents = _setTalent.Get()) talents->SetTalentRavude(_team.Objects());
    SetTextLevel();
    if (auto* clock = _timeText.Get()) clock->SetTextTime(curTimeBattle);
    ReadyGo();
    AfterSetUp();
}

void SideModeBattle::FillTalentCopies() {
    // Every battle start gives the heroes the talent tree as it stands.
    GameManager& gm = GameManager::Get();
    gm.levelTalentAtkFake = gm.levelTalentAtk;
    gm.levelTalentDefFake = gm.levelTalentDef;
    gm.levelTalentSupportFake = gm.levelTalentSupport;
}

void SideModeBattle::LoadPlayer() {
    AllPlayer.assign(GameManager::Get().levelHero.size(), {});
    for (int h : TeamSlots())
        if (h != -1) BattleStage::LoadHeroTemplate(gameObject()->engine(), AllPlayer, h);
}

void SideModeBattle::InstancePlayerNormal() {
    _team.Clear();
    _slot.fill(-1);
    const std::vector<int> slots = TeamSlots();
    for (size_t i = 0; i < slots.size() && !_team.Full(); ++i) {
        const int h = slots[i];
        if (h == -1) continue;
        engine::GameObject* prefab = h >= 0 && static_cast<size_t>(h) < AllPlayer.size()
                                         ? AllPlayer[static_cast<size_t>(h)].Get()
                                         : nullptr;
        if (!prefab || !DataController::Get().GetHeroByID(h)) {
            engine::Log::Warning("{}: team slot {} holds hero {} without a template or record; skipped",
                                 DumpName(), i, h);
            continue;
        }
        engine::GameObject* hero =
            BattleTeam::Spawn(gameObject()->engine(), prefab, SpawnPoint(_team.Count()), true);
        if (!hero) continue;
        Actor* actor = hero->GetInterface<Actor>();
        const int k = _team.Add(hero, h);
        _slot[static_cast<size_t>(k)] = static_cast<int>(i);
        SetSkillGamePlay* panel = _setSkill.Get();
        PrefabGamePlay* prefabs = _prefab.Get();
        actor->PlayerInput()->SetButtons(
            _joystick.Get(), prefabs ? prefabs->_btnDash.Get() : nullptr,
            panel ? panel->_btnAttack.Get() : nullptr, panel ? At(panel->_allBtnSkill, 0) : nullptr,
            panel ? At(panel->_allBtnSkill, 1) : nullptr, panel ? At(panel->_allBtnSkill, 2) : nullptr);
        SetDataHero(hero, h);
        BattleTeam::Enlist(hero, *actor, HeroArea());
        if (_DataHrGP) HeroLoadout::GiveItems(*actor, *_DataHrGP);
        AfterHeroPlaced(hero, *actor);
        if (k == 0) {
            _PlayerMain = hero;
            checkAuto(actor->PlayerInput());
        } else {
            actor->PlayerInput()->SetActive(false);
        }
    }
}

void SideModeBattle::SetDataHero(engine::GameObject* hero, int idHr) {
    Actor* actor = hero ? hero->GetInterface<Actor>() : nullptr;
    SetDataRavudeGamePlay* calc = _DataHrGP.Get();
    if (!actor || !calc || !calc->SetDataInfo(idHr) || !HeroLoadout::Apply(*actor, *calc, SideModeTuning()))
        return;
    HeroLoadout::ApplySkillLevels(*actor, *calc, false);
}

void SideModeBattle::BindHud() {
    if (PrefabGamePlay* prefab = _prefab.Get()) {
        for (size_t s = 0; s < std::max(prefab->_healthBars.size(), prefab->_statusBars.size()); ++s) {
            Actor* actor = nullptr;
            for (int k = 0; k < _team.Count(); ++k)
                if (_slot[static_cast<size_t>(k)] == static_cast<int>(s)) actor = _team.ActorAt(k);
            if (TextHealthBar* health = At(prefab->_healthBars, s)) {
                health->gameObject()->SetActive(actor != nullptr);
                if (actor) health->Initialize(actor);
            }
            if (StatusBar* statuses = At(prefab->_statusBars, s)) {
                statuses->gameObject()->SetActive(actor != nullptr);
                if (actor) statuses->Initialize(actor);
            }
        }
    }
    if (SetSkillGamePlay* panel = _setSkill.Get()) {
        panel->_actors.assign(static_cast<size_t>(kTeamSize), {});
        for (int k = 0; k < _team.Count(); ++k)
            panel->_actors[static_cast<size_t>(_slot[static_cast<size_t>(k)])] = _team.ActorAt(k);
    }
    DressControlled();
    const std::vector<int> slots = TeamSlots();
    for (size_t s = 0; s < bgIconHero.size(); ++s) {
        BgRavudeGamePlay* icon = bgIconHero[s].Get();
        if (!icon) continue;
        const int h = s < slots.size() ? slots[s] : -1;
        icon->gameObject()->SetActive(h != -1);
        if (h != -1) icon->SetIconRavudeFollowId(h);
    }
    SetImageAutoModeAttack();
    SetImageAutoSkillMode();
}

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

void SideModeBattle::SetImageAutoModeAttack() {
    if (PrefabGamePlay* p = _prefab.Get())
        ShowAutoPicture(p->ImageAutoAttackMode.Get(), p->spriteAutoModeAttack, GameManager::Get().isAuto);
}

void SideModeBattle::SetImageAutoSkillMode() {
    if (PrefabGamePlay* p = _prefab.Get())
        ShowAutoPicture(p->ImageAutoSkillMode.Get(), p->spriteAutoModeSkill, GameManager::Get().isAutoSkill);
}

void SideModeBattle::ReadyGo() {
    ReadyPhase::Start(*this, _RunReadyGo.Get(), [this] { isReadyGo = false; });
    StartSpawner();
}

// ---------------------------------------------------------------------------------------- control

engine::FollowCamera* SideModeBattle::FollowCam() const {
    engine::Transform* cam = _cam1.Get();
    return cam ? cam->gameObject()->GetComponent<engine::FollowCamera>() : nullptr;
}

void SideModeBattle::FollowOnCamera(engine::Transform* target) {
    engine::FollowCamera* cam = FollowCam();
    if (!cam) return;
    cam->ClearTargets();
    if (target) cam->AddTarget(target, 1, 0);
}

void SideModeBattle::DressControlled() {
    SetEffMainHero();
    if (_PlayerMain) FollowOnCamera(_PlayerMain->transform());
    SetSkillGamePlay* panel = _setSkill.Get();
    const int h = ControlledHeroId();
    if (!panel || h < 0) return;
    panel->_PlayerMain = _PlayerMain;
    panel->SetIconSkill(h);
}

void SideModeBattle::SetEffMainHero() {
    TeamHud::MarkControlled(_prefab.Get(), _team, _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr,
                            *this);
}

int SideModeBattle::ControlledHeroId() const {
    return _PlayerMain ? _team.HeroIdAt(idHrControl) : -1;
}

void SideModeBattle::checkAuto(IPlayerInput* input) const {
    BattleTeam::ApplyAuto(input, GameManager::Get().isAuto, GameManager::Get().isAutoSkill);
}

void SideModeBattle::ActorDeath(Actor* actor) {
    if (!actor) return;
    if (actor->TeamId() == 1) _dyingEnemies.insert(actor->gameObject()->GetInstanceID());
    if (actor->TeamId() != 0 || !actor->gameObject()->CompareTag("Hero")) return;
    const int k = _team.IndexOf(actor->gameObject());
    if (k < 0) return;
    const int h = _team.HeroIdAt(k);
    if (std::find(listIdHero.begin(), listIdHero.end(), h) != listIdHero.end()) return;
    listIdHero.push_back(h);  // a fall is handled once
    std::erase_if(GameManager::Get().AllRavude,
                  [&](const auto& o) { return o.Get() == actor->gameObject(); });
    const float maxHp = actor->Health() ? actor->Health()->MaxHealth() : 0;
    EventManager::TriggerEvent("HeroKiller", actor->gameObject(), maxHp);
}

void SideModeBattle::ChangeControlAndLose(const EventParam& param) {
    if (GameManager::Get().AllRavude.empty()) {
        FollowOnCamera(SpawnerTransform());
        Lose(kLoseFall);
        return;
    }
    engine::GameObject* const* fallen = EventParam::As<engine::GameObject*>(param.data);
    if (fallen && *fallen == _PlayerMain.Get()) ChangeControl();
}

void SideModeBattle::ChangeControl() {
    // The next standing hero after the controlled one, wrapping round; never a fallen one.
    const int n = _team.Count();
    for (int step = 1; step <= n; ++step) {
        const int i = (idHrControl + step) % n;
        Actor* next = _team.ActorAt(i);
        if (!next || _team.Fallen(i) || next->gameObject() == _PlayerMain.Get()) continue;
        if (Actor* old = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr)
            old->PlayerInput()->SetActive(false);
        idHrControl = i;
        _PlayerMain = _team.Object(i);
        checkAuto(next->PlayerInput());
        DressControlled();
        return;
    }
    FollowOnCamera(SpawnerTransform());
}

void SideModeBattle::OnEndDeathAnimation(int objectId) {
    // The enemy left the battle's list when its death began: its finished death is told by its id.
    if (_dyingEnemies.erase(objectId) > 0) EventManager::TriggerEvent("EnemyKiller", 1);
}

// ---------------------------------------------------------------------------------------- clock, outcome

void SideModeBattle::Update() {
    if (isWinLose || isReadyGo) return;
    const bool up = ClockStart() <= 0;
    curTimeBattle += up ? engine::Time::deltaTime() : -engine::Time::deltaTime();
    if (!up && curTimeBattle <= 0) curTimeBattle = 0;
    if (auto* clock = _timeText.Get()) clock->SetTextTime(curTimeBattle);
    if (!up && curTimeBattle <= 0) {
        OnClockOut();
        return;
    }
    OnTick();
}

int SideModeBattle::ResultSeconds() const {
    return static_cast<int>(std::trunc(curTimeBattle));
}

void SideModeBattle::Lose(float time) {
    if (isWinLose) return;
    isWinLose = true;
    isWin = false;
    _outcome = "lose";
    _loseDelay = time;
    if (StopsSpawnerOnLose()) StopSpawner();
    BattleOutcome::FreezeOnDefeat();
    HideButtons();
    StartCoroutine(ShowUIClear(time));
}

void SideModeBattle::ShowUIWin() {
    if (isWinLose) return;
    isWin = true;
    isWinLose = true;
    _outcome = "win";
    StopSpawner();
    BattleOutcome::Cheer(_team);
    for (const auto& e : GameManager::Get().AllEnemies)
        if (Actor* a = e ? e->GetInterface<Actor>() : nullptr; a && !a->Die()) a->SetEnabled(false);
    StartCoroutine(ShowUIClear(kWinDelay));
}

void SideModeBattle::HideButtons() {
    PrefabGamePlay* p = _prefab.Get();
    if (!p) return;
    if (auto* o = p->ImageAutoAttackMode.Get()) o->gameObject()->SetActive(false);
    if (auto* o = p->ImageAutoSkillMode.Get()) o->gameObject()->SetActive(false);
    if (auto* o = p->btnSetting.Get()) o->SetActive(false);
}

engine::Routine SideModeBattle::ShowUIClear(float time) {
    if (time > 0) co_await engine::WaitForSeconds{time};
    _resultShown = true;
    engine::GameObject* panel =
        BattleOutcome::OpenResult(gameObject()->engine(), kResultPanel, pointMid.Get());
    if (auto* result = panel ? panel->GetComponent<SideModeResultPanel>() : nullptr)
        result->SetUp(isWin, ShownSeconds(), ResultFigure());
}

// ---------------------------------------------------------------------------------------- controls

void SideModeBattle::OnclickPause() {
    engine::Time::SetTimeScale(0);
    ShowUI* show = _showUI.Get();
    if (!show || !show->ShowUIPauseGamePlay()) engine::Time::SetTimeScale(1);
}

void SideModeBattle::OnclickAutoMode() {
    GameManager::Get().isAuto = !GameManager::Get().isAuto;
    SetImageAutoModeAttack();
    if (Actor* a = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr) checkAuto(a->PlayerInput());
}

void SideModeBattle::OnclickAutoModeSkill() {
    GameManager::Get().isAutoSkill = !GameManager::Get().isAutoSkill;
    SetImageAutoSkillMode();
    if (Actor* a = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr) checkAuto(a->PlayerInput());
}

void SideModeBattle::ShakeCamera(int idPreset) {
    if (engine::FollowCamera* cam = FollowCam()) cam->Shake(idPreset);
}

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
    if (attacker && defender) isCrit = true;
}

void SideModeBattle::OnGetHit(Actor*, Actor* defender, float dmg, int) {
    if (!(dmg > 1) || !defender || !defender->Health() || defender->Health()->Invincible()) return;
    PrefabGamePlay* prefab = _prefab.Get();
    if (prefab) LeaveNumbersToHud(defender);
    engine::GameObject* tmpl = nullptr;
    if (defender->TeamId() != 0) {
        if (prefab) tmpl = isCrit ? prefab->textDmgEnemiesCritFly.Get() : prefab->textDmgEnemiesFly.Get();
        isCrit = false;
    } else if (prefab) {
        tmpl = prefab->textDmgPlayerFly.Get();
    }
    InstanceText(defender->transform(), tmpl, dmg);
    OnCountedHit(defender, dmg);
}

void SideModeBattle::OnEvade(Actor* attacker, Actor* defender) {
    TeamHud::EvadeWords(_prefab.Get(), attacker, defender);
}

void SideModeBattle::OnBuffHealth(engine::GameObject* object, float diff) {
    Actor* actor = object ? object->GetInterface<Actor>() : nullptr;
    PrefabGamePlay* prefab = _prefab.Get();
    if (actor && prefab) LeaveNumbersToHud(actor);
    if (actor && prefab && prefab->StatusBuffHp && actor->StatusEngine())
        actor->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(),
                                         prefab->StatusBuffHp.Get(), false);
    if (object) InstanceText(object->transform(), prefab ? prefab->textHpFly.Get() : nullptr, diff);
}

void SideModeBattle::OnPickedUp(const std::string&, int amount, int text, engine::Transform*) {
    if (text == 0 && amount > 0) _coinsPicked += amount;
}

// ---------------------------------------------------------------------------------------- dump

std::string SideModeBattle::DumpJson() const {
    using BattleDump::Rounded;
    nlohmann::json out;
    out["clock"] = Rounded(curTimeBattle);
    out["ready"] = isReadyGo;
    out["background"] = _background;
    out["heroes"] = BattleDump::Heroes(_team);
    nlohmann::json slots = nlohmann::json::array();
    for (int k = 0; k < _team.Count(); ++k) slots.push_back(_slot[static_cast<size_t>(k)]);
    out["slots"] = std::move(slots);
    out["controlled"] = ControlledHeroId() < 0 ? nlohmann::json(nullptr) : nlohmann::json(ControlledHeroId());
    out["isAuto"] = GameManager::Get().isAuto;
    out["isAutoSkill"] = GameManager::Get().isAutoSkill;
    out["timeScale"] = Rounded(engine::Time::timeScale());
    nlohmann::json talents = nlohmann::json::array();
    if (const auto* manager = Framework::Talents::TalentManager::DoesInstanceExist())
        for (const auto& t : manager->Talents())
            if (t) talents.push_back(t->gameObject()->name());
    out["talents"] = std::move(talents);
    out["outcome"] = _outcome.empty() ? nlohmann::json(nullptr) : nlohmann::json(_outcome);
    out["loseDelay"] = _loseDelay < 0 ? nlohmann::json(nullptr) : nlohmann::json(Rounded(_loseDelay));
    out["resultSeconds"] = ResultSeconds();
    out["resultShown"] = _resultShown;
    ModeDump(out);
    return out.dump();
}
