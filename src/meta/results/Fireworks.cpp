/*
 * Spawns copies of one effect template under a screen at random intervals; a copy outlives the
 * longest wait, so several are visible together.
 */
#include "meta/results/Fireworks.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourceTemplate.h"

namespace results {

// The effect name is taken by value because the coroutine keeps using it after the caller's
// argument may be gone.
engine::Routine Fireworks(engine::GameObject* screen, std::string effects, int count) {
    if (effects.empty() || !screen) co_return;
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* fx = BrackwynGames::Util::InstantiateTemplate(effects, screen)) {
            const float scale = static_cast<float>(engine::Random::Range(70, 200)) / 100.0f;
            fx->transform()->SetLocalScale({scale, scale, 1});
            if (auto* rect = fx->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({static_cast<float>(engine::Random::Range(-750, 750)),
                                           static_cast<float>(engine::Random::Range(-350, 350))});
            screen->engine().Destroy(fx, 5.0f);
        }
        // The wait also follows a copy that could not be made, so the rhythm holds.
        co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.6f)};
    }
}

}  // namespace results
