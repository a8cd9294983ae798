#pragma once
// The rope of a lasso: a line between two world points set every frame, drawn only while the component
// is enabled, in its sorting order (behind the thrower when the lasso reels in).
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace Framework::Skills {

class LassoRope : public engine::Behaviour, public engine::IWorldDrawable {
public:
    void SetPosition(int index, engine::Vector3 p) { (index == 0 ? _from : _to) = p; }
    engine::Vector3 GetPosition(int index) const { return index == 0 ? _from : _to; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void DrawWorld(engine::DrawList& list) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Vector3 _from{};
    engine::Vector3 _to{};
    engine::Color _color{0.82f, 0.66f, 0.38f, 1};
    float _thickness = 2;
    int _sortingOrder = 5;
};

}  // namespace Framework::Skills
