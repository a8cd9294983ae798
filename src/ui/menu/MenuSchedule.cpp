/*
 * Pure functions of their arguments with no stored state: the caller keeps the visit, battle and
 * stage counts and passes them in.
 */
#include "ui/menu/MenuSchedule.h"

namespace ravude::ui {

int PromoPeriod(int stagesCleared) {
    if (stagesCleared >= 31) return 15;
    if (stagesCleared >= 21) return 12;
    if (stagesCleared >= 11) return 10;
    return 6;
}

// With 15 stages cleared the period is 10, so counts 10, 20 and 30 are due. The lower bound
// excludes 0, whose remainder is also 0.
bool IsPromotionDue(int countShowPromo, int stagesCleared) {
    return countShowPromo >= 1 && countShowPromo % PromoPeriod(stagesCleared) == 0;
}

bool ShouldOpenDailyRewards(int countDailyReward, int tutorialStep) {
    return countDailyReward == 0 && tutorialStep != 20 && tutorialStep >= 9;
}

float CameraSizeFor(int width, int height) {
    if (height <= 0) return 5;
    // The shapes are compared as the 32-bit ratio the screen reports, exactly.
    const float r = static_cast<float>(width) / static_cast<float>(height);
    if (r == 4.0f / 3.0f) return 6.5f;
    if (r == 1.5f) return 5.8f;
    if (r == 1.6f) return 5.4f;
    return 5;
}

}  // namespace ravude::ui
