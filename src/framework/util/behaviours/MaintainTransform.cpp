/*
 * Records the world rotation and the pivot offset in Awake and reapplies them in LateUpdate, after
 * the frame's Update calls; without a pivot only the rotation is held.
 */
#include "framework/util/behaviours/MaintainTransform.h"

namespace VRN {

void MaintainTransform::Awake() {
    _defaultWorldRotation = transform()->rotation();
    if (_pivot) _defaultWorldPositionDiff = _pivot->position() - transform()->position();
}

void MaintainTransform::LateUpdate() {
    transform()->SetRotation(_defaultWorldRotation);
    if (engine::Transform* p = _pivot.Get())
        transform()->SetPosition(p->position() - _defaultWorldPositionDiff);
}

}  // namespace VRN

ENGINE_COMPONENT(VRN::MaintainTransform);
