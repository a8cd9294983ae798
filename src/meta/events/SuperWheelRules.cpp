/*
 * Plays one spin of a ticket-paid wheel straight on the profile. SpinOnce asks Check first, then
 * spends the ticket and raises the counters, draws the segment, works out the stop angle and hands
 * the same Spin to Credit, so the angle and the prize come from one segment. The random draws run
 * in a fixed order: segment, shortBy, then whatever the prize itself needs. Nothing is undone once
 * the ticket is spent, not even when an item cannot be built.
 */
#include "meta/events/SuperWheelRules.h"

#include <vector>

#include "engine/Log.h"
#include "framework/events/EventManager.h"
#include "framework/util/MathUtils.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "meta/events/LuckyWheelRules.h"
#include "meta/shop/ChestRules.h"

namespace events {

namespace {

constexpr int kArtifactType = 2, kArtifactColour = 4, kArtifactLevelId = 0, kHeroes = 18;

// Level 1 or more means owned; the size test keeps the read in range when the list is too short to
// hold pet 8.
bool OwnsPrizePet(const GameManager& profile) {
    const size_t pet = SuperWheelRules::kPrizePet;
    return pet < profile.levelPet.size() && profile.levelPet[pet] >= 1;
}

}  // namespace

SuperWheelRules::SuperWheelRules(GameManager& profile, RollSource& rolls, SetDataItemsInGame& roller)
    : profile_(profile), rolls_(rolls), roller_(roller) {}

// Bag room is asked for before every spin, even though only segments 5 and 6 give an item, because
// the segment is not drawn yet. With a full bag and no ticket the answer is BagFull.
SuperWheelRules::Refusal SuperWheelRules::Check() const {
    if (!chest::HasRoom(profile_, 1)) return Refusal::BagFull;
    if (profile_.totalTicketSuper < 1) return Refusal::NoTicket;
    return Refusal::None;
}

// Works on a copy of kWeights. The full weights add up to 2100; with the pet owned they add up to
// 2090, and the other segments keep their proportions.
std::array<float, SuperWheelRules::kSegments> SuperWheelRules::Weights(const GameManager& profile) {
    std::array<float, kSegments> w = kWeights;
    if (OwnsPrizePet(profile)) w[kPetSegment] = 0;
    return w;
}

int SuperWheelRules::SegmentOf(const std::array<float, kSegments>& weights, float u) {
    // A negative index, meaning no pick, becomes segment 0, so Credit still gets a segment with a
    // prize.
    const int i =
        BrackwynGames::Util::MathUtils::IndexByChance(std::vector<float>(weights.begin(), weights.end()), u);
    return i < 0 ? 0 : i;
}

int SuperWheelRules::ArtifactLevelOf(float u) {
    const std::vector<float> w(kArtifactLevelWeights.begin(), kArtifactLevelWeights.end());
    // Index 0 to 3 becomes level 5 to 8: index 1, the heaviest at 50 of 100, gives level 6. A
    // negative index is raised to 0, so the result is never below 5.
    return kFirstArtifactLevel + std::max(0, BrackwynGames::Util::MathUtils::IndexByChance(w, u));
}

std::optional<SuperWheelRules::Spin> SuperWheelRules::SpinOnce(int turns) {
    if (Check() != Refusal::None) return std::nullopt;
    profile_.totalTicketSuper -= 1;
    profile_.countLuckyWheelRedItem += 1;
    profile_.countLuckyWheelGem += 1;
    profile_.countLuckyWheelSoulBlackPearl += 1;
    EventManager::TriggerEvent("MissionSystem", LuckyWheelRules::kSpinMission, 1);
    Spin spin;
    spin.segment = SegmentOf(Weights(profile_), rolls_.Unit());
    spin.shortBy = rolls_.Int(LuckyWheelRules::kShortByMin, LuckyWheelRules::kShortByMax);
    spin.stopAngle = LuckyWheelRules::StopAngle(kAnglePerSegment, spin.segment, turns, spin.shortBy);
    Credit(spin);
    return spin;
}

void SuperWheelRules::Credit(Spin& spin) {
    GameManager& p = profile_;
    auto addItem = [&](const chest::Card& card) {
        DataController& data = DataController::Get();
        // The bag's size is read before the push, so it is the index the new item will take.
        // countList rises only after a successful build; on a failed one the bag and the count
        // stay as they were.
        spin.item = chest::BuildItem(card, roller_, p.countList, static_cast<int>(data.ItemBags.size()));
        if (!spin.item) {
            spin.missingItem = true;
            engine::Log::Warning("super wheel: no catalogue entry for type {} level id {} colour {} hero {}",
                                 card.typesItem, card.levelID, card.idColor, card.heroID);
            return;
        }
        data.ItemBags.push_back(spin.item);
        p.countList += 1;
    };
    switch (spin.segment) {
        case 0:
            p.totalStone += 200;
            GameManager::LogEarnCurrency("SuperLuckyCircle", "Stone", 200);
            break;
        case 1:
            spin.material = rolls_.Int(3, 5);
            p.MaterialUpgrade[static_cast<size_t>(spin.material)] += 2;
            p.progressCollectIngotEvent += 2;
            break;
        case 2:
            p.totalTicketRaid += 10;
            break;
        case 3:
            p.MaterialCondition[1] += 1;
            break;
        case 4:
            p.totalBlackPearl += 30;
            break;
        case 5:
            addItem(chest::RollRed(rolls_));
            break;
        case 6: {
            chest::Card card;
            card.levelItem = ArtifactLevelOf(rolls_.Unit());
            card.heroID = rolls_.Int(0, kHeroes - 1);
            card.typesItem = kArtifactType;
            card.levelID = kArtifactLevelId;
            card.idColor = kArtifactColour;
            addItem(card);
            break;
        }
        case kPetSegment:
            p.levelPet[kPrizePet] = 1;
            break;
        default:
            break;
    }
}

}  // namespace events
