#pragma once
// ItemTexts: what the item detail panel writes of an item, as plain functions: its name and description
// keys, the required level, the two main stats with the gain of the upgrades, sub stats and the special
// bonus, red-item texts, artifact affixes, set steps and the awakening bonus. Texts are localized by key
// with the profile's language; numbers are written in their shortest form (1.5, 12).
#include <array>
#include <string>

#include "game/data/RecordList.h"

class ItemController;

namespace ItemTexts {

// Names of the special bonuses 0 to 15; the label of a name N is the localized "UIText/txt_" + N.
extern const std::array<const char*, 16> DesSpecial;
// Stat icon index 0 to 7 to its DesSpecial entry.
inline constexpr std::array<int, 8> IndexCSSet = {0, 1, 4, 3, 2, 5, 15, 7};
// Sub stat id 0 to 7 to its stat icon index.
inline constexpr std::array<int, 8> idIconSub = {0, 1, 4, 6, 2, 5, 7, 3};
// Item type 0 to 8 to the stat icon index of its awakening bonus.
inline constexpr std::array<int, 9> IdAwaken = {0, 0, 0, 7, 9, 3, 4, 1, 5};
// Tags behind affixes 1 to 5 and set steps 1 to 3.
inline constexpr std::array<const char*, 5> afterArtifact = {"[1/10]", "[3/10]", "[5/10]", "[7/10]",
                                                             "[9/10]"};
inline constexpr std::array<const char*, 3> stringAfterSet = {"[2/6]", "[4/6]", "[6/6]"};
inline constexpr const char* kGreen = "<color=#38C017>";

// The localized label "UIText/txt_" + name.
std::string Label(const std::string& name);
// The label of a stat icon index (0 damage, 1 HP, 2 speed, 3 crit rate, 4 armor, 5 resist magic, 6 attack
// speed, 7 evasion, 9 crit damage); empty for another index.
std::string StatLabel(int statIcon);

std::string NameKey(const ItemController& item);
std::string DescriptionKey(const ItemController& item);
// The localized name, with " +" and the level behind it from level 1 on (never for red items).
std::string Name(const ItemController& item);
// The localized description; an artifact's holds its hero effect at its level.
std::string Description(const ItemController& item);
// "Required: Level n", and for an artifact a second line with its hero's name.
std::string RequiredText(const ItemController& item);

// The stat icon indexes of the two main stats of a type (a weapon's second by its variant); -1 for none.
std::array<int, 2> MainStatIcons(int type, int heroID);
// "+ base unit label", from level 1 on followed by the green gain of the upgrades. base is the catalogue
// entry; without one the item's own value is its base. Empty for an index without a stat.
std::string MainStatText(int statIcon, const ItemController& item, const ItemController* base);
// The icon index of a sub stat id (-1 for an unknown id) and its text "+ value label" (empty then).
int SubStatIcon(int idSub);
std::string SubStatText(int idSub, const ItemController& item);
// What a catalogue entry may roll of a sub stat: "label (min-max)" ("Damage(min-max)" for damage), with "?"
// for a range the entry does not hold; empty for an unknown id.
std::string SubRangeText(int idSub, const ItemController& entry);
// "+12% Gold"; skill cooldown and effect resistance read with "-".
std::string SpecialText(int idSpecial, int percentSpecial);
// The bonus, and on the next line in red the drawback, of a red item kind.
std::string RedItemText(int levelID);

// The text behind an affix kind's value (" " or "% ") and its localized label; empty outside 1 to 18.
std::string AffixUnit(int kind);
std::string AffixLabel(int kind);
// Affix slot k (0 to 4) of an artifact: "+ value unit label" once revealed at its level, "+ ?" before,
// then its green tag; empty for a kind outside 1 to 18.
std::string AffixText(int k, int kind, int value, bool revealed);
// Whether slot k is revealed at the artifact's level.
bool AffixRevealed(int k, int levelItem);

// The set pieces hero idHr wears of the set levelID (types 3 to 8); 0 for no hero.
int CountSet(const RecordList<ItemController>& bag, int idHr, int levelID);
// Step i (0 to 2) of set levelID: "+ 3% Armor  [2/6]"; empty for an unknown set.
std::string SetStepText(int levelID, int step);
int SetStepIcon(int levelID, int step);
// A step is lit from 2, 4 and 6 worn pieces.
bool SetStepLit(int step, int countSet);

// "+ 1.2% Evasion": the awakening bonus of the item's type at its awaken level.
std::string AwakenText(const ItemController& item);
// The awaken bar's fill and "exp/max" below the cap; at the cap (or outside the table) full and empty.
float AwakenFill(const ItemController& item);
std::string AwakenProgress(const ItemController& item);

// "Success rate: 52.5%".
std::string RateText(float percent);
// "<color=red>3</color>/6" when too few are held, white otherwise.
std::string MaterialText(int held, int need);

}  // namespace ItemTexts
