/*
 * Runs the enemy side of a campaign stage, from the stage's wave row to the win. Start builds a
 * plan and loads its templates; SpawnWave then draws monsters from the plan's stock turn by turn,
 * and InstanceChild places and equips them. The "EnemyKiller" event drives progress: EnemyDeath
 * sweeps the shared enemy list and, once the wave is fully placed and gone, moves the index on or
 * starts the win. Moving on does not spawn anything, so InstanceEnemy has to be called for the
 * next wave. A negative stage has no plan and relies on the tutorial methods at the end, which
 * place enemies directly.
 */
#include "flow/setup/SpawnEnemiesTest.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/upgraders/SkillLevels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/EnemyLoadout.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::ResourcePath;
using Framework::Character::Actor;

namespace {

constexpr float kFirstWaveDelay = 2.5f;
// Measured from WaveCentre(): with a centre of 10, monsters are bound to x from 4.5 to 15.5.
constexpr float kArenaHalfWidth = 5.5f;
constexpr float kArenaYLow = -2.8f, kArenaYHigh = 1.4f;
// Spawn heights are drawn up to this value, slightly above the movement bound's upper edge of 1.4.
constexpr float kSpawnYHigh = 1.5f;

// A whole number from a to b, both ends included.
int RangeInclusive(int a, int b) {
    return engine::Random::Range(a, b + 1);
}

engine::GameObject* LoadByResourcePath(engine::Engine& e, const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    return e.resources().LoadTemplate(ResourcePath::ToContent(resourcePath));
}

}  // namespace

void SpawnEnemiesTest::Fields(engine::FieldVisitor& f) {
    f("_UIGamePlay", _UIGamePlay);
    f("_setDataEnemies", _setDataEnemies);
    f("startPanel", startPanel);
    f("TextWave", TextWave);
    f("_nameResourcePrefabs", _nameResourcePrefabs);
    f("_nameResourceElte", _nameResourceElte);
    f("AllGhost", AllGhost);
    f("AllGhostWhite", AllGhostWhite);
    f("BossTut", BossTut);
    f("bean", bean);
}

void SpawnEnemiesTest::SetController(IWaveSpawnerOwner* controller) {
    _UIGamePlay = controller;
}

void SpawnEnemiesTest::Awake() {
    // Monster ids index this list directly. TemplateOf reads slots up to 86 without a range check,
    // so kTemplateCount must be greater than 86 and Awake must run before any spawn.
    AllPrefab.assign(kTemplateCount, {});
}

void SpawnEnemiesTest::OnEnable() {
    // The flag keeps registration and removal paired. A second registration would make one death
    // run EnemyDeath twice.
    if (_listening) return;
    EventManager::RegisterListener("EnemyKiller",
                                   EventManager::Listener(this, &SpawnEnemiesTest::EnemyDeath));
    _listening = true;
}

void SpawnEnemiesTest::OnDisable() {
    if (!_listening) return;
    EventManager::RemoveListener("EnemyKiller", EventManager::Listener(this, &SpawnEnemiesTest::EnemyDeath));
    _listening = false;
}

