#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "support/TestWorld.h"

using engine::Camera;
using engine::Vector3;

namespace {

Camera* MakeCamera(TestWorld& w, const std::string& name, Vector3 at, float size) {
    engine::GameObject* o = w.Create(name);
    o->transform()->SetPosition(at);
    auto* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
}

TEST(RenderCamera, WorldAndScreenPointsRoundTrip) {
    TestWorld w;  // 1280 x 720
    Camera* cam = MakeCamera(w, "Camera", {3, -2, -10}, 5);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 72);
    struct Case {
        Vector3 world, screen;
    };
    const Case cases[] = {
        {{3, -2, 0}, {640, 360, 10}},     // the camera's centre
        {{3, 3, 0}, {640, 720, 10}},      // top edge: orthographic size above
        {{-5.8889f, -7, 0}, {0, 0, 10}},  // lower-left corner (width 17.78 units)
        {{4, -1.5f, 2}, {712, 396, 12}},
    };
    for (const Case& c : cases) {
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    }
    Vector3 v = cam->WorldToViewportPoint({3, 3, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 1, 1e-5f);
    engine::Rect view = cam->ViewRect();
    EXPECT_NEAR(view.height, 10, 1e-5f);
    EXPECT_NEAR(view.width, 10 * 1280.0f / 720.0f, 1e-4f);

    // Zooming out halves the pixels per unit around the same centre.
    cam->orthographicSize = 10;
    EXPECT_NEAR(cam->WorldToScreenPoint({3, 3, 0}).y, 540, 1e-3f);
}

TEST(RenderCamera, MainIsTheActiveTaggedCameraElseTheFirstActive) {
    TestWorld w;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera(w, "First", {}, 5);
    Camera* tagged = MakeCamera(w, "Tagged", {}, 5);
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
