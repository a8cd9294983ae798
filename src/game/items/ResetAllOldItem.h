#pragma once
// The rebuild of the bag's items from the item catalogue, run at every main-menu start: every item but
// red items takes its catalogue entry's picture and main stats grown to its upgrade level, by the growth
// an upgrade adds one level at a time. Nothing is rolled and nothing else changes (sub stats, special,
// crit, dodge, affixes, awakening, prices, wearer), so a second pass over the same items changes nothing.
// An item without a catalogue entry is left as it is.
#include <array>

class DataController;
class ItemController;

namespace item_rebuild {

// Growth per upgrade level in percent of the catalogue value, by colour 0 to 2.
inline constexpr std::array<int, 3> kGrowthPercent = {10, 20, 35};
// Red items (type 1) keep everything; rings (type 4) also rebuild their crit damage.
inline constexpr int kRedItem = 1, kRing = 4;

// Rebuilds one item in place from its catalogue entry; false when it was left alone (a red item, or no
// entry).
bool ResetOldItems(ItemController& item, const ItemController& entry);
bool ResetOldItems(ItemController& item, DataController& data);
// Every item of the bag, worn ones included, in bag order; gives how many were rebuilt.
int ResetAll(DataController& data);

}  // namespace item_rebuild
