#pragma once
// The time rules every timed reward shares: how long ago a stored stamp was, read in UTC so that a change
// of zone or of daylight saving moves nothing, and the count-down texts. A stamp later than now (the device
// clock was moved back, or forward and back again) counts as no time elapsed, so no clock change pays a
// draw, a mine or a renewal early.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {
class Clock;
}

namespace events {

// Whole seconds from the stamp's instant to now, never below 0; none when the stamp is empty or unreadable.
std::optional<int64_t> SecondsSince(std::string_view stamp, const services::Clock& clock);
// The seconds left of a period that began at the stamp, never above the period and never below 0; the
// whole period for an empty or unreadable stamp.
int64_t SecondsLeft(std::string_view stamp, int64_t period, const services::Clock& clock);
// The stamp of now, as the profile stores it.
std::string NowStamp(const services::Clock& clock);

// "h:mm:ss" with the hours written with at least `hourDigits` digits (not limited to 24); a negative
// count reads as 0.
std::string ClockText(int64_t seconds, int hourDigits);
// "mm:ss" of whole minutes and the seconds below a minute.
std::string MinutesText(int64_t seconds);

}  // namespace events
