/*
 * Trigger events fill and empty a map from collider id to the status given, and Update counts the
 * life time. Entering adds a status with its duration suspended; leaving, or the end of the
 * surface, lets the duration run again. The surface must let go of all it holds before it is
 * despawned, since it may be used again.
 */
#include "battle/effects/status/StatusSurface.h"

#include "battle/actors/Actor.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Status {

void StatusSurface::Fields(engine::FieldVisitor& f) {
    f("_statusPrefab", _statusPrefab);
    f.LayerMask("_targetMask", _targetMask);
    f("_skeletonAnimation", _skeletonAnimation);
    f("_startAnimation", _startAnimation);
    f("_idleAnimation", _idleAnimation);
    f("_endAnimation", _endAnimation);
    f("Duration", _duration);
}

BaseStatus* StatusSurface::Held(int colliderId) const {
    auto it = _statusDict.find(colliderId);
    return it == _statusDict.end() ? nullptr : it->second.Get();
}

void StatusSurface::OnEnable() {
    // Every use of a pooled surface lives its whole life again.
    _timer = 0;
}

void StatusSurface::Start() {
    _statusDict.clear();
    // Played once on track 0, and only with a valid skeleton and a name set.
    if (engine::SkeletonAnimation* anim = _skeletonAnimation.Get();
        anim && anim->valid() && !_startAnimation.empty())
        anim->SetAnimation(0, _startAnimation, false);
}

void StatusSurface::Update() {
    _timer += engine::Time::deltaTime();
    if (_timer < _duration) return;
    _timer = 0;
    // Comes before Despawn: otherwise the held statuses would keep their suspended duration with
    // no surface left to release them.
    ReleaseAll();
    BrackwynGames::Pooling::PoolFactory::Despawn(gameObject());
}

bool StatusSurface::OnTargetLayer(const engine::Collider2D* other) const {
    // The mask has one bit for each layer: a mask of 768 (256 + 512) accepts layer 9, as 1 << 9 is
    // 512, but not layer 10, whose bit is 1024.
    return other && (_targetMask & (1 << other->gameObject()->layer())) != 0;
}

void StatusSurface::OnTriggerEnter2D(engine::Collider2D* other) {
    // A collider already in the map is ignored, so a repeated enter adds no second status.
    if (!OnTargetLayer(other) || _statusDict.count(other->GetInstanceID())) return;
    auto* actor = other->gameObject()->GetInterfaceInParent<Character::Actor>();
    if (!actor || !_statusPrefab) return;
    BaseStatus* s = actor->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(),
                                                     _statusPrefab.Get(), false);
    // Nothing is recorded when no status was added, so a later enter can try again.
    if (!s) return;
    s->SetIgnoreDuration(true);
    _statusDict[other->GetInstanceID()] = s;
}

void StatusSurface::OnTriggerExit2D(engine::Collider2D* other) {
    if (!OnTargetLayer(other)) return;
    auto it = _statusDict.find(other->GetInstanceID());
    if (it == _statusDict.end()) return;
    Release(it->second.Get());
    // Forgetting the collider lets the unit get the status afresh when it enters again.
    _statusDict.erase(it);
}

void StatusSurface::Release(BaseStatus* status) {
    // A held status that stopped meanwhile is no longer the surface's to let go.
    if (status && status->IsRunning()) status->SetIgnoreDuration(false);
}

void StatusSurface::ReleaseAll() {
    for (auto& [id, ref] : _statusDict) Release(ref.Get());
    _statusDict.clear();
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::StatusSurface);
