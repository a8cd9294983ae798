/*
 * Moves the camera through Step, which LateUpdate and Snap share. Step runs the fades, finds the
 * focus, clamps the wanted position, eases toward it and adds the shake last. The previous shake
 * is taken off first, so easing starts from the unshaken position and a shake may carry the view
 * past a limit. The focus has to be set before the room is looked up, because CurrentRoom tests
 * it.
 */
#include "engine/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// An axis whose summed weight is no more than this counts as having no target, which also keeps
// Step from dividing by zero.
constexpr float kNoWeight = 1e-6f;

// v kept so that [v - half, v + half] lies within the limits that are on; centred when it cannot.
float ClampAxis(float v, bool useLo, float lo, bool useHi, float hi, float half) {
    // The camera's own range is the limits drawn in by half a view. For limits 0 to 10 and half 3
    // it is 3 to 7, so 9 becomes 7. With half 6 the ends cross (6 and 4) and the middle, 5, is
    // taken.
    float a = lo + half;
    float b = hi - half;
    if (useLo && useHi && a > b) return (lo + hi) / 2;
    if (useLo && v < a) v = a;
    if (useHi && v > b) v = b;
    return v;
}

}  // namespace

void FollowCamera::Fields(FieldVisitor& f) {
    f("_targets", _targets);
    f("_followHorizontal", _followHorizontal);
    f("_followVertical", _followVertical);
    f("_offset", _offset);
    f("_smoothTime", _smoothTime);
    f("_bounds", _bounds);
    f("_rooms", _rooms);
    f("_zoom", _zoom);
    f("_viewHalfSize", _viewHalfSize);
    f("_viewFromCamera", _viewFromCamera);
    f("_shakePresets", _shakePresets);
    f("_unscaledTime", _unscaledTime);
}

void FollowCamera::Awake() {
    // Fields hands out the members themselves, so stored values have not passed the setters'
    // checks until here.
    SetZoom(_zoom);
    SetViewHalfSize(_viewHalfSize);
    SetSmoothTime(_smoothTime);
    focus_ = transform()->position();
    if (auto* s = GetComponent<CameraShake>()) {
        shaker_ = s;
        // Stopped before being driven: once driven, StopAll no longer puts the target back at
        // rest.
        s->StopAll();
        s->SetDriven(true);
    }
}

void FollowCamera::OnEnable() {
    snapNext_ = true;
}

CameraTarget& FollowCamera::AddTarget(Transform* target, float weightX, float weightY, float fadeIn,
                                      Vector2 offset) {
    CameraTarget* entry = nullptr;
    // A null target gets a new entry each time; searching for it would match entries whose
    // transform is gone.
    if (target)
        for (auto& t : _targets)
            if (t.transform.Get() == target) entry = &t;
    if (!entry) {
        _targets.push_back(CameraTarget{});
        entry = &_targets.back();
        entry->transform = target;
        entry->blend = fadeIn > 0 ? 0.0f : 1.0f;
    }
    entry->weightX = weightX;
    entry->weightY = weightY;
    entry->offset = offset;
    entry->leaving = false;
    // An entry that was fading out keeps the blend it had reached: at 0.4 with fadeIn 2 it rises
    // by 0.5 a second and is full after 1.2 seconds.
    entry->blendRate = fadeIn > 0 ? 1 / fadeIn : 0.0f;
    if (fadeIn <= 0) entry->blend = 1;
    return *entry;
}

bool FollowCamera::RemoveTarget(Transform* target, float fadeOut) {
    if (!target) return false;
    for (auto it = _targets.begin(); it != _targets.end(); ++it) {
        if (it->transform.Get() != target) continue;
        if (fadeOut > 0) {
            it->leaving = true;
            // The rate is that of a full fade, so a target only half faded in is gone after half
            // of fadeOut. Step does the erasing.
            it->blendRate = -1 / fadeOut;
        } else {
            _targets.erase(it);
        }
        return true;
    }
    return false;
}

