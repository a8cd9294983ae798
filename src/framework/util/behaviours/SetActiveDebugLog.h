#pragma once
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Framework::Util {

// Asks the device to keep the screen on. The desktop window already keeps the screen from sleeping
// while it is open, so there is nothing more to do here.
class SetActiveDebugLog : public engine::Behaviour {
public:
    bool _active = true;  // read by nothing
    void Fields(engine::FieldVisitor& f) override { f("_active", _active); }
};

}  // namespace Framework::Util
