#pragma once
// DailyCalendar: the rules of the 35-day reward calendar, its login-day boxes and the 14-day login track,
// over the profile and the record lists. Days are opened by the main menu's new-day reset, one a new day;
// the calendar pays the earliest open day, once, and marks it collected. The screen only calls these.
//
// Choices where the original left a gap: the collect after a video pays the day twice over (a counted
// reward twice its count, a hero day or an item day twice); login-day box 0 pays what boxes 1 to 4 pay
// (two souls of hero 1); and a login-day box whose two-day window passed while the calendar was not
// opened is still given at the next opening, so every box reached is given once.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/events/Reward.h"

class GameManager;
class DataController;
class ItemController;
class SetDataItemsInGame;

namespace events {

class DailyCalendar {
public:
    static constexpr int kDays = 35;
    static constexpr int kLoginBoxes = 5;
    // The reward code of a random-item day, and the first hero code (500 + hero id).
    static constexpr int kRandomItem = -1;
    static constexpr int kHeroBase = 500;
    // The calendar's own tabs (the days and the login track): the menu's dot shows until both were seen.
    static constexpr int kTabs = 2;

    static const std::array<Reward, kDays> kFirstCycle;
    static const std::array<Reward, kDays> kLaterCycle;

    // The item a random-item day makes, by its week band (day index / 7).
    struct Band {
        int itemType, levelId, infoId;
    };
    static Band BandOf(int day);

    DailyCalendar(GameManager& gm, DataController& data, SetDataItemsInGame& roller);

    // The reward of a day (0 to 34) in the table of a cycle count (0 the first cycle, any other the later).
    static Reward RewardOf(int countMonth, int day);
    const std::array<Reward, kDays>& Table() const;

    // The day a collect pays: the number of days collected.
    int CollectDay() const;
    // The number of days opened or collected.
    int OpenedDays() const;
    // Some day waits to be collected.
    bool CanCollect() const;

    struct Grant {
        int day = -1;
        Reward reward;  // the count as paid (the multiplier applied)
        std::vector<std::shared_ptr<ItemController>> items;
    };
    // Pays the day a collect pays `times` times over and marks it collected, with its mission hooks;
    // none, and nothing changed, when that day is not open.
    std::optional<Grant> Collect(int times = 1);

    // Gives every login-day box that the login days have reached and that was not given yet, and gives
    // their indices.
    std::vector<int> GiveLoginBoxes();
    // The login days as the calendar shows them: the count, at most 10.
    static int LoginDaysShown(int saveLoginEvent) { return saveLoginEvent > 10 ? 10 : saveLoginEvent; }

private:
    void GiveHero(int hero, int times);

    GameManager& gm_;
    DataController& data_;
    SetDataItemsInGame& roller_;
};

// The 14-day login track: each open day pays its reward once, in any order.
class LoginTrack {
public:
    static constexpr int kDays = 14;
    static const std::array<Reward, kDays> kRewards;
    // Pays day `id` and marks it collected; false, and nothing changed, unless the day is open.
    static bool Collect(GameManager& gm, int id);
};

}  // namespace events
