#pragma once
// A named value between 0 and 1 that a template can put on a unit for the utility brains to read.
#include <string>

#include "engine/Component.h"

namespace Framework::UAI {

class ActorAttribute : public engine::Behaviour {
public:
    float Value() const { return _value; }
    // Clamped to [0, 1].
    void SetValue(float value);
    const std::string& Name() const { return _name; }
    void SetName(const std::string& name) { _name = name; }

    void Fields(engine::FieldVisitor& f) override;

private:
    float _value = 0;
    std::string _name;
};

}  // namespace Framework::UAI
