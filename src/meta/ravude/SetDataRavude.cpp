#include "meta/ravude/SetDataRavude.h"

#include "meta/ravude/SetPowerHero.h"

bool SetDataRavude::SetDataInfo(int idHr) {
    sums_ = HeroTotals{};
    if (!calc_.SumStats(idHr)) return false;
    sums_ = calc_.totals;
    return true;
}

int SetDataRavude::HeroPower(int idHr) {
    return SetDataInfo(idHr) ? SetPowerHero::PowerOf(sums_) : 0;
}

int SetDataRavude::TeamPower(const std::vector<int>& team) {
    int sum = 0;
    for (int id : team)
        if (id != -1) sum += HeroPower(id);
    return sum;
}
