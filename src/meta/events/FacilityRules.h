#pragma once
// FacilityRules: the five production facilities. The gold and energy mines run forever and are ready
// 4 hours after their last collect; the soul, small gem and big gem mines run for a number of days once
// bought and are ready 24 hours after their last collect or purchase, each collect using up a day. The
// timers are stamps in the profile, read against the clock in UTC: a stamp later than now counts as no
// time elapsed, so moving the clock pays nothing early. A collect pays one amount however long the mine
// stood ready, and the next period counts from the collect.
#include <cstdint>
#include <string>

class GameManager;
namespace services {
class Clock;
}

namespace events {

enum class Facility { Gold = 0, Energy = 1, Soul = 2, SmallGem = 3, BigGem = 4 };

struct FacilityInfo {
    int64_t period;
    int code;              // the reward code paid
    int amount;            // paid by a collect
    const char* currency;  // the earn-currency analytics, or none
    int collectPanel;      // the reward popup's facility-collect panel
    const char* titleKey;  // the info dialog's title and text
    const char* infoKey;
};

class FacilityRules {
public:
    static constexpr int kFacilities = 5;
    static constexpr int kSoulMinePrice = 500, kSoulMineStones = 300, kSoulMineDays = 7;
    static constexpr int kCollectMission = 1007;

    static const FacilityInfo& InfoOf(Facility f);

    FacilityRules(GameManager& gm, const services::Clock& clock) : gm_(gm), clock_(clock) {}

    // A day-limited mine runs while it has days left; the gold and energy mines always run.
    bool Running(Facility f) const;
    int DaysLeft(Facility f) const;
    // Seconds until a running facility is ready (0 once ready); the whole period for a stopped mine.
    int64_t SecondsLeft(Facility f) const;
    bool Ready(Facility f) const;
    bool AnyReady() const;

    // Pays a ready facility, stamps it now and uses up one day of a day-limited mine; false, and nothing
    // changed, when it is not ready.
    bool Collect(Facility f);

    enum class Purchase { Bought, NotEnoughGems };
    // The soul mine for 500 gems: 300 soul stones at once and 7 days from now (set, not added).
    Purchase BuySoulMine();

    // "h:mm:ss" of a timer.
    static std::string TimerText(int64_t seconds);

private:
    std::string& StampOf(Facility f) const;
    int* DaysOf(Facility f) const;

    GameManager& gm_;
    const services::Clock& clock_;
};

}  // namespace events
