#pragma once
// The localization keys of the campaign maps' names, by map index (twelve stages a map).
#include <array>
#include <string>

inline constexpr int kCampaignMaps = 7;

// "UIText/txt_AUI_Map..." for maps 0 to 6, empty for any other index.
inline std::string CampaignMapNameKey(int map) {
    static constexpr std::array<const char*, kCampaignMaps> keys = {
        "txt_AUI_MapLightka", "txt_AUI_MapForest",  "txt_AUI_MapSwamp", "txt_AUI_MapIce",
        "txt_AUI_MapDesert",  "txt_AUI_MapVolcano", "txt_AUI_MapRorar"};
    if (map < 0 || map >= kCampaignMaps) return {};
    return std::string("UIText/") + keys[static_cast<size_t>(map)];
}
