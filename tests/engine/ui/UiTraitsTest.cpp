#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/LaneBackground.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTraits.h"
#include "support/TestWorld.h"

using engine::UiTraitCache;

namespace {

// What each class is, asked over and over in turns and from caches of every age: every answer is the
// class's own, however the classes met share the cache's slots; whether a component is live follows its
// behaviour's switch and its object's, which no cache keeps.
TEST(UiTraits, EachClassKeepsItsOwnTraitsWhicheverWayTheyAreAsked) {
    TestWorld w;
    engine::GameObject* o = w.Create("Widgets");
    auto* rt = o->AddComponent<engine::RectTransform>();  // in place of its plain transform
    struct Case {
        engine::Component* component;
        unsigned traits;
    };
    const Case cases[] = {
        {rt, 0},
        {o->AddComponent<engine::Image>(),
         UiTraitCache::kBehaviour | UiTraitCache::kScreenDrawable | UiTraitCache::kRaycastTarget},
        {o->AddComponent<engine::Text>(),
         UiTraitCache::kBehaviour | UiTraitCache::kScreenDrawable | UiTraitCache::kRaycastTarget},
        {o->AddComponent<engine::RectMask>(), UiTraitCache::kBehaviour | UiTraitCache::kRectMask},
        {o->AddComponent<engine::CanvasGroup>(), UiTraitCache::kBehaviour | UiTraitCache::kCanvasGroup},
        {w.Create("Camera")->AddComponent<engine::Camera>(), UiTraitCache::kBehaviour},
        {w.Create("Look")->AddComponent<engine::SpriteRenderer>(),
         UiTraitCache::kBehaviour | UiTraitCache::kWorldDrawable},
        {w.Create("Lane")->AddComponent<engine::LaneBackground>(),
         UiTraitCache::kBehaviour | UiTraitCache::kWorldDrawable},
    };
    UiTraitCache kept;
    for (int round = 0; round < 3; ++round)
        for (size_t k = 0; k < std::size(cases); ++k) {
            // Forwards, backwards and skipping, so each class follows every other one.
            const Case& c =
                cases[round == 1 ? std::size(cases) - 1 - k : (k * (round + 1)) % std::size(cases)];
            SCOPED_TRACE(typeid(*c.component).name());
            EXPECT_EQ(kept.Of(c.component) & ~UiTraitCache::kRaycastTarget,
                      c.traits & ~UiTraitCache::kRaycastTarget);
            UiTraitCache fresh;
            EXPECT_EQ(kept.Of(c.component), fresh.Of(c.component));
            EXPECT_TRUE(kept.Live(c.component));
            EXPECT_TRUE(UiTraitCache::Live(c.component, kept.Of(c.component)));
        }
    auto* image = static_cast<engine::Image*>(cases[1].component);
    image->SetEnabled(false);
    EXPECT_FALSE(kept.Live(image));
    EXPECT_FALSE(UiTraitCache::Live(image, kept.Of(image)));
    image->SetEnabled(true);
    o->SetActive(false);
    EXPECT_FALSE(kept.Live(image));
    EXPECT_FALSE(kept.Live(rt));  // not a behaviour: its object's switch alone
    o->SetActive(true);
    EXPECT_TRUE(kept.Live(rt));
}

}  // namespace
