#pragma once
// SetDataRavude: a hero's stats as the hero screens and the team power show them. It runs the battle's
// own calculator without a campaign bound, so the sums are the numbers the battle starts from, and it
// writes nothing into the shared stat rows.
#include <vector>

#include "flow/setup/SetDataRavudeGamePlay.h"

class SetDataRavude {
public:
    // Sums hero idHr of the profile; false (sums all 0) when the hero has no records.
    bool SetDataInfo(int idHr);
    const HeroTotals& Sums() const { return sums_; }

    // The power of one hero (0 without records) and of a team (slots of -1 skipped).
    int HeroPower(int idHr);
    int TeamPower(const std::vector<int>& team);

private:
    SetDataRavudeGamePlay calc_;
    HeroTotals sums_;
};
