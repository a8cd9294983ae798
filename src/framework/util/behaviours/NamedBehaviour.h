#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace Framework::Util {

// A labelled component for reading templates; no behaviour.
class NamedBehaviour : public engine::Behaviour {
public:
    std::string scriptName;
    engine::Color scriptNameColor = engine::Color::Green();
    void Fields(engine::FieldVisitor& f) override {
        f("scriptName", scriptName);
        f("scriptNameColor", scriptNameColor);
    }
};

}  // namespace Framework::Util
