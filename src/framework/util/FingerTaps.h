#pragma once
// The global finger-tap event: one call per tap anywhere on the screen (a press of the pointer, the
// mouse or the first finger), raised at the start of the frame it happened in, after the input module
// took the frame's events. Listeners come and go with their components (FingerTaps::Get().taps).
#include "engine/Engine.h"
#include "engine/ui/ListenerList.h"

namespace Framework::Util {

class FingerTaps : public engine::EngineModule {
public:
    explicit FingerTaps(engine::Engine& engine);
    static FingerTaps& Get() { return engine::Engine::Current().Module<FingerTaps>(); }

    engine::ListenerList<> taps;

    void BeginFrame() override;
};

}  // namespace Framework::Util
