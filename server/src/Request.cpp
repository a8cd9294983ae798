/*
 * Looks up headers and parameters in multimaps; header names are lowered first, to match the
 * lower-case keys HttpServer stores.
 */
#include "Request.h"

#include <cctype>
#include <iterator>

namespace backend {

std::optional<std::string> Request::Header(std::string_view name) const {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Last(headers, lower);
}

std::optional<std::string> Request::Last(const std::multimap<std::string, std::string>& map,
                                         std::string_view name) {
    const auto [first, last] = map.equal_range(std::string(name));
    if (first == last) return std::nullopt;
    // Equal keys keep their insertion order, so "x=1&x=2" gives "2".
    return std::prev(last)->second;
}

}  // namespace backend
