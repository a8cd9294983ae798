#pragma once
// Depth sorting of a 2D object by its height on screen: its z becomes the y of the followed transform
// (its own, or its parent's) minus an offset, so objects lower on the screen are drawn in front. A
// static one sorts once when enabled; the others are ticked late in every frame by the scene's
// SortingLayerUpdater.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Util {

class AutoSortingLayer : public engine::Behaviour {
public:
    float OffsetZ() const { return _offsetZ; }
    void SetOffsetZ(float v) { _offsetZ = v; }
    bool FollowParent() const { return _followParrent; }
    void SetFollowParent(bool v) { _followParrent = v; }
    void SetFollowTransform(engine::Transform* t) { _followTrans = t; }
    bool IsStatic() const { return _static; }

    void Refresh();
    // Records the time and refreshes (every tick refreshes).
    void Tick(float time);

    void Fields(engine::FieldVisitor& f) override {
        f("_static", _static);
        f("_updatePeriod", _updatePeriod);
        f("_offsetZ", _offsetZ);
        f("_followParrent", _followParrent);
        f("_followTrans", _followTrans);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _static = false;
    float _updatePeriod = 0.1f;
    float _lastTimeUpdate = 0;
    float _offsetZ = 0;
    bool _followParrent = false;
    engine::Ref<engine::Transform> _followTrans;
    engine::Ref<engine::Transform> _trans;
};

}  // namespace Framework::Util
