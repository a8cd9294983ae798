/*
 * Runs a demo battle: heroes at their stands, groups of monsters at random points, a boss after a
 * set time and a board after the win. Awake makes the heroes and sizes the spawn lists; Start
 * relies on both when it binds controls, sets attributes and starts the timers. From then on
 * battle events drive the flow: OnActorDie shrinks _mobs, and either declares the win or hands
 * control to another hero. The win needs both _spawnBoss set and _mobs empty.
 */
#include "flow/demo/DemoGameplay.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/minions/PetManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Image.h"
#include "flow/hud/BattleHud.h"
#include "flow/hud/SetSkillGamePlay.h"
#include "flow/hud/StatusBar.h"
#include "flow/hud/TeamHud.h"
#include "flow/hud/TextHealthBar.h"
#include "flow/modes/SideModeSpawn.h"
#include "flow/setup/BattleDump.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/BattleTeam.h"
#include "flow/setup/RunReadyGo.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

using Framework::Character::Actor;
using Framework::Character::BattleEvents;

namespace {

// The demo heroes' attributes besides their templates' health, attack, crit and speed.
struct DemoAttribute {
    const char* key;
    float value;
};
constexpr DemoAttribute kDemoHeroAttributes[] = {
    {"attack speed", 150},
    {"armor", 200},
    {"evasion", 0.2f},
    {"antimagic", 0.3f},
    {"cd mod", 0},
    {"add_speed", 0},
    {"backstab mul", 1.2f},
    {"life steal", 0},
    {"dmg receive mul", 1},
    {"crit mul", 1.5f},
    {"hurt chance", 1},
    {"boss dmg receive mul", 1},
    {"crit dmg receive mul", 1},
    {"melee dmg receive mul", 1},
    {"range dmg receive mul", 1},
    {"physical dmg mul", 1},
    {"magical dmg mul", 1},
};

// Set on every hero in Start and on the groups' monsters in Spawn.
const BrackwynGames::Util::Bound2D kDemoLane{-5.5f, 5.5f, -2.8f, 1.4f};

// A missing, inactive or dead actor does not stand. Null is allowed, because NextHero and DumpJson
// pass references that may have emptied.
bool Standing(const Actor* a) {
    return a && a->gameObject()->activeInHierarchy() && !a->Die();
}

}  // namespace

// Awake already reads these values, so they must be filled in before it runs.
void DemoGameplay::Fields(engine::FieldVisitor& f) {
    f("_heroTemplates", _heroTemplates);
    f("_heroStands", _heroStands);
    f("_hpBars", _hpBars);
    f("_statusBars", _statusBars);
    f("_skillUI", _skillUI);
    f("_prefab", _prefab);
    f("_joystick", _joystick);
    f("_uiCanvas", _uiCanvas);
    f("_clearDemo", _clearDemo);
    f("_startPanel", _startPanel);
    f("_readyGo", _readyGo);
    f("_autoModes", _autoModes);
    f("_autoButImage", _autoButImage);
    f("_spawnPoints", _spawnPoints);
    f("_spawnPeriodRange", _spawnPeriodRange);
    f("_monsterPrefabs", _monsterPrefabs);
    f("_monsterWeights", _monsterWeights);
    f("_normalMonsterDuration", _normalMonsterDuration);
    f("_bossPrefab", _bossPrefab);
}

