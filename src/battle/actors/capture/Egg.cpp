/*
 * Ties the life of a hatched monster to the egg it came from. Spawn picks a template, takes a
 * monster from the pool and stores it in _monster, which also serves as the "already hatched"
 * flag. While the egg is enabled it listens for zero-health events, and the one that carries the
 * monster's id frees the captive and sends the egg back to the pool.
 */
#include "battle/actors/capture/Egg.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Character {

using BrackwynGames::Pooling::PoolFactory;

void Egg::Fields(engine::FieldVisitor& f) {
    f("_releaseEffect", _releaseEffect);
    f("_status", _status);
    f("_prefabs", _prefabs);
    f("_weights", _weights);
}

void Egg::Awake() {
    engine::Behaviour::Awake();
    _actor = gameObject()->GetInterface<Actor>();
    _capturer = gameObject()->GetComponent<CaptureTarget>();
}

void Egg::OnEnable() {
    engine::Behaviour::OnEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &Egg::OnHealthZero));
}

void Egg::OnDisable() {
    engine::Behaviour::OnDisable();
    // Unlisten is given the same key and the same object and method pair as Listen in OnEnable;
    // keep the two in step.
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &Egg::OnHealthZero));
    // Given back with its monster still out: the next use of this egg starts unhatched and visible.
    if (_monster) {
        _monster.Reset(nullptr);
        ShowEgg(true);
    }
}

void Egg::Spawn() {
    if (_monster) {
        engine::Log::Warning("Egg '{}' has already hatched", gameObject()->name());
        return;
    }
    // Weights and templates are paired by index, so three templates with two weights are refused,
    // as is an empty table.
    if (_prefabs.empty() || _prefabs.size() != _weights.size()) {
        engine::Log::Error("Egg '{}' needs one weight per hatching template ({} templates, {} weights)",
                           gameObject()->name(), _prefabs.size(), _weights.size());
        return;
    }
    int index = BrackwynGames::Util::MathUtils::RandomCollectionIndexByChance(_weights);
    // A negative index means nothing was picked. This and the two null checks below leave before
    // _monster is set, so the egg stays visible and Spawn can be called again.
    if (index < 0) return;
    engine::GameObject* prefab = _prefabs[static_cast<size_t>(index)].Get();
    if (!prefab) return;
    Actor* monster =
        PoolFactory::Spawn<Actor>(prefab, transform()->position(), engine::Quaternion::Identity());
    if (!monster) return;
    _monster = monster;
    if (engine::GameObject* status = _status.Get())
        monster->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(), status, true);
    Actor* egg = _actor.Get();
    // The egg's own team is read at hatching time; without an Actor on the egg the monster keeps
    // the team it spawned with.
    if (egg) monster->ChangeTeam(egg->TeamId());
    ShowEgg(false);
}

void Egg::OnHealthZero(int objectId) {
    Actor* monster = _monster.Get();
    // The event also arrives for other objects, so anything but the id of the hatched monster is
    // ignored.
    if (!monster || objectId != monster->gameObject()->GetInstanceID()) return;
    engine::Vector3 fallen = monster->CachedTransform()->position();
    if (engine::GameObject* effect = _releaseEffect.Get())
        PoolFactory::Spawn(effect, fallen, engine::Quaternion::Identity());
    if (CaptureTarget* capturer = _capturer.Get()) {
        // The captive is read from the capturer and moved before Release, while the capturer still
        // names it as its target.
        if (Actor* captive = capturer->Target()) captive->MovementEngine()->Teleport(fallen);
        capturer->Release();
    }
    // Cleared before the egg is despawned, so OnDisable finds no monster and does not repeat this
    // reset.
    _monster.Reset(nullptr);
    ShowEgg(true);
    PoolFactory::Despawn(gameObject());
}

void Egg::ShowEgg(bool show) {
    if (Actor* egg = _actor.Get()) {
        egg->SetActiveGraphic(show);
        egg->SetActiveHealthBar(show);
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::Egg);
ENGINE_METHOD(Framework::Character::Egg, Spawn);
