#pragma once
// MenuCalendar: the profile's calendar, run by the main menu each time it is created: the new day, the end
// of the limited event, the week and the month, the monthly-card mails paid on a new day and the end of
// the double-gold and double-experience boosts. Plain rules over the profile, the record lists and the
// mail box, with the clock, the random source and the texts handed in, so tests can fix all of them.
//
// Dates are whole local dates: a new day is a later calendar date than the one of the last refresh (the
// same day of the year in a later year is a new day too), and a clock moved back to an earlier date
// refreshes nothing until the stored date has been passed again. Stamps only ever move forward.
#include <optional>
#include <string>
#include <string_view>

#include "services/Clock.h"

class GameManager;
class DataController;
class MailBox;
namespace engine {
class RandomSource;
}
namespace services {
class Localization;
}

namespace ravude::ui {

class MenuCalendar {
public:
    static constexpr int64_t kEventSeconds = 1382400;  // the limited event: 16 days
    static constexpr int64_t kWeekSeconds = 604800;
    static constexpr int64_t kMonthSeconds = 2592000;

    MenuCalendar(GameManager& profile, DataController& data, MailBox& mail, const services::Clock& clock,
                 engine::RandomSource& random, const services::Localization& texts);

    // True when today's local date is later than the date of the last new-day refresh.
    bool IsNewDay() const;
    // The new-day reset when IsNewDay; false (and nothing changed) otherwise.
    bool RefreshNewDay();
    void RefreshNewMission();
    void RefreshNewMissionEvent();
    void RefreshNewDailyRewards();

    // The period checks; each returns whether its reset ran.
    bool CheckEventSpecial();
    bool CheckEventWeek();
    bool CheckEventMonth();

    // The monthly cards' missed days as device mails; each returns the number of mails posted.
    int CheckMiniCardRewared();
    int CheckBigCardRewared();
    // Ends the boosts whose bought days are over.
    void SetExpGold();

    // Whole seconds from a stored stamp to now (negative when the stamp lies ahead); none when the stamp
    // is empty or unreadable.
    std::optional<int64_t> ElapsedSince(std::string_view stamp) const;

private:
    int PayCardDays(const std::string& bought, std::string& paidUpTo, int gems, const char* titleKey,
                    const char* bodyKey);
    bool PeriodOver(std::string& stamp, int64_t period);
    void PostMail(const std::string& title, const std::string& date, const std::string& body, int code,
                  int count);

    GameManager& profile_;
    DataController& data_;
    MailBox& mail_;
    const services::Clock& clock_;
    engine::RandomSource& random_;
    const services::Localization& texts_;
};

}  // namespace ravude::ui