void DemoGameplay::Awake() {
    // The heroes stand ready at their marks before anything else wakes.
    engine::Engine& e = gameObject()->engine();
    // Templates and stands pair up by index, and the longer list's rest is ignored. A pair with a
    // missing half is skipped without leaving a gap, so _ravude's indexes can differ from those of
    // the templates.
    for (size_t i = 0; i < _heroTemplates.size() && i < _heroStands.size(); ++i) {
        engine::Transform* stand = _heroStands[i].Get();
        engine::GameObject* made =
            _heroTemplates[i] && stand
                ? e.Instantiate(_heroTemplates[i].Get(), stand->position(), engine::Quaternion::Identity())
                : nullptr;
        Actor* hero = made ? made->GetInterface<Actor>() : nullptr;
        if (hero) _ravude.emplace_back(hero);
    }
    // A group uses half of the spawn points, rounded down: with 7 points, _resultIndexs has 3
    // places and _spawnIndexs holds 0 to 6.
    _resultIndexs.assign(_spawnPoints.size() / 2, 0);
    _spawnIndexs.resize(_spawnPoints.size());
    for (size_t i = 0; i < _spawnIndexs.size(); ++i) _spawnIndexs[i] = static_cast<int>(i);
    // Room set aside up front, so that adding monsters during the fight does not reallocate until
    // it is used up.
    _mobs.reserve(kMobsRoom);
    // Bars go by the hero's place in _ravude, as the status bars do in Start.
    for (size_t i = 0; i < _hpBars.size() && i < _ravude.size(); ++i)
        if (TextHealthBar* bar = _hpBars[i].Get()) bar->Initialize(_ravude[i].Get());
    // The groups take their monsters from warm pools, so the fight loads nothing.
    SideModeSpawn::Warm(_monsterPrefabs, kPoolWarm);
}

void DemoGameplay::Start() {
    engine::Engine& e = gameObject()->engine();
    // The callback captures this, so OnDestroy has to remove the section before the object is
    // gone.
    _dumpSection = e.Module<engine::AutomationDriver>().AddDumpSection("demo", [this] { return DumpJson(); });
    for (size_t i = 0; i < _statusBars.size() && i < _ravude.size(); ++i)
        if (StatusBar* bar = _statusBars[i].Get()) bar->Initialize(_ravude[i].Get());
    // Despite its name this yields the manager itself, or null; hence the tests before each use.
    auto* pets = Framework::Pet::PetManager::DoesInstanceExist();
    for (const auto& ref : _ravude) {
        Actor* hero = ref.Get();
        if (!hero) continue;
        // The scene's heroes carry no controls of their own: the HUD's drive each of them.
        TeamHud::BindControls(hero, _joystick.Get(), _prefab.Get(), _skillUI.Get());
        BattleTeam::SetBounds(*hero, kDemoLane);
        if (pets) pets->AddTeamMember(hero, 0);
        if (auto* attributes = hero->Attribute())
            for (const DemoAttribute& a : kDemoHeroAttributes) attributes->SetBaseValue(a.key, a.value);
        // Every hero's input is switched off first; SetControlledHero below then switches on just
        // the one.
        if (hero->PlayerInput()) hero->PlayerInput()->SetActive(false);
    }
    // The panel gets the whole team before SetControlledHero sets it up for one member.
    if (SetSkillGamePlay* panel = _skillUI.Get()) panel->_actors = _ravude;
    if (!_ravude.empty()) SetControlledHero(_ravude[0].Get());
    // Comes after SetControlledHero, since the pet is spawned for the controlled hero.
    if (pets && _controlledHero) pets->SpawnPet(kPet, _controlledHero.Get(), 0);
    StartCoroutine(FadeStart());
    // The flag and the handle are set together, as StopSpawn trusts the handle only while
    // _spawning is true.
    Invoke(
        [this] {
            _spawning = true;
            _spawnHandle = StartCoroutine(Spawn());
        },
        kSpawnStart);
    // This time counts from Start, not from the first group, so it includes the kSpawnStart delay.
    Invoke([this] { SpawnFinalElite(); }, _normalMonsterDuration);
}

void DemoGameplay::OnEnable() {
    // Keeps a repeated enable from adding the handlers twice.
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &DemoGameplay::OnActorDie));
    BattleEvents::Listen(BattleEvents::Key::EVADE,
                         BattleEvents::ActorPairHandler(this, &DemoGameplay::OnEvade));
    BattleEvents::Listen(BattleEvents::Key::DEAL_DAMAGE,
                         BattleEvents::DamageResultHandler(this, &DemoGameplay::OnGetHit));
    BattleEvents::Listen(BattleEvents::Key::CRIT,
                         BattleEvents::ActorPairHandler(this, &DemoGameplay::OnCrit));
    _listening = true;
}

