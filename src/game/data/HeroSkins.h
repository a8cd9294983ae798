#pragma once
// HeroSkins: which of its four looks a hero shows, one rule for every place that draws a hero (the hero
// screen, the team pickers, the hub map's walking hero and every battle). Skin number 1, 2 or 3 follows
// the quality (0, 1, 2 and above); 4 is the special skin, which seven heroes have and which counts only
// while its record is unlocked. A skeleton names skin number n "set n".
//
// The stored values are read defensively: a worn skin the hero has no record for, or whose record is
// still locked, shows the quality look; a quality outside 0 to 4 is taken as its nearest end.
#include <array>
#include <string>

class DataController;
class HeroInfo;

namespace hero_skin {

// The heroes that have a special skin, in the order the skin tab lists them.
inline constexpr std::array<int, 7> kHeroHaveSkin = {0, 1, 3, 5, 9, 4, 8};
inline constexpr int kSpecialSkin = 4;

bool HasSkin(int idHr);
// The special skin of hero idHr is owned (its record is unlocked).
bool Unlocked(DataController& data, int idHr);

// The skin number of the quality look: 1, 2 or 3.
int QualitySkin(int quality);
// The skin number hero idHr shows with its record: 4 while it wears an owned special skin, else the
// quality look.
int Shown(DataController& data, const HeroInfo& info);
int Shown(DataController& data, int idHr);
// "set " and the number.
std::string Name(int skinNumber);

enum class Wear { Done, NoSkin, Locked };
// Puts the special skin on (worn = true) or takes it off. Refused, with nothing changed, for a hero
// without a special skin or one whose skin is not owned (taking off is always allowed).
Wear SetWorn(DataController& data, HeroInfo& info, bool worn);

}  // namespace hero_skin
