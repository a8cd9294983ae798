/*
 * Answers which promotion tabs show, which packs are still for sale and how long a monthly card
 * runs, all from the profile. Tabs and promo ids are different numbers, so a tab goes through
 * kPromoIds or kHeroPackIds before it reaches a purchase or seen flag. MarkPromoSeen alone writes
 * to the profile; the rest just read it.
 */
#include "meta/shop/PromoPacks.h"

#include "game/profile/GameManager.h"
#include "meta/shop/PanelSales.h"

namespace shop {

static_assert(kPromoSeenFlags == GameManager::kPromoTabs, "one seen flag a promo id, as the profile holds");

namespace {

// An index outside the vector reads as 0, so a short profile vector means not bought, not owned or
// not seen.
int At(const std::vector<int>& values, int index) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0;
}

bool IsTab(int tab, int tabs) {
    return tab >= 0 && tab < tabs;
}

}  // namespace

bool PromoBought(const GameManager& profile, int promoId) {
    return At(profile._promoPack, promoId) == 1;
}

bool PromoTabShown(const GameManager& profile, int tab) {
    if (tab == kStarterTab || tab == kDoublePackTab)
        return !PromoBought(profile, kPromoIds[static_cast<size_t>(tab)]);
    return IsTab(tab, kPromoTabs);
}

int PromoCardDaysLeft(const GameManager& profile, const services::Clock& clock, int tab) {
    // 4 and 5 are the cards' promo ids, the kPromoIds entries of tabs 1 and 2.
    if (tab == kBigCardTab) return CardDaysLeft(profile._saveDayBigCard, At(profile._promoPack, 4), clock);
    if (tab == kSmallCardTab) return CardDaysLeft(profile._saveDayMiniCard, At(profile._promoPack, 5), clock);
    return 0;
}

bool PromoOnSale(const GameManager& profile, const services::Clock& clock, int tab) {
    if (!IsTab(tab, kPromoTabs)) return false;
    // Goes by the days left, not by the flag: a card that has run out is on sale again although
    // its flag may still be 1.
    if (tab == kBigCardTab || tab == kSmallCardTab) return PromoCardDaysLeft(profile, clock, tab) == 0;
    return !PromoBought(profile, kPromoIds[static_cast<size_t>(tab)]);
}

bool HeroPackTabShown(const GameManager& profile, int tab) {
    if (tab == kHeroPackTabs - 1) return true;
    return IsTab(tab, kHeroPackTabs) && !PromoBought(profile, kHeroPackIds[static_cast<size_t>(tab)]);
}

bool HeroPackOffered(const GameManager& profile, int tab) {
    // Goes by the hero's level, so a hero gained without the pack ends the offer too.
    return IsTab(tab, kHeroPackTabs) && At(profile.levelHero, kHeroPackHeroes[static_cast<size_t>(tab)]) <= 0;
}

bool PromoSeen(const GameManager& profile, int promoId) {
    return At(profile.CheckClickPromo, promoId) != 0;
}

void MarkPromoSeen(GameManager& profile, int promoId) {
    if (promoId < 0 || promoId >= kPromoSeenFlags) return;
    // Grown before the write below; flags already set keep their values.
    if (profile.CheckClickPromo.size() < static_cast<size_t>(kPromoSeenFlags))
        profile.CheckClickPromo.resize(static_cast<size_t>(kPromoSeenFlags), 0);
    profile.CheckClickPromo[static_cast<size_t>(promoId)] = 1;
}

std::string PromoAppEvent(const std::string& name, bool shownAfter, int countShowPromo) {
    return name + "_" + (shownAfter ? "True" : "False") + "_" + std::to_string(countShowPromo);
}

}  // namespace shop
