#pragma once
// The Shiva boss: its golem skill opens the vulnerable window when the last golem of the current colour
// falls; its rotation rests while the window is open.
#include "battle/actors/bosses/RotationBossActor.h"

namespace Framework::Character {

class ShivaActor : public RotationBossActor {
public:
    bool Vulnerable = false;

    bool RotationRests() const override { return Vulnerable; }
    // Clears the rotation's counts (the window's end).
    void ResetMechanic() { MechanicCounters() = {}; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void ClearFlags() override { Vulnerable = false; }
};

}  // namespace Framework::Character
