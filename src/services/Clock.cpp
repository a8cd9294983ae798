/*
 * Reads the system clock, or a fixed time and offset when set, and converts between instants,
 * calendar fields and text. Format and Parse walk a pattern with the same TokenAt and rest on
 * ToCivil and FromCivil, none of which knows of time zones; only UtcOffsetAt asks the system for
 * one. Parse and FromCivil answer bad input with an empty optional.
 */
#include "services/Clock.h"

#include <ctime>

namespace services {
namespace {

using namespace std::chrono;

// Appends v as decimal with at least `digits` digits.
void AppendPadded(std::string& out, int64_t v, int digits) {
    // The sign is not counted as a digit, so -5 with four digits gives -0005. A longer number is
    // not cut: 12345 stays 12345.
    std::string s = std::to_string(v < 0 ? -v : v);
    if (v < 0) out += '-';
    if (static_cast<int>(s.size()) < digits) out.append(digits - s.size(), '0');
    out += s;
}

// Length of the run of character c starting at pattern[i].
size_t RunLength(std::string_view pattern, size_t i) {
    size_t n = 0;
    while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
    return n;
}

// The pattern fields: letter, run length, and which Civil field it fills.
struct Token {
    char letter;
    size_t length;
};
// The order matches the parameters of FromCivil, because Parse uses a token's index here as its
// place in the field array.
constexpr Token kTokens[] = {{'y', 4}, {'M', 2}, {'d', 2}, {'H', 2}, {'m', 2}, {'s', 2}, {'f', 3}};

// The run only has to be long enough: "MMM" reads as the month followed by a literal M, and a
// single "d" is literal. i must lie inside the pattern.
const Token* TokenAt(std::string_view pattern, size_t i) {
    for (const Token& t : kTokens)
        if (pattern[i] == t.letter && RunLength(pattern, i) >= t.length) return &t;
    return nullptr;
}

}  // namespace

Clock::TimePoint Clock::UtcNow() const {
    return fixedNow_ ? *fixedNow_ : system_clock::now();
}

std::chrono::seconds Clock::UtcOffsetAt(TimePoint utc) const {
    if (fixedOffset_) return *fixedOffset_;
    std::time_t t = system_clock::to_time_t(utc);
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC with daylight saving included, so UTC+2 gives 7200. If
    // the conversion fails, local time is taken as UTC.
    if (!localtime_r(&t, &local)) return seconds{0};
    return seconds{local.tm_gmtoff};
}

Clock::TimePoint Clock::ToUtc(TimePoint local) const {
    // The offset depends on the instant we are looking for; two rounds settle it outside a jump.
    TimePoint guess = local - UtcOffsetAt(local);
    // Example: the offset goes from +1 h to +2 h at 01:00 UTC, and the local reading is 01:30. The
    // first round takes +2 h and guesses 23:30 the day before; the offset there is +1 h, so the
    // result is 00:30 UTC, which is right.
    return local - UtcOffsetAt(guess);
}

void Clock::SetFixedUtcNow(TimePoint utc) {
    fixedNow_ = utc;
}

void Clock::Advance(Duration d) {
    fixedNow_ = UtcNow() + d;
}

Clock::Civil Clock::ToCivil(TimePoint t) {
    // floor goes to the earlier midnight before 1970 too, so the time of day is not negative: one
    // second before the epoch reads as 1969-12-31 23:59:59.
    auto dayStart = floor<days>(t);
    year_month_day ymd{dayStart};
    auto sinceMidnight = t - dayStart;
    hh_mm_ss<Duration> hms{sinceMidnight};
    Civil c;
    c.year = static_cast<int>(ymd.year());
    c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    c.hour = static_cast<int>(hms.hours().count());
    c.minute = static_cast<int>(hms.minutes().count());
    c.second = static_cast<int>(hms.seconds().count());
    c.millisecond = static_cast<int>(duration_cast<milliseconds>(hms.subseconds()).count());
    c.dayOfYear = static_cast<int>((dayStart - sys_days{ymd.year() / January / 1}).count()) + 1;
    c.dayOfWeek = static_cast<int>(weekday{dayStart}.c_encoding());
    return c;
}

std::optional<Clock::TimePoint> Clock::FromCivil(int year, int month, int day, int hour, int minute,
                                                 int second, int millisecond) {
    // Checked before the casts, since chrono's month and day hold small unsigned values and an int
    // such as 257 could come out as a valid one. ok() below then catches days the month lacks,
    // such as 30 February.
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    // system_clock holds about ±292 years around 1970 at nanosecond precision.
    if (year < 1678 || year > 2261) return std::nullopt;
    // The partly covered years 1677 and 2262 are refused whole above, so this sum cannot overflow.
    return TimePoint{sys_days{ymd}} + hours{hour} + minutes{minute} + seconds{second} +
           milliseconds{millisecond};
}

std::string Clock::Format(TimePoint t, std::string_view pattern) {
    Civil c = ToCivil(t);
    std::string out;
    // The step is not in the loop header because a field moves on by its whole length and a
    // literal by one.
    for (size_t i = 0; i < pattern.size();) {
        const Token* token = TokenAt(pattern, i);
        if (!token) {
            out += pattern[i++];
            continue;
        }
        int digits = static_cast<int>(token->length);
        switch (token->letter) {
            case 'y':
                AppendPadded(out, c.year, digits);
                break;
            case 'M':
                AppendPadded(out, c.month, digits);
                break;
            case 'd':
                AppendPadded(out, c.day, digits);
                break;
            case 'H':
                AppendPadded(out, c.hour, digits);
                break;
            case 'm':
                AppendPadded(out, c.minute, digits);
                break;
            case 's':
                AppendPadded(out, c.second, digits);
                break;
            case 'f':
                AppendPadded(out, c.millisecond, digits);
                break;
        }
        i += token->length;
    }
    return out;
}

std::optional<Clock::TimePoint> Clock::Parse(std::string_view text, std::string_view pattern) {
    // Fields the pattern lacks keep these values: "07:30" read with "HH:mm" is 07:30 on 1 January
    // 1970.
    int fields[7] = {1970, 1, 1, 0, 0, 0, 0};  // in the order of kTokens
    size_t at = 0;
    for (size_t i = 0; i < pattern.size();) {
        const Token* token = TokenAt(pattern, i);
        if (!token) {
            if (at >= text.size() || text[at] != pattern[i]) return std::nullopt;
            ++at;
            ++i;
            continue;
        }
        if (at + token->length > text.size()) return std::nullopt;
        int value = 0;
        for (size_t k = 0; k < token->length; ++k) {
            char ch = text[at + k];
            // Only digits count, so signs and spaces are refused; with at most four of them the
            // value cannot overflow.
            if (ch < '0' || ch > '9') return std::nullopt;
            value = value * 10 + (ch - '0');
        }
        fields[token - kTokens] = value;
        at += token->length;
        i += token->length;
    }
    // Text left over after the pattern is an error, not ignored.
    if (at != text.size()) return std::nullopt;
    return FromCivil(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]);
}

int64_t Clock::WholeSeconds(Duration d) {
    return duration_cast<seconds>(d).count();
}

}  // namespace services
