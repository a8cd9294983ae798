#pragma once
// TutorialSteps: the step table of the hand overlay. Each row is one pair (saved step, sub-step): the
// counters it leaves, the screen operation it calls on the guided screen and whether the overlay stays.
// Plain data and one look-up, so the course can be checked without a scene.
#include <optional>
#include <string_view>

#include "game/screenapi/ITutorialScreen.h"

namespace engine {
class GameObject;
}

namespace ravude::ui {

struct TutorialStepRow {
    int step = 0;
    int subStep = 0;       // kAnySubStep matches every sub-step of the step
    int stepAfter = 0;     // kSame leaves the saved step
    int subStepAfter = 0;  // kSame leaves it, kPlusOne raises it by one
    std::optional<TutorialOperation> operation;
    std::string_view screen;  // the class of the guided screen that owns the operation
    int arg = 0;              // BtnBack's button number
    bool keepOverlay = false;
};

inline constexpr int kAnySubStep = -1000;
inline constexpr int kSame = -1000;
inline constexpr int kPlusOne = -1001;

// The row of the pair, or none (such a tap changes nothing).
const TutorialStepRow* FindTutorialStep(int step, int subStep);

// The guided object's screen component registered under that class name, or none.
ITutorialScreen* FindTutorialScreen(engine::GameObject* guided, std::string_view screen);

// The counters after a row.
int StepAfter(const TutorialStepRow& row, int step);
int SubStepAfter(const TutorialStepRow& row, int subStep);

}  // namespace ravude::ui
