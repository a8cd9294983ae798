/*
 * Base for statuses that act on the actor above them: it looks the actor up at the start and
 * passes it to OnBegin, OnTick and OnFinish, which are skipped when there is none.
 */
#include "battle/effects/status/ActorStatus.h"

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolManager.h"

namespace Framework::Status {

void ActorStatus::StartStatus() {
    BaseStatus::StartStatus();
    _actor = gameObject()->GetInterfaceInParent<Character::Actor>();
    if (Character::Actor* actor = _actor.Get()) OnBegin(*actor);
}

void ActorStatus::Execute() {
    if (Character::Actor* actor = _actor.Get()) OnTick(*actor);
}

void ActorStatus::End() {
    BaseStatus::End();
    Character::Actor* actor = _actor.Get();
    // Cleared before OnFinish, so a second End or a late Execute finds no actor and the finish is
    // not run twice.
    _actor = nullptr;
    if (actor) OnFinish(*actor);
}

bool ActorStatus::SceneAlive() {
    return BrackwynGames::Pooling::PoolManager::DoesInstanceExist() != nullptr;
}

void ActorStatus::RaiseOverHead(Character::Actor& actor) {
    engine::Vector3 p = transform()->position();
    p.y += actor.Height();
    transform()->SetPosition(p);
}

}  // namespace Framework::Status
