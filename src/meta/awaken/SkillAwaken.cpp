/*
 * Checks and buys a skill's awakened form; Awaken runs CanAwaken itself and changes the profile
 * only when the answer is None, so a caller needs no check of its own.
 */
#include "meta/awaken/SkillAwaken.h"

#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"

namespace skill_awaken {

// The list may be shorter than the skill's index; a missing entry reads as not awakened.
bool Awakened(const HeroInfo& info, int skill) {
    return skill >= 0 && static_cast<size_t>(skill) < info.heSk.size() &&
           info.heSk[static_cast<size_t>(skill)] >= 1;
}

std::string NoticeKey(Refusal refusal) {
    switch (refusal) {
        case Refusal::Stars:
            return "UIText/txt_dialog_noti_levelStar";
        case Refusal::NotLearnt:
            return "UIText/txt_dialog_noti_notHaveSkill";
        case Refusal::Materials:
            return "UIText/txt_dialog_noti_notEnoughMaterial";
        default:
            return "";
    }
}

Refusal CanAwaken(const GameManager& gm, const HeroInfo& info, int skill) {
    if (skill < 0 || skill >= kSkills) return Refusal::NoSkill;
    if (Awakened(info, skill)) return Refusal::Done;
    // Skill 0 needs quality 2, skill 2 needs quality 4.
    if (info.quality < LowestQuality(skill)) return Refusal::Stars;
    if (static_cast<size_t>(skill) >= info.lvlSk.size() || info.lvlSk[static_cast<size_t>(skill)] < 1)
        return Refusal::NotLearnt;
    const size_t k = static_cast<size_t>(skill);
    // Holding exactly the price is enough: skill 1 passes with 98200 coins and 622 pearls.
    if (gm.totalCoin < kPriceCoin[k] || gm.totalBlackPearl < kPriceBlackPearl[k]) return Refusal::Materials;
    return Refusal::None;
}

Refusal Awaken(GameManager& gm, HeroInfo& info, int skill) {
    if (const Refusal r = CanAwaken(gm, info, skill); r != Refusal::None) return r;
    const size_t k = static_cast<size_t>(skill);
    gm.totalCoin -= kPriceCoin[k];
    gm.totalBlackPearl -= kPriceBlackPearl[k];
    // Filling with 0 leaves the earlier skills unawakened: an empty list and skill 2 become 0, 0,
    // 1.
    if (info.heSk.size() <= k) info.heSk.resize(k + 1, 0);
    info.heSk[k] = 1;
    GameManager::LogSpendCurrency("Awaken Skill", "Coin", kPriceCoin[k]);
    return Refusal::None;
}

}  // namespace skill_awaken