void SpawnEnemiesTest::Start() {
    // The battle's request as its set-up captured it; a spawner outside a battle reads the profile now.
    _request = BattleRequest::Current();
    crrStage = _request.stage;
    // Cleared before the early return below, so a negative stage has no plan and SpawnEnemyStage
    // and EnemyDeath do nothing.
    _plan = {};
    _hasPlan = false;
    if (crrStage < 0) {  // the first-battle tutorial reads no row
        StartCoroutine(FadePanel());
        return;
    }
    _SpawnData = DataController::Get().GetStageInfoSpawnByIDStage(crrStage);
    if (!_SpawnData) {
        engine::Log::Error("SpawnEnemiesTest: stage {} has no wave row; no wave will come", crrStage);
    } else {
        std::string why;
        // Lets Build test an id against the id range, the name table and the existing content
        // without loading the template.
        auto hasTemplate = [this](int id) {
            if (id < 0 || id >= kTemplateCount || static_cast<size_t>(id) >= _nameResourcePrefabs.size())
                return false;
            const std::string path = ResourcePath::Join(kMonsterFolder, _nameResourcePrefabs[id]);
            return !path.empty() &&
                   gameObject()->engine().resources().Exists(ResourcePath::ToContent(path) + ".json");
        };
        // When the plan is refused, _hasPlan stays false: the reason is logged and no wave starts,
        // but the levels below are still read because the row itself exists.
        if (auto plan = CampaignWavePlan::Build(*_SpawnData, hasTemplate, why)) {
            _plan = std::move(*plan);
            _hasPlan = true;
        } else {
            engine::Log::Error("SpawnEnemiesTest: the wave row of stage {} is refused: {}", crrStage, why);
        }
    }
    if (_hasPlan) LoadTemplates();
    StartCoroutine(FadePanel());
    if (_SpawnData) {
        const auto levels = _SpawnData->LevelsOf(_request.difficulty);
        Monsterlevel = levels.level;
        MonsterlevelAP = levels.attack;
        MonsterlevelHP = levels.hp;
        MonsterlevelArmor = levels.armor;
        // Must follow the building of the plan, because the elite's wave is drawn from
        // NumberWave().
        if (_request.difficulty == 1 || _request.difficulty == 2) RandomElite();
    }
    SetTextWave();
}

void SpawnEnemiesTest::LoadTemplates() {
    engine::Engine& e = gameObject()->engine();
    for (int id : _plan.ids) {
        if (id < 0 || id >= kTemplateCount || static_cast<size_t>(id) >= _nameResourcePrefabs.size())
            continue;
        // An id listed twice in the plan is loaded once.
        if (AllPrefab[id]) continue;
        const std::string path = ResourcePath::Join(kMonsterFolder, _nameResourcePrefabs[id]);
        engine::GameObject* prefab = LoadByResourcePath(e, path);
        if (!prefab) {
            engine::Log::Warning("SpawnEnemiesTest: monster {} template \"{}\" did not load: {}", id, path,
                                 e.resources().LastError());
            continue;
        }
        AllPrefab[id] = prefab;
    }
    for (size_t k = 0; k < _plan.ids.size(); ++k) {
        const int id = _plan.ids[k];
        if (id < 0 || id >= kTemplateCount || !AllPrefab[id]) continue;
        // Warms a third of the stock, rounded down: a count of 7 warms 2 objects, a count of 2
        // warms none. This has to happen before the first wave, since SpawnWave uses up ids and
        // counts as it draws.
        if (_plan.counts[k] / 3 > 0) PoolFactory::WarmPool(AllPrefab[id].Get(), _plan.counts[k] / 3);
    }
}

engine::Routine SpawnEnemiesTest::FadePanel() {
    return BattleStage::FadeOut(startPanel);
}

void SpawnEnemiesTest::RandomElite() {
    // Twelve stages share one map, and so one elite template: stage 25 gives map 2 and elite id
    // 102.
    const int map = crrStage / 12;
    if (map < 0 || static_cast<size_t>(map) >= _nameResourceElte.size()) return;
    _elitePrefab = LoadByResourcePath(gameObject()->engine(),
                                      ResourcePath::Join(kMonsterFolder, _nameResourceElte[map]));
    if (!_elitePrefab) return;
    // Even with the template loaded, the elite comes on a coin toss, and not on the last stage of
    // a twelve (11, 23 and so on) or beyond stage 71.
    if (crrStage <= 71 && (crrStage + 1) % 12 != 0 && BrackwynGames::Util::MathUtils::RandomBoolean(0.5f)) {
        idElite = map + 100;
        isHaveElite = true;
        // This is a wave index, compared with countWave, and not a turn within a wave. Three waves
        // give 0 to 2; the max keeps the range valid at 0 to 0 when there are no waves.
        turnElite = RangeInclusive(0, std::max(NumberWave(), 1) - 1);
    }
}

