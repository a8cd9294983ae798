#pragma once
// Gives its own object back to the pool a fixed time after it was enabled (an effect that plays once).
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace BrackwynGames::Pooling {

class ParticleAutoDestruct : public engine::Behaviour {
public:
    float _duration = 0;
    bool _unscaledTime = false;

    void Fields(engine::FieldVisitor& f) override {
        f("_duration", _duration);
        f("_unscaledTime", _unscaledTime);
    }
    float Counter() const { return _counter; }
    // Would take the longest particle duration of the object; the engine has no particle systems, so
    // the duration set on the template stands.
    void CalculateDuration() {}

protected:
    void Update() override;
    void OnDisable() override { _counter = 0; }

private:
    float _counter = 0;
};

}  // namespace BrackwynGames::Pooling
