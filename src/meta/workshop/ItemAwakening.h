#pragma once
// ItemAwakening: raising an item's awaken level by feeding it other bag items. What one fed item gives
// (the experience of its own awaken level plus its item-awakening row's experience) and costs (the row's
// coins), which items may be fed, the refusals, and the awakening: the coins are paid, the fed items leave
// the bag and the item climbs one level for every full step of experience up to its colour's cap, where the
// experience beyond is lost. Plain functions over the profile; the awakening screen only calls them.
#include <array>
#include <string>
#include <vector>

#include "game/data/RecordList.h"

class DataController;
class GameManager;
class ItemController;

namespace item_awaken {

// Refusals, as text keys of the game-wide notice.
inline constexpr const char* kKeyMax = "UIText/txt_dialog_noti_maxUpgrade";
inline constexpr const char* kKeyFull = "Notification/FullSlotAwakenItem";
inline constexpr const char* kKeyEmpty = "Notification/NoSlotAwakenItem";
inline constexpr const char* kKeyFewCoins = "UIText/txt_dialog_noti_notEnoughGold";

inline constexpr int kMaxFeed = 6;

// [a fed item's own awaken level]: the experience it gives for the levels it already has.
extern const std::array<int, 31> explevelAwaken;

// The top awaken level of a colour: colour x 10 + 10.
int Cap(int colour);
bool AtCap(const ItemController& item);
// The experience from the item's level to the next; 0 outside the table.
int Need(int colour, int levelAwaken);

// The row key of a fed item: a weapon's levelID, or for the other types levelID 0 as 0, 1-2 as 1, 3-4 as 2,
// 5-6 as 3, 7-8 as 4, 9-10 as 5, 11-12 as 6 and above 12 as 0.
int LevelKey(int type, int levelID);

struct Value {
    int exp = 0;
    int gold = 0;
    bool known = false;  // an item-awakening row matched
};
// What feeding the item gives and costs. An item whose row is missing gives only the experience of its own
// awaken level and costs nothing.
Value FeedValue(const ItemController& fed, DataController& data);

// The items that may be fed to target, sorted by colour, type, set and id: unworn, neither red items nor
// artifacts, not target and not already fed.
RecordList<ItemController> Candidates(const RecordList<ItemController>& bag, const ItemController& target,
                                      const RecordList<ItemController>& fed);

// Why another item may not be fed now (the cap, or six already fed); null when it may.
const char* FeedRefusal(const ItemController& target, int fedCount);

// The experience after feeding (the item's own plus the fed items') and the coins it costs.
struct Pending {
    int exp = 0;
    int gold = 0;
};
Pending PendingOf(const ItemController& target, const RecordList<ItemController>& fed, DataController& data);

// The climb of a colour from a level with that experience: the need of each level passed, the level
// reached and the experience kept (0 at the cap).
struct Climb {
    std::vector<int> needs;
    int levelAwaken = 0;
    int expAwaken = 0;
};
Climb ClimbFrom(int colour, int levelAwaken, int exp);

struct Outcome {
    const char* refusal = nullptr;
    int paid = 0;
    Climb climb;
};
// Awakens target in the bag with the items of fedIds. Only the fed items still in the bag, unworn and
// neither target, red items nor artifacts count; refused (nothing changes) at the cap, with nothing to
// feed, or with fewer coins than the feeding costs. Otherwise the coins are paid, the fed items leave the
// bag (every posList renumbered), the item climbs and keeps the rest of the experience, and the spend is
// reported.
Outcome Awaken(ItemController& target, const std::vector<int>& fedIds, GameManager& gm,
               RecordList<ItemController>& bag, DataController& data);

}  // namespace item_awaken
