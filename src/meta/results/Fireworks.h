#pragma once
// The fireworks of a won battle's result screen: `count` copies of the effect template one after another
// under the screen, each at a random scale (0.70 to 1.99) and place (x -750 to 749, y -350 to 349),
// removed 5 s after it appears, with a random wait of 0.1 to 0.6 s after each. Started by the screen's
// behaviour, which owns it: it stops with the screen.
#include <string>

#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace results {

engine::Routine Fireworks(engine::GameObject* screen, std::string effects, int count);

}  // namespace results
