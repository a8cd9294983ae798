/*
 * Edits the hero team in place and derives what the picker shows from the profile. OnclickHero
 * works on slots and ends each change in CheckLeader, so slot 0 is filled whenever any of the
 * three slots is. MaxEnergy supplies the limit for the energy text, and SetPowerTeam has the
 * calculator rate the stored team.
 */
#include "meta/ravude/PickHero.h"

#include <algorithm>
#include <cmath>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/SetDataRavude.h"

namespace pick_hero {

namespace {
constexpr int kSlots = 3;
bool IsHero(int id) {
    return id >= 0 && static_cast<size_t>(id) < GameManager::Get().levelHero.size();
}
}  // namespace

bool UnlockThirdSlot() {
    // Only a value of exactly 2 is raised, so a profile already at 3 or more keeps its number and
    // repeated calls change nothing.
    if (GameManager::Get().key_stageEasy > 23 && GameManager::Get().maxHeroBattle == 2)
        GameManager::Get().maxHeroBattle = 3;
    return GameManager::Get().maxHeroBattle >= 3;
}

void CheckLeader(std::vector<int>& team) {
    if (team.size() < kSlots) team.resize(kSlots, -1);
    // Order is kept while gaps close: {-1, 4, 2} becomes {4, 2, -1}, which makes 4 the leader.
    std::vector<int> kept;
    for (int k = 0; k < kSlots; ++k)
        if (team[static_cast<size_t>(k)] != -1) kept.push_back(team[static_cast<size_t>(k)]);
    for (int k = 0; k < kSlots; ++k)
        team[static_cast<size_t>(k)] =
            static_cast<size_t>(k) < kept.size() ? kept[static_cast<size_t>(k)] : -1;
}

int CountMembers(const std::vector<int>& team) {
    return static_cast<int>(std::count_if(team.begin(), team.end(), [](int id) { return id != -1; }));
}

Tap OnclickHero(std::vector<int>& team, int idHero, int maxSlots) {
    if (idHero < 0 || idHero >= GameManager::kHeroCount || maxSlots < 1) return Tap::Refused;
    if (team.size() < kSlots) team.resize(kSlots, -1);
    maxSlots = std::min(maxSlots, kSlots);
    // Looks through all three slots, not just the unlocked ones, so a hero standing in a locked
    // slot can still be taken out.
    for (int k = 0; k < kSlots; ++k) {
        if (team[static_cast<size_t>(k)] == idHero) {
            team[static_cast<size_t>(k)] = -1;
            CheckLeader(team);
            return Tap::Removed;
        }
    }
    Tap result = Tap::Replaced;
    // Fewer members than unlocked slots means at least one unlocked slot is empty, so the loop
    // finds a place.
    if (CountMembers(team) < maxSlots) {
        for (int k = 0; k < maxSlots; ++k) {
            if (team[static_cast<size_t>(k)] == -1) {
                team[static_cast<size_t>(k)] = idHero;
                result = Tap::Added;
                break;
            }
        }
    }
    // With two slots unlocked, tapping 7 on {4, 2, -1} gives {4, 7, -1}; the leader changes only
    // when a single slot is unlocked.
    if (result == Tap::Replaced) team[static_cast<size_t>(maxSlots - 1)] = idHero;
    CheckLeader(team);
    return result;
}

int MaxEnergy(int idHr) {
    auto stat = DataController::Get().GetStatHeroByID(idHr);
    if (!stat) return 0;
    const int level = IsHero(idHr) ? GameManager::Get().levelHero[static_cast<size_t>(idHr)] : 0;
    // EnergyCap is asked only for levels of 1 and up; an unowned hero falls back to the row's
    // curEnergy.
    if (level < 1) return static_cast<int>(stat->curEnergy);
    return static_cast<int>(std::trunc(stat->EnergyCap(level)));
}

EnergyView TextEnergyHero(int idHr) {
    EnergyView view;
    auto info = DataController::Get().GetHeroByID(idHr);
    if (!info) return view;
    const bool owned = IsHero(idHr) && GameManager::Get().levelHero[static_cast<size_t>(idHr)] >= 1;
    const int max = MaxEnergy(idHr);
    // This writes to the hero's record, so just drawing the text can lower the stored energy.
    if (info->energy > static_cast<float>(max)) info->energy = static_cast<float>(max);
    // The text cuts the fraction while the bar keeps it: 7.9 of 20 reads "7/20" with a fill of
    // 0.395.
    view.text = std::to_string(static_cast<int>(info->energy)) + "/" + std::to_string(max);
    // An unowned hero's bar is drawn full, and a maximum of 0 gives an empty bar instead of a
    // division by zero.
    view.fill = !owned ? 1.0f : (max > 0 ? info->energy / static_cast<float>(max) : 0.0f);
    return view;
}

int SetPowerTeam(SetDataRavude& calc) {
    GameManager::Get().powerTeam = calc.TeamPower(GameManager::Get().ravudeBattle);
    return GameManager::Get().powerTeam;
}

const char* VoiceEvent(int idHero) {
    switch (idHero) {
        case 0:
            return "PlayKnightVoice";
        case 1:
            return "PlayArcherVoice";
        case 2:
            return "PlayTankerVoice";
        default:
            return "";
    }
}

const char* SkinName(int quality, int skin) {
    if (skin != 0) return "set 4";
    // Quality below 0 shares "set 1", and quality above 2 shares "set 3".
    return quality <= 0 ? "set 1" : (quality == 1 ? "set 2" : "set 3");
}

}  // namespace pick_hero
