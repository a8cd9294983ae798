/*
 * Looks up the limited gift's level, product, pieces and pictures from fixed tables. An offer
 * number from LimitGiftOfferAt is the index the other functions take, and a piece number picks the
 * same item in both LimitGiftPiece and LimitGiftPicture.
 */
#include "meta/shop/LimitGift.h"

namespace shop {

namespace {

// Rows follow the offers and columns follow kLimitGiftTypes, weapon first; a name moved to another
// column would show the wrong picture for its piece.
constexpr std::array<std::array<const char*, kLimitGiftPieces>, kLimitGiftOffers> kPictures = {{
    {"WpDragonClaw", "HunterHat", "HunterRing", "HunterGloves", "HunterCloak", "HunterArmor", "HunterShoes"},
    {"WpVictorWhisper", "FieryFelineHat", "FieryFelineRing", "FieryFelineGloves", "FieryFelineCloak",
     "FieryFelineArmor", "FieryFelineShoes"},
    {"WpGiftofUnholyBlight", "DemonBloodHat", "DemonBloodRing", "DemonBloodGloves", "DemonBloodCloak",
     "DemonBloodArmor", "DemonBloodShoes"},
    {"WpWorldSlayer", "FrozenPrinceHat", "FrozenPrinceRing", "FrozenPrinceGloves", "FrozenPrinceCloak",
     "FrozenPrinceArmor", "FrozenPrinceShoes"},
    {"WpSoulSmasher", "PhoenixRebirthHat", "PhoenixRebirthRing", "PhoenixRebirthGloves",
     "PhoenixRebirthCloak", "PhoenixRebirthArmor", "PhoenixRebirthShoe"},
    {"WpGodslayer", "ImmortalKingHat", "ImmortalKingRing", "ImmortalKingGloves", "ImmortalKingCloak",
     "ImmortalKingArmor", "ImmortalKingShoes"},
}};

bool IsOffer(int offer) {
    return offer >= 0 && offer < kLimitGiftOffers;
}

}  // namespace

// Only an exact level matches: 25 gives offer 2, while 26 gives -1.
int LimitGiftOfferAt(int heroLevel) {
    for (int k = 0; k < kLimitGiftOffers; ++k)
        if (kLimitGiftLevels[static_cast<size_t>(k)] == heroLevel) return k;
    return -1;
}

std::string LimitGiftProduct(int offer) {
    if (!IsOffer(offer)) return {};
    // The product name ends in the hero level, not the offer number: offer 2 ends in equip25.
    return "com.telvar.vaskorel.pack.equip" + std::to_string(kLimitGiftLevels[static_cast<size_t>(offer)]);
}

chest::Card LimitGiftPiece(int offer, int piece) {
    chest::Card card;
    // An offer or piece out of range gives back the card as default-constructed.
    if (!IsOffer(offer) || piece < 0 || piece >= kLimitGiftPieces) return card;
    const size_t k = static_cast<size_t>(offer);
    card.typesItem = kLimitGiftTypes[static_cast<size_t>(piece)];
    card.idColor = 2;
    // Weapon and armour levels come from separate tables: in offer 3 the weapon is level 4 for
    // hero 0, and the other six pieces are level 8 with hero -1.
    card.levelID = piece == 0 ? kLimitGiftWeaponLevel[k] : kLimitGiftArmourLevel[k];
    card.heroID = piece == 0 ? kLimitGiftWeaponHero[k] : -1;
    return card;
}

std::string LimitGiftPicture(int offer, int piece) {
    // Out of range gives an empty string; offer 0, piece 2 gives ImageItem/HunterRing.
    if (!IsOffer(offer) || piece < 0 || piece >= kLimitGiftPieces) return {};
    return std::string("ImageItem/") + kPictures[static_cast<size_t>(offer)][static_cast<size_t>(piece)];
}

}  // namespace shop
