#pragma once
// Clock: the one place the game reads the date and time of day. It gives UTC now, local now and the
// device's UTC offset; tests fix the time and the offset so that day changes, count-downs and time stamps
// can be checked. No game code reads the system clock itself.
//
// Time points are std::chrono::system_clock::time_point throughout. A *local* time point is the device's
// wall-clock reading stored as if it were UTC (UTC instant + offset), so its calendar fields (ToCivil)
// read as local date and time, and the difference of two local time points is the wall-clock span.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = TimePoint::duration;

    // Calendar fields of a time point, read without applying any zone.
    struct Civil {
        int year = 1970;
        int month = 1;  // 1..12
        int day = 1;    // 1..31
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
        int dayOfYear = 1;  // 1..366
        int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
    };

    TimePoint UtcNow() const;
    TimePoint LocalNow() const { return ToLocal(UtcNow()); }
    // The device's offset from UTC now (local = UTC + offset).
    std::chrono::seconds UtcOffset() const { return UtcOffsetAt(UtcNow()); }
    // The offset in force at a UTC instant (daylight saving moves it), or the fixed test offset.
    std::chrono::seconds UtcOffsetAt(TimePoint utc) const;
    TimePoint ToLocal(TimePoint utc) const { return utc + UtcOffsetAt(utc); }
    // A local reading back to its UTC instant. A reading inside a daylight-saving jump has no exact
    // instant; it resolves with the offset in force just before or after the jump.
    TimePoint ToUtc(TimePoint local) const;

    // Test controls. A fixed time stays until moved or cleared; without one the system clock is read.
    void SetFixedUtcNow(TimePoint utc);
    void SetFixedLocalNow(TimePoint local) { SetFixedUtcNow(ToUtc(local)); }
    void Advance(Duration d);  // moves the fixed time; fixes the time at now + d when none is fixed
    void ClearFixedNow() { fixedNow_.reset(); }
    bool HasFixedNow() const { return fixedNow_.has_value(); }
    // A fixed offset for every instant (no daylight saving); without one the system's zone applies.
    void SetUtcOffset(std::chrono::seconds offset) { fixedOffset_ = offset; }
    void ClearUtcOffset() { fixedOffset_.reset(); }

    // Calendar helpers. FromCivil refuses fields out of range (month 13, 30 February, hour 24, ...).
    static Civil ToCivil(TimePoint t);
    static std::optional<TimePoint> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, int millisecond = 0);

    // Date patterns: "yyyy" four-digit year, "MM" month, "dd" day, "HH" hour (00-23), "mm" minute, "ss"
    // second, "fff" millisecond; every other character stands for itself. Parse wants exactly that many
    // digits per field and the literal characters as written, e.g. "dd-MM-yyyy HH:mm:ss".
    static std::string Format(TimePoint t, std::string_view pattern);
    static std::optional<TimePoint> Parse(std::string_view text, std::string_view pattern);

    // Whole seconds of a span, fractions dropped toward zero (-1.5 s gives -1): the days × 86400 + hours
    // × 3600 + minutes × 60 + seconds of the span.
    static int64_t WholeSeconds(Duration d);

private:
    std::optional<TimePoint> fixedNow_;
    std::optional<std::chrono::seconds> fixedOffset_;
};

}  // namespace services
