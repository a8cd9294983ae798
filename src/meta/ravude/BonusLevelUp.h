#pragma once
// BonusLevelUp: what a hero's new level hands out. A milestone level posts its reward mail to the device
// mail list (once per hero and level: the highest level mailed is kept per hero), six levels arm the
// limited-gift offer, and every level is logged for analytics. Nothing is paid here; the mail pays when
// the player claims it.
#include <functional>
#include <utility>
#include <vector>

namespace services {
class Clock;
class Localization;
}  // namespace services

class BonusLevelUp {
public:
    BonusLevelUp(const services::Clock& clock, const services::Localization& texts)
        : clock_(clock), texts_(texts) {}

    // Called once per level gained, after the level is stored. refreshMailDot runs after a mail is posted
    // (the main menu's mail red dot when a main menu opened the caller). True when a mail was posted.
    bool bonusLevelHeroMail(int idHero, int _levelHero, const std::function<void()>& refreshMailDot = {});
    // Arms limited-gift offer index (0 to 5) unless it was already shown.
    void checkFirstSellItem(int index);

    // The reward codes and counts of a milestone level, in mail order; null for any other level.
    static const std::vector<std::pair<int, int>>* MilestoneRewards(int level);
    // The limited-gift offer a level arms, -1 for none.
    static int LimitGiftIndex(int level);
    // The id a new device mail takes: above every id in the list, and never below the list's count.
    static int NextMailId();

private:
    const services::Clock& clock_;
    const services::Localization& texts_;
};
