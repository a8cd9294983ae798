#include "flow/modes/UIGamePlayTest.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/pathfinding/Blockable.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/behaviours/CollectAllItems.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/talents/BaseTalent.h"
#include "battle/skills/talents/TalentManager.h"
#include "battle/skills/upgraders/SkillLevels.h"
#include "battle/tasks/items/BaseItem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "flow/hud/BattleHud.h"
#include "flow/loot/DropAllGamePlay.h"
#include "flow/loot/Drops.h"
#include "flow/loot/Runes.h"
#include "flow/results/ICampaignResult.h"
#include "flow/setup/CampaignLoadout.h"
#include "flow/setup/ResetStaticInGamePlay.h"
#include "flow/setup/RunReadyGo.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "flow/setup/SetTalent.h"
#include "flow/setup/SpawnEnemiesTest.h"
#include "flow/setup/UIMissionChallenge.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/MapNames.h"
#include "game/profile/GameManager.h"
#include "game/profile/StageMissionTables.h"
#include "game/screenapi/INewMonsterCard.h"

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::ResourcePath;
using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Character::IPlayerInput;

namespace {

constexpr float kArenaHalfWidth = 5.5f;
constexpr float kArenaYLow = -2.8f, kArenaYHigh = 1.4f;
constexpr float kArrived = 0.0001f;   // squared distance at which a walking hero has arrived
constexpr float kWalkTimeout = 8.0f;  // a hero held up longer than this is put on its mark
constexpr int kMaxLevel = 45;
constexpr int kCompanion = 4;

double Rounded(float value) {
    if (!std::isfinite(value)) return 0;
    double r = std::round(static_cast<double>(value) * 100.0) / 100.0;
    return r == 0 ? 0.0 : r;
}

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void SetBounds(Actor* actor, float xLow, float xHigh) {
    for (auto* m : actor->MovementEngines()) m->SetMovementBound({xLow, xHigh, kArenaYLow, kArenaYHigh});
}

}  // namespace

void UIGamePlayTest::Fields(engine::FieldVisitor& f) {
    f("_DataHrGP", _DataHrGP);
    f("_SpawnEnemy", _SpawnEnemy);
    f("_RunReadyGo", _RunReadyGo);
    f("_joystick", _joystick);
    f("pointBG", pointBG);
    f("pointMid", pointMid);
    f("_cam1", _cam1);
    f("_textTime", _textTime);
    f("_textStage", _textStage);
    f("_textNameMap", _textNameMap);
    f("TextLevelHero", TextLevelHero);
    f("btnSetting", btnSetting);
    f("_MissionGP", _MissionGP);
    f("btnMission", btnMission);
    f("ImageAutoAttackMode", ImageAutoAttackMode);
    f("ImageAutoSkillMode", ImageAutoSkillMode);
    f("timeBattle", timeBattle);
    HudFields(f);
    f("_setTalent", _setTalent);
    TutorialFields(f);
}

void UIGamePlayTest::Awake() {
    if (auto* calc = _DataHrGP.Get()) calc->SetCampaign(&_challenges);
    if (auto* spawner = _SpawnEnemy.Get()) spawner->SetController(this);
}

void UIGamePlayTest::OnEnable() {
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &UIGamePlayTest::ActorDeath));
    BattleEvents::Listen(BattleEvents::Key::END_DEATH_ANIMATION,
                         BattleEvents::ObjectIdHandler(this, &UIGamePlayTest::OnEndDeathAnimation));
    ListenHud(true);
    EventManager::RegisterListener("EatRune", EventManager::Listener(this, &UIGamePlayTest::BuffRune));
    EventManager::RegisterListener("EatFruit", EventManager::Listener(this, &UIGamePlayTest::EatFruit));
    _listening = true;
}

void UIGamePlayTest::OnDisable() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &UIGamePlayTest::ActorDeath));
    BattleEvents::Unlisten(BattleEvents::Key::END_DEATH_ANIMATION,
                           BattleEvents::ObjectIdHandler(this, &UIGamePlayTest::OnEndDeathAnimation));
    ListenHud(false);
    EventManager::RemoveListener("EatRune", EventManager::Listener(this, &UIGamePlayTest::BuffRune));
    EventManager::RemoveListener("EatFruit", EventManager::Listener(this, &UIGamePlayTest::EatFruit));
    _listening = false;
}

void UIGamePlayTest::OnDestroy() {
    if (auto* items = Framework::Items::ItemManager::DoesInstanceExist();
        items && items->ExperienceStore() == &_experienceStore)
        items->SetExperienceStore(nullptr);
    GameManager::Get().AllEnemies.clear();
    GameManager::Get().AllRavude.clear();
    if (_dumpSection != 0) {
        if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
            driver->RemoveDumpSection(_dumpSection);
        _dumpSection = 0;
    }
}

void UIGamePlayTest::Start() {
    _dumpSection = gameObject()->engine().Module<engine::AutomationDriver>().AddDumpSection(
        "campaign", [this] { return DumpJson(); });
    ResetStaticInGamePlay::ResetStatic();
    LoadHeroTemplates();
    crrStage = GameManager::Get().stage;
    _stageInfo = DataController::Get().GetStageInfoByIDStage(crrStage);
    SetSound();
    InstanceBg();
    SetChallenge();
    CampaignLoadout::BindEnemyRoster();
    if (auto* items = Framework::Items::ItemManager::DoesInstanceExist())
        items->SetExperienceStore(&_experienceStore);
    InstancePlayerNormal();
    SilenceTeam();
    checkTutorialDragon();
    BindHud();
    if (auto* talents = _setTalent.Get()) talents->SetTalentRavude(_allheroes);
    curTimeBattle = timeBattle;
    SetValueSkillTreeFake();
    SetTextMapAndStage();
    SetTextLevel();
    SetTextTime();
    if (auto* o = ImageAutoAttackMode.Get()) o->SetActive(false);
    if (auto* o = ImageAutoSkillMode.Get()) o->SetActive(false);
    if (crrStage >= 0)
        MovePlayerStart();
    else if (FirstBattle())
        Tutorial1();
    if (crrStage >= 0 && GameManager::Get().Tutorial == 5) TutorialTalkDragon();  // the companion comes in
    GameManager::Get().LogLevelStart(crrStage + 1000LL * GameManager::Get().key_EasyHardHelll);
}

// ---------------------------------------------------------------------------------------- set-up