void SpawnEnemiesTest::SetTextWave() {
    if (crrStage < 0 || !TextWave) return;
    // countWave starts from zero, so index 0 of three waves reads "Wave 1/3".
    TextWave->SetText("Wave " + std::to_string(countWave + 1) + "/" + std::to_string(NumberWave()));
}

void SpawnEnemiesTest::RunReadyGo() {
    if (crrStage < 0) return;
    // A repeated call restarts the delay and does not queue a second first wave.
    if (_pendingWave) CancelInvoke(_pendingWave);
    _pendingWave = Invoke(
        [this] {
            // The handle is dropped first, so a later StopSpawn does not cancel an invoke that has
            // already fired.
            _pendingWave = 0;
            if (!isStopGame) SpawnEnemyStage();
        },
        kFirstWaveDelay);
}

// Starts the wave countWave points at without the first wave's delay. MoveNextWave must have
// raised the index before this is called for a following wave.
void SpawnEnemiesTest::InstanceEnemy() {
    SetTextWave();
    if (!isStopGame) SpawnEnemyStage();
}

void SpawnEnemiesTest::StopSpawn() {
    // The flag blocks later calls of InstanceEnemy and the delayed first wave, while the lines
    // below end what is already running or pending. Enemies already placed stay.
    isStopGame = true;
    if (_waveRoutine) StopCoroutine(_waveRoutine);
    _waveRoutine = 0;
    if (_pendingWave) CancelInvoke(_pendingWave);
    _pendingWave = 0;
}

void SpawnEnemiesTest::SpawnEnemyStage() {
    if (!_hasPlan || countWave >= NumberWave()) return;
    // SpawnWave also waits after its last turn, so the previous wave's routine may still be alive
    // when the next wave begins.
    if (_waveRoutine) StopCoroutine(_waveRoutine);
    _waveRoutine = StartCoroutine(SpawnWave());
    // The elite comes at the start of its wave, on top of the planned monsters. Its stat row is
    // 100 or higher, so InstanceChild does not count it towards the wave's total, yet it joins the
    // enemy list and must be gone before the wave can end.
    if (isHaveElite && countWave == turnElite) {
        InstanceChild(idElite, MonsterlevelAP, MonsterlevelHP, MonsterlevelArmor);
        isHaveElite = false;
    }
}

engine::Routine SpawnEnemiesTest::SpawnWave() {
    const std::vector<int> turns = _plan.turns[countWave];
    for (int n : turns) {
        ++_turnsStarted;
        for (int i = 0; i < n; ++i) {
            if (_plan.ids.empty()) continue;
            // Each remaining entry is equally likely, whatever its count. With ids {3, 7} and
            // counts {1, 4}, the first draw is even; once 3 is drawn its count reaches 0, the
            // entry is erased from both lists, and every later draw gives 7. The stock is shared
            // by all waves, so what one wave draws is gone for the next.
            const int k = RangeInclusive(0, static_cast<int>(_plan.ids.size()) - 1);
            InstanceChild(_plan.ids[k], MonsterlevelAP, MonsterlevelHP, MonsterlevelArmor);
            if (--_plan.counts[k] < 1) {
                _plan.ids.erase(_plan.ids.begin() + k);
                _plan.counts.erase(_plan.counts.begin() + k);
            }
        }
        co_await engine::WaitForSeconds{engine::Random::Range(2.5f, 4.0f)};
    }
}

