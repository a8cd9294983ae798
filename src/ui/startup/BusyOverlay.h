#pragma once
// The "Loading" overlay that a screen places under itself while a request to the back end waits for its
// reply (local position zero, scale 1), and removes when the reply or the transport error arrives. It
// takes the taps meant for the screen below it meanwhile.
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace ravude::ui {

class BusyOverlay {
public:
    static constexpr const char* kTemplate = "Loading";

    // Shows the overlay under the object; one overlay at a time.
    void Show(engine::GameObject* under);
    void Hide();
    bool Shown() const { return static_cast<bool>(overlay_); }

private:
    engine::Ref<engine::GameObject> overlay_;
};

}  // namespace ravude::ui
