#pragma once
// The kinds of damage a hit can carry; each is resolved by its own formula and absorbed only by the
// typed shield of its kind.
#include <array>
#include <cstdint>

namespace Framework::Damage {

enum class DamageType : int32_t { PHYSICAL = 0, MAGIC = 1, RAW = 2 };

// Every damage type, in ascending order (one typed shield per entry).
inline constexpr std::array<DamageType, 3> AllDamageTypes{DamageType::PHYSICAL, DamageType::MAGIC,
                                                          DamageType::RAW};

}  // namespace Framework::Damage
