#pragma once
// BotNames: the built-in table of the generated leaderboard players: 860 invented names, each with the
// lower-case country code of its players, in runs by country (160 "us", 150 "vn", 60 "th", 60 "ru",
// 50 "jp", 50 "cn", 40 "it", 30 "sa", 30 "au", 50 "br", 30 "nl", 40 "ph", 30 "fr", 30 "de", 30 "hu",
// 20 "pl"), written as the players of that country would: Vietnamese with its diacritics, Thai and
// Japanese in their own scripts, Russian and Chinese romanised. No name stands twice. The endless
// seeder's copy keeps an apostrophe in four of the Chinese names.
#include <string>
#include <vector>

namespace ravude::tools {

struct BotName {
    std::string name, country;
};

namespace BotNames {

inline constexpr std::size_t kCount = 860;

const std::vector<BotName>& Arena();
const std::vector<BotName>& Endless();

}  // namespace BotNames

}  // namespace ravude::tools