CameraTarget* FollowCamera::TargetAt(int index) {
    if (index < 0 || index >= TargetCount()) return nullptr;
    return &_targets[static_cast<size_t>(index)];
}

CameraRoom& FollowCamera::AddRoom(std::string name, Vector2 center, Vector2 size) {
    _rooms.push_back(CameraRoom{std::move(name), center, size, true});
    // The reference is good only until the room list next changes.
    return _rooms.back();
}

CameraRoom* FollowCamera::Room(const std::string& name) {
    for (auto& r : _rooms)
        if (r.name == name) return &r;
    return nullptr;
}

CameraRoom* FollowCamera::RoomAt(int index) {
    if (index < 0 || index >= static_cast<int>(_rooms.size())) return nullptr;
    return &_rooms[static_cast<size_t>(index)];
}

CameraRoom* FollowCamera::CurrentRoom() {
    for (auto& r : _rooms)
        if (r.enabled && r.Contains(focus_)) return &r;
    return nullptr;
}

void FollowCamera::SetZoom(float zoom) {
    if (!std::isfinite(zoom) || zoom < 0.01f) {
        Log::Warning("FollowCamera '{}': zoom {} is not usable; kept at {}", name(), zoom,
                     _zoom > 0 ? _zoom : 1);
        // Awake passes in the stored zoom itself, so the value to fall back on may be the bad one;
        // 1 replaces it. The negated comparison also catches NaN.
        if (!(_zoom >= 0.01f) || !std::isfinite(_zoom)) _zoom = 1;
        return;
    }
    _zoom = zoom;
}

void FollowCamera::SetViewHalfSize(Vector2 half) {
    _viewHalfSize = {std::isfinite(half.x) ? std::max(half.x, 0.0f) : 0.0f,
                     std::isfinite(half.y) ? std::max(half.y, 0.0f) : 0.0f};
}

Vector2 FollowCamera::ViewHalfExtents() const {
    Vector2 half = _viewHalfSize;
    if (_viewFromCamera)
        if (const Camera* c = GetComponent<Camera>()) {
            float size = std::isfinite(c->orthographicSize) ? std::max(c->orthographicSize, 0.0f) : 0.0f;
            // The orthographic size is half the view's height: size 5 with aspect 1.6 gives {8,
            // 5}, and zoom 2 then makes it {4, 2.5}.
            half = {size * c->aspect(), size};
        }
    return half / _zoom;
}

CameraShake* FollowCamera::shaker() {
    if (!shaker_) {
        CameraShake* s = GetComponent<CameraShake>();
        if (!s) s = gameObject()->AddComponent<CameraShake>();
        // Takes over the shake in the same order as Awake, for a component that was not there
        // then.
        s->StopAll();
        s->SetDriven(true);
        shaker_ = s;
    }
    return shaker_.Get();
}

void FollowCamera::Shake(const ShakeSettings& settings) {
    if (CameraShake* s = shaker()) s->Shake(settings);
}

bool FollowCamera::Shake(const std::string& presetName) {
    // The list is searched first, so a preset there replaces a built-in of the same name. Empty
    // entries are skipped.
    for (auto& p : _shakePresets)
        if (p && p->name == presetName) {
            Shake(p->settings);
            return true;
        }
    if (auto builtIn = ShakeSettings::BuiltIn(presetName)) {
        Shake(*builtIn);
        return true;
    }
    Log::Warning("FollowCamera '{}': no shake preset '{}'", name(), presetName);
    return false;
}

bool FollowCamera::Shake(int presetIndex) {
    if (presetIndex < 0 || presetIndex >= static_cast<int>(_shakePresets.size()) ||
        !_shakePresets[static_cast<size_t>(presetIndex)]) {
        Log::Warning("FollowCamera '{}': no shake preset number {} (the list has {})", name(), presetIndex,
                     _shakePresets.size());
        return false;
    }
    Shake(_shakePresets[static_cast<size_t>(presetIndex)]->settings);
    return true;
}

