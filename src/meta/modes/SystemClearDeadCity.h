#pragma once
// SystemClearDeadCity: the dead-city defence's result (template "UIGP/systemClearDeadCity", 120 s clock).
// It credits the upgrade materials of today's weekday at the chosen difficulty, read from the clock when
// the screen shows: a win the difficulty's amount, a defeat one of each. Replay reopens the dead-city
// lobby from the main menu.
#include <vector>

#include "meta/modes/SideModeResult.h"

namespace engine {
class Image;
}

class SystemClearDeadCity : public SideModeResult {
public:
    static constexpr const char* kTemplate = "UIGP/systemClearDeadCity";

    SystemClearDeadCity() : SideModeResult(120, 2, 0) {}

    std::vector<engine::Ref<engine::Text>> textNumberMaterial;
    std::vector<engine::Ref<engine::GameObject>> bonusMaterial;
    std::vector<engine::Ref<engine::Image>> ImageMaterial;
    int total = 1, number = 0, idmaterial = 0, idDay = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Credit(const ModeOutcome& outcome) override;
};
