#pragma once
// PromoPacks: what the two promotion panels of the daily rewards sell and show, as plain functions over
// the profile. The promotions panel (CoolEvent) has five tabs: the starter pack, the big and the small
// monthly card, the double pack and the team bundle; the limited hero-pack panel (LimitEvent) four, one
// hero each (7, 13, 14, 17). Each tab has a promo id, which indexes the one-time pack flags (_promoPack)
// and the run's seen flags behind the tabs' red dots (CheckClickPromo). PackGrants credits the packs.
#include <array>
#include <string>

class GameManager;

namespace services {
class Clock;
}

namespace shop {

constexpr int kPromoTabs = 5;
constexpr int kHeroPackTabs = 4;
constexpr int kPromoSeenFlags = 11;

enum PromoTab { kStarterTab, kBigCardTab, kSmallCardTab, kDoublePackTab, kTeamBundleTab };

constexpr std::array<int, kPromoTabs> kPromoIds = {3, 4, 5, 8, 9};
// The pack word of each tab (after "com.telvar.vaskorel.") and how many times its price the crossed-out
// price beside it is.
constexpr std::array<const char*, kPromoTabs> kPromoWords = {"starter.pack", "big.monthly", "small.monthly",
                                                             "double.pack", "team.bundle"};
constexpr std::array<int, kPromoTabs> kPromoSaleTimes = {10, 5, 5, 2, 5};

constexpr std::array<int, kHeroPackTabs> kHeroPackIds = {2, 6, 7, 10};
constexpr std::array<int, kHeroPackTabs> kHeroPackHeroes = {7, 13, 14, 17};
constexpr std::array<const char*, kHeroPackTabs> kHeroPackWords = {"kamadier", "shimon", "azula", "wuku"};
constexpr std::array<int, kHeroPackTabs> kHeroPackSaleTimes = {4, 3, 3, 3};

// Whether the one-time pack of a promo id was bought.
bool PromoBought(const GameManager& profile, int promoId);

// ---- the promotions panel
// The starter and double-pack tabs go for good once bought (from the next build of the panel); the
// monthly cards and the team bundle keep theirs.
bool PromoTabShown(const GameManager& profile, int tab);
// Whether a tab's pack can be bought now: the one-time packs until bought, a monthly card while it does
// not run.
bool PromoOnSale(const GameManager& profile, const services::Clock& clock, int tab);
// The days left of a tab's monthly card, 0 when it does not run (or the tab is no card).
int PromoCardDaysLeft(const GameManager& profile, const services::Clock& clock, int tab);

// ---- the limited hero-pack panel
// The hero tabs 0 to 2 go once their pack was bought; the last (hero 17) stays.
bool HeroPackTabShown(const GameManager& profile, int tab);
// A hero's pack is offered while the hero is not owned.
bool HeroPackOffered(const GameManager& profile, int tab);

// ---- the tabs' red dots: lit until the tab is seen in this run
bool PromoSeen(const GameManager& profile, int promoId);
void MarkPromoSeen(GameManager& profile, int promoId);

// The social network's app event of a purchase: name + "_" + "True"/"False" (the screen was opened by the
// start-up promotion) + "_" + the promotions shown so far.
std::string PromoAppEvent(const std::string& name, bool shownAfter, int countShowPromo);

}  // namespace shop
