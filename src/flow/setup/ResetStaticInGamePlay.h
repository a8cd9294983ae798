#pragma once
// ResetStaticInGamePlay: puts the process-wide battle state back to its starting values; every battle
// controller runs it first thing when its scene starts. The auto-play switches keep their values.
#include "engine/Component.h"

class ResetStaticInGamePlay : public engine::Behaviour {
public:
    static void ResetStatic();
};
