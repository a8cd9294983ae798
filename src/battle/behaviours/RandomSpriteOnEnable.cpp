/*
 * On each enable, draws an index into the sprite list and sets that sprite on the referenced
 * renderer.
 */
#include "battle/behaviours/RandomSpriteOnEnable.h"

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace Framework::Util {

void RandomSpriteOnEnable::Fields(engine::FieldVisitor& f) {
    f("_renderer", _renderer);
    f("_sprites", _sprites);
}

void RandomSpriteOnEnable::OnEnable() {
    engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer || _sprites.empty()) return;  // nothing to draw from: the sprite stays as it is
    // Relies on Range leaving out its upper bound: three sprites give 0, 1 or 2. The same sprite
    // may come up twice running.
    renderer->SetSprite(
        _sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_sprites.size())))]);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::RandomSpriteOnEnable);
