/*
 * Adds up the offsets of the running shakes and writes rest plus sum to the target. The rest is
 * captured when the first shake starts and held until the last one ends, because the transform
 * itself is displaced in between. While driven, Step refreshes the offset and leaves the transform
 * to the driver.
 */
#include "engine/camera/CameraShake.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void CameraShake::Fields(FieldVisitor& f) {
    f("_target", _target);
}

Transform* CameraShake::Resolve() const {
    return targetSet_ ? _target.Get() : transform();
}

void CameraShake::Awake() {
    targetSet_ = _target != nullptr;
}

Transform* CameraShake::target() const {
    return Resolve();
}

void CameraShake::SetTarget(Transform* t) {
    if (Resolve() == t) return;
    // Must come before the new target is set: StopAll resolves the target again and has to put the
    // old one back.
    StopAll();
    _target = t;
    targetSet_ = t != nullptr;
}

Vector3 CameraShake::restPosition() const {
    if (hasRest_) return rest_;
    Transform* t = Resolve();
    return t ? t->localPosition() : Vector3{};
}

void CameraShake::SetRestPosition(Vector3 local) {
    if (hasRest_ && IsShaking()) {
        rest_ = local;
        return;
    }
    if (Transform* t = Resolve(); t && !driven_) t->SetLocalPosition(local);
}

void CameraShake::Shake(const ShakeSettings& settings) {
    ShakeSettings s = settings.Sanitized();
    if (s.duration <= 0) return;
    Transform* t = Resolve();
    if (!t) return;
    // With a shake already running, the local position includes its offset, and capturing it would
    // move the rest.
    if (!IsShaking() && !driven_) {
        rest_ = t->localPosition();
        hasRest_ = true;
    }
    Running r;
    r.path.Build(s.Shape(), gameObject()->engine().random());
    r.duration = s.duration;
    r.unscaled = s.unscaled;
    running_.push_back(std::move(r));
}

void CameraShake::StopAll() {
    // Read before the list is cleared, since IsShaking looks at that list.
    bool was = IsShaking();
    running_.clear();
    offset_ = {};
    if (was && hasRest_ && !driven_)
        if (Transform* t = Resolve()) t->SetLocalPosition(rest_);
    hasRest_ = false;
}

void CameraShake::Step(float scaledDelta, float unscaledDelta) {
    if (running_.empty()) return;
    Vector3 sum{};
    for (auto it = running_.begin(); it != running_.end();) {
        it->elapsed += it->unscaled ? unscaledDelta : scaledDelta;
        // A finished shake adds nothing to the sum, so when the last one ends the write below
        // lands exactly on the rest.
        if (it->elapsed >= it->duration) {
            it = running_.erase(it);
            continue;
        }
        sum += it->path.Sample(it->elapsed / it->duration);
        ++it;
    }
    offset_ = sum;
    if (driven_) return;
    Transform* t = Resolve();
    if (!t) {
        running_.clear();
        offset_ = {};
        hasRest_ = false;
        return;
    }
    t->SetLocalPosition(rest_ + offset_);
    if (running_.empty()) hasRest_ = false;
}

void CameraShake::LateUpdate() {
    if (!driven_) Step(Time::deltaTime(), Time::unscaledDeltaTime());
}

void CameraShake::OnDisable() {
    StopAll();
}

}  // namespace engine

ENGINE_COMPONENT(engine::CameraShake);
