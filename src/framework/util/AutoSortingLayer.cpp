/*
 * Writes an object's depth from a height, either once on enabling or on each tick from the shared
 * updater it joins and leaves as it is enabled and disabled.
 */
#include "framework/util/AutoSortingLayer.h"

#include "engine/GameObject.h"
#include "framework/util/SortingLayerUpdater.h"

namespace Framework::Util {

void AutoSortingLayer::OnEnable() {
    if (_static)
        Refresh();
    else if (SortingLayerUpdater::DoesInstanceExist())
        SortingLayerUpdater::Add(this);
}

void AutoSortingLayer::OnDisable() {
    if (!_static && SortingLayerUpdater::DoesInstanceExist()) SortingLayerUpdater::Remove(this);
}

void AutoSortingLayer::Tick(float time) {
    _lastTimeUpdate = time;
    Refresh();
}

void AutoSortingLayer::Refresh() {
    if (!_trans) _trans = transform();
    // Reread on each refresh, so reparenting is picked up and any transform set by hand is
    // replaced.
    if (_followParrent) _followTrans = _trans->parent();
    engine::Transform* follow = _followTrans.Get();
    engine::Vector3 p = _trans->position();
    // A followed y of 3 with offset 0.5 gives z 2.5.
    p.z = (follow ? follow->position().y : p.y) - _offsetZ;
    _trans->SetPosition(p);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::AutoSortingLayer);
