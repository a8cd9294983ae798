#pragma once
// ArtifactAffixes: the repair of stored artifact affixes. Older versions could store a flat-damage affix
// above 450 or a flat-HP affix above 1300, past the highest value the roller draws; the profile load
// (ProfileStore) clamps them to those maxima once, so the item detail panel only reads them.
#include "game/data/RecordList.h"

class ItemController;

namespace ArtifactAffixes {

inline constexpr int kFlatDamage = 1, kMaxFlatDamage = 450;
inline constexpr int kFlatHP = 6, kMaxFlatHP = 1300;

// Clamps the item's affixes; the number of values changed.
int Repair(ItemController& item);
int Repair(RecordList<ItemController>& bag);

}  // namespace ArtifactAffixes
