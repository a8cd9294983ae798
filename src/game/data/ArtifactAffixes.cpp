/*
 * Lowers over-limit values in an item's paired lists of affix kinds and values; the bag form runs
 * the item form on entries of type 2 and adds up the changes.
 */
#include "game/data/ArtifactAffixes.h"

#include <algorithm>

#include "game/data/ItemController.h"

namespace ArtifactAffixes {

int Repair(ItemController& item) {
    int changed = 0;
    const size_t n = std::min(item.idArtifact.size(), item.attributeArtifact.size());
    // The shorter list bounds the loop, so unpaired entries are skipped.
    for (size_t k = 0; k < n; ++k) {
        const int kind = item.idArtifact[k];
        const int most = kind == kFlatDamage ? kMaxFlatDamage : kind == kFlatHP ? kMaxFlatHP : 0;
        if (most > 0 && item.attributeArtifact[k] > most) {
            item.attributeArtifact.Edit()[k] = most;
            ++changed;
        }
    }
    return changed;
}

int Repair(RecordList<ItemController>& bag) {
    int changed = 0;
    for (auto& item : bag)
        if (item && item->type == 2) changed += Repair(*item);
    return changed;
}

}  // namespace ArtifactAffixes
