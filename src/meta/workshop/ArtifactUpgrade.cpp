/*
 * Lists the artifacts that can be fed to a target, explains refusals and performs the upgrade.
 * Candidates and FeedRefusal serve the choosing; Upgrade looks the chosen piece up again and
 * repeats the checks before it changes the level, the coins and the bag.
 */
#include "meta/workshop/ArtifactUpgrade.h"

#include <algorithm>
#include <cstddef>

#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/workshop/WorkshopLists.h"

namespace artifact_upgrade {

namespace {

// An isUse of -1 means nobody wears it. Comparing ItemID keeps the target from being fed to
// itself.
bool FeedableArtifact(const ItemController& item, const ItemController& target) {
    return item.type == 2 && item.isUse == -1 && item.ItemID != target.ItemID;
}

}  // namespace

// Indexed by the level before the upgrade: level 3 costs 8000. A level outside the table gives 0.
int Price(int levelItem) {
    return levelItem >= 0 && static_cast<size_t>(levelItem) < goldFollowLevel.size()
               ? goldFollowLevel[static_cast<size_t>(levelItem)]
               : 0;
}

RecordList<ItemController> Candidates(const RecordList<ItemController>& bag, const ItemController& target,
                                      const RecordList<ItemController>& fed) {
    RecordList<ItemController> list;
    // Levels are not filtered here; FeedRefusal turns down a piece of another level with its own
    // message.
    for (const auto& item : bag)
        if (item && FeedableArtifact(*item, target) && !workshop::Holds(fed, item->ItemID))
            list.push_back(item);
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return workshop::ByLevelHeroNewest(*a, *b); });
    return list;
}

Refusal FeedRefusal(const ItemController& target, const ItemController& candidate, int fedCount) {
    if (target.levelItem > kMaxLevel - 1) return {kKeyMax};
    if (candidate.levelItem != target.levelItem) return {kKeyOtherLevel, target.levelItem};
    if (fedCount > 0) return {kKeyFull};
    return {};
}

Refusal UpgradeRefusal(const ItemController& target, int fedCount, const GameManager& gm) {
    if (target.levelItem >= kMaxLevel) return {kKeyMax};
    if (fedCount != 1) return {kKeyEmpty};
    if (gm.totalCoin < Price(target.levelItem)) return {kKeyFewCoins};
    return {};
}

Outcome Upgrade(ItemController& target, int fedId, GameManager& gm, RecordList<ItemController>& bag) {
    Outcome out;
    auto fed = workshop::FindItem(bag, fedId);
    // A piece that is gone, worn or of another level counts as none fed, so the refusal is
    // kKeyEmpty.
    const bool fits = fed && FeedableArtifact(*fed, target) && fed->levelItem == target.levelItem;
    out.refusal = UpgradeRefusal(target, fits ? 1 : 0, gm);
    if (out.refusal) return out;
    // Read before the level rises; afterwards a step from 3 to 4 would cost 16000 instead of 8000.
    out.paid = Price(target.levelItem);
    target.levelItem += 1;
    gm.totalCoin -= out.paid;
    workshop::RemoveFromBag(bag, {fedId});
    return out;
}

}  // namespace artifact_upgrade
