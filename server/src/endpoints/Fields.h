#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace backend {

// A query or form field read as a decimal whole number within [min, max]; none when it is missing, not
// a plain decimal or out of bounds.
inline std::optional<std::int64_t> ReadInteger(const std::optional<std::string>& text, std::int64_t min,
                                               std::int64_t max) {
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// A JSON list of at most `most` whole numbers within [min, max]; none for anything else.
inline std::optional<std::vector<std::int64_t>> ReadIntegerList(const nlohmann::json& list, std::size_t most,
                                                                std::int64_t min, std::int64_t max) {
    if (!list.is_array() || list.size() > most) return std::nullopt;
    std::vector<std::int64_t> out;
    for (const nlohmann::json& v : list) {
        if (!v.is_number_integer()) return std::nullopt;
        const auto n = v.get<std::int64_t>();
        if (n < min || n > max) return std::nullopt;
        out.push_back(n);
    }
    return out;
}

}  // namespace backend
