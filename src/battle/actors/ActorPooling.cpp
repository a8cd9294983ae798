/*
 * Ties one actor to the pool's static spawn event from Awake until OnDestroy. The event hands over
 * the object that was spawned, so OnSpawn first sorts out whether it concerns this actor. Only
 * then does Reset run, updater before actor.
 */
#include "battle/actors/ActorPooling.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAttributeUpdater.h"
#include "battle/actors/IAnimationEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/events/Callback.h"
#include "framework/pooling/PoolManager.h"

namespace Framework::Character {

using BrackwynGames::EventSystem::Callback;
using BrackwynGames::Pooling::PoolManager;

void ActorPooling::Awake() {
    _actor = gameObject()->GetInterface<Actor>();
    _attributeUpdater = gameObject()->GetComponent<Attributes::ActorAttributeUpdater>();
    if (Actor* actor = _actor.Get()) actor->AnimationEngine()->SetClearStateOnDisable(true);
    if (!_subscribed) {
        PoolManager::OnSpawnEvent().Add(Callback<engine::GameObject*>(this, &ActorPooling::OnSpawn));
        _subscribed = true;
    }
}

void ActorPooling::OnDestroy() {
    if (!_subscribed) return;
    // Names the same object and method as the Add in Awake, which is how the registration is
    // matched.
    PoolManager::OnSpawnEvent().Remove(Callback<engine::GameObject*>(this, &ActorPooling::OnSpawn));
    _subscribed = false;
}

void ActorPooling::OnSpawn(engine::GameObject* spawned) {
    Actor* actor = _actor.Get();
    // Other objects' spawns arrive here too, and an actor that is not dead is left untouched.
    if (spawned != gameObject() || !actor || !actor->Die()) return;
    Reset();
}

void ActorPooling::Reset() {
    if (auto* updater = _attributeUpdater.Get()) updater->Reset();
    if (Actor* actor = _actor.Get()) actor->Reset();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorPooling);
