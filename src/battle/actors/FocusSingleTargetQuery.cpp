#include "battle/actors/FocusSingleTargetQuery.h"

#include "engine/Reflection.h"
#include "battle/actors/Actor.h"

namespace Framework::TargetFilter {

void FocusSingleTargetQuery::Fields(engine::FieldVisitor& f) { f("_target", _target); }

}  // namespace Framework::TargetFilter

ENGINE_COMPONENT(Framework::TargetFilter::FocusSingleTargetQuery);
