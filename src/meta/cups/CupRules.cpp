/*
 * Reads a cup text into entries, picks the entry a turned card pays and credits it to the profile.
 * The functions keep no state of their own: the caller holds the parsed text and the list of
 * undrawn indices. The draw gives an index into the entries and leaves that list as it is, so
 * whoever calls it has to take the index out before the next draw. Marking the chest is a separate
 * step that no grant performs.
 */
#include "meta/cups/CupRules.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"
#include "services/JsonRecord.h"

namespace cups {

namespace {

void AddAt(std::vector<int>& counts, size_t index, int by) {
    if (index < counts.size()) counts[index] += by;
}

// The pointer leads into the profile itself, so a write through it changes the saved flags; a
// difficulty other than 0 to 2 gives null, which the caller must test.
std::vector<int>* ChestFlags(GameManager& gm, int difficulty) {
    switch (difficulty) {
        case 0:
            return &gm.bonusEasy;
        case 1:
            return &gm.bonusHard;
        case 2:
            return &gm.bonusHell;
        default:
            return nullptr;
    }
}

}  // namespace

double DifficultyFactor(int difficulty) {
    switch (difficulty) {
        case 1:
            return 1.5;
        case 2:
            return 2.5;
        default:
            return 1.0;
    }
}

int Amount(const CupInfo& entry, int difficulty) {
    // The test relies on the four scaled types having consecutive codes. The cast drops the
    // fraction: a value of 5 pays 7 on hard (7.5) and 12 on hell (12.5).
    if (entry.type >= kCoin && entry.type <= kStone)
        return static_cast<int>(entry.value * DifficultyFactor(difficulty));
    return entry.value;
}

std::optional<CupData> Parse(std::string_view text) {
    CupData data;
    if (!services::JsonRecord::FromJson(text, data)) return std::nullopt;
    if (data.cup.size() < static_cast<size_t>(kCards)) return std::nullopt;
    // Entries after the third are checked too, so a single bad one refuses the whole text.
    for (const CupInfo& e : data.cup)
        if (e.type < kCoin || e.type > kConditionB || e.value < 0) return std::nullopt;
    return data;
}

int DrawEntry(const std::vector<int>& undrawn, int r) {
    switch (undrawn.size()) {
        case 0:
            return -1;
        case 1:
            return undrawn[0];
        case 2: {
            const int lo = std::min(undrawn[0], undrawn[1]), hi = std::max(undrawn[0], undrawn[1]);
            // A larger index of 2 means entry 2 is still undrawn, and it keeps its
            // ten-in-a-hundred chance. From {0, 2}, 89 draws 0 and 90 draws 2; from {0, 1}, 49
            // draws 0 and 50 draws 1.
            if (hi == 2) return r > 89 ? 2 : lo;
            return r > 49 ? hi : lo;
        }
        // Picks by position, so the list must be ascending for the odds of 45, 45 and 10 in a
        // hundred to fall on entries 0, 1 and 2.
        default:
            if (r < 45) return undrawn[0];
            if (r > 89) return undrawn[2];
            return undrawn[1];
    }
}

int Grant(GameManager& gm, const CupInfo& entry, int difficulty) {
    const int amount = Amount(entry, difficulty);
    switch (entry.type) {
        case kCoin:
            gm.totalCoin += amount;
            EventManager::TriggerEvent("MissionSystem", 51, amount);
            GameManager::LogEarnCurrency("CollectCup", "Coin", amount);
            break;
        case kGem:
            gm.totalGem += amount;
            EventManager::TriggerEvent("MissionSystem", 52, amount);
            GameManager::LogEarnCurrency("CollectCup", "Gem", amount);
            break;
        case kEnergy:
            gm.totalEnergy += amount;
            break;
        case kStone:
            gm.totalStone += amount;
            EventManager::TriggerEvent("MissionSystem", 53, amount);
            GameManager::LogEarnCurrency("CollectCup", "Stone", amount);
            break;
        case kConditionA:
            AddAt(gm.MaterialCondition, 0, amount);
            break;
        case kConditionB:
            AddAt(gm.MaterialCondition, 1, amount);
            break;
        default:
            return 0;
    }
    return amount;
}

void MarkCollected(GameManager& gm, int difficulty, int stage) {
    std::vector<int>* flags = ChestFlags(gm, difficulty);
    if (flags && stage >= 0 && static_cast<size_t>(stage) < flags->size())
        (*flags)[static_cast<size_t>(stage)] = 1;
}

}  // namespace cups
