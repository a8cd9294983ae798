#include "meta/events/PromoRules.h"

#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"

namespace events {

int PromoRules::DefaultTab(int panel) {
    switch (panel) {
        case kPromotionsPanel:
            return 1;
        case kHeroPacksPanel:
            return 3;
        default:
            return 0;
    }
}

bool PromoRules::Bought(int pack) const {
    return pack >= 0 && static_cast<size_t>(pack) < gm_._promoPack.size() &&
           gm_._promoPack[static_cast<size_t>(pack)] != 0;
}

PromoStart PromoRules::ChooseStart(bool dayToCollect) const {
    if (dayToCollect) return {kCalendarPanel, 0};
    // The candidates, in order: a pack not bought draws r in [0, 100) and takes the start when r is at
    // most its bound (and its stage or team gate holds).
    struct Candidate {
        int pack, bound, panel, tab;
        bool gate;
    };
    const Candidate candidates[] = {
        {4, 79, kPromotionsPanel, 1, true},                    // big monthly card
        {3, 79, kPromotionsPanel, 0, true},                    // starter pack
        {2, 39, kHeroPacksPanel, 0, gm_.key_stageEasy >= 11},  // hero 7
        {6, 39, kHeroPacksPanel, 1, gm_.key_stageEasy >= 16},  // hero 13
        {7, 39, kHeroPacksPanel, 2, gm_.key_stageEasy >= 21},  // hero 14
        {8, 49, kPromotionsPanel, 3, gm_.levelTeam <= 9},      // double pack
    };
    // The small monthly card while it was never bought, else the starter pack's page.
    PromoStart start{kPromotionsPanel, Bought(5) ? 0 : 2};
    for (const Candidate& c : candidates) {
        if (Bought(c.pack)) continue;
        const int r = rolls_.Int(0, 99);
        if (r <= c.bound && c.gate) start = {c.panel, c.tab};
    }
    return start;
}

}  // namespace events
