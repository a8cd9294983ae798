#pragma once
// RunReadyGo: the start banner of a battle: "Ready" slides in and rises away, then "Go" grows and
// fades; Go shows 1.25 s after the start and both are gone 2 s after it. Nothing waits for the banner:
// the controllers time the start of the fight themselves.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

class RunReadyGo : public engine::Behaviour {
public:
    void StartRunReadyGo();
    bool Playing() const { return _playing; }
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Routine Play();

    engine::Ref<engine::GameObject> Ready;
    engine::Ref<engine::GameObject> Go;
    bool _playing = false;
};
