#pragma once
#include <cstdint>

namespace BrackwynGames::Attributes {

// How a modifier enters an attribute's final value; the value is also the modifier's default order.
enum class AttributeModType : int32_t {
    Flat = 100,         // added to the running value
    PercentAdd = 200,   // summed with the PercentAdd modifiers right next to it, applied as (1 + sum)
    PercentMult = 300,  // the running value is multiplied by (1 + value)
};

}  // namespace BrackwynGames::Attributes
