#pragma once
// The settings and language dialogs grow their board in and shrink it out on the real clock, so they move
// while a battle's clock is stopped.
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
}

namespace ravude::ui {

// Sets the board to scale `from` and grows it to 1 over `seconds`.
void GrowBoard(engine::GameObject* board, float from, float seconds, engine::Ease ease);
// Shrinks the board to scale `to` over `seconds`, then calls done (at once when there is no board).
void ShrinkBoard(engine::GameObject* board, float to, float seconds, engine::Ease ease,
                 std::function<void()> done);

}  // namespace ravude::ui
