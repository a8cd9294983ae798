#pragma once
// EventShopRules: the event shop's eight slots as plain functions over the profile and the skin records:
// seven hero skins and pet 5, each for 30 special leaves and each once.
#include <array>

class GameManager;

namespace event_shop {

constexpr int kSlots = 8;
constexpr int kPetSlot = 7;
constexpr int kPet = 5;
constexpr int kPrice = 30;
// The heroes whose skins slots 0 to 6 sell.
constexpr std::array<int, 7> kSkinHeroes = {0, 1, 3, 5, 9, 4, 8};

// True when the player owns what the slot sells (a slot out of range reads as owned: nothing to sell).
bool Owned(const GameManager& profile, int slot);

enum class Result { Bought, FewLeaves, Owned, NoSkinRecord };
// Buys a slot: refused when owned, when fewer than 30 leaves are left, or when the skin has no record to
// unlock (nothing is charged then); otherwise 30 leaves are taken and the skin or pet owned.
Result Buy(GameManager& profile, int slot);

}  // namespace event_shop