// Chooses template, position, pooling and stat row from the id's range. An unknown id, an empty
// slot or a ghost list that is too short gives null, which InstanceChild logs as a failed
// placement.
engine::GameObject* SpawnEnemiesTest::TemplateOf(int id, engine::Vector3& position, bool& pooled,
                                                 int& statRow) {
    const float x0 = WaveCentre();
    pooled = true;
    statRow = id;
    auto ghost = [](const std::vector<engine::Ref<engine::GameObject>>& list,
                    size_t i) -> engine::GameObject* { return i < list.size() ? list[i].Get() : nullptr; };
    if (id >= 0 && id <= 79) {
        // The start lies 6.5 from the centre, one unit outside the movement bound of 5.5, on a
        // random side.
        const float side = BrackwynGames::Util::MathUtils::RandomBoolean() ? -6.5f : 6.5f;
        position = {x0 + side, engine::Random::Range(kArenaYLow, kSpawnYHigh), 0};
        return AllPrefab[id].Get();
    }
    if (id == 86) {
        position = {0, 0, 0};
        return AllPrefab[86].Get();
    }
    if (id >= 80 && id <= 85) {
        position = {6, -1, 0};
        // Asking for 82 also places a bean in the scene, so this method is more than a lookup and
        // should be called once per monster placed.
        if (id == 82)
            if (engine::GameObject* b = bean.Get())
                gameObject()->engine().Instantiate(b, {5.5f, 0, 0}, engine::Quaternion::Identity());
        return AllPrefab[id].Get();
    }
    // The whole range shares the template RandomElite loaded for this stage; the id still selects
    // the stat row.
    if (id >= 100 && id <= 179) {
        position = {5.5f, -1, 0};
        return _elitePrefab.Get();
    }
    if (id == 200) {
        position = {engine::Random::Range(x0 - kArenaHalfWidth, x0 + kArenaHalfWidth),
                    engine::Random::Range(kArenaYLow, kSpawnYHigh), 0};
        return ghost(AllGhost, static_cast<size_t>(RangeInclusive(0, 3)));
    }
    // These two are instantiated outside the pool and borrow stat row 200, which also keeps them
    // out of the wave count.
    if (id == 300 || id == 302) {
        pooled = false;
        statRow = 200;
        position = {BrackwynGames::Util::MathUtils::RandomBoolean() ? -5.5f : 5.5f,
                    engine::Random::Range(kArenaYLow, kSpawnYHigh), 0};
        return ghost(AllGhost, id == 300 ? 4 : 5);
    }
    if (id == 301) {
        statRow = 84;
        position = {5.5f, -1, 0};
        return BossTut.Get();
    }
    return nullptr;
}

// Places one monster and returns whether it stands in the fight. It needs a template with an actor
// and an existing stat row; after that come team, movement bound, attributes and the entry in the
// enemy list that EnemyDeath sweeps.
bool SpawnEnemiesTest::InstanceChild(int id, int levelAP, int levelHP, int levelArmor) {
    engine::Vector3 position{};
    bool pooled = true;
    int statRow = id;
    engine::GameObject* prefab = TemplateOf(id, position, pooled, statRow);
    engine::GameObject* made = nullptr;
    if (prefab) {
        made = pooled ? PoolFactory::Spawn(prefab, position, engine::Quaternion::Identity())
                      : gameObject()->engine().Instantiate(prefab, position, engine::Quaternion::Identity());
        if (made && pooled) made->transform()->SetPosition(position);
    }
    Actor* actor = made ? made->GetInterface<Actor>() : nullptr;
    bool placed = false;
    if (!actor) {
        engine::Log::Warning("SpawnEnemiesTest: monster {} could not be placed (no template with an actor)",
                             id);
    } else if (!DataController::Get().GetStatEnemiesByID(statRow)) {
        engine::Log::Warning("SpawnEnemiesTest: monster {} has no stat row {}; not placed", id, statRow);
        PoolFactory::Despawn(made);
    } else {
        actor->ChangeTeam(1);
        const float x0 = WaveCentre();
        for (auto* m : actor->MovementEngines())
            m->SetMovementBound({x0 - kArenaHalfWidth, x0 + kArenaHalfWidth, kArenaYLow, kArenaYHigh});
        SetUpAttributes(actor, statRow, levelAP, levelHP, levelArmor);
        if (id >= Framework::Skills::kFirstLevelledMonster && id <= Framework::Skills::kLastLevelledMonster)
            Framework::Skills::ApplyFixedSkillLevel(*actor, Framework::Skills::kLevelledMonsterLevelIndex);
        // Only stat rows up to 31 are announced as new monsters, and not while isLose is set.
        if (statRow <= 31 && !GameManager::Get().isLose) StartCoroutine(CheckNewMonster(statRow));
        auto& enemies = GameManager::Get().AllEnemies;  // joining team 1 may have listed it already
        if (std::none_of(enemies.begin(), enemies.end(), [&](const auto& e) { return e.Get() == made; }))
            enemies.emplace_back(made);
        placed = true;
    }
    // A placement that failed still counts, so missing content cannot hold its wave open.
    if (statRow < 100) ++countEnemyofTurn;
    return placed;
}

