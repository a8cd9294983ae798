#pragma once
// HeroAttribute: one hero's growth row: the per-level gains of attack, hp and armor for qualities 0 to 4
// (columns 1 to 5).
#include <memory>

#include "engine/Reflection.h"

class HeroAttribute {
public:
    int id = 0;  // hero id
    float iatk1 = 0, iatk2 = 0, iatk3 = 0, iatk4 = 0, iatk5 = 0;
    float ihp1 = 0, ihp2 = 0, ihp3 = 0, ihp4 = 0, ihp5 = 0;
    float iarmor1 = 0, iarmor2 = 0, iarmor3 = 0, iarmor4 = 0, iarmor5 = 0;

    // The 16 values in field order.
    static std::shared_ptr<HeroAttribute> Create(int id, float iatk1, float iatk2, float iatk3, float iatk4,
                                                 float iatk5, float ihp1, float ihp2, float ihp3, float ihp4,
                                                 float ihp5, float iarmor1, float iarmor2, float iarmor3,
                                                 float iarmor4, float iarmor5);

    // The gains of a quality 0 to 4; 0 for any other quality.
    float AttackGain(int quality) const;
    float HpGain(int quality) const;
    float ArmorGain(int quality) const;

    void Fields(engine::FieldVisitor& f);
};
