/*
 * Turns the untyped values of an event into a number or a text by trying one stored type after
 * another. any_cast matches the exact type only, so a kind not listed, such as an unsigned int,
 * gives none. The two readers differ on a bool, which has a number but no text, and on a null C
 * string, which is no number but an empty text.
 */
#include "framework/events/EventParam.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

std::optional<double> EventParam::Number(const std::any& value) {
    if (auto* i = std::any_cast<int>(&value)) return *i;
    if (auto* l = std::any_cast<long>(&value)) return static_cast<double>(*l);
    if (auto* ll = std::any_cast<long long>(&value)) return static_cast<double>(*ll);
    if (auto* f = std::any_cast<float>(&value)) return *f;
    if (auto* d = std::any_cast<double>(&value)) return *d;
    if (auto* b = std::any_cast<bool>(&value)) return *b ? 1.0 : 0.0;
    const std::string* s = std::any_cast<std::string>(&value);
    std::string fromChars;
    if (!s)
        if (auto* c = std::any_cast<const char*>(&value); c && *c) {
            fromChars = *c;
            s = &fromChars;
        }
    if (!s || s->empty()) return std::nullopt;
    double out = 0;
    const char* begin = s->data();
    const char* end = s->data() + s->size();
    // from_chars rejects a leading plus, so it is stepped over: "+2.5" gives 2.5.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // The whole text must be used up: "12abc" stops at the 'a' and gives none, and so does a
    // leading space.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return out;
}

std::optional<std::string> EventParam::Text(const std::any& value) {
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* c = std::any_cast<const char*>(&value)) return *c ? std::string(*c) : std::string();
    if (auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
    if (auto* l = std::any_cast<long>(&value)) return std::to_string(*l);
    if (auto* ll = std::any_cast<long long>(&value)) return std::to_string(*ll);
    // Formatted as a float, not widened first: 0.1f gives "0.1", while its double value would show
    // the rounding error.
    if (auto* f = std::any_cast<float>(&value)) return fmt::format("{}", *f);
    if (auto* d = std::any_cast<double>(&value)) return fmt::format("{}", *d);
    return std::nullopt;
}
