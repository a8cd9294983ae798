/*
 * Works through a queue of item references, turning one at a time into a fixed point to run to.
 * AddItem can fill the queue in any state, NextPoint takes from it on Enter and on each arrival,
 * and what is left on Exit stays queued for the next visit.
 */
#include "battle/actors/states/ActorLootState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/util/ExtensionVector3.h"

namespace Framework::Character {

void ActorLootState::Fields(engine::FieldVisitor& f) {
    f("_cooldown", _cooldown);
}

void ActorLootState::Update() {
    if (!_isCooldowning) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= _cooldown) _isCooldowning = false;
}

void ActorLootState::AddItem(engine::Transform* item) {
    if (!item) return;
    // Fixed at queueing time and not updated as the unit moves: items 3 and 2 away get 9 and 4, so
    // the second is visited first.
    float priority = (item->position() - transform()->position()).SqrMagnitude();
    _itemQueue.push(Entry{priority, _queued++, engine::Ref<engine::Transform>(item)});
}

void ActorLootState::NextPoint() {
    while (!_itemQueue.empty() && !_itemQueue.top().item.Get()) _itemQueue.pop();
    Actor* actor = machine();
    if (_itemQueue.empty()) {
        if (actor) actor->BackToDefaultState();
        return;
    }
    // The position is copied and the entry dropped, so an item that vanishes on the way is still
    // walked to. The queue must not be empty here, which the return above ensures.
    _currentPoint = _itemQueue.top().item->position();
    _itemQueue.pop();
}

void ActorLootState::Enter() {
    State<Actor>::Enter();
    // With nothing valid queued, this asks for the default state straight away.
    NextPoint();
}

void ActorLootState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    actor->AnimationEngine()->ChangeAnimation("run", true);
    actor->MovementEngine()->MoveTo(_currentPoint);
    if (ExtensionVector3::Compare(actor->CachedTransform()->position(), _currentPoint)) {
        actor->AnimationEngine()->ChangeAnimation("idle", true);
        NextPoint();
    }
}

void ActorLootState::Exit() {
    State<Actor>::Exit();
    // Reset on leaving, so the cooldown runs its full length from this moment.
    _timer = 0;
    IsLooting = false;
    _isCooldowning = true;
    if (Actor* actor = machine()) actor->AnimationEngine()->ChangeAnimation("idle", true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorLootState);
