/*
 * Sells, draws and stores a new affix for an artifact slot, and writes the affix texts. Pay, Roll
 * and Keep are separate steps that do not check each other, so the caller must pay before rolling.
 * The artifact changes only in Keep, so a discarded roll leaves it as it was but its price stays
 * spent.
 */
#include "meta/workshop/AffixReroll.h"

#include <algorithm>
#include <cstddef>

#include "framework/util/MathUtils.h"
#include "game/data/ItemController.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/ItemTexts.h"

namespace affix_reroll {

// Position 0 belongs to id 1. The weights add up to 2470, so id 1 has about 12 percent and id 14,
// with weight 20, about 0.8 percent.
const std::vector<float> pointRandomAffix = {300, 30,  100, 100, 30, 300, 30, 300, 300,
                                             300, 150, 150, 150, 20, 20,  70, 70,  50};

// Display text only; Roll does not read it. The lower bound carries its own percent sign because
// RangeLine adds the unit once, after the upper bound.
const std::array<const char*, 18> desAffix = {"100 - 450",  "3% - 13",  "5% - 30",   "50 - 450", "10% - 50",
                                              "300 - 1300", "3% - 13",  "100 - 450", "50 - 250", "50 - 250",
                                              "3% - 13",    "1% - 5.5", "1% - 5.5",  "5% - 20",  "5% - 20",
                                              "10% - 30",   "10% - 30", "1% - 5"};

const char* Pay(GameManager& gm, bool gems) {
    if (gems) {
        // Exactly 20 gems is enough.
        if (gm.totalGem < kPriceGem) return kKeyFewGems;
        gm.totalGem -= kPriceGem;
        gm.progressSpendGemEvent += kPriceGem;
        GameManager::LogSpendCurrency("RefreshAffix", "Gem", kPriceGem);
        return nullptr;
    }
    if (gm.totalCoin < kPriceGold) return kKeyFewCoins;
    gm.totalCoin -= kPriceGold;
    return nullptr;
}

Rolled Roll(RollSource& source, SetDataItemsInGame& roller) {
    Rolled r;
    // A negative index is raised to 0, so the id is at least 1.
    r.id = 1 + std::max(0, BrackwynGames::Util::MathUtils::IndexByChance(pointRandomAffix, source.Unit()));
    r.value = roller.RandomAttributeArtifact(r.id);
    return r;
}

bool Keep(ItemController& artifact, int slot, const Rolled& rolled) {
    if (artifact.type != 2 || slot < 0 || slot >= kSlots || rolled.id < 1 || rolled.id > 18) return false;
    // Both lists are checked before either is written, so a slot cannot get a new id with an old
    // value.
    if (artifact.idArtifact.size() <= static_cast<size_t>(slot) ||
        artifact.attributeArtifact.size() <= static_cast<size_t>(slot))
        return false;
    artifact.idArtifact.Edit()[static_cast<size_t>(slot)] = rolled.id;
    artifact.attributeArtifact.Edit()[static_cast<size_t>(slot)] = rolled.value;
    return true;
}

std::string AffixLine(int kind, int value, bool revealed) {
    if (kind < 1 || kind > 18) return {};
    // A hidden affix shows neither unit nor label, which would tell its kind.
    return "+ " + (revealed ? std::to_string(value) + ItemTexts::AffixUnit(kind) + ItemTexts::AffixLabel(kind)
                            : std::string("?"));
}

std::string RangeLine(int idArtifact) {
    // Takes an index from 0, while AffixLine takes a kind from 1: index 0 is kind 1, 100 - 450.
    if (idArtifact < 0 || static_cast<size_t>(idArtifact) >= desAffix.size()) return {};
    const int kind = idArtifact + 1;
    return std::string(". ") + desAffix[static_cast<size_t>(idArtifact)] + ItemTexts::AffixUnit(kind) +
           ItemTexts::AffixLabel(kind);
}

}  // namespace affix_reroll