void DemoGameplay::OnDisable() {
    // Mirrors OnEnable: each handler is built anew from the same object and method, so an event
    // added there must be added here too.
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &DemoGameplay::OnActorDie));
    BattleEvents::Unlisten(BattleEvents::Key::EVADE,
                           BattleEvents::ActorPairHandler(this, &DemoGameplay::OnEvade));
    BattleEvents::Unlisten(BattleEvents::Key::DEAL_DAMAGE,
                           BattleEvents::DamageResultHandler(this, &DemoGameplay::OnGetHit));
    BattleEvents::Unlisten(BattleEvents::Key::CRIT,
                           BattleEvents::ActorPairHandler(this, &DemoGameplay::OnCrit));
    _listening = false;
}

void DemoGameplay::OnDestroy() {
    // Zero means there is no section to remove, as when Start never ran.
    if (_dumpSection == 0) return;
    // The driver may no longer be there, so it is looked up and tested.
    if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
        driver->RemoveDumpSection(_dumpSection);
    _dumpSection = 0;
}

engine::Routine DemoGameplay::FadeStart() {
    // The banner waits until the start panel's fade has finished.
    co_await BattleStage::FadeOut(_startPanel);
    if (RunReadyGo* banner = _readyGo.Get()) banner->StartRunReadyGo();
}

// ---------------------------------------------------------------------------------------- monsters

engine::Routine DemoGameplay::Spawn() {
    while (true) {
        // The drawn places are distinct, so no two monsters of a group share a point.
        BrackwynGames::Util::MathUtils::RandomDistinctNumberNonAlloc(_spawnIndexs, _resultIndexs);
        for (int p : _resultIndexs) {
            engine::Transform* point = _spawnPoints[static_cast<size_t>(p)].Get();
            const int m = BrackwynGames::Util::MathUtils::RandomCollectionIndexByChance(_monsterWeights);
            // A bad point or monster index skips this one place only; the group is then smaller.
            if (!point || m < 0 || static_cast<size_t>(m) >= _monsterPrefabs.size()) continue;
            engine::GameObject* made =
                SideModeSpawn::Take(_monsterPrefabs[static_cast<size_t>(m)].Get(), point->position());
            Actor* mob = made ? made->GetInterface<Actor>() : nullptr;
            if (!mob) continue;
            BattleTeam::SetBounds(*mob, kDemoLane);
            _mobs.emplace_back(mob);
        }
        // Counts rounds, even one in which nothing could be spawned.
        ++_groups;
        // The pause is drawn anew after each group, between x and y of _spawnPeriodRange.
        co_await engine::WaitForSeconds{engine::Random::Range(_spawnPeriodRange.x, _spawnPeriodRange.y)};
    }
}

void DemoGameplay::StopSpawn() {
    // A second call finds the flag down and leaves the old handle alone.
    if (!_spawning) return;
    _spawning = false;
    StopCoroutine(_spawnHandle);
}

void DemoGameplay::SpawnFinalElite() {
    engine::GameObject* made = SideModeSpawn::Take(_bossPrefab.Get(), {0, 0, 0});
    _boss = made ? made->GetInterface<Actor>() : nullptr;
    // Set even when no boss could be made, so that the fight can still be won by clearing the
    // other monsters.
    _spawnBoss = true;
    if (_boss) _mobs.emplace_back(_boss.Get());
    // Groups may still arrive for one longest pause after the boss: with a range of 3 to 5,
    // spawning stops 5 seconds later. Those monsters must fall too before the win.
    Invoke([this] { StopSpawn(); }, _spawnPeriodRange.y);
}

// ---------------------------------------------------------------------------------------- heroes

void DemoGameplay::SetControlledHero(Actor* hero) {
    Actor* previous = _controlledHero.Get();
    // Choosing the hero already in control must not switch its input off, hence the comparison.
    if (previous && previous != hero && previous->PlayerInput()) previous->PlayerInput()->SetActive(false);
    // Stored before the null test, so passing null leaves no hero in control.
    _controlledHero = hero;
    if (!hero) return;
    if (hero->PlayerInput()) hero->PlayerInput()->SetActive(true);
    if (SetSkillGamePlay* panel = _skillUI.Get()) {
        panel->InitPlayerMain(hero->gameObject());
        panel->ForceSetIconSkill(hero->Id());
    }
}

