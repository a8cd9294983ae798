#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// A windowed engine on SDL's dummy video driver: the window opens, frames draw and present, and a
// screenshot still comes from the offscreen path.
TEST(RenderWindow, AWindowedEngineOpensDrawsAndPresentsFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::EngineOptions o;
    o.headless = false;
    o.screenWidth = 320;
    o.screenHeight = 200;
    engine::Engine e(o);
    engine::Renderer& r = e.Module<engine::Renderer>();
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(r.windowOpen()) << r.lastError();
    engine::GameObject* canvas = e.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = e.CreateGameObject("Panel", canvas->transform());
    panel->AddComponent<engine::Image>();
    for (int i = 0; i < 3; ++i) e.Frame();
    EXPECT_FALSE(e.quitRequested());
    EXPECT_EQ(r.Collect().items.size(), 1u);
}

}  // namespace
