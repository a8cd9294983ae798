#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

using engine::Camera;
using engine::Vector3;

namespace {

// A unit square at its object's place.
class Block : public engine::Behaviour, public engine::IWorldDrawable {
public:
    void DrawWorld(engine::DrawList& list) override {
        const Vector3 p = transform()->position();
        list.FilledRect({p.x - 0.5f, p.y - 0.5f}, {1, 1}, engine::Color::White());
    }
};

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

// The engine keeps its cameras as they come and go; the choice must still follow the order of their objects
// (not of the cameras' arrival), skip templates and what is destroyed, and see cameras woken late.
TEST(RenderCamera, TheChoiceFollowsObjectOrderWhateverWayCamerasComeAndGo) {
    TestWorld w;
    engine::Engine& e = w.engine();
    engine::GameObject* older = w.Create("Older");
    Camera* newer = MakeCamera(w, "Newer", {}, 5);
    EXPECT_EQ(Camera::MainOf(e), newer);
    // A camera added later to an object made earlier comes first, as its object does.
    auto* late = older->AddComponent<Camera>();
    EXPECT_EQ(Camera::MainOf(e), late);
    EXPECT_EQ(Camera::ViewOf(e), late) << "on a tie of depth, the main one";
    newer->depth = 2;
    EXPECT_EQ(Camera::ViewOf(e), newer);
    newer->depth = 0;

    // A template's camera is never chosen, nor are cameras of objects asleep until they wake.
    engine::GameObject* model = e.CreateTemplateObject("Model");
    model->AddComponent<Camera>()->depth = 5;
    model->SetTag("MainCamera");
    EXPECT_EQ(Camera::MainOf(e), late);
    EXPECT_EQ(Camera::ViewOf(e), late);
    engine::GameObject* sleeper = w.Create("Sleeper");
    sleeper->SetActive(false);
    auto* asleep = sleeper->AddComponent<Camera>();
    asleep->depth = 3;
    sleeper->SetTag("MainCamera");
    EXPECT_EQ(Camera::MainOf(e), late);
    sleeper->SetActive(true);
    EXPECT_EQ(Camera::MainOf(e), asleep);
    EXPECT_EQ(Camera::ViewOf(e), asleep);

    // A copy of the template wakes with its own camera, tagged and deepest.
    engine::GameObject* copy = e.Instantiate(model);
    Camera* copied = copy->GetComponent<Camera>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(Camera::MainOf(e), asleep) << "the first tagged one in object order";
    EXPECT_EQ(Camera::ViewOf(e), copied);

    // Destroyed ones drop out at once, and once freed they are gone from the engine's list.
    e.Destroy(sleeper);
    EXPECT_EQ(Camera::MainOf(e), copied);
    e.DestroyImmediate(copied);
    EXPECT_EQ(Camera::MainOf(e), late);
    EXPECT_EQ(Camera::ViewOf(e), late);
    w.Frame();
    e.Destroy(older);
    w.Frame();
    EXPECT_EQ(Camera::MainOf(e), newer);
    EXPECT_EQ(Camera::ViewOf(e), newer);
}

// A close-up camera of a higher depth shows over the main one while it is enabled; the main camera is
// neither moved nor resized by it, and the view comes back to it when the close-up ends.
TEST(RenderCamera, AnEnabledCameraOfHigherDepthIsWhatTheWorldIsSeenThrough) {
    TestWorld w;  // 1280 x 720
    Camera* main = MakeCamera(w, "Main", {0, 0, -10}, 5);
    main->gameObject()->SetTag("MainCamera");
    Camera* close = MakeCamera(w, "CloseUp", {4, 1, -10}, 2);
    close->depth = 1;
    close->SetEnabled(false);
    engine::GameObject* unit = w.Create("Unit");
    unit->transform()->SetPosition({4, 1, 0});
    unit->AddComponent<Block>();
    auto seen = [&] {
        engine::DrawFrame frame = w.engine().Module<engine::Renderer>().Collect();
        for (const engine::PreparedItem& p : frame.items)
            if (p.item.kind == engine::DrawItem::Kind::FilledRect) return p.item;
        ADD_FAILURE() << "the unit is not drawn";
        return engine::DrawItem{};
    };
    struct Case {
        bool closeUp;
        Camera* view;
        float centreX, width;
    };
    const Case cases[] = {
        {false, main, 640 + 4 * 72, 72}, {true, close, 640, 180}, {false, main, 640 + 4 * 72, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeUp ? "close-up" : "main");
        close->SetEnabled(c.closeUp);
        EXPECT_EQ(Camera::ViewOf(w.engine()), c.view);
        EXPECT_EQ(Camera::main(), main) << "the main camera stays the main one";
        const engine::DrawItem item = seen();
        EXPECT_NEAR(item.a.x + item.b.x / 2, c.centreX, 0.5f);
        EXPECT_NEAR(item.b.x, c.width, 0.5f);
    }
    EXPECT_FLOAT_EQ(main->orthographicSize, 5);
}

}  // namespace
