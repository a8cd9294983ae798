#pragma once
// SetPowerHero: the hero power rating. One hero's plain sums become one integer; a team's power is the
// sum over its filled slots. 32-bit integer arithmetic, each division truncating toward zero on its own.
#include <vector>

struct HeroTotals;

class SetPowerHero {
public:
    static int CalculatePower(int _dmg, int _hp, int _spd, int _critR, int _critD, int _armor, int _antimagic,
                              int _atkSpd, int _dodge);
    // The rating of a hero's sums, each real sum truncated toward zero first.
    static int PowerOf(const HeroTotals& sums);
};
