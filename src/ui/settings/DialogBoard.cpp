/*
 * Runs both directions of a board's scale motion through the tween module, unscaled and bound to
 * the board object. On a null board the two differ: growing does nothing, while shrinking still
 * calls done, so a caller waiting for it can go on.
 */
#include "ui/settings/DialogBoard.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ravude::ui {

void GrowBoard(engine::GameObject* board, float from, float seconds, engine::Ease ease) {
    if (!board) return;
    // Written before the tween is made, because ScaleTo is given only the target.
    board->transform()->SetLocalScale({from, from, 1});
    board->engine()
        .Module<engine::Tweens>()
        .ScaleTo(board->transform(), 1.0f, seconds)
        .Easing(ease)
        .Unscaled()
        .Bind(board);
}

void ShrinkBoard(engine::GameObject* board, float to, float seconds, engine::Ease ease,
                 std::function<void()> done) {
    if (!board) {
        // An empty done would throw std::bad_function_call on this path.
        done();
        return;
    }
    board->engine()
        .Module<engine::Tweens>()
        .ScaleTo(board->transform(), to, seconds)
        .Easing(ease)
        .Unscaled()
        .Bind(board)
        .WhenDone(std::move(done));
}

}  // namespace ravude::ui
