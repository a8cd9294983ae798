#pragma once
// A countdown label: shows the whole seconds left (rounded up, never below 0) and gives its object back
// to the pool when the time is up.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"

namespace Framework::Util {

class UITimer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;
    float _duration = 0;
    float _step = 1;  // read by nothing
    float Remaining() const { return _timer; }
    void Fields(engine::FieldVisitor& f) override {
        f("_text", _text);
        f("_duration", _duration);
        f("_step", _step);
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    float _timer = 0;
};

}  // namespace Framework::Util
