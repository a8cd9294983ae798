#pragma once
// IModeResult: what a side-mode battle hands to the result screen it opens from a template when the battle
// is decided. The result screens live above the battle and are known to it only through this; a mode whose
// screen is missing shows the plain result panel instead.
#include <cstdint>

struct ModeOutcome {
    int mode = 0;             // the loading gate's mode number (GameManager::indexLoading)
    bool win = false;         // the decided outcome
    int timeLeft = 0;         // whole seconds left on the mode's battle clock (the screen shows clock - left)
    std::int64_t figure = 0;  // the mode's own number where it has one: rounds reached, damage dealt
};

class IModeResult {
public:
    virtual ~IModeResult() = default;
    // Called once, the frame the screen is made; the screen credits what its mode pays.
    virtual void SetUp(const ModeOutcome& outcome) = 0;
};
