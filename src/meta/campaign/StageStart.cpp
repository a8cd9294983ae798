/*
 * Decides whether a battle or a raid may begin and takes its price from the profile. The checks
 * return the first obstacle found as a Step, and the start and raid spends do not test energy or
 * tickets again, so a caller has to get Step::Go before it spends. One check does write: an empty
 * team is given a hero while the tap is still refused. ShortageFor and RefillHero deal with a hero
 * whose energy is too low.
 */
#include "meta/campaign/StageStart.h"

#include <algorithm>

#include "flow/setup/SupportPotions.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/CampaignRules.h"
#include "meta/campaign/HeroEnergy.h"
#include "meta/ravude/PickHero.h"

namespace stage_start {

namespace {

constexpr int kCampaignMode = 1;

bool TeamEmpty() {
    const auto& team = GameManager::Get().ravudeBattle;
    return std::all_of(team.begin(), team.end(), [](int id) { return id == -1; });
}

// The first team hero in slot order whose energy is below the cost, or -1.
int FirstShort(int energyStg) {
    for (int id : GameManager::Get().ravudeBattle) {
        if (id == -1) continue;
        auto info = DataController::Get().GetHeroByID(id);
        // Energy equal to the cost is enough: at cost 5 a hero with 5 passes and one with 4.5 is
        // returned. Empty slots and heroes without a record are passed over.
        if (info && info->energy < static_cast<float>(energyStg)) return id;
    }
    return -1;
}

// Team, then energy: the checks the start and the raid share.
Check TeamAndEnergy(int energyStg) {
    if (TeamEmpty()) {
        auto& team = GameManager::Get().ravudeBattle;
        pick_hero::OnclickHero(team, 0, GameManager::Get().maxHeroBattle);
        return {Step::FillTeam, -1};
    }
    if (const int shortHero = FirstShort(energyStg); shortHero != -1) return {Step::ShortOfEnergy, shortHero};
    return {Step::Go, -1};
}

}  // namespace

Check CheckStart(int numberStart, int energyStg) {
    const GameManager& gm = GameManager::Get();
    if (gm.stage > campaign::kStageCount - 1) return {Step::NextVersion, -1};
    if (numberStart == 0 && gm.Tutorial > 7) return {Step::SlidePicker, -1};
    return TeamAndEnergy(energyStg);
}

Check CheckRaid(int energyStg) {
    const GameManager& gm = GameManager::Get();
    if (gm.totalTicketRaid < 1) return {Step::NoTicket, -1};
    if (campaign::Stars(gm, gm.key_EasyHardHelll, gm.stage) < 5) return {Step::TooFewStars, -1};
    return TeamAndEnergy(energyStg);
}

Shortage ShortageFor(int heroShort) {
    if (GameManager::Get().totalEnergy < 1) return {true, 0};
    auto info = DataController::Get().GetHeroByID(heroShort);
    if (!info) return {false, 0};
    auto stat = DataController::Get().GetStatHeroByID(heroShort);
    const auto& levels = GameManager::Get().levelHero;
    // A hero id past the end of levelHero counts as level 1, and a stored level below 1 is raised
    // to 1 for the cap.
    const int level =
        static_cast<size_t>(heroShort) < levels.size() ? levels[static_cast<size_t>(heroShort)] : 1;
    const float max = stat ? stat->EnergyCap(std::max(level, 1)) : 0.0f;
    return {false, hero_energy::BottlesNeeded(max, info->energy)};
}

void SpendEnergy(int energyStg) {
    for (int id : GameManager::Get().ravudeBattle) {
        if (id == -1) continue;
        if (auto info = DataController::Get().GetHeroByID(id)) info->energy -= static_cast<float>(energyStg);
    }
}

void SpendStart(int energyStg) {
    SpendEnergy(energyStg);
    GameManager::Get().indexLoading = kCampaignMode;
}

void SpendRaid(int energyStg) {
    SpendEnergy(energyStg);
    // CheckRaid demands at least one ticket, which keeps this from going below zero.
    GameManager::Get().totalTicketRaid -= 1;
}

bool ChoosePotion(int k) {
    return support_potions::Toggle(GameManager::Get(), k);
}

int BottlesUsable(int bottlesWanted) {
    // The outer max turns a negative request into 0, which keeps RefillHero from adding bottles:
    // with 4 owned, a request for 7 gives 4 and one for -2 gives 0.
    return std::max(std::min(bottlesWanted, GameManager::Get().totalEnergy), 0);
}

int RefillHero(int idHr, int bottlesWanted) {
    auto info = DataController::Get().GetHeroByID(idHr);
    if (!info) return 0;
    const int used = BottlesUsable(bottlesWanted);
    GameManager::Get().totalEnergy -= used;
    info->energy = hero_energy::Refill(info->energy, static_cast<float>(pick_hero::MaxEnergy(idHr)), used);
    EventManager::TriggerEvent("MissionEvent", 3, used);
    return used;
}

}  // namespace stage_start
