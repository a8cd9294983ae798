/*
 * Tests and carries out the sale of one slot; Buy asks Owned first, which also keeps a slot out of
 * range away from the skin table.
 */
#include "meta/shop/EventShopRules.h"

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

namespace event_shop {

namespace {

std::shared_ptr<SkinRavude> Skin(int slot) {
    return DataController::Get().GetSkinHero(kSkinHeroes[static_cast<size_t>(slot)]);
}

}  // namespace

bool Owned(const GameManager& profile, int slot) {
    if (slot < 0 || slot >= kSlots) return true;
    if (slot == kPetSlot)
        return static_cast<size_t>(kPet) < profile.levelPet.size() && profile.levelPet[kPet] != 0;
    auto skin = Skin(slot);
    // A missing record reads as not owned, which lets Buy get as far as NoSkinRecord.
    return skin && skin->unlock != 0;
}

Result Buy(GameManager& profile, int slot) {
    if (Owned(profile, slot)) return Result::Owned;
    if (profile.totalLeafSpecial < kPrice) return Result::FewLeaves;
    std::shared_ptr<SkinRavude> skin;
    if (slot != kPetSlot) {
        skin = Skin(slot);
        if (!skin) return Result::NoSkinRecord;
    } else if (static_cast<size_t>(kPet) >= profile.levelPet.size()) {
        return Result::NoSkinRecord;
    }
    // The refusals have all returned by now, so leaves are taken only when there is an entry to
    // mark as owned.
    profile.totalLeafSpecial -= kPrice;
    if (skin)
        skin->unlock = 1;
    else
        profile.levelPet[kPet] = 1;
    return Result::Bought;
}

}  // namespace event_shop
