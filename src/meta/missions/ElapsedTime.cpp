/*
 * Decodes a stored stamp, brings it to UTC and subtracts it from the clock's present time.
 */
#include "meta/missions/ElapsedTime.h"

#include <algorithm>

#include "services/TimeStamp.h"

namespace meta_time {

std::optional<int64_t> ElapsedSeconds(std::string_view stamp, const services::Clock& clock) {
    const std::optional<services::DateValue> date = services::TimeStamp::Decode(stamp, clock);
    if (!date) return std::nullopt;
    // Stamps of another kind are converted before the subtraction.
    const services::Clock::TimePoint utc =
        date->kind == services::DateKind::Utc ? date->time : clock.ToUtc(date->time);
    return std::max<int64_t>(0, services::Clock::WholeSeconds(clock.UtcNow() - utc));
}

}  // namespace meta_time
