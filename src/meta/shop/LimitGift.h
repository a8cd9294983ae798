#pragma once
// LimitGift: the limited gift offer a hero's level-up arms (levels 15 to 40, offers 0 to 5): seven pieces of
// colour-2 equipment for real money during 24 hours from the arming stamp, the larger offers with coins
// and gems on top: the offer's tables. PackGrants credits the pack; the main menu's button
// (LimitedGiftController) counts its time down; the offer screen shows it.
#include <array>
#include <cstdint>
#include <string>

#include "meta/shop/ChestRules.h"

namespace shop {

constexpr int kLimitGiftOffers = 6;
constexpr int kLimitGiftPieces = 7;
constexpr int64_t kLimitGiftSeconds = 86400;

constexpr std::array<int, kLimitGiftOffers> kLimitGiftLevels = {15, 20, 25, 30, 35, 40};
constexpr std::array<int, kLimitGiftOffers> kLimitGiftCoins = {0, 10000, 20000, 50000, 100000, 200000};
constexpr std::array<int, kLimitGiftOffers> kLimitGiftGems = {0, 100, 200, 500, 1000, 2000};
constexpr std::array<int, kLimitGiftOffers> kLimitGiftWeaponLevel = {1, 2, 3, 4, 5, 6};
constexpr std::array<int, kLimitGiftOffers> kLimitGiftWeaponHero = {0, 2, 3, 0, 3, 1};
constexpr std::array<int, kLimitGiftOffers> kLimitGiftArmourLevel = {2, 3, 6, 8, 10, 11};
// The item type of each piece: the weapon, then helmet, ring, gloves, cloak, body and shoes.
constexpr std::array<int, kLimitGiftPieces> kLimitGiftTypes = {0, 3, 4, 5, 6, 7, 8};

// The offer armed at a hero level, or -1.
int LimitGiftOfferAt(int heroLevel);
// "com.telvar.vaskorel.pack.equip15" … "…equip40"; empty outside 0 to 5.
std::string LimitGiftProduct(int offer);
// Piece `piece` (0 to 6) of an offer, as the chest roll's card (colour 2; the weapon's hero, -1 else).
chest::Card LimitGiftPiece(int offer, int piece);
// The picture of a piece, "ImageItem/…", in the order of the pieces.
std::string LimitGiftPicture(int offer, int piece);

}  // namespace shop
