#pragma once
// Pets: nine pets by id 0 to 8, owned while their level (the profile's levelPet) is 1 or more; exactly one,
// the profile's idPet, is equipped and joins the heroes in battle. This screen sells pet 1 for 800 gems;
// the others come from offer packs, the event shop and the lucky wheel, and pets 5 and 8 show no button at
// all until owned. Plain functions over the profile; the pet screen calls them and draws what they give.
class GameManager;

namespace pet_rules {

inline constexpr int kPets = 9;
inline constexpr int kSoldPet = 1;
inline constexpr int kPriceGem = 800;

bool IsPet(int id);
bool Owned(const GameManager& profile, int id);
bool Equipped(const GameManager& profile, int id);

// What a pet's cell offers: its buy button (pet 1 while not owned), its equip button (any owned pet),
// and whether that button can be pressed (not for the equipped pet, which reads "Equipped").
struct CellButtons {
    bool buy = false;
    bool equip = false;
    bool equipEnabled = false;
};
CellButtons Buttons(const GameManager& profile, int id);

// Equips an owned pet; false (nothing changes) for a pet not owned or outside the table.
bool Equip(GameManager& profile, int id);

// Buys pet id for its price in gems: refused (false, nothing paid) for any pet but the one this screen
// sells, a pet already owned, or fewer gems than the price. The bought pet is owned, not equipped; the
// gem-spending event's progress rises by the price.
bool Buy(GameManager& profile, int id);

}  // namespace pet_rules
