/*
 * Converts dates between time points, tick counts, the 64-bit stored value and its text. Encoding
 * goes from ToTicks through ToBinary, and Decode reverses it through ParseText, FromBinary and
 * FromTicks, with an empty optional from one step ending the chain.
 */
#include "services/TimeStamp.h"

#include <charconv>
#include <limits>

namespace services {
namespace {

constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kUtcFlag = uint64_t{1} << 62;
constexpr uint64_t kLocalFlag = uint64_t{1} << 63;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;  // added to a negative local tick count
constexpr int64_t kNanosPerTick = 100;

// Floor division, so instants before 1970 round toward the earlier tick.
int64_t FloorDiv(int64_t a, int64_t b) {
    // Plain division cuts toward zero, so one is taken off when a remainder is left and the signs
    // differ: -150 / 100 gives -1, corrected to -2.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int64_t TimeStamp::ToTicks(Clock::TimePoint t) {
    int64_t nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    return FloorDiv(nanos, kNanosPerTick) + kUnixEpochTicks;
}

std::optional<Clock::TimePoint> TimeStamp::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    int64_t sinceEpoch = ticks - kUnixEpochTicks;
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kNanosPerTick;
    // Keeps the multiplication by 100 below from overflowing. The year 9999 passes the tick check
    // above but is refused here.
    if (sinceEpoch > kLimit || sinceEpoch < -kLimit) return std::nullopt;
    return Clock::TimePoint{
        std::chrono::duration_cast<Clock::Duration>(std::chrono::nanoseconds{sinceEpoch * kNanosPerTick})};
}

int64_t TimeStamp::ToBinary(const DateValue& date, const Clock& clock) {
    switch (date.kind) {
        case DateKind::Unspecified:
            return ToTicks(date.time);
        case DateKind::Utc:
            // The Unix epoch as UTC becomes 621355968000000000 + 2^62 = 5233041986427387904.
            return static_cast<int64_t>(static_cast<uint64_t>(ToTicks(date.time)) | kUtcFlag);
        case DateKind::Local: {
            int64_t ticks = ToTicks(clock.ToUtc(date.time));
            if (ticks < 0) ticks += kTicksCeiling;
            // The mask clears the two kind bits before the local flag goes in, so the tick count
            // cannot disturb the kind.
            return static_cast<int64_t>((static_cast<uint64_t>(ticks) & kTicksMask) | kLocalFlag);
        }
    }
    return ToTicks(date.time);
}

std::optional<DateValue> TimeStamp::FromBinary(int64_t binary, const Clock& clock) {
    const uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // Tested before the UTC flag because bit 63 alone decides for local; bit 62 then carries no
    // meaning.
    if (bits & kLocalFlag) {
        // No valid date exceeds kMaxTicks, so a larger count must be a negative one that had 2^62
        // added; FromTicks then refuses it.
        if (ticks > kMaxTicks) ticks -= kTicksCeiling;
        auto utc = FromTicks(ticks);
        if (!utc) return std::nullopt;
        return DateValue{clock.ToLocal(*utc), DateKind::Local};
    }
    auto time = FromTicks(ticks);
    if (!time) return std::nullopt;
    return DateValue{*time, (bits & kUtcFlag) ? DateKind::Utc : DateKind::Unspecified};
}

std::optional<int64_t> TimeStamp::ParseText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12x" parses as 12 but stops before the "x".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<DateValue> TimeStamp::Decode(std::string_view text, const Clock& clock) {
    auto binary = ParseText(text);
    if (!binary) return std::nullopt;
    return FromBinary(*binary, clock);
}

std::optional<Clock::TimePoint> TimeStamp::ReadLocal(std::string_view text, const Clock& clock) {
    auto date = Decode(text, clock);
    if (!date) return std::nullopt;
    return date->kind == DateKind::Utc ? clock.ToLocal(date->time) : date->time;
}

}  // namespace services
