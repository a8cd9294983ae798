#pragma once
// SystemClearArshaTower: the tower floor's result (template "UIGP/systemClearArshaTower", 90 s clock). A
// win credits the floor's three rewards and opens the next floor; a defeat credits nothing and shows the
// same rewards greyed. Replay reopens the tower lobby from the main menu.
#include "meta/modes/SideModeResult.h"

class SetBonusArshaTower;

class SystemClearArshaTower : public SideModeResult {
public:
    static constexpr const char* kTemplate = "UIGP/systemClearArshaTower";

    SystemClearArshaTower() : SideModeResult(90, 5, 0) {}

    int crrFloor = 0;  // the floor fought
    engine::Ref<SetBonusArshaTower> _setBonus;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Credit(const ModeOutcome& outcome) override;
};