void UIGamePlayTest::LoadHeroTemplates() {
    AllPlayer.assign(GameManager::Get().levelHero.size(), {});
    engine::Resources& res = gameObject()->engine().resources();
    auto load = [&](int h) {
        if (h < 0 || static_cast<size_t>(h) >= AllPlayer.size() || AllPlayer[h]) return;
        if (static_cast<size_t>(h) >= GameManager::Get().nameLoadResourceRavude.size()) return;
        const std::string path =
            ResourcePath::Join(kHeroFolder, GameManager::Get().nameLoadResourceRavude[h]);
        if (path.empty()) return;
        AllPlayer[h] = res.LoadTemplate(ResourcePath::ToContent(path));
        if (!AllPlayer[h])
            engine::Log::Warning("UIGamePlayTest: hero {} template \"{}\" did not load: {}", h, path,
                                 res.LastError());
    };
    if (GameManager::Get().Tutorial < 8) {
        if (auto* b = btnSetting.Get()) b->SetActive(false);
        for (int h = 0; h <= 4; ++h) load(h);
        for (int h : GameManager::Get().ravudeBattle)
            if (h > 4) load(h);
    } else {
        for (int h : GameManager::Get().ravudeBattle)
            if (h != -1) load(h);
        if (GameManager::Get()._saveSupportStartGame <= 1) load(kCompanion);
    }
}

void UIGamePlayTest::SetSound() {
    static constexpr const char* kMapMusic[] = {"Map0_N", "Map1_N", "Map2_N", "Map3_N", "Map4_N"};
    const int map = crrStage / 12;  // the tutorial's negative stage gives map 0
    const std::string name = map >= 0 && map < 5 ? kMapMusic[map] : "Map0";
    engine::Audio& audio = gameObject()->engine().Module<engine::Audio>();
    if (audio.currentMusic() != name) audio.TriggerPlaylistClip(name);
}

void UIGamePlayTest::InstanceBg() {
    int n = crrStage < 0 ? 0 : crrStage;
    if (n >= 72)
        n = 72;
    else if (n >= 60)
        n = 60;
    _background = "BgGP/" + std::to_string(n);
    engine::Resources& res = gameObject()->engine().resources();
    const std::string bgPath = ResourcePath::ToContent(_background);
    engine::GameObject* bg = res.Exists(bgPath + ".json") ? res.LoadTemplate(bgPath) : nullptr;
    auto* grids = Framework::PathFinding::GridManager::DoesInstanceExist();
    if (!bg) {
        engine::Log::Info("UIGamePlayTest: no background \"{}\"; the lane is bare", _background);
    } else {
        engine::Transform* parent = pointBG.Get();
        engine::GameObject* made = gameObject()->engine().Instantiate(
            bg, parent ? parent->position() : engine::Vector3{}, engine::Quaternion::Identity());
        if (parent) made->transform()->SetParent(parent);
        if (engine::Transform* obstacles = made->transform()->Find("Obstacles"); obstacles && grids)
            for (int i = 0; i < obstacles->childCount(); ++i)
                if (auto* b = obstacles->GetChild(i)
                                  ->gameObject()
                                  ->GetInterfaceInChildren<Framework::PathFinding::Blockable>())
                    grids->AddObstacle(b);
    }
    if (grids) grids->InitializeObstacles();
}

void UIGamePlayTest::InstancePlayerNormal() {
    _allheroes.assign(kTeamSize, {});
    _heroIds.assign(kTeamSize, -1);
    maxRavudeBattle = 0;
    const auto& team = GameManager::Get().ravudeBattle;
    for (size_t i = 0; i < team.size(); ++i) {
        const int h = team[i];
        if (h == -1) continue;
        // The hero rows, bars and the HUD have three entries: a further hero is not placed.
        if (maxRavudeBattle >= kTeamSize) break;
        engine::GameObject* prefab =
            h >= 0 && static_cast<size_t>(h) < AllPlayer.size() ? AllPlayer[h].Get() : nullptr;
        if (!prefab || !DataController::Get().GetHeroByID(h)) {
            engine::Log::Warning(
                "UIGamePlayTest: team slot {} holds hero {} without a template or record; skipped", i, h);
            continue;
        }
        PoolFactory::WarmPool(prefab, 1);  // the hero is the pool's: a fallen hero stays in its entry
        engine::GameObject* hero =
            PoolFactory::Spawn(prefab, {-5.5f, posY[maxRavudeBattle], 0}, engine::Quaternion::Identity());
        Actor* actor = hero ? hero->GetInterface<Actor>() : nullptr;
        if (!actor) continue;
        JoinTeam(hero, actor, h);
        if (_DataHrGP) CampaignLoadout::GiveItems(actor, *_DataHrGP);
        if (maxRavudeBattle != 0) {
            actor->PlayerInput()->SetActive(false);
        } else {
            _PlayerMain = hero;
            actor->PlayerInput()->SetActive(true);
        }
        ++maxRavudeBattle;
    }
}

void UIGamePlayTest::JoinTeam(engine::GameObject* hero, Actor* actor, int idHero) {
    _allheroes[maxRavudeBattle] = hero;
    _heroIds[maxRavudeBattle] = idHero;
    BindHeroInput(actor);
    SetDataHero(hero, idHero, false);
    if (auto* collector = hero->GetComponentInChildren<CollectAllItems>(true)) {
        collector->_UIGamePlay = gameObject();
        collector->percentGold = _DataHrGP ? _DataHrGP->percentGold : 0;
    }
    GameManager::Get().AllRavude.emplace_back(hero);
    if (auto* health = actor->Health()) health->SetInvincible(false);
    SetBounds(actor, -kArenaHalfWidth, kArenaHalfWidth);
}

void UIGamePlayTest::checkTutorialDragon() {
    if (GameManager::Get().Tutorial == 5 && crrStage >= 0) {
        InstanceDragon({1, -1.25f, 0});
        return;
    }
    if (GameManager::Get().Tutorial >= 6 &&
        (GameManager::Get()._saveSupportStartGame == 0 || GameManager::Get()._saveSupportStartGame == 1))
        InstanceDragon({-5.5f, maxRavudeBattle < kTeamSize ? posY[maxRavudeBattle] : 0, 0});
}

