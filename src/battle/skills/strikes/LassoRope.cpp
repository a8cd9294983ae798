/*
 * Turns the two stored end points into one line of the draw list, ignoring their z, and draws
 * nothing while its object is inactive in the hierarchy.
 */
#include "battle/skills/strikes/LassoRope.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void LassoRope::Fields(engine::FieldVisitor& f) {
    f("_color", _color);
    f("_thickness", _thickness);
    f("_sortingOrder", _sortingOrder);
}

void LassoRope::DrawWorld(engine::DrawList& list) {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    list.Line({_from.x, _from.y}, {_to.x, _to.y}, _color, _thickness, _sortingOrder);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::LassoRope);
