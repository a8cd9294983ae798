#pragma once
// Shakes a transform's local position around its rest position and puts it back exactly when the
// shake ends (or the component is disabled). Shakes started while one runs add up. The target is the
// component's own transform unless `_target` names another. Every random draw goes through the
// engine's seeded source.
//
// A FollowCamera on the same object drives its shake itself: it asks for the offset each frame and
// adds it to the position it computes, so the two never fight over the transform.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/camera/ShakeSettings.h"
#include "engine/tween/ShakePath.h"

namespace engine {

class Transform;

class CameraShake : public Behaviour {
public:
    void Shake(const ShakeSettings& settings);
    // Ends every shake at once and puts the target back at rest.
    void StopAll();
    bool IsShaking() const { return !running_.empty(); }

    Transform* target() const;
    void SetTarget(Transform* target);
    // Where the target sits when not shaking (its local position). Set while shaking, it is where the
    // target returns; set at rest, the target moves there.
    Vector3 restPosition() const;
    void SetRestPosition(Vector3 local);
    // The sum of the running shakes' offsets after the last step.
    Vector3 offset() const { return offset_; }

    // Used by a FollowCamera: it steps the shake and applies the offset itself.
    void SetDriven(bool driven) { driven_ = driven; }
    bool driven() const { return driven_; }
    // Advances every shake (scaled or unscaled time each, as set) and, unless driven, writes the target.
    void Step(float scaledDelta, float unscaledDelta);

    void Fields(FieldVisitor& f) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Running {
        ShakePath path;
        float duration = 0;
        float elapsed = 0;
        bool unscaled = false;
    };
    Transform* Resolve() const;

    Ref<Transform> _target;
    bool targetSet_ = false;  // _target was given: once it is gone, nothing is shaken
    std::vector<Running> running_;
    Vector3 rest_{};
    bool hasRest_ = false;  // rest_ holds the target's rest while it shakes
    Vector3 offset_{};
    bool driven_ = false;
};

}  // namespace engine
