/*
 * Decides which pets can be bought, owned or equipped, with levelPet as the record of ownership: a
 * level of 1 or more means owned. Buy does not equip; that takes a separate Equip call.
 */
#include "meta/pets/PetRules.h"

#include "game/profile/GameManager.h"

namespace pet_rules {

bool IsPet(int id) {
    return id >= 0 && id < kPets;
}

bool Owned(const GameManager& p, int id) {
    // A levelPet shorter than the pet's id reads as not owned.
    return IsPet(id) && static_cast<size_t>(id) < p.levelPet.size() &&
           p.levelPet[static_cast<size_t>(id)] >= 1;
}

bool Equipped(const GameManager& p, int id) {
    return IsPet(id) && p.idPet == id;
}

CellButtons Buttons(const GameManager& p, int id) {
    CellButtons b;
    if (!IsPet(id)) return b;
    const bool owned = Owned(p, id);
    b.buy = id == kSoldPet && !owned;
    b.equip = owned;
    b.equipEnabled = owned && !Equipped(p, id);
    return b;
}

bool Equip(GameManager& p, int id) {
    if (!Owned(p, id)) return false;
    p.idPet = id;
    return true;
}

bool Buy(GameManager& p, int id) {
    // All refusals come before the first change, so a failed purchase leaves the gems and levels
    // untouched.
    if (id != kSoldPet || Owned(p, id) || p.totalGem < kPriceGem) return false;
    // Grown with zeros first, so the write to levelPet below stays in range.
    if (p.levelPet.size() < static_cast<size_t>(kPets)) p.levelPet.resize(static_cast<size_t>(kPets), 0);
    p.totalGem -= kPriceGem;
    p.progressSpendGemEvent += kPriceGem;
    p.levelPet[static_cast<size_t>(id)] = 1;
    GameManager::LogSpendCurrency("BuyPet", "Gem", kPriceGem);
    return true;
}

}  // namespace pet_rules
