#pragma once
// PromoRules: the daily calendar's left column over the profile: which panel and tab page the calendar
// starts on. Each one-time pack not bought yet is a candidate, tested in a fixed order with a draw of its
// own (a later one overrides an earlier one); the choice is shown only when no day waits to be collected,
// so nothing is drawn while one does.

class GameManager;
class RollSource;

namespace events {

struct PromoStart {
    int panel = 0;  // 0 the calendar, 1 the promotions, 2 the limited hero packs
    int tab = 0;    // the tab page of that panel
};

class PromoRules {
public:
    static constexpr int kCalendarPanel = 0, kPromotionsPanel = 1, kHeroPacksPanel = 2;
    static constexpr int kPanels = 3;
    // The panels' tabs and their promo ids are the panels' own (shop::kPromoIds, shop::kHeroPackIds).

    // The tab a panel selects when the calendar names none: the calendar's first, the big monthly card,
    // the wuku pack.
    static int DefaultTab(int panel);

    PromoRules(const GameManager& gm, RollSource& rolls) : gm_(gm), rolls_(rolls) {}

    // Where the calendar starts: with a day to collect on the calendar's first tab (nothing drawn);
    // else on the pack the candidates choose.
    PromoStart ChooseStart(bool dayToCollect) const;

private:
    bool Bought(int pack) const;

    const GameManager& gm_;
    RollSource& rolls_;
};

}  // namespace events