void FollowCamera::Snap() {
    // Zero time leaves fades and running shakes where they are; only the position is worked out
    // anew, without easing.
    Step(0, 0, 0, true);
}

void FollowCamera::LateUpdate() {
    float dt = _unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Step(dt, Time::deltaTime(), Time::unscaledDeltaTime(), snapNext_);
    snapNext_ = false;
}

void FollowCamera::Step(float dt, float scaledDt, float unscaledDt, bool snap) {
    Transform* tr = transform();
    Vector3 now = tr->position();
    // Where the camera would be without last step's shake: at 5.2 with a shake of 0.2 it is 5.
    // Left in, the shake would feed into the easing and the held axes.
    Vector2 base = Vector2{now.x, now.y} - lastShake_;

    // Fades.
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (it->blendRate != 0) {
            it->blend = std::clamp(it->blend + it->blendRate * dt, 0.0f, 1.0f);
            if (it->leaving && it->blend <= 0) {
                it = _targets.erase(it);
                continue;
            }
            if (!it->leaving && it->blend >= 1) it->blendRate = 0;
        }
        ++it;
    }

    // Focus.
    float sumX = 0, sumY = 0, wX = 0, wY = 0;
    for (const auto& t : _targets) {
        Transform* target = t.transform.Get();
        if (!target) continue;
        Vector3 p = target->position();
        // Negative weights count as 0. Targets at x 0 and 10 with weights 1 and 3 give 7.5; with
        // the second half faded its weight is 1.5 and the focus is 6.
        float wx = std::max(t.weightX, 0.0f) * t.blend;
        float wy = std::max(t.weightY, 0.0f) * t.blend;
        sumX += (p.x + t.offset.x) * wx;
        sumY += (p.y + t.offset.y) * wy;
        wX += wx;
        wY += wy;
    }
    bool haveX = wX > kNoWeight;
    bool haveY = wY > kNoWeight;
    // Without weight the focus falls back to the camera's unshaken place less the offset, so the
    // room lookup still has a point to test.
    focus_ = {haveX ? sumX / wX : base.x - _offset.x, haveY ? sumY / wY : base.y - _offset.y};

    Vector2 wanted = focus_ + _offset;
    // Only the wanted position is held. The focus still follows the targets, so the current room
    // can change while following is off.
    if (!haveX || !_followHorizontal) wanted.x = base.x;
    if (!haveY || !_followVertical) wanted.y = base.y;

    Vector2 half = ViewHalfExtents();
    wanted.x = ClampAxis(wanted.x, _bounds.useLeft, _bounds.left, _bounds.useRight, _bounds.right, half.x);
    wanted.y = ClampAxis(wanted.y, _bounds.useBottom, _bounds.bottom, _bounds.useTop, _bounds.top, half.y);
    // Clamped after the bounds, so the room has the last word where the two disagree.
    if (const CameraRoom* room = CurrentRoom()) {
        wanted.x = ClampAxis(wanted.x, true, room->left(), true, room->right(), half.x);
        wanted.y = ClampAxis(wanted.y, true, room->bottom(), true, room->top(), half.y);
    }

    Vector2 pos = wanted;
    if (!snap && _smoothTime > 0) {
        // Exponential easing does not depend on the frame rate: for a still target, one step of
        // smoothTime covers about 63% of the way, and so do two steps of half that.
        float k = 1 - std::exp(-dt / _smoothTime);
        pos = base + (wanted - base) * k;
    }

    Vector2 shake{};
    // Reads the stored reference instead of calling shaker(), so a camera that has never shaken
    // gets no component added.
    if (CameraShake* s = shaker_.Get()) {
        s->Step(scaledDt, unscaledDt);
        shake = Vector2{s->offset().x, s->offset().y};
    }
    tr->SetPosition(Vector3{pos.x + shake.x, pos.y + shake.y, now.z});
    // Has to be exactly what was added above, since the next step subtracts it.
    lastShake_ = shake;
}

}  // namespace engine

ENGINE_COMPONENT(engine::FollowCamera);