void DemoGameplay::NextHero() {
    // Takes the first standing hero in team order, not the one after the current hero. If none
    // stands, control stays where it was.
    for (const auto& ref : _ravude)
        if (Standing(ref.Get())) {
            SetControlledHero(ref.Get());
            return;
        }
}

void DemoGameplay::ToggleAuto() {
    Actor* hero = _controlledHero.Get();
    auto* input = hero ? hero->PlayerInput() : nullptr;
    if (!input) return;
    // The picture is chosen after the toggle, so it shows the new state: auto is on when the
    // player's input is off.
    input->Toggle();
    TeamHud::ShowAutoPicture(_autoButImage.Get(), _autoModes, !input->Active());
}

void DemoGameplay::OnActorDie(Actor* actor) {
    if (!actor) return;
    // Team 1 is the monsters; the deaths of other teams only matter for the controlled hero below.
    if (actor->TeamId() == 1) {
        // References that have emptied go too, since a leftover one would keep _mobs from ever
        // being empty and block the win.
        std::erase_if(_mobs, [actor](const engine::Ref<Actor>& m) { return !m || m.Get() == actor; });
        // Clearing the field before the boss has come is not a win, and neither is killing the
        // boss while other monsters remain.
        if (!_spawnBoss || !_mobs.empty()) return;
        BattleEvents::GameResult(true);
        for (const auto& ref : _ravude)
            if (Actor* hero = ref.Get()) hero->Win = true;
        _won = true;
        Invoke([this] { OpenBoard(); }, kBoardDelay);
        return;
    }
    if (actor == _controlledHero.Get()) NextHero();
}

void DemoGameplay::OpenBoard() {
    // Without a board prefab _board stays empty, and the dump reports "board" as false.
    engine::GameObject* board = _clearDemo
                                    ? BrackwynGames::Pooling::PoolFactory::Spawn(
                                          _clearDemo.Get(), _uiCanvas.Get(), {0, 0, 0}, engine::Quaternion{})
                                    : nullptr;
    _board = board;
}

// ---------------------------------------------------------------------------------------- numbers

void DemoGameplay::OnCrit(Actor* attacker, Actor* defender) {
    if (attacker && defender) _isCrit = true;
}

void DemoGameplay::OnGetHit(Actor*, Actor* defender, float dmg, int) {
    TeamHud::HitNumber(_prefab.Get(), defender, dmg, _isCrit);
}

void DemoGameplay::OnEvade(Actor* attacker, Actor* defender) {
    TeamHud::EvadeWords(_prefab.Get(), attacker, defender);
}

// ---------------------------------------------------------------------------------------- dump

std::string DemoGameplay::DumpJson() const {
    nlohmann::json out;
    nlohmann::json heroes = nlohmann::json::array();
    for (const auto& ref : _ravude) {
        const Actor* a = ref.Get();
        // A hero that is gone keeps its entry, with an empty name, 0 hp and "down" true, so the
        // positions still match _ravude.
        heroes.push_back({{"name", a ? a->gameObject()->name() : ""},
                          {"hp", a && a->Health() ? BattleDump::Rounded(a->Health()->CurrentHealth()) : 0.0},
                          {"down", !Standing(a)}});
    }
    out["heroes"] = std::move(heroes);
    out["controlled"] = _controlledHero ? nlohmann::json(_controlledHero->gameObject()->name()) : nullptr;
    out["mobs"] = _mobs.size();
    out["bossSpawned"] = _spawnBoss;
    out["spawning"] = _spawning;
    out["groups"] = _groups;
    out["won"] = _won;
    out["board"] = static_cast<bool>(_board);
    return out.dump();
}

ENGINE_COMPONENT(DemoGameplay);
// Nothing in this class calls ToggleAuto; it is registered so that it can be reached by name.
ENGINE_METHOD(DemoGameplay, ToggleAuto);
