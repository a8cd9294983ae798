/*
 * Spends one potion from the profile to raise the energy in a hero's shared record. Feed runs its
 * refusals first, and Feedable also guarantees the record it then reads.
 */
#include "meta/ravude/EnergyFeeding.h"

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/HeroEnergy.h"
#include "meta/ravude/PickHero.h"

namespace energy_feeding {

bool Feedable(int idHero) {
    const auto& levels = GameManager::Get().levelHero;
    return idHero >= 0 && static_cast<size_t>(idHero) < levels.size() &&
           levels[static_cast<size_t>(idHero)] >= 1 && DataController::Get().GetHeroByID(idHero) != nullptr;
}

Fed Feed(int idHero) {
    if (!Feedable(idHero)) return Fed::NotOwned;
    auto info = DataController::Get().GetHeroByID(idHero);
    const float max = static_cast<float>(pick_hero::MaxEnergy(idHero));
    if (info->energy >= max) return Fed::Full;
    GameManager& gm = GameManager::Get();
    if (gm.totalEnergy < 1) return Fed::NoPotion;
    // Past this point nothing can refuse, so a potion is taken only when energy is added.
    gm.totalEnergy -= 1;
    info->energy += static_cast<float>(hero_energy::kEnergyPerBottle);
    // With a maximum of 20, a hero at 18.5 goes to 21.5 and is cut back to 20.
    if (info->energy > max) info->energy = max;
    return Fed::Fed;
}

}  // namespace energy_feeding
