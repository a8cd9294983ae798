/*
 * Decides a hero's skin number from its record and the unlock state in DataController; Shown and
 * SetWorn both rely on Unlocked.
 */
#include "game/data/HeroSkins.h"

#include <algorithm>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/SkinRavude.h"

namespace hero_skin {

bool HasSkin(int idHr) {
    return std::find(kHeroHaveSkin.begin(), kHeroHaveSkin.end(), idHr) != kHeroHaveSkin.end();
}

bool Unlocked(DataController& data, int idHr) {
    if (!HasSkin(idHr)) return false;
    const auto record = data.GetSkinHero(idHr);
    // A missing record counts as locked.
    return record && record->unlock != 0;
}

int QualitySkin(int quality) {
    return quality <= 0 ? 1 : (quality == 1 ? 2 : 3);
}

int Shown(DataController& data, const HeroInfo& info) {
    // The stored skin is only a flag: 1 is shown as number 4.
    if (info.skin != 0 && Unlocked(data, info.id)) return kSpecialSkin;
    return QualitySkin(info.quality);
}

int Shown(DataController& data, int idHr) {
    const auto info = data.GetHeroByID(idHr);
    // A hero without a record shows skin 1.
    return info ? Shown(data, *info) : QualitySkin(0);
}

std::string Name(int skinNumber) {
    return "set " + std::to_string(skinNumber);
}

Wear SetWorn(DataController& data, HeroInfo& info, bool worn) {
    if (!worn) {
        info.skin = 0;
        return Wear::Done;
    }
    // Checked before Unlocked, which is also false for such heroes and would report Locked.
    if (!HasSkin(info.id)) return Wear::NoSkin;
    if (!Unlocked(data, info.id)) return Wear::Locked;
    info.skin = 1;
    return Wear::Done;
}

}  // namespace hero_skin
