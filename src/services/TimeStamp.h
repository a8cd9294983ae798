#pragma once
// TimeStamp: the one 64-bit codec for stored dates, shared by every subsystem and the back end.
//
// A stored time stamp is the decimal text ("-" first when negative) of a signed 64-bit date value:
//   bits 0..61  ticks: 100-nanosecond intervals since 0001-01-01 00:00:00 (the proleptic Gregorian
//               calendar), at most 9999-12-31 23:59:59.9999999;
//   bits 62..63 the kind: 00 a date without zone (the ticks are those of the date as written),
//               01 a UTC date, 1x a local date.
// A local date stores the ticks of its UTC instant (local ticks minus the UTC offset in force at that
// instant; a negative result has 2^62 added) with bit 63 set, so local stamps read as negative numbers.
// Reading a local stamp gives that instant in the device's current zone.
// The empty text means "no time stamp yet"; Decode reports it, like any malformed text, as none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/Clock.h"

namespace services {

enum class DateKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date with its kind. `time` is the wall-clock reading in that kind: for Local the local reading (as
// Clock::LocalNow gives it), for Utc the UTC instant, for Unspecified the date as written.
struct DateValue {
    Clock::TimePoint time{};
    DateKind kind = DateKind::Unspecified;
    bool operator==(const DateValue&) const = default;
};

class TimeStamp {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

    // Ticks since 0001-01-01 of a time point's calendar reading (sub-tick nanoseconds dropped).
    static int64_t ToTicks(Clock::TimePoint t);
    // The time point of a tick count; none outside what a Clock::TimePoint can hold (about 1678-2262).
    static std::optional<Clock::TimePoint> FromTicks(int64_t ticks);

    // The 64-bit value of a date. A Local date needs the clock's zone to find its UTC instant.
    static int64_t ToBinary(const DateValue& date, const Clock& clock);
    // The date of a 64-bit value; none when its ticks are out of range or not representable.
    static std::optional<DateValue> FromBinary(int64_t binary, const Clock& clock);

    // Decimal text of a 64-bit value, and its strict reverse (digits with an optional leading "-", no
    // spaces, within the 64-bit range).
    static std::string ToText(int64_t binary) { return std::to_string(binary); }
    static std::optional<int64_t> ParseText(std::string_view text);

    // Text of a date, and the date of a text (none for the empty text and malformed values).
    static std::string Encode(const DateValue& date, const Clock& clock) {
        return ToText(ToBinary(date, clock));
    }
    static std::optional<DateValue> Decode(std::string_view text, const Clock& clock);

    // The stamp the game writes for "now": the current local time.
    static std::string NowText(const Clock& clock) {
        return Encode({clock.LocalNow(), DateKind::Local}, clock);
    }
    // A stored stamp as a local wall-clock reading, ready to subtract from Clock::LocalNow: local stamps
    // in the current zone, UTC stamps converted to it, dates without zone as written.
    static std::optional<Clock::TimePoint> ReadLocal(std::string_view text, const Clock& clock);
};

}  // namespace services