void UIGamePlayTest::InstanceDragon(engine::Vector3 position) {
    // The companion fights in a free row only: never as a fourth hero.
    if (maxRavudeBattle >= kTeamSize) return;
    engine::GameObject* prefab =
        static_cast<size_t>(kCompanion) < AllPlayer.size() ? AllPlayer[kCompanion].Get() : nullptr;
    if (!prefab || !DataController::Get().GetHeroByID(kCompanion)) return;
    engine::GameObject* dragon =
        gameObject()->engine().Instantiate(prefab, position, engine::Quaternion::Identity());
    Actor* actor = dragon ? dragon->GetInterface<Actor>() : nullptr;
    if (!actor) return;
    _allheroes[maxRavudeBattle] = dragon;
    _heroIds[maxRavudeBattle] = kCompanion;
    _dragon = actor;
    SetDataHero(dragon, kCompanion, true);
    GameManager::Get().AllRavude.emplace_back(dragon);
    if (auto* health = actor->Health()) health->SetInvincible(false);
    SetBounds(actor, -kArenaHalfWidth, kArenaHalfWidth);
    actor->PlayerInput()->SetActive(false);
    ++maxRavudeBattle;
}

void UIGamePlayTest::SetDataHero(engine::GameObject* hero, int idHr, bool isCheck) {
    Actor* actor = hero ? hero->GetInterface<Actor>() : nullptr;
    SetDataRavudeGamePlay* calc = _DataHrGP.Get();
    if (!actor || !calc || !calc->SetDataInfo(idHr) || !calc->_StatHr) return;
    auto* group = actor->Attribute();
    if (!group) return;
    const HeroStat& row = *calc->_StatHr;
    group->SetBaseValue("hp", row.hp);
    group->SetBaseValue("attack", static_cast<float>(row.attack));
    group->SetBaseValue("crit", row.crit / 100);
    group->SetBaseValue("speed", calc->speedTrust);
    group->SetBaseValue("attack speed", row.atkSpeed);
    group->SetBaseValue("armor", row.armor);
    group->SetBaseValue("evasion", row.dodge / 100);
    group->SetBaseValue("antimagic", std::clamp(row.antiMagic / 100, 0.0f, 0.99f));
    group->SetBaseValue("cd mod", row.timecd / 100);
    group->SetBaseValue("add_speed", calc->speed);
    group->SetBaseValue("backstab mul", calc->percentAtkAfter / 100);
    group->SetBaseValue("life steal", calc->percentLifeSteal / 100);
    group->SetBaseValue("dmg receive mul", calc->percentReceive / 100);
    group->SetBaseValue("crit mul", calc->critDamage / 100);
    group->SetBaseValue("hurt chance", 0.3f);
    group->SetBaseValue("boss dmg receive mul", calc->percentReduceBossDmg / 100);
    group->SetBaseValue("crit dmg receive mul", calc->percentReduceCritDmg / 100);
    group->SetBaseValue("melee dmg receive mul", calc->percentReduceMeleeDmg / 100);
    group->SetBaseValue("range dmg receive mul", calc->percentReduceRangeDmg / 100);
    group->SetBaseValue("physical dmg mul", 1);
    group->SetBaseValue("magical dmg mul", 1);
    if (auto* health = actor->Health()) health->SetCurrentHealth(health->MaxHealth());
    // Skill levels reach the hero's upgrader; a skill the hero has not learnt is locked. The companion
    // dragon knows all of its own at one fixed level.
    if (isCheck)
        Framework::Skills::ApplyFixedSkillLevel(*actor, Framework::Skills::kCompanionDragonLevelIndex);
    else if (calc->_InfoHr)
        Framework::Skills::ApplyStoredSkillLevels(*actor, calc->_InfoHr->lvlSk);
}

void UIGamePlayTest::SetChallenge() {
    _challenges = {};
    _challenges.ArmStage(StageMissionTables::idChallenge, StageMissionTables::conditionChallenge, crrStage,
                         GameManager::Get().key_EasyHardHelll);
    if (auto* drops = gameObject()->GetComponent<DropAllGamePlay>())
        drops->isNotGhost = _challenges.isNotGhost;
    if (_challenges.noTalents) {
        // The heroes' starting stats and the team talents count no talents; later computations do.
        std::fill(GameManager::Get().levelTalentAtkFake.begin(), GameManager::Get().levelTalentAtkFake.end(),
                  0);
        std::fill(GameManager::Get().levelTalentDefFake.begin(), GameManager::Get().levelTalentDefFake.end(),
                  0);
        std::fill(GameManager::Get().levelTalentSupportFake.begin(),
                  GameManager::Get().levelTalentSupportFake.end(), 0);
    }
}

void UIGamePlayTest::SilenceTeam() {
    if (_challenges.silenceSeconds <= 0) return;
    engine::GameObject* silence = gameObject()->engine().resources().LoadTemplate("status/Status_Silence");
    if (!silence) return;
    for (int k = 0; k < maxRavudeBattle; ++k) {
        Actor* a = ActorAt(k);
        if (!a || Fallen(k)) continue;
        if (Framework::Status::BaseStatus* s = a->StatusEngine()->AddStatus(gameObject(), -1, silence, true))
            s->SetDuration(_challenges.silenceSeconds);
    }
}

void UIGamePlayTest::SetValueSkillTreeFake() {
    GameManager::Get().levelTalentAtkFake = GameManager::Get().levelTalentAtk;
    GameManager::Get().levelTalentDefFake = GameManager::Get().levelTalentDef;
    GameManager::Get().levelTalentSupportFake = GameManager::Get().levelTalentSupport;
}

void UIGamePlayTest::SetTextMapAndStage() {
    const int stage = crrStage < 0 ? 0 : crrStage;
    if (_textStage) _textStage->SetText("Stage " + std::to_string(stage % 12 + 1) + ":");
    const std::string key = CampaignMapNameKey(stage / 12);
    if (auto* t = _textNameMap.Get(); t && !key.empty()) t->SetKey(key);
}

void UIGamePlayTest::SetTextLevel() {
    const auto& team = GameManager::Get().ravudeBattle;
    for (size_t k = 0; k < TextLevelHero.size(); ++k) {
        engine::Text* t = TextLevelHero[k].Get();
        if (!t) continue;
        const int h = k < team.size() ? team[k] : -1;
        const int level = h >= 0 && static_cast<size_t>(h) < GameManager::Get().levelHero.size()
                              ? GameManager::Get().levelHero[h]
                              : 1;
        t->SetText(std::to_string(h == -1 ? 1 : level));
    }
}

void UIGamePlayTest::SetTextTime() {
    if (auto* clock = _timeText.Get()) clock->SetTextTime(curTimeBattle);
    if (!_textTime) return;
    const int s = static_cast<int>(curTimeBattle);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    _textTime->SetText(text);
}

// ---------------------------------------------------------------------------------------- walk-in