void SpawnEnemiesTest::SetUpAttributes(Actor* actor, int statRow, int levelAP, int levelHP, int levelArmor) {
    SetDataEnemiesGamePlay* calc = _setDataEnemies.Get();
    // Falls back to a calculator on this same object. With none, or with an actor that has no
    // attributes, the monster keeps what its template gave it and still counts as placed.
    if (!calc) calc = gameObject()->GetComponent<SetDataEnemiesGamePlay>();
    if (!calc || !actor->Attribute()) return;
    calc->difficulty = _request.difficulty;
    // The calculator is reused for every monster and holds one set of values at a time, so Apply
    // has to follow before the next SetDataInfo.
    calc->SetDataInfo(statRow, levelAP, levelHP, levelArmor);
    EnemyLoadout::Apply(*actor, *calc, EnemyLoadout::kCampaignMovingChance);
}

engine::Routine SpawnEnemiesTest::CheckNewMonster(int id) {
    auto& met = DataController::Get().ListNewMonster;
    if (std::find(met.begin(), met.end(), id) != met.end()) co_return;
    // Recorded before the wait, so a second monster of the same row placed within those two
    // seconds is not announced again.
    met.push_back(id);
    co_await engine::WaitForSeconds{2};
    if (IWaveSpawnerOwner* c = _UIGamePlay.Get()) c->ShowNewMonster(id);
}

bool SpawnEnemiesTest::checkListEnemyDie() {
    auto& list = GameManager::Get().AllEnemies;
    // Runs backwards so that erasing an entry does not shift the ones still to be visited. An
    // enemy counts as gone when its object is missing or inactive; one that is dead but still
    // active holds the list open.
    for (size_t i = list.size(); i-- > 0;) {
        engine::GameObject* o = list[i].Get();
        if (!o || !o->activeInHierarchy()) list.erase(list.begin() + static_cast<long>(i));
    }
    return list.empty();
}

void SpawnEnemiesTest::EnemyDeath(const EventParam&) {
    if (crrStage < 0 || !_hasPlan) return;
    if (!checkListEnemyDie()) return;
    // An empty list alone does not end a wave. With a total of 5 in turns of 2 and 3, killing the
    // first two empties the list, but the count is 2 and the wave goes on.
    const bool placedAll = countEnemyofTurn >= _plan.totals[countWave];
    if (!placedAll) return;
    IWaveSpawnerOwner* c = _UIGamePlay.Get();
    if (countWave < NumberWave() - 1) {
        MoveNextWave();
        return;
    }
    // The index stays on the last wave, so later deaths reach this point again; _winStarted lets
    // the win begin once, and a fight already decided is left alone.
    if (c && !c->Decided() && !_winStarted) {
        c->OnStageCleared();
        _winStarted = true;
        StartCoroutine(WinStage());
    }
}

