/*
 * Exposes the target reference to the field visitor as "_target" and registers the component
 * through ENGINE_COMPONENT.
 */
#include "battle/actors/FocusSingleTargetQuery.h"

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"

namespace Framework::TargetFilter {

void FocusSingleTargetQuery::Fields(engine::FieldVisitor& f) {
    f("_target", _target);
}

}  // namespace Framework::TargetFilter

ENGINE_COMPONENT(Framework::TargetFilter::FocusSingleTargetQuery);
