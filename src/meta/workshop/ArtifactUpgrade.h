#pragma once
// ArtifactUpgrade: raising an artifact one level (0 to 10) by feeding it one other unworn artifact of the
// same level and paying the coins of its current level. Which artifacts may be fed, the refusals in their
// order and the upgrade itself. Plain functions over the profile; the artifact screen only calls them.
#include <array>
#include <vector>

#include "game/data/RecordList.h"

class GameManager;
class ItemController;

namespace artifact_upgrade {

inline constexpr const char* kKeyMax = "UIText/txt_dialog_noti_maxUpgrade";
// Its {0} receives the artifact's level.
inline constexpr const char* kKeyOtherLevel = "Notification/Notifice_ReachLevelItem";
inline constexpr const char* kKeyFull = "Notification/FullSlotAwakenItem";
inline constexpr const char* kKeyEmpty = "Notification/NoSlotAwakenItem";
inline constexpr const char* kKeyFewCoins = "UIText/txt_dialog_noti_notEnoughGold";

inline constexpr int kMaxLevel = 10;
// [current level]: the coins of the next level (level 0 to 1 is free; 10 is never charged).
inline constexpr std::array<int, 11> goldFollowLevel = {0,     2000,   4000,   8000,   16000, 32000,
                                                        64000, 128000, 256000, 512000, 0};
int Price(int levelItem);

// The artifacts that may be fed to target, sorted by level, hero and newest: unworn, not target and not
// already fed.
RecordList<ItemController> Candidates(const RecordList<ItemController>& bag, const ItemController& target,
                                      const RecordList<ItemController>& fed);

// A refusal's text key; arg, when not -1, fills its {0}.
struct Refusal {
    const char* key = nullptr;
    int arg = -1;
    explicit operator bool() const { return key != nullptr; }
};
// Feeding candidate: refused at the top level, for another level (with the artifact's level) or when one
// is fed already.
Refusal FeedRefusal(const ItemController& target, const ItemController& candidate, int fedCount);
// The upgrade: refused at the top level, without exactly one fed artifact, or with too few coins.
Refusal UpgradeRefusal(const ItemController& target, int fedCount, const GameManager& gm);

struct Outcome {
    Refusal refusal;
    int paid = 0;
};
// Upgrades target with the artifact fedId of the bag. The checks run again at the payment: the fed artifact
// must still be an unworn artifact of target's level other than target. Then the level rises by one, the
// coins are paid, the fed artifact leaves the bag and every posList is renumbered.
Outcome Upgrade(ItemController& target, int fedId, GameManager& gm, RecordList<ItemController>& bag);

}  // namespace artifact_upgrade
