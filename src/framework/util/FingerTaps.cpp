#include "framework/util/FingerTaps.h"

#include "engine/Input.h"

namespace Framework::Util {

FingerTaps::FingerTaps(engine::Engine& engine) {
    // The input module must take the frame's events before this one reads them.
    engine.Module<engine::Input>();
}

void FingerTaps::BeginFrame() {
    if (engine::Input::Get().pointerDown()) taps.Invoke();
}

}  // namespace Framework::Util