void SpawnEnemiesTest::MoveNextWave() {
    if (IWaveSpawnerOwner* c = _UIGamePlay.Get()) c->StopPlayerCom();
    // The index and the count change before EndWave is raised, so whatever reacts to it already
    // sees the new wave with nothing placed.
    ++countWave;
    countEnemyofTurn = 0;
    Framework::Character::BattleEvents::HeroList heroes;
    for (auto& h : GameManager::Get().AllRavude)
        if (h) heroes.push_back(h.Get());
    Framework::Character::BattleEvents::EndWave(&heroes);
}

engine::Routine SpawnEnemiesTest::WinStage() {
    {
        // The inner block ends the list of raw hero pointers before the first wait, so none is
        // kept across the delays.
        Framework::Character::BattleEvents::HeroList heroes;
        for (auto& h : GameManager::Get().AllRavude)
            if (h) heroes.push_back(h.Get());
        Framework::Character::BattleEvents::EndWave(&heroes);
    }
    co_await engine::WaitForSeconds{4};
    // The owner is looked up again after each wait because it may have gone meanwhile. The victory
    // pose call comes 4 s after the clear and the result 6 s after it.
    if (IWaveSpawnerOwner* c = _UIGamePlay.Get()) c->MakeWinRavude();
    co_await engine::WaitForSeconds{2};
    if (IWaveSpawnerOwner* c = _UIGamePlay.Get()) c->ShowUIWin();
}

void SpawnEnemiesTest::InstanceGhostBlack() {
    // Id 200 is not counted towards the wave, but the ghost joins the enemy list, so the wave
    // cannot end while it is active.
    InstanceChild(200, MonsterlevelAP, MonsterlevelHP, MonsterlevelArmor);
}

void SpawnEnemiesTest::InstanceGhostWhite() {
    if (AllGhostWhite.empty()) return;
    engine::GameObject* prefab =
        AllGhostWhite[static_cast<size_t>(RangeInclusive(0, static_cast<int>(AllGhostWhite.size()) - 1))]
            .Get();
    if (!prefab) return;
    const float x0 = WaveCentre();
    engine::Vector3 at{engine::Random::Range(x0 - kArenaHalfWidth, x0 + kArenaHalfWidth),
                       engine::Random::Range(-4.0f, kSpawnYHigh), 0};
    // This bypasses InstanceChild: the method sets no team or attributes, and neither lists nor
    // counts the ghost. It sets only the movement bound, and the start height may lie below that
    // bound's lower edge.
    engine::GameObject* made = PoolFactory::Spawn(prefab, at, engine::Quaternion::Identity());
    if (Actor* actor = made ? made->GetInterface<Actor>() : nullptr)
        for (auto* m : actor->MovementEngines())
            m->SetMovementBound({x0 - kArenaHalfWidth, x0 + kArenaHalfWidth, kArenaYLow, kArenaYHigh});
}

void SpawnEnemiesTest::InstanceBossTut() {
    // Set before SpawnGhost below, so that call starts the repeating timer without adding a sixth
    // ghost.
    GameManager::Get().isStop = 1;
    InstanceChild(301, 3, 3, 3);
    for (int i = 0; i < 5; ++i) InstanceChild(300, 3, 10, 3);
    SpawnGhost();
    if (IWaveSpawnerOwner* c = _UIGamePlay.Get()) c->SpawnTalkingTut();
}

void SpawnEnemiesTest::SpawnGhost() {
    if (GameManager::Get().isStop < 1) InstanceChild(300, 3, 10, 3);
    // Reschedules itself whether or not a ghost was placed, so ghosts resume once isStop drops
    // below 1. Every outside call starts another independent chain.
    Invoke([this] { SpawnGhost(); }, engine::Random::Range(3.0f, 4.0f));
}

void SpawnEnemiesTest::InstanceEnemyTutorial() {
    // The levels are attack 3, health 10 and armour 3, the same as for the ghosts around the
    // tutorial boss.
    InstanceChild(300, 3, 10, 3);
}
void SpawnEnemiesTest::InstanceEnemyTutorialSkill() {
    InstanceChild(302, 0, 0, 0);
}

ENGINE_COMPONENT(SpawnEnemiesTest);
