// The facilities' readiness is one rule: each row's Collect, the shop's mines tab and the menu's shop dot
// agree for every mine, stamp and payout count, and a change of the device's zone moves none of them.
#include "meta/events/EventFixture.h"
#include "meta/events/FacilityRules.h"
#include "ui/menu/MenuDots.h"

namespace {

using events::Facility;
using events::FacilityRules;

class FacilityDotTest : public EventFixture {};

TEST_F(FacilityDotTest, RowsTabAndMenuDotReadTheStampsAlike) {
    struct Case {
        int facility;
        int64_t ago;
        int payouts;
        bool ready;
    } cases[] = {
        {0, 14399, 0, false}, {0, 14400, 0, true},  {1, 14400, 0, true},  {1, -5000, 0, false},
        {2, 86400, 0, false}, {2, 86400, 3, true},  {2, 86399, 3, false}, {3, 90000, 1, true},
        {3, 90000, 0, false}, {4, 86400, 30, true}, {4, -1, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("facility " + std::to_string(c.facility) + ", " + std::to_string(c.ago) + " s ago");
        GameManager& p = gm();
        const std::string fresh = StampAgo(0);
        p._saveTimeGoldMine = p._saveTimeEnergyMine = p._saveTimeSoulMine = fresh;
        p._saveTimeSmallGemMine = p._saveTimeBigGemMine = fresh;
        p._saveTimeReceiveSoul = p._saveTimeReceiveSmallGemMine = p._saveTimeReceiveBigGemMine = 0;
        FacilityRules rules(p, clock());
        const auto f = static_cast<Facility>(c.facility);
        std::string* stamps[] = {&p._saveTimeGoldMine, &p._saveTimeEnergyMine, &p._saveTimeSoulMine,
                                 &p._saveTimeSmallGemMine, &p._saveTimeBigGemMine};
        int* payouts[] = {nullptr, nullptr, &p._saveTimeReceiveSoul, &p._saveTimeReceiveSmallGemMine,
                          &p._saveTimeReceiveBigGemMine};
        *stamps[c.facility] = StampAgo(c.ago);
        if (payouts[c.facility]) *payouts[c.facility] = c.payouts;
        EXPECT_EQ(rules.Ready(f), c.ready);
        EXPECT_EQ(ravude::ui::FacilityReady(p, clock(), c.facility), c.ready);
        EXPECT_EQ(rules.AnyReady(), c.ready);
        EXPECT_EQ(ravude::ui::ShopDot(p, clock()), c.ready);
        // The zone moves by three hours: the stamps' instants do not.
        clock().SetUtcOffset(std::chrono::hours(5));
        EXPECT_EQ(ravude::ui::FacilityReady(p, clock(), c.facility), c.ready);
        EXPECT_EQ(rules.Ready(f), c.ready);
        clock().SetUtcOffset(std::chrono::hours(2));
    }
}

}  // namespace
