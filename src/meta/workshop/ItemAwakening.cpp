/*
 * Decides which bag items may be fed to a target, what they give and cost, and how far the target
 * climbs. Awaken ties the steps together: it filters the ids, totals them with PendingOf, takes
 * the coins, removes the fed items and applies ClimbFrom. Candidates and Awaken share the Feedable
 * test, so the list on offer and the final action follow one rule. All refusals come before the
 * first write, so a refused call leaves the profile and bag unchanged.
 */
#include "meta/workshop/ItemAwakening.h"

#include <algorithm>
#include <cstddef>

#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/workshop/WorkshopLists.h"

namespace item_awaken {

// Indexed by awaken level, from 0 to 30: a fed item at level 3 gives 79, and one at level 0 gives
// nothing from this table.
const std::array<int, 31> explevelAwaken = {0,    55,   66,   79,   95,   114,  137,  164,  197,  236,  284,
                                            341,  409,  490,  588,  706,  847,  1017, 1220, 1464, 1757, 2109,
                                            2530, 3036, 3644, 4372, 5247, 6296, 7555, 9066, 10880};

namespace {

// An isUse of -1 means unworn. Comparing ids keeps the target from being fed to itself.
bool Feedable(const ItemController& item, const ItemController& target) {
    return item.type != 1 && item.type != 2 && item.isUse == -1 && item.ItemID != target.ItemID;
}

}  // namespace

int Cap(int colour) {
    return GameManager::MaxAwakenLevel(colour);
}

bool AtCap(const ItemController& item) {
    return item.levelAwaken >= Cap(item.colour);
}

// The 0 returned outside the table also tells ClimbFrom that there is no further step.
int Need(int colour, int levelAwaken) {
    const auto& table = GameManager::maxExpItemAwaken;
    if (colour < 0 || static_cast<size_t>(colour) >= table.size()) return 0;
    const auto& row = table[static_cast<size_t>(colour)];
    return levelAwaken >= 0 && static_cast<size_t>(levelAwaken) < row.size()
               ? row[static_cast<size_t>(levelAwaken)]
               : 0;
}

int LevelKey(int type, int levelID) {
    if (type == 0 || levelID == 0) return levelID;
    if (levelID < 0 || levelID > 12) return 0;
    // Integer division pairs the levels: 5 gives 6 / 2 = 3 and 6 gives 7 / 2 = 3.
    return (levelID + 1) / 2;
}

Value FeedValue(const ItemController& fed, DataController& data) {
    Value v;
    if (fed.levelAwaken >= 0 && static_cast<size_t>(fed.levelAwaken) < explevelAwaken.size())
        v.exp = explevelAwaken[static_cast<size_t>(fed.levelAwaken)];
    // The row's experience is added to that of the awaken level: level 2 with a row worth 100
    // gives 66 + 100 = 166. The gold comes from the row alone.
    if (auto row = data.GetListItemInfoAwaken(LevelKey(fed.type, fed.levelID), fed.colour, fed.levelItem)) {
        v.known = true;
        v.exp += row->expAwaken;
        v.gold = row->goldAwaken;
    }
    return v;
}

RecordList<ItemController> Candidates(const RecordList<ItemController>& bag, const ItemController& target,
                                      const RecordList<ItemController>& fed) {
    RecordList<ItemController> list;
    for (const auto& item : bag)
        if (item && Feedable(*item, target) && !workshop::Holds(fed, item->ItemID)) list.push_back(item);
    // The stable sort keeps bag order among items that compare equal.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return workshop::ByColourTypeSet(*a, *b); });
    return list;
}

const char* FeedRefusal(const ItemController& target, int fedCount) {
    // The cap is tested first, so a capped target with six items fed reports the cap.
    if (AtCap(target)) return kKeyMax;
    if (fedCount >= kMaxFeed) return kKeyFull;
    return nullptr;
}

Pending PendingOf(const ItemController& target, const RecordList<ItemController>& fed, DataController& data) {
    Pending p;
    // Starts from the experience the target already holds, so the total can go straight into
    // ClimbFrom.
    p.exp = target.expAwaken;
    for (const auto& item : fed) {
        if (!item) continue;
        const Value v = FeedValue(*item, data);
        p.exp += v.exp;
        p.gold += v.gold;
    }
    return p;
}

// With needs of 100, 120 and 150, an experience of 250 from level 0 passes two levels and keeps
// 30. Experience equal to a need passes that level and leaves 0.
Climb ClimbFrom(int colour, int levelAwaken, int exp) {
    Climb c;
    c.levelAwaken = levelAwaken;
    c.expAwaken = exp;
    while (c.levelAwaken < Cap(colour)) {
        const int need = Need(colour, c.levelAwaken);
        // A missing need stops the climb and keeps the experience; without this test the item
        // would rise to its cap for free.
        if (need <= 0 || c.expAwaken < need) return c;
        c.needs.push_back(need);
        c.expAwaken -= need;
        ++c.levelAwaken;
    }
    c.expAwaken = 0;
    return c;
}

Outcome Awaken(ItemController& target, const std::vector<int>& fedIds, GameManager& gm,
               RecordList<ItemController>& bag, DataController& data) {
    Outcome out;
    if (AtCap(target)) {
        out.refusal = kKeyMax;
        return out;
    }
    RecordList<ItemController> fed;
    for (int id : fedIds) {
        auto item = workshop::FindItem(bag, id);
        // Ids come from an earlier choice, so each is checked against the present bag. Missing,
        // worn or repeated ids and those past the sixth accepted item are skipped without a
        // refusal.
        if (item && Feedable(*item, target) && !workshop::Holds(fed, id) &&
            static_cast<int>(fed.size()) < kMaxFeed)
            fed.push_back(item);
    }
    if (fed.empty()) {
        out.refusal = kKeyEmpty;
        return out;
    }
    const Pending pending = PendingOf(target, fed, data);
    if (gm.totalCoin < pending.gold) {
        out.refusal = kKeyFewCoins;
        return out;
    }
    gm.totalCoin -= pending.gold;
    out.paid = pending.gold;
    std::vector<int> ids;
    // The ids are taken from the accepted items, not from fedIds, so a skipped item is neither
    // charged for nor removed.
    for (const auto& item : fed) ids.push_back(item->ItemID);
    workshop::RemoveFromBag(bag, ids);
    out.climb = ClimbFrom(target.colour, target.levelAwaken, pending.exp);
    target.levelAwaken = out.climb.levelAwaken;
    target.expAwaken = out.climb.expAwaken;
    GameManager::LogSpendCurrency("AwakenItem", "Coin", pending.gold);
    return out;
}

}  // namespace item_awaken
