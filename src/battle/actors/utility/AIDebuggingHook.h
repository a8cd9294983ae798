#pragma once
// Lets an editor tool watch one unit's choices. The statics are process-wide on purpose: one unit at a
// time is watched, and `debugger` is set only while that unit's runner makes a choice.
#include "engine/Component.h"

namespace UtilityAI {

class AI;
class IContextProvider;
class IDebugger;

class AIDebuggingHook : public engine::Behaviour {
public:
    AI* ai = nullptr;
    IContextProvider* contextProvider = nullptr;

    static inline IDebugger* currentDebugger = nullptr;
    static inline IContextProvider* currentDebuggedContextProvider = nullptr;
    static inline IDebugger* debugger = nullptr;
};

}  // namespace UtilityAI
