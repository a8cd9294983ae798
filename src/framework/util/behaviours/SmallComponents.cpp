// Registration of the small components that have no code of their own.
#include "engine/Reflection.h"
#include "framework/util/behaviours/AutoGC.h"
#include "framework/util/behaviours/NamedBehaviour.h"
#include "framework/util/behaviours/SetActiveDebugLog.h"

ENGINE_COMPONENT(Framework::Util::SetActiveDebugLog);
ENGINE_COMPONENT(Framework::Util::AutoGC);
ENGINE_COMPONENT(Framework::Util::NamedBehaviour);
