#pragma once
// The hero stat detail's texts: nine totals in the order attack, health, speed, crit, armour, magic
// resistance, attack speed, dodge and skill cooldown reduction. Health, crit and armour read as whole
// numbers (cut toward zero), speed, magic resistance, attack speed and dodge with at most 2 decimals
// (halves to even), the cooldown reduction the same followed by " %", attack as the number's shortest text.
#include <array>
#include <string>

namespace stat_detail {

inline constexpr int kValues = 9;
// The ten title keys ("UIText/" + word); the tenth, crit damage, has no value.
inline constexpr std::array<const char*, 10> kTitleKeys = {
    "UIText/txt_Damage",  "UIText/txt_HP",          "UIText/txt_Speed",       "UIText/txt_CritRate",
    "UIText/txt_Armor",   "UIText/txt_ResistMagic", "UIText/txt_AttackSpeed", "UIText/txt_Evasion",
    "UIText/txt_CDSkill", "UIText/txt_CritDamage"};

// At most 2 decimals, halves to even (1.456 reads 1.46, 1.0 reads 1).
std::string TwoDecimals(float v);

std::array<std::string, kValues> Texts(const std::array<float, kValues>& values);

}  // namespace stat_detail
