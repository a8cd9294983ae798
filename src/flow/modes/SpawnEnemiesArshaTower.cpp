/*
 * Places the single elite of a tower floor and tells the floor's owner when the floor is won.
 * Awake turns the profile's floor into a table index and copies that floor's levels, so it has to
 * run before RunReadyGo, which passes the index to InstanceChild. After that "EnemyKiller" events
 * drive the work: EnemyDeath either wins at once or restarts a delayed check, and
 * checkEnemiesDeath asks the shared enemy sweep whether the field is empty. Both paths ask the
 * owner whether the floor is already decided before they report a win.
 */
#include "flow/modes/SpawnEnemiesArshaTower.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "flow/modes/SideModeBattle.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/EnemyLoadout.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::ResourcePath;
using Framework::Character::Actor;

void SpawnEnemiesArshaTower::Fields(engine::FieldVisitor& f) {
    f("_setDataEnemies", _setDataEnemies);
    f("_startPanel", _startPanel);
}

void SpawnEnemiesArshaTower::Awake() {
    StartCoroutine(BattleStage::FadeOut(_startPanel));
    // Read as the scene wakes: the controller places the elite from its own start.
    // The tower lobby starts no floor outside 1 to 26; a profile that names one fights the nearest.
    idElite = std::clamp(GameManager::Get().key_floorsTower - 1, 0, kFloors - 1);
    // The clamp keeps the index within 0 to 25, so the table needs no further check: floor 22
    // gives index 21 and the levels 465, 18000 and 85.
    const auto& levels = dataArshaTower[static_cast<size_t>(idElite)];
    levelAPElite = levels[0];
    levelHPElite = levels[1];
    levelArmorElite = levels[2];
}

void SpawnEnemiesArshaTower::OnEnable() {
    // Enabling twice without a disable in between must not register twice, or one kill would be
    // handled twice.
    if (_listening) return;
    EventManager::RegisterListener("EnemyKiller",
                                   EventManager::Listener(this, &SpawnEnemiesArshaTower::EnemyDeath));
    _listening = true;
}

void SpawnEnemiesArshaTower::OnDisable() {
    if (!_listening) return;
    EventManager::RemoveListener("EnemyKiller",
                                 EventManager::Listener(this, &SpawnEnemiesArshaTower::EnemyDeath));
    _listening = false;
}

void SpawnEnemiesArshaTower::RunReadyGo() {
    InstanceChild(idElite);
}

void SpawnEnemiesArshaTower::InstanceChild(int id) {
    engine::Engine& e = gameObject()->engine();
    const std::string path = ResourcePath::Join(kMonsterFolder, _nameResourceElte[static_cast<size_t>(id)]);
    engine::GameObject* prefab = e.resources().LoadTemplate(ResourcePath::ToContent(path));
    // Elite rows follow the index from 100 up: floor 1 uses row 100, floor 26 row 125.
    const int statRow = id + 100;
    // Template and stat row are both checked before anything is spawned, so a missing row leaves
    // the floor empty instead of placing an elite without stats.
    if (!prefab || !DataController::Get().GetStatEnemiesByID(statRow)) {
        engine::Log::Error("SpawnEnemiesArshaTower: floor {} has no elite (template \"{}\", stat row {})",
                           id + 1, path, statRow);
        return;
    }
    engine::GameObject* made = PoolFactory::Spawn(prefab, {5, -1, 0}, engine::Quaternion::Identity());
    Actor* actor = made ? made->GetInterface<Actor>() : nullptr;
    if (!actor) return;
    made->transform()->SetPosition({5, -1, 0});
    actor->ChangeTeam(1);
    for (auto* m : actor->MovementEngines()) {
        m->SetUsingObstacleDetection(false);
        m->SetMovementBound({-6.5f, 6.5f, -3.8f, 2.2f});
    }
    // The component linked in the scene comes first, then one on this object. With neither, the
    // elite is still placed and listed, but gets no stats here.
    SetDataEnemiesGamePlay* calc = _setDataEnemies.Get();
    if (!calc) calc = gameObject()->GetComponent<SetDataEnemiesGamePlay>();
    if (calc && actor->Attribute()) {
        // The calculator is filled first because Apply works from it; the hurt chance is written
        // last so that it stands over whatever Apply set.
        calc->SetDataInfo(statRow, levelAPElite, levelHPElite, levelArmorElite);
        EnemyLoadout::Apply(*actor, *calc, std::nullopt);
        actor->Attribute()->SetBaseValue(AttributeKey::HURT_CHANCE, kHurtChance);
    }
    auto& enemies = GameManager::Get().AllEnemies;
    // A pooled object may still be listed from an earlier use, so it is added only when absent.
    if (std::none_of(enemies.begin(), enemies.end(), [&](const auto& o) { return o.Get() == made; }))
        enemies.emplace_back(made);
    _elite = made;
}

Actor* SpawnEnemiesArshaTower::Elite() const {
    return _elite ? _elite->GetInterface<Actor>() : nullptr;
}

void SpawnEnemiesArshaTower::EnemyDeath(const EventParam& param) {
    // A payload that holds no number counts as 0 and is ignored like a real 0.
    if (EventParam::Number(param.data).value_or(0) == 0) return;
    if (idElite == kInstantWinFloor - 1) {
        if (_owner && !_owner->FloorDecided()) _owner->FloorWon();
        return;
    }
    // Restarting the timer makes the delay run from the latest kill: kills at 0 s and 2 s give one
    // check at 5 s.
    if (_checkCall) CancelInvoke(_checkCall);
    _checkCall = Invoke(
        [this] {
            // Cleared before the check, so CheckPending is already false when the owner hears of
            // the win and a later kill does not cancel a call that has run.
            _checkCall = 0;
            checkEnemiesDeath();
        },
        kCheckDelay);
}

void SpawnEnemiesArshaTower::checkEnemiesDeath() {
    if (SideModeBattle::SweepEnemies() && _owner && !_owner->FloorDecided()) _owner->FloorWon();
}

ENGINE_COMPONENT(SpawnEnemiesArshaTower);
