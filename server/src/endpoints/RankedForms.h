#pragma once
// Small readers of the form and query fields the ranked modes (the chaos gate's Endless.php, the world
// boss's WorldBoss.php) take.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace backend::ranked {

// A whole decimal number within [least, most], nothing else (no sign but '-', no blanks, no fraction).
inline std::optional<std::int64_t> ReadWhole(const std::optional<std::string>& text, std::int64_t least,
                                             std::int64_t most) {
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// The name a ranking shows for a player: the cloud copy's, else the name inside its flat profile record,
// else the public name the chaos gate registered (fallback).
inline std::string PublicName(const std::string& cloudRecord, const std::string& fallback) {
    const nlohmann::json record = nlohmann::json::parse(cloudRecord, nullptr, false);
    if (!record.is_object()) return fallback;
    const auto text = [](const nlohmann::json& object) {
        return object.is_object() && object.contains("userName") && object["userName"].is_string()
                   ? object["userName"].get<std::string>()
                   : std::string();
    };
    if (std::string name = text(record); !name.empty()) return name;
    nlohmann::json standard = record.value("standardData", nlohmann::json());
    if (standard.is_string()) standard = nlohmann::json::parse(standard.get<std::string>(), nullptr, false);
    if (std::string name = text(standard); !name.empty()) return name;
    return fallback;
}

// The fields of a player's flat profile record (the cloud copy's standardData) that a ranking board shows,
// and nothing else of it: {"avatarID":A,"levelTeam":L}. Zeros when the player has no cloud copy.
inline std::string BoardStandard(const std::string& cloudRecord) {
    int avatar = 0, level = 0;
    const nlohmann::json record = nlohmann::json::parse(cloudRecord, nullptr, false);
    if (record.is_object()) {
        nlohmann::json standard = record.value("standardData", nlohmann::json());
        if (standard.is_string())
            standard = nlohmann::json::parse(standard.get<std::string>(), nullptr, false);
        if (standard.is_object()) {
            const auto number = [&standard](const char* key) {
                const nlohmann::json& v = standard.contains(key) ? standard[key] : nlohmann::json();
                return v.is_number_integer() ? v.get<int>() : 0;
            };
            avatar = number("avatarID");
            level = number("levelTeam");
        }
    }
    nlohmann::ordered_json out;
    out["avatarID"] = avatar;
    out["levelTeam"] = level;
    return out.dump();
}

}  // namespace backend::ranked
