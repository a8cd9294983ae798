#pragma once
// A 2D follow camera: late in every frame it moves its own transform toward the weighted centre of its
// targets, keeps the view inside the numeric bounds and, while the focus point lies in a room, inside
// that room, and adds the offset of its shake. It only moves a transform; the renderer reads the
// Camera component on the same object.
//
// Each frame: focus = the weighted mean of the targets' positions (plus their offsets), per axis with
// each target's weight on that axis (times its fade); an axis without weight, or whose following is
// switched off, holds where the camera is. The wanted position is focus + offset, clamped so that the
// view (viewHalfSize / zoom around the camera) stays within the bounds, then within the current room;
// when the view is wider than the space allowed on an axis, the camera is centred on that space. The
// camera goes there at once (smoothTime 0) or eases toward it with the time constant smoothTime. On
// its first step after being enabled it goes there at once. z is never changed.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/camera/CameraBounds.h"
#include "engine/camera/CameraRoom.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/CameraTarget.h"
#include "engine/camera/ShakePreset.h"

namespace engine {

class FollowCamera : public Behaviour {
public:
    // --- Targets. A transform is a target once: adding it again updates its weights and offset.
    // fadeIn: seconds over which its pull grows from nothing (0: at once). The reference is good until
    // the target list next changes.
    CameraTarget& AddTarget(Transform* target, float weightX = 1, float weightY = 1, float fadeIn = 0,
                            Vector2 offset = {});
    // Fades the target's pull out over fadeOut seconds and then drops it (0: at once). False when the
    // transform is not a target.
    bool RemoveTarget(Transform* target, float fadeOut = 0);
    void ClearTargets() { _targets.clear(); }
    bool HasTargets() const { return !_targets.empty(); }
    int TargetCount() const { return static_cast<int>(_targets.size()); }
    // None when the index is out of range.
    CameraTarget* TargetAt(int index);
    std::vector<CameraTarget>& targets() { return _targets; }

    // --- Following.
    bool followHorizontal() const { return _followHorizontal; }
    void SetFollowHorizontal(bool on) { _followHorizontal = on; }
    bool followVertical() const { return _followVertical; }
    void SetFollowVertical(bool on) { _followVertical = on; }
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 o) { _offset = o; }
    float smoothTime() const { return _smoothTime; }
    void SetSmoothTime(float seconds) { _smoothTime = seconds > 0 ? seconds : 0; }
    CameraBounds& bounds() { return _bounds; }
    // The weighted focus point of the last step.
    Vector2 FocusPoint() const { return focus_; }
    // Goes to the wanted position at once (after a teleport of the targets, say).
    void Snap();

    // --- Rooms.
    std::vector<CameraRoom>& rooms() { return _rooms; }
    CameraRoom& AddRoom(std::string name, Vector2 center, Vector2 size);
    CameraRoom* Room(const std::string& name);
    CameraRoom* RoomAt(int index);
    // The first enabled room holding the focus point, or none.
    CameraRoom* CurrentRoom();

    // --- View kept inside bounds and rooms: half its width and height. With a Camera on the same object
    // (and viewFromCamera on, the default) it is the camera's (orthographic size times the aspect, and
    // the size), read every step; otherwise viewHalfSize (0, 0 keeps only the camera's centre inside).
    // zoom divides it (2: half as much); it changes the clamping only, the Camera's size is its own.
    float zoom() const { return _zoom; }
    void SetZoom(float zoom);
    Vector2 viewHalfSize() const { return _viewHalfSize; }
    void SetViewHalfSize(Vector2 halfSize);
    bool viewFromCamera() const { return _viewFromCamera; }
    void SetViewFromCamera(bool on) { _viewFromCamera = on; }
    Vector2 ViewHalfExtents() const;

    // --- Shake. By a preset of the list, by name (a built-in "Small", "Medium" or "Big" when the list
    // has none of that name), or by settings. An unknown preset shakes nothing (false, with a warning).
    bool Shake(const std::string& presetName);
    bool Shake(int presetIndex);
    void Shake(const ShakeSettings& settings);
    std::vector<Ref<ShakePreset>>& shakePresets() { return _shakePresets; }
    // The shake of this camera (added to its object on first use).
    CameraShake* shaker();

    void Fields(FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    // dt moves the camera and the fades; the shake takes scaled or unscaled time as each shake says.
    void Step(float dt, float scaledDt, float unscaledDt, bool snap);

    std::vector<CameraTarget> _targets;
    bool _followHorizontal = true;
    bool _followVertical = true;
    Vector2 _offset{};
    float _smoothTime = 0;
    CameraBounds _bounds;
    std::vector<CameraRoom> _rooms;
    float _zoom = 1;
    Vector2 _viewHalfSize{};
    bool _viewFromCamera = true;
    std::vector<Ref<ShakePreset>> _shakePresets;
    bool _unscaledTime = false;

    Ref<CameraShake> shaker_;
    Vector2 focus_{};
    Vector2 lastShake_{};
    bool snapNext_ = true;
};

}  // namespace engine
