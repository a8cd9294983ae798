#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DImpl.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeFrame.h"

namespace engine {

namespace {
// The shape at the transform's current pose, in world space; empty when out of the physics. Kept on
// the collider's record until its transforms or fields change: a unit's sight circle answers hundreds
// of point tests in one target search.
const std::vector<detail::ConvexShape>& WorldShape(detail::Physics2DImpl* impl, const Collider2D& c) {
    static const std::vector<detail::ConvexShape> none;
    detail::ColliderRecord* r = impl ? impl->RecordOf(&c) : nullptr;
    return r ? detail::Physics2DImpl::PosedShape(*r, c) : none;
}
}  // namespace

Collider2D::~Collider2D() {
    if (module_) module_->UnregisterCollider(*this);
}

PhysicsMaterial2D* Collider2D::sharedMaterial() const {
    return material_.Get();
}
void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    material_ = material;
    ShapeChanged();
}

float Collider2D::friction() const {
    return material_ ? material_->friction : PhysicsMaterial2D::kDefaultFriction;
}
float Collider2D::bounciness() const {
    return material_ ? material_->bounciness : PhysicsMaterial2D::kDefaultBounciness;
}

int Collider2D::layer() const {
    return gameObject() ? gameObject()->layer() : 0;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider2D::isLive() const {
    return module_ != nullptr;
}

Bounds Collider2D::bounds() const {
    const std::vector<detail::ConvexShape>& pieces =
        WorldShape(module_ ? module_->impl_.get() : nullptr, *this);
    if (!isLive()) return {};
    Vector3 pos = transform()->position();
    if (pieces.empty()) return Bounds(pos, {});
    Vector2 lo, hi;
    detail::PieceBounds(pieces[0], lo, hi);
    for (size_t i = 1; i < pieces.size(); ++i) {
        Vector2 l, h;
        detail::PieceBounds(pieces[i], l, h);
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, h.x), std::max(hi.y, h.y)};
    }
    Bounds b;
    b.SetMinMax({lo.x, lo.y, pos.z}, {hi.x, hi.y, pos.z});
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    for (const detail::ConvexShape& p : WorldShape(module_ ? module_->impl_.get() : nullptr, *this))
        if (detail::PieceContains(p, point)) return true;
    return false;
}

void Collider2D::Fields(FieldVisitor& f) {
    // The enabled switch is listed too, so copies of a template keep a collider that starts disabled.
    ShapeChanged();  // the visitor may write any field
    bool on = enabled();
    f("enabled", on);
    if (on != enabled()) SetEnabled(on);
    f("isTrigger", isTrigger_);
    f("offset", offset_);
    f("sharedMaterial", material_);
}

void Collider2D::OnEnable() {
    gameObject()->engine().Module<Physics2D>().RegisterCollider(*this);
}

void Collider2D::OnDisable() {
    if (module_) module_->UnregisterCollider(*this);
}

}  // namespace engine
