#pragma once
// ResetStaticInGamePlay: the battle's set-up, the first component of a battle scene's battle object. When
// it wakes it captures the battle's request (BattleRequest::Begin), before any other part of the battle
// reads it. ResetStatic puts the process-wide battle state back to its starting values; every battle
// controller runs it first thing when its scene starts. The auto-play switches keep their values.
#include "engine/Component.h"

class ResetStaticInGamePlay : public engine::Behaviour {
public:
    static void ResetStatic();

protected:
    void Awake() override;
};
