/*
 * Turns stored time stamps into elapsed and remaining seconds, and counts of seconds into
 * count-down text. SecondsLeft builds on SecondsSince, while the two formatters take plain seconds
 * and read no clock.
 */
#include "meta/events/EventTime.h"

#include <algorithm>

#include <fmt/format.h>

#include "services/Clock.h"
#include "services/TimeStamp.h"

namespace events {

using services::Clock;
using services::TimeStamp;

std::optional<int64_t> SecondsSince(std::string_view stamp, const Clock& clock) {
    auto date = TimeStamp::Decode(stamp, clock);
    if (!date) return std::nullopt;
    // A local or zoneless date is a wall-clock reading; its instant is what counts.
    const Clock::TimePoint instant =
        date->kind == services::DateKind::Utc ? date->time : clock.ToUtc(date->time);
    return std::max<int64_t>(0, Clock::WholeSeconds(clock.UtcNow() - instant));
}

int64_t SecondsLeft(std::string_view stamp, int64_t period, const Clock& clock) {
    auto elapsed = SecondsSince(stamp, clock);
    if (!elapsed) return period;
    // With a period of 14400, an elapsed 15000 gives 0 rather than -600.
    return std::max<int64_t>(0, period - *elapsed);
}

std::string NowStamp(const Clock& clock) {
    return TimeStamp::NowText(clock);
}

std::string ClockText(int64_t seconds, int hourDigits) {
    const int64_t t = std::max<int64_t>(0, seconds);
    // Hours do not wrap at 24: 90061 seconds with hourDigits 1 reads 25:01:01. The floor of 1
    // keeps a negative width from fmt, which throws on one.
    return fmt::format("{:0{}}:{:02}:{:02}", t / 3600, std::max(1, hourDigits), t / 60 % 60, t % 60);
}

std::string MinutesText(int64_t seconds) {
    const int64_t t = std::max<int64_t>(0, seconds);
    return fmt::format("{:02}:{:02}", t / 60, t % 60);
}

}  // namespace events
