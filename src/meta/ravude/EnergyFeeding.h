#pragma once
// Energy feeding: one energy potion (the profile's totalEnergy) gives one owned hero 3 energy, never past
// its maximum (the whole part of curEnergy + iEnergy × (level − 1)); the excess of the last potion is lost.
// A hero at or above its maximum, a hero not owned and a player without potions are refused silently and
// spend nothing.
namespace energy_feeding {

enum class Fed { Fed, Full, NoPotion, NotOwned };

Fed Feed(int idHero);
// Whether hero idHero's box can be tapped.
bool Feedable(int idHero);

}  // namespace energy_feeding
