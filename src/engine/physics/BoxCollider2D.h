#pragma once
// A box of the given size centred on the collider's offset, turned and scaled with its transform.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value) {
        size_ = value;
        ShapeChanged();
    }

    void Fields(FieldVisitor& f) override;
    void BuildShape(const detail::ShapeFrame& frame, std::vector<detail::ConvexShape>& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