void UIGamePlayTest::MovePlayerStart() {
    count = 0;
    for (int k = 0; k < maxRavudeBattle; ++k) {
        Actor* actor = ActorAt(k);
        if (!actor || Fallen(k)) continue;
        actor->SetLockStateTransitions(true);
        actor->PlayerInput()->SetLock(true);
        actor->PlayerInput()->SetActive(false);
        actor->MovementEngine()->SetBlockMovement(false);
        actor->AnimationEngine()->ChangeAnimation("run", true);
        const engine::Vector3 target{posX[0] + (count == 0 ? 1.0f : 0.0f), posY[count], 0};
        StartCoroutine(WalkTo(engine::Ref<Actor>(actor), target, false));
        ++count;
    }
    if (count == 0) CompleteStart();
}

engine::Routine UIGamePlayTest::WalkTo(engine::Ref<Actor> actor, engine::Vector3 target, bool nextWave) {
    if (nextWave && actor) BattleEvents::StartMovingNextWave(actor.Get());
    float waited = 0;
    while (actor) {
        Actor* a = actor.Get();
        if (SquaredDistance(a->transform()->position(), target) <= kArrived || waited > kWalkTimeout) {
            if (waited > kWalkTimeout) a->MovementEngine()->Teleport(target);
            a->MovementEngine()->SetIsMoving(false);
            a->SetLockStateTransitions(false);
            a->ChangeState<Framework::Character::ActorIdleState>();
            if (nextWave) a->MovementEngine()->SyncGraphicDirection({1, 0, 0});
            break;
        }
        a->AnimationEngine()->ChangeAnimation("run", true);
        a->MovementEngine()->MoveTo(target, a->MovementEngine()->Speed() * 1.2f);
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // A hero gone on the way counts as arrived.
    if (nextWave)
        InstanceWave();
    else
        CompleteStart();
}

void UIGamePlayTest::CompleteStart() {
    if (--count > 0) return;
    for (int k = 0; k < maxRavudeBattle; ++k) {
        Actor* actor = ActorAt(k);
        if (!actor) continue;
        if (_allheroes[k].Get() == _PlayerMain.Get()) checkAuto(actor->PlayerInput());
        if (!Fallen(k)) actor->PlayerInput()->SetLock(false);
    }
    if (GameManager::Get().Tutorial == 5) return;
    if (GameManager::Get()._saveSupportStartGame == 1) GameManager::Get()._saveSupportStartGame = 2;
    RdGo();
}

void UIGamePlayTest::RdGo() {
    StartCoroutine(EndReadyGo());
    if (auto* banner = _RunReadyGo.Get()) banner->StartRunReadyGo();
    if (auto* spawner = _SpawnEnemy.Get()) spawner->RunReadyGo();
}

engine::Routine UIGamePlayTest::EndReadyGo() {
    engine::Audio& audio = gameObject()->engine().Module<engine::Audio>();
    audio.PlayGroup("GamePlaySFX", "ready", 1);
    audio.PlayGroup("GamePlaySFX", "go", 1, 1.2f);
    co_await engine::WaitForSeconds{2};
    if (auto* o = ImageAutoAttackMode.Get()) o->SetActive(true);
    if (auto* o = ImageAutoSkillMode.Get()) o->SetActive(true);
    isReadyGo = false;
}

void UIGamePlayTest::checkAuto(IPlayerInput* input) const {
    if (!input) return;
    if (GameManager::Get().isAutoSkill) {
        input->SetSemiAuto(false);
        input->SetActive(false);
    } else if (GameManager::Get().isAuto) {
        input->SetSemiAuto(true);
        input->SetActive(false);
    } else {
        input->SetSemiAuto(false);
        input->SetActive(true);
    }
}

void UIGamePlayTest::OnclickAutoMode() {
    GameManager::Get().isAuto = !GameManager::Get().isAuto;
    SetImageAutoModeAttack();
    if (Actor* a = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr) checkAuto(a->PlayerInput());
}

void UIGamePlayTest::OnclickAutoModeSkill() {
    GameManager::Get().isAutoSkill = !GameManager::Get().isAutoSkill;
    SetImageAutoSkillMode();
    if (Actor* a = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr) checkAuto(a->PlayerInput());
}

// ---------------------------------------------------------------------------------------- running battle

void UIGamePlayTest::Update() {
    if (isWinLose || isReadyGo || crrStage < 0) return;
    curTimeBattle -= engine::Time::deltaTime();
    if (curTimeBattle <= 0) {
        curTimeBattle = 0;
        Lose(kLoseClock);
        isWinLose = true;
    }
    SetTextTime();
    if (isWinLose) return;
    SpawnEnemiesTest* spawner = _SpawnEnemy.Get();
    if (!GameManager::Get().NextWave) {
        InstanceGhost();
    } else if (Actor* main = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr; main && spawner) {
        if (main->transform()->position().x >= static_cast<float>(spawner->countWave - 1) * kWaveSpacing + 5)
            EndWaitNextWave();
    }
}

void UIGamePlayTest::InstanceGhost() {
    if (crrStage == 83 || isHaveGhost) return;
    timeGhostBlack += engine::Time::deltaTime();
    if (timeGhostBlack <= 40) return;
    isHaveGhost = true;
    const int r = engine::Random::Range(0, 100);
    if (auto* spawner = _SpawnEnemy.Get()) {
        if (r > 94)
            spawner->InstanceGhostWhite();
        else
            spawner->InstanceGhostBlack();
    }
}

void UIGamePlayTest::ActorDeath(Actor* actor) {
    if (!actor) return;
    if (actor->TeamId() == 1) {
        // Every kill but the ghosts' gives experience (the loot roller's share of the work).
        if (actor->Id() != 200 && actor->Id() != 201) DeathEatExp();
        CheckList();
        return;
    }
    int k = -1;
    for (int i = 0; i < maxRavudeBattle; ++i)
        if (_allheroes[i].Get() == actor->gameObject()) k = i;
    if (k < 0 || std::find(listIdHero.begin(), listIdHero.end(), HeroIdAt(k)) != listIdHero.end()) return;
    listIdHero.push_back(HeroIdAt(k));  // a fall is handled once
    if (auto* h = actor->Health()) _maxHpDie += h->MaxHealth();
    bool anyStanding = false;
    for (int i = 0; i < maxRavudeBattle; ++i)
        if (!Fallen(i) && _allheroes[i].Get() != actor->gameObject()) anyStanding = true;
    if (!anyStanding) {
        if (SpawnEnemiesTest* spawner = _SpawnEnemy.Get()) FollowOnCamera(spawner->transform());
        BattleEvents::AllRavudeDie();
        Lose(kLoseWipe);
        return;
    }
    if (_allheroes[k].Get() == _PlayerMain.Get()) ChangeControl();
}

void UIGamePlayTest::ChangeControl() {
    for (int step = 1; step <= maxRavudeBattle; ++step) {
        const int n = (idHrControl + step) % maxRavudeBattle;
        Actor* next = ActorAt(n);
        if (!next || Fallen(n) || next->gameObject() == _PlayerMain.Get()) continue;
        if (Actor* old = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr)
            old->PlayerInput()->SetActive(false);
        idHrControl = n;
        _PlayerMain = _allheroes[n];
        checkAuto(next->PlayerInput());
        DressControlled();
        return;
    }
}

void UIGamePlayTest::OnEndDeathAnimation(int objectId) {
    for (const auto& e : GameManager::Get().AllEnemies)
        if (e && e->GetInstanceID() == objectId) {
            CheckList();
            return;
        }
}

void UIGamePlayTest::CheckList() {
    if (_checkListCall) CancelInvoke(_checkListCall);
    _checkListCall = Invoke(
        [this] {
            _checkListCall = 0;
            EventManager::TriggerEvent("EnemyKiller", 1);
        },
        1);
}

void UIGamePlayTest::StopPlayerCom() {
    GameManager::Get().NextWave = true;
    if (auto* o = ImageAutoAttackMode.Get()) o->SetActive(false);
    if (auto* o = ImageAutoSkillMode.Get()) o->SetActive(false);
    if (_waitNextWaveCall) CancelInvoke(_waitNextWaveCall);
    _waitNextWaveCall = Invoke(
        [this] {
            _waitNextWaveCall = 0;
            WaitNextWave();
        },
        4);
}

void UIGamePlayTest::EndWaitNextWave() {
    if (NextWave) return;
    if (_waitNextWaveCall) CancelInvoke(_waitNextWaveCall);
    _waitNextWaveCall = 0;
    WaitNextWave();
}

void UIGamePlayTest::WaitNextWave() {
    if (NextWave || isWinLose) return;
    NextWave = true;
    SpawnEnemiesTest* spawner = _SpawnEnemy.Get();
    MovePlayer(std::clamp(spawner ? spawner->countWave : 0, 0, kTeamSize - 1));
}

void UIGamePlayTest::MovePlayer(int k) {
    count = 0;
    for (int i = 0; i < maxRavudeBattle; ++i) {
        Actor* actor = ActorAt(i);
        if (!actor || Fallen(i)) continue;
        actor->ChangeToEmptyState();
        actor->SkillEngine()->InterrupAllSkills();
        actor->SetLockStateTransitions(true);
        actor->PlayerInput()->SetLock(true);
        actor->PlayerInput()->SetActive(false);
        actor->MovementEngine()->SetBlockMovement(false);
        if (crrStage >= 0) {
            const float x0 = static_cast<float>(k) * kWaveSpacing;
            SetBounds(actor, x0 - kArenaHalfWidth, x0 + kArenaHalfWidth);
        }
        actor->AnimationEngine()->ChangeAnimation("run", true);
        const engine::Vector3 target{posX[k] + (count == 0 ? 1.0f : 0.0f), posY[count], 0};
        StartCoroutine(WalkTo(engine::Ref<Actor>(actor), target, true));
        ++count;
    }
    AfterMove();
    if (crrStage >= 0 && !_challenges.NotRecoverHpWave) BuffHpAllHero(0, 0, true);
    if (crrStage >= 0 && _challenges.isDesHpPerWave)
        DrainHpAllHero(static_cast<float>(_challenges.percentDesHpPerWave));
}

void UIGamePlayTest::DrainHpAllHero(float percent) {
    for (int i = 0; i < maxRavudeBattle; ++i) {
        Actor* actor = ActorAt(i);
        if (!actor || Fallen(i) || !actor->Health()) continue;
        auto* health = actor->Health();
        // The wave's toll never fells a hero: at least one point of health is left.
        const float loss = std::trunc(health->MaxHealth() * percent / 100);
        health->SetCurrentHealth(
            std::max(std::min(1.f, health->CurrentHealth()), health->CurrentHealth() - loss));
    }
    checkMissionHp();
}

void UIGamePlayTest::AfterMove() {
    isComplete = false;
    if (crrStage < 0) {
        CompleteRunBG();
        return;
    }
    StartCoroutine(SlideCamera());
}

void UIGamePlayTest::CompleteRunBG() {
    isComplete = true;
    InstanceWave();
}

void UIGamePlayTest::InstanceWave() {
    if (--count >= 0 || !isComplete) return;
    GameManager::Get().NextWave = false;
    NextWave = false;
    KillAllEnemeis();
    for (int k = 0; k < maxRavudeBattle; ++k) {
        Actor* actor = ActorAt(k);
        if (!actor) continue;
        if (_allheroes[k].Get() == _PlayerMain.Get()) checkAuto(actor->PlayerInput());
        if (!Fallen(k)) actor->PlayerInput()->SetLock(false);
    }
    if (isWinLose) return;
    if (auto* o = ImageAutoAttackMode.Get()) o->SetActive(true);
    if (auto* o = ImageAutoSkillMode.Get()) o->SetActive(true);
    if (auto* spawner = _SpawnEnemy.Get()) {
        if (FirstBattle())
            spawner->InstanceBossTut();
        else
            spawner->InstanceEnemy();
    }
}

void UIGamePlayTest::KillAllEnemeis() {
    for (const auto& e : GameManager::Get().AllEnemies) {
        Actor* a = e ? e->GetInterface<Actor>() : nullptr;
        if (!a || a->Die()) continue;
        if (auto* h = a->Health()) {
            h->SetInvincible(false);
            h->SetCurrentHealth(0);
        }
    }
}

void UIGamePlayTest::BuffHpAllHero(int type, float hp, bool isNextWave) {
    for (int k = 0; k < maxRavudeBattle; ++k) {
        Actor* actor = ActorAt(k);
        if (!actor || Fallen(k)) continue;
        if (isNextWave) {
            const int t = GameManager::Get().levelTalentSupportFake.size() > 7
                              ? std::clamp(GameManager::Get().levelTalentSupportFake[7], 0, 3)
                              : 0;
            BuffPercent(actor, static_cast<float>(8 + percentBuffTalent[t]));
        } else if (type != 0) {
            BuffPercent(actor, hp);
        } else {
            BuffHP(actor, hp);
        }
    }
}

void UIGamePlayTest::BuffPercent(Actor* actor, float percent) {
    if (!actor || !actor->Health()) return;
    BuffHP(actor, std::trunc(actor->Health()->MaxHealth() * percent / 100));
}

void UIGamePlayTest::BuffHP(Actor* actor, float hp) {
    if (!actor || !actor->Health()) return;
    auto* health = actor->Health();
    health->SetCurrentHealth(std::min(health->CurrentHealth() + hp, health->MaxHealth()));
    checkMissionHp();
}

// ---------------------------------------------------------------------------------------- experience

void UIGamePlayTest::DeathEatExp() {
    ++countDieDie;
    const int e = static_cast<int>(static_cast<float>(_SpawnEnemy ? _SpawnEnemy->Monsterlevel : 0) * 1.5f);
    SetExpAllRavude(e);
}

void UIGamePlayTest::SetExpAllRavude(int e) {
    int n = 0;
    for (int k = 0; k < maxRavudeBattle; ++k)
        if (_allheroes[k]) ++n;
    int share = n == 1 ? e : (n == 2 ? e * 4 / 5 : (n == 3 ? e * 7 / 10 : 0));
    if (GameManager::Get()._saveDayDoubleExp > 0) share *= 2;
    for (int k = 0; k < maxRavudeBattle; ++k)
        if (_allheroes[k] && !Fallen(k)) SetExpKillEnemy(k, share);
}

void UIGamePlayTest::SetExpKillEnemy(int index, int x) {
    const int h = HeroIdAt(index);
    if (h < 0 || static_cast<size_t>(h) >= GameManager::Get().levelHero.size() ||
        static_cast<size_t>(h) >= GameManager::Get().expHero.size())
        return;
    if (GameManager::Get().levelHero[h] > kMaxLevel - 1) return;
    if (h == kCompanion && GameManager::Get()._saveSupportStartGame < 2) return;
    x = std::max(x, 1);
    GameManager::Get().expHero[h] += x;
    if (engine::GameObject* hero = _allheroes[index].Get()) BattleEvents::GainExp(hero->GetInstanceID(), x);
    CheckLevel(index);
}

void UIGamePlayTest::CheckLevel(int index) {
    const int h = HeroIdAt(index);
    if (h < 0) return;
    const int level = GameManager::Get().levelHero[h];
    if (level < 1 || static_cast<size_t>(level - 1) >= GameManager::Get().maxExpLevelHero.size()) return;
    if (static_cast<float>(GameManager::Get().expHero[h]) < GameManager::Get().maxExpLevelHero[level - 1])
        return;
    // Experience beyond the threshold is dropped: one level per kill at most.
    GameManager::Get().expHero[h] = 0;
    GameManager::Get().levelHero[h] += 1;
    SetDataHero(_allheroes[index].Get(), h, h == kCompanion && _dragon);
    checkMissionHp();
    if (auto info = DataController::Get().GetHeroByID(h)) {
        info->pointLevel += 1;
        if (auto stat = DataController::Get().GetStatHeroByID(h))
            info->energy = stat->EnergyCap(GameManager::Get().levelHero[h]);
    }
    SetTextLevel();
}

// ---------------------------------------------------------------------------------------- outcome

void UIGamePlayTest::ShowNewMonster(int idMonster) {
    if (_outcome == "lose") return;
    engine::Engine& e = gameObject()->engine();
    engine::GameObject* prefab = e.resources().LoadTemplate(ResourcePath::ToContent(kNewMonsterCard));
    if (!prefab) {
        // Pausing with no card to close would freeze the battle: it goes on.
        engine::Log::Error("UIGamePlayTest: new-monster card did not load: {}", e.resources().LastError());
        return;
    }
    engine::GameObject* card = e.Instantiate(prefab, pointMid.Get());
    auto* shown = card->GetInterface<INewMonsterCard>();
    if (!shown) {
        engine::Log::Error("UIGamePlayTest: \"{}\" has no new-monster card", kNewMonsterCard);
        engine::Destroy(card);
        return;
    }
    shown->SetMonster(idMonster);
    engine::Time::SetTimeScale(0);
}

// ---------------------------------------------------------------------------------------- pick-ups

void UIGamePlayTest::BuffRune(const EventParam& param) {
    RuneController* const* found = EventParam::As<RuneController*>(param.data);
    RuneController* rune = found ? *found : nullptr;
    if (!rune) return;
    engine::GameObject* effect = rune->EffRune.Get();
    for (int k = 0; k < maxRavudeBattle; ++k) {
        Actor* actor = ActorAt(k);
        if (!actor || Fallen(k)) continue;
        if (!effect) {
            BuffPercent(actor, kRuneHealPercent);
            continue;
        }
        engine::GameObject* shown = gameObject()->engine().Instantiate(effect, actor->transform());
        shown->transform()->SetLocalPosition({0, 0, -0.3f});
        StartCoroutine(AfterEffRune(engine::Ref<Actor>(actor), engine::Ref<RuneController>(rune),
                                    engine::Ref<engine::GameObject>(shown)));
    }
    // A rune without an effect has done its work at once.
    if (!effect) engine::Destroy(rune->gameObject());
}

engine::Routine UIGamePlayTest::AfterEffRune(engine::Ref<Actor> hero, engine::Ref<RuneController> rune,
                                             engine::Ref<engine::GameObject> effect) {
    co_await engine::WaitForSeconds{kRuneEffectDelay};
    // The effect template is a still picture: it goes when the status takes over.
    if (engine::GameObject* shown = effect.Get()) engine::Destroy(shown);
    Actor* actor = hero.Get();
    RuneController* r = rune.Get();
    if (!actor || !r || actor->Die()) co_return;
    InstanceText(actor->transform(), r->textRune.Get(), 0);
    if (engine::GameObject* status = r->Status.Get(); status && actor->StatusEngine())
        actor->StatusEngine()->AddStatus(r->gameObject(), r->gameObject()->GetInstanceID(), status, true);
    // Every hero's wait ends in the same frame, and a destroyed object goes at the frame's end, so the
    // other heroes still find the rune.
    engine::Destroy(r->gameObject());
}

void UIGamePlayTest::EatFruit(const EventParam& param) {
    Actor* const* actor = EventParam::As<Actor*>(param.data);
    if (actor && *actor) BuffPercent(*actor, kFruitHealPercent);
}

void UIGamePlayTest::HideBtnSettingAndMission() {
    if (auto* b = btnSetting.Get()) b->SetActive(false);
    if (auto* b = btnMission.Get()) b->SetActive(false);
}

void UIGamePlayTest::OnStageCleared() {
    if (isWinLose) return;
    isWinLose = true;
    _outcome = "win";
    HideBtnSettingAndMission();
}

void UIGamePlayTest::Lose(float time) {
    if (isStop || isWinLose) return;
    BattleEvents::GameResult(false);
    isStop = true;
    isWinLose = true;
    _outcome = "lose";
    _loseReason = static_cast<int>(time);
    if (auto* spawner = _SpawnEnemy.Get()) spawner->StopSpawn();
    for (const auto& e : GameManager::Get().AllEnemies)
        if (Actor* a = e ? e->GetInterface<Actor>() : nullptr; a && !a->Die()) a->Win = true;
    for (const auto& h : GameManager::Get().AllRavude)
        if (Actor* a = h ? h->GetInterface<Actor>() : nullptr; a && !a->Die())
            a->PlayerInput()->SetActive(true);
    HideBtnSettingAndMission();
    checkEventStage();
    if (FirstBattle() && time == kLoseWipe)
        TutorialSweatSay();  // the scripted defeat has no defeat screen
    else
        StartCoroutine(ShowUILose(time));
    GameManager::Get().LogLevelEnd(crrStage + 1000LL * GameManager::Get().key_EasyHardHelll, "Lose");
}

engine::Routine UIGamePlayTest::ShowUILose(float time) {
    if (time > 0) co_await engine::WaitForSeconds{time};
    ShowResultPanel("UIGP/systemLose");
    EventManager::TriggerEvent("MissionSystem", 45, 1);
}

void UIGamePlayTest::MakeWinRavude() {
    if (isStop) return;
    BattleEvents::GameResult(true);
    isStop = true;
    for (int k = 0; k < maxRavudeBattle; ++k)
        if (Actor* a = ActorAt(k); a && !Fallen(k)) a->Win = true;
}

void UIGamePlayTest::ShowUIWin() {
    checkEventStage();
    ShowResultPanel("UIGP/systemWin");
    GameManager::Get().LogLevelEnd(crrStage + 1000LL * GameManager::Get().key_EasyHardHelll, "Win");
}

void UIGamePlayTest::ShowResultPanel(const char* resourcePath) {
    _resultScreen = resourcePath;
    engine::Engine& e = gameObject()->engine();
    engine::GameObject* prefab = e.resources().LoadTemplate(ResourcePath::ToContent(resourcePath));
    if (!prefab) {
        engine::Log::Error("UIGamePlayTest: result panel \"{}\" did not load: {}", resourcePath,
                           e.resources().LastError());
        return;
    }
    engine::GameObject* panel = e.Instantiate(prefab, pointMid.Get());
    if (auto* result = panel->GetInterface<ICampaignResult>())
        result->SetUp(crrStage, this, _stageInfo, isFinishMission);
}

bool UIGamePlayTest::checkEnergyListHero(int stage) {
    _stageInfo = DataController::Get().GetStageInfoByIDStage(stage);
    if (!_stageInfo) return true;
    const int d = GameManager::Get().key_EasyHardHelll;
    energyStg = d == 1 ? _stageInfo->energyHard : (d == 2 ? _stageInfo->energyHell : _stageInfo->energy);
    for (int h : GameManager::Get().ravudeBattle) {
        if (h == -1) continue;
        auto info = DataController::Get().GetHeroByID(h);
        if (!info || info->energy < static_cast<float>(energyStg)) return true;
    }
    for (int h : GameManager::Get().ravudeBattle)
        if (h != -1) DataController::Get().GetHeroByID(h)->energy -= static_cast<float>(energyStg);
    return false;
}

// ---------------------------------------------------------------------------------------- stage missions

void UIGamePlayTest::OnMissionCompleted(int, int idPos, int cnt) {
    if (idPos < 0 || idPos >= 3) return;
    isFinishMission[idPos] = 1;
    progressMissionGP[idPos] = cnt;
}

void UIGamePlayTest::OnMissionFailed(int, int idPos, int cnt) {
    if (idPos < 0 || idPos >= 3) return;
    isFinishMission[idPos] = 0;
    progressMissionGP[idPos] = cnt;
}

void UIGamePlayTest::checkHealthLeader(int percent, int idPos) {
    perHP = percent;
    if (idPos >= 0 && idPos < 3) progressMissionGP[idPos] = 100;
}

void UIGamePlayTest::checkCompleteMission(int idPos) {
    if (idPos >= 0 && idPos < 3) isFinishMission[idPos] = 1;
}

void UIGamePlayTest::checkMissionHp() {
    const int leader = GameManager::Get().ravudeBattle.empty() ? -1 : GameManager::Get().ravudeBattle[0];
    for (int k = 0; k < kTeamSize; ++k) {
        Actor* a = ActorAt(k);
        if (!a || !a->Health() || a->Health()->MaxHealth() <= 0) continue;
        const float p = a->Health()->CurrentHealth() / a->Health()->MaxHealth() * 100;
        const int P = static_cast<int>(p);
        if (HeroIdAt(k) == leader) {
            EventManager::TriggerEvent("HealthHero", p < static_cast<float>(perHP) ? 0 : 1, P);
            EventManager::TriggerEvent("HealthHero2", p > static_cast<float>(perHP) ? 0 : 1, P);
            EventManager::TriggerEvent("LeaderUnderHealth", P);
        }
        EventManager::TriggerEvent("ManyRavudeUnderHealth", P);
    }
}

void UIGamePlayTest::checkEventStage() {
    countHr = 0;
    curHpall = maxHpAll = 0;
    for (int k = 0; k < maxRavudeBattle; ++k) {
        Actor* a = ActorAt(k);
        if (!a || Fallen(k) || !a->Health()) continue;
        ++countHr;
        curHpall += a->Health()->CurrentHealth();
        maxHpAll += a->Health()->MaxHealth();
    }
    maxHpAll += _maxHpDie;
    checkMissionHp();
    EventManager::TriggerEvent("HealthTeam", maxHpAll > 0 ? static_cast<int>(curHpall / maxHpAll * 100) : 0);
    for (const char* key :
         {"UseLeader", "UseHeroInBattle", "UseOneHero", "FinishStageWithTime", "RavudeBattle"})
        EventManager::TriggerEvent(key);
    EventManager::TriggerEvent("NeverDie", countHr < maxRavudeBattle ? 0 : 1);
}

// ---------------------------------------------------------------------------------------- helpers, dump

Actor* UIGamePlayTest::ActorAt(int k) const {
    if (k < 0 || static_cast<size_t>(k) >= _allheroes.size()) return nullptr;
    engine::GameObject* o = _allheroes[k].Get();
    return o ? o->GetInterface<Actor>() : nullptr;
}

int UIGamePlayTest::HeroIdAt(int k) const {
    return k >= 0 && static_cast<size_t>(k) < _heroIds.size() ? _heroIds[k] : -1;
}

bool UIGamePlayTest::Fallen(int k) const {
    Actor* a = ActorAt(k);
    return !a || a->Die() || !a->gameObject()->activeInHierarchy();
}

engine::GameObject* UIGamePlayTest::Hero(int k) const {
    return k >= 0 && static_cast<size_t>(k) < _allheroes.size() ? _allheroes[k].Get() : nullptr;
}

void UIGamePlayTest::OnPickedUp(const std::string& tag, int amount, int text, engine::Transform*) {
    ++_picked[tag];
    if (text >= 0 && amount > 0) _creditedByText[static_cast<size_t>(text)] += amount;
}

std::string UIGamePlayTest::DumpJson() const {
    using nlohmann::json;
    auto unit = [](const Actor* a) {
        json u;
        u["template"] = a->gameObject()->name();
        const auto* h = a->Health();
        u["health"] = h ? Rounded(h->CurrentHealth()) : 0.0;
        u["maxHealth"] = h ? Rounded(h->MaxHealth()) : 0.0;
        u["alive"] = !a->Die() && a->gameObject()->activeInHierarchy();
        if (const auto* g = a->Attribute()) {
            for (const char* key :
                 {"attack", "armor", "crit", "evasion", "antimagic", "speed", "attack speed"})
                u[key] = Rounded(g->GetAttributeValue(key));
        }
        return u;
    };
    json heroes = json::array();
    for (int k = 0; k < maxRavudeBattle; ++k) {
        Actor* a = ActorAt(k);
        if (!a) continue;
        json u = unit(a);
        const int h = HeroIdAt(k);
        u["hero"] = h;
        u["level"] = h >= 0 && static_cast<size_t>(h) < GameManager::Get().levelHero.size()
                         ? GameManager::Get().levelHero[h]
                         : 0;
        u["exp"] = h >= 0 && static_cast<size_t>(h) < GameManager::Get().expHero.size()
                       ? GameManager::Get().expHero[h]
                       : 0;
        json worn = json::array();
        if (const auto* items = Framework::Items::ItemManager::DoesInstanceExist())
            for (const auto& item : items->Items())
                if (item && item->Actor() == a) worn.push_back(item->gameObject()->name());
        u["items"] = std::move(worn);
        heroes.push_back(std::move(u));
    }
    json enemies = json::array();
    const SpawnEnemiesTest* spawner = _SpawnEnemy.Get();
    for (const auto& e : GameManager::Get().AllEnemies) {
        const Actor* a = e ? e->GetInterface<Actor>() : nullptr;
        if (!a || !a->gameObject()->activeInHierarchy()) continue;
        json u = unit(a);
        u["id"] = a->Id();
        u["level"] = spawner ? spawner->MonsterlevelAP : 0;
        enemies.push_back(std::move(u));
    }
    json out;
    out["stage"] = crrStage;
    out["difficulty"] = GameManager::Get().key_EasyHardHelll;
    out["wave"] = spawner ? spawner->countWave : 0;
    out["waves"] = spawner ? spawner->NumberWave() : 0;
    out["turn"] = spawner ? spawner->TurnsStarted() : 0;
    out["clock"] = Rounded(curTimeBattle);
    out["ready"] = isReadyGo;
    out["background"] = _background;
    out["heroes"] = std::move(heroes);
    out["enemies"] = std::move(enemies);
    out["controlledHero"] = ControlledHeroId();
    out["isAuto"] = GameManager::Get().isAuto;
    out["isAutoSkill"] = GameManager::Get().isAutoSkill;
    out["timeScale"] = Rounded(engine::Time::timeScale());
    json picked = json::object();
    for (const auto& [tag, n] : _picked) picked[tag] = n;
    out["lootPicked"] = std::move(picked);
    json placed = json::object();
    if (const auto* drops = gameObject()->GetComponent<DropAllGamePlay>())
        for (const auto& [tag, n] : drops->Placed()) placed[tag] = n;
    out["lootPlaced"] = std::move(placed);
    // Drops that have landed and lie on the lane now, waiting for a hero.
    int lying = 0;
    for (const AllDrop* d : gameObject()->engine().FindObjectsOfType<AllDrop>())
        if (d->isActiveAndEnabled() && d->Landed()) ++lying;
    out["dropsLying"] = lying;
    out["coinsCredited"] = GameManager::Get().coinStage;
    out["gemsCredited"] = _creditedByText[1];
    out["soulsCredited"] = _creditedByText[2];
    out["bagItemsCredited"] = DataController::Get().ItemDropShow.size();
    json missions = json::array();
    for (size_t k = 0; k < 3; ++k) {
        const bool staged = crrStage >= 0 && crrStage < StageMissionTables::kStageCount;
        missions.push_back(
            {{"kind",
              staged ? json(StageMissionTables::idMission[static_cast<size_t>(crrStage)][k]) : json(nullptr)},
             {"done", isFinishMission[k]},
             {"progress", progressMissionGP[k]}});
    }
    out["missions"] = std::move(missions);
    json talents = json::array();
    if (const auto* manager = Framework::Talents::TalentManager::DoesInstanceExist())
        for (const auto& t : manager->Talents())
            if (t) talents.push_back(t->gameObject()->name());
    out["talents"] = std::move(talents);
    out["challenges"] = _challenges.armed;
    out["controlled"] = idHrControl < maxRavudeBattle ? json(HeroIdAt(idHrControl)) : json(nullptr);
    out["outcome"] = _outcome.empty() ? json(nullptr) : json(_outcome);
    out["reason"] = _loseReason < 0 ? json(nullptr) : json(_loseReason);
    out["tutorial"] = {{"step", GameManager::Get().Tutorial},
                       {"subStep", GameManager::Get().TutorialNoSave},
                       {"stop", GameManager::Get().isStop},
                       {"black", Rounded(a)}};
    return out.dump();
}

ENGINE_COMPONENT(UIGamePlayTest);
// Every method in the type's own file: a file of the library may start before this one.
ENGINE_METHOD(UIGamePlayTest, ShakeCamera);
ENGINE_METHOD(UIGamePlayTest, ChangeViewCameraShake);
ENGINE_METHOD(UIGamePlayTest, SetSizeCamera);
ENGINE_METHOD(UIGamePlayTest, AddHpMax);
ENGINE_METHOD(UIGamePlayTest, OnclickPause);
ENGINE_METHOD(UIGamePlayTest, OnclickShowMission);
ENGINE_METHOD(UIGamePlayTest, OnclickAutoMode);
ENGINE_METHOD(UIGamePlayTest, OnclickAutoModeSkill);
