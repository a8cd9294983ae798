#pragma once
// MenuSchedule: the main menu's small timing and layout rules: when the daily-rewards screen opens by
// itself (as a promotion every few campaign battles, and once a run after the tutorial), and the menu
// camera's size for the screen's shape.

namespace ravude::ui {

// Campaign battles between two promotions, by the number of normal stages cleared.
int PromoPeriod(int stagesCleared);
// A promotion is due on this visit: the run's battle count is a positive multiple of the period.
bool IsPromotionDue(int countShowPromo, int stagesCleared);
// The once-a-run daily-rewards screen: not shown yet this run, and the tutorial far enough (step 9 or
// later, but not the summon step 20).
bool ShouldOpenDailyRewards(int countDailyReward, int tutorialStep);
// The menu camera's orthographic size: 6.5 for 4:3, 5.8 for 3:2, 5.4 for 16:10, 5 for every other shape.
float CameraSizeFor(int width, int height);

}  // namespace ravude::ui
