/*
 * Weighs nine hero stats into a single integer rating; PowerOf converts the float sums and passes
 * them to CalculatePower in its argument order.
 */
#include "meta/ravude/SetPowerHero.h"

#include "flow/setup/SetDataRavudeGamePlay.h"

int SetPowerHero::CalculatePower(int _dmg, int _hp, int _spd, int _critR, int _critD, int _armor,
                                 int _antimagic, int _atkSpd, int _dodge) {
    // Multiplying before halving keeps the 2.5 weight: _dmg 101 gives 505 / 2 = 252, where 101 / 2
    // * 5 would give 250.
    return _hp / 2 + (_dmg * 5) / 2 + _spd + _critR / 2 + _critD * 2 + _armor + _antimagic / 2 + _atkSpd +
           _dodge / 2;
}

int SetPowerHero::PowerOf(const HeroTotals& s) {
    auto i = [](float v) { return static_cast<int>(v); };
    return CalculatePower(s.sumAtk, i(s.sumHp), i(s.sumSpeed), i(s.sumCrit), i(s.critDamage), i(s.sumArmor),
                          i(s.sumAntiMagic), i(s.sumAtkSpeed), i(s.sumDodge));
}
