#pragma once
// The warehouse's rules: the three tabs' lists of what the player holds apart from items, each entry a list
// code and a count (entries of count 0 are left out), the picture and the information dialog's reward id of
// a code, and the event chest that opens for a random amount of coins. Plain functions over the profile and
// the hero records; the screen draws them.
//
// List codes: 0 to 99 enemy materials, 100 to 105 upgrade materials, 150 to 152 hero fragments, 300 + hero
// id a hero's souls, 1000 + i soul lamps (1002 energy potions, 1003 wheel tickets, 1004 chaos coins, 1011
// raid tickets, 1015 super wheel tickets), 2000 ancient tokens, 2001 black pearls, 3000 to 3002 the limited
// event's items, 3006 snowmen, 3007 event chests.
#include <string>
#include <vector>

class DataController;
class GameManager;
class RollSource;

namespace warehouse {

inline constexpr int kTabs = 3;
inline constexpr int kEnergyCode = 1002, kChestCode = 3007;

// The cell a list entry is made from: the ordinary one, the energy potions' (with its use button) or the
// event chests' (with its open button).
enum class CellKind { Ordinary, Energy, Chest };
struct Entry {
    int code = 0;
    int count = 0;
    CellKind kind = CellKind::Ordinary;
    bool operator==(const Entry&) const = default;
};

// Tab 0: other currencies, upgrade materials, the limited event's items (only while it runs); tab 1:
// ancient tokens, hero fragments, hero souls; tab 2: soul lamps, then enemy materials. Any other tab is
// empty.
std::vector<Entry> List(int tab, const GameManager& profile, DataController& data);

// The reward id the information dialog is opened with for a list code.
int RewardId(int code);
// The picture of a code ("ImageMaterial/Material" + code; every hero's souls share "Material300"), and the
// hero's own soul picture over it for codes 300 to 349 (empty otherwise).
std::string Picture(int code);
std::string SoulPicture(int code);

// The coins an event chest gives for a roll r in [0, 1000]: the first band whose bound r is below.
int ChestCoins(float roll);
// Opens one event chest: refused (0, nothing changes) without a chest; else the coins are credited and one
// chest is taken. Gives the coins.
int OpenChest(GameManager& profile, RollSource& roll);

}  // namespace warehouse
