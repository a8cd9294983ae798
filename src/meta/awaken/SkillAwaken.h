#pragma once
// Skill awakening's rules: the awakened form of one of a hero's first three skills, turned on once for good
// for coins and black pearls, once the hero has the stars for it (skill k needs quality k + 2) and has
// learnt the skill. A refusal names its notice key and changes nothing.
#include <array>
#include <string>

class GameManager;
class HeroInfo;

namespace skill_awaken {

inline constexpr int kSkills = 3;
inline constexpr std::array<int, kSkills> kPriceCoin = {10800, 98200, 217555};
inline constexpr std::array<int, kSkills> kPriceBlackPearl = {240, 622, 1055};

// The lowest quality skill k may be awakened at.
constexpr int LowestQuality(int skill) {
    return skill + 2;
}

bool Awakened(const HeroInfo& info, int skill);

enum class Refusal { None, NoSkill, Stars, NotLearnt, Materials, Done };
// The localized key of a refusal's notice ("" for None, NoSkill and Done: the screen offers neither).
std::string NoticeKey(Refusal refusal);
// The checks, in order: a skill 0 to 2, not awakened yet, the stars, the skill learnt, the prices.
Refusal CanAwaken(const GameManager& gm, const HeroInfo& info, int skill);
// Pays both prices and marks the skill awakened.
Refusal Awaken(GameManager& gm, HeroInfo& info, int skill);

}  // namespace skill_awaken
