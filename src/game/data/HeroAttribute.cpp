/*
 * Stores a hero's growth row and answers which gain applies at a given quality. The three gain
 * methods share Pick, each passing its own five columns, so the mapping from quality to column is
 * written once.
 */
#include "game/data/HeroAttribute.h"

namespace {
// Qualities count from 0 but columns from 1, so quality 2 returns the third value, for example
// iatk3.
float Pick(int quality, float a, float b, float c, float d, float e) {
    switch (quality) {
        case 0:
            return a;
        case 1:
            return b;
        case 2:
            return c;
        case 3:
            return d;
        case 4:
            return e;
        // A quality such as -1 or 5 yields no gain instead of the nearest column, unlike
        // hero_skin::QualitySkin, which takes the nearest end.
        default:
            return 0;
    }
}
}  // namespace

// Arguments come in blocks of five, attack then hp then armor, each running from quality 0 to 4.
// All fifteen are floats, so a shifted argument compiles and moves every later gain by one
// quality.
std::shared_ptr<HeroAttribute> HeroAttribute::Create(int id, float iatk1, float iatk2, float iatk3,
                                                     float iatk4, float iatk5, float ihp1, float ihp2,
                                                     float ihp3, float ihp4, float ihp5, float iarmor1,
                                                     float iarmor2, float iarmor3, float iarmor4,
                                                     float iarmor5) {
    auto r = std::make_shared<HeroAttribute>();
    r->id = id;
    r->iatk1 = iatk1;
    r->iatk2 = iatk2;
    r->iatk3 = iatk3;
    r->iatk4 = iatk4;
    r->iatk5 = iatk5;
    r->ihp1 = ihp1;
    r->ihp2 = ihp2;
    r->ihp3 = ihp3;
    r->ihp4 = ihp4;
    r->ihp5 = ihp5;
    r->iarmor1 = iarmor1;
    r->iarmor2 = iarmor2;
    r->iarmor3 = iarmor3;
    r->iarmor4 = iarmor4;
    r->iarmor5 = iarmor5;
    return r;
}

float HeroAttribute::AttackGain(int quality) const {
    return Pick(quality, iatk1, iatk2, iatk3, iatk4, iatk5);
}
float HeroAttribute::HpGain(int quality) const {
    return Pick(quality, ihp1, ihp2, ihp3, ihp4, ihp5);
}
float HeroAttribute::ArmorGain(int quality) const {
    return Pick(quality, iarmor1, iarmor2, iarmor3, iarmor4, iarmor5);
}

// The keys keep the column numbers 1 to 5, one above the quality they serve.
void HeroAttribute::Fields(engine::FieldVisitor& f) {
    f("id", id);
    f("iatk1", iatk1);
    f("iatk2", iatk2);
    f("iatk3", iatk3);
    f("iatk4", iatk4);
    f("iatk5", iatk5);
    f("ihp1", ihp1);
    f("ihp2", ihp2);
    f("ihp3", ihp3);
    f("ihp4", ihp4);
    f("ihp5", ihp5);
    f("iarmor1", iarmor1);
    f("iarmor2", iarmor2);
    f("iarmor3", iarmor3);
    f("iarmor4", iarmor4);
    f("iarmor5", iarmor5);
}
