#pragma once
// AffixReroll: a new random affix for one of an artifact's five slots, for 20 gems or 5000 coins a roll,
// kept or discarded after it is seen; and the value range of each affix kind that the reroll screen's help
// lists. Plain functions over the profile; the reroll screen only calls them.
#include <array>
#include <string>
#include <vector>

class GameManager;
class ItemController;
class RollSource;
class SetDataItemsInGame;

namespace affix_reroll {

inline constexpr int kPriceGem = 20, kPriceGold = 5000;
inline constexpr const char* kKeyFewGems = "UIText/txt_dialog_noti_notEnoughGem";
inline constexpr const char* kKeyFewCoins = "UIText/txt_dialog_noti_notEnoughGold";
inline constexpr int kSlots = 5;

// The weights of affix ids 1 to 18 (id 1 weighs 300 here, more than in a new artifact's roll).
extern const std::vector<float> pointRandomAffix;

// Pays one roll with gems (counted toward the gem-spending event and reported) or coins; the refusal's key
// when the purse is short (nothing changes), else null.
const char* Pay(GameManager& gm, bool gems);

struct Rolled {
    int id = 0;
    int value = 0;
};
// An affix id by the weights (drawn from source), then its value by the roller's own affix value roll.
Rolled Roll(RollSource& source, SetDataItemsInGame& roller);

// Keeps a roll: slot 0 to 4 of the artifact takes both id and value; false (nothing changes) for another
// slot, an item that is not an artifact or an affix id outside 1 to 18.
bool Keep(ItemController& artifact, int slot, const Rolled& rolled);

// An affix line without a slot tag: "+ value unit label", or "+ ?" for a slot not open yet; empty for a
// kind outside 1 to 18.
std::string AffixLine(int kind, int value, bool revealed);

// The affix range help: the range text of each kind 1 to 18 by index 0 to 17.
extern const std::array<const char*, 18> desAffix;
// Line idArtifact (0 to 17): ". ", the range, the unit and the localized label of kind idArtifact + 1;
// empty for another index.
std::string RangeLine(int idArtifact);

}  // namespace affix_reroll
