#pragma once
// Support potions: five kinds, each a percentage boost to one stat of every hero for one battle. The
// player marks kinds before a battle (the marks live for the run and are not saved); the battle that
// applies the boosts pays one potion of every marked kind it takes, in whatever mode, and clears every
// mark. A marked kind with no potion left is not taken.
#include <array>
#include <string>

class GameManager;

namespace support_potions {

inline constexpr int kKinds = 5;
// By kind: the stat's title word ("UIText/txt_" + word) and its boost in percent.
inline constexpr std::array<const char*, kKinds> kTitleWord = {"Damage", "HP", "Armor", "CritRate", "Speed"};
inline constexpr std::array<int, kKinds> kPercent = {10, 20, 10, 10, 25};

// A tap on kind k: a marked kind is unmarked; an unmarked one is marked while a potion of it is held.
// False (nothing changes) for a kind outside the table or an unmarked kind without a potion.
bool Toggle(GameManager& profile, int k);
bool Marked(const GameManager& profile, int k);
int Held(const GameManager& profile, int k);

// The kinds one battle takes: every marked kind with a potion held pays one; every mark is cleared.
using Taken = std::array<bool, kKinds>;
Taken TakeForBattle(GameManager& profile);

// The panel's texts: "x" and the count; "+", the percent, "% " and the stat's localized title.
std::string CountText(const GameManager& profile, int k);
std::string TitleKey(int k);

}  // namespace support_potions
