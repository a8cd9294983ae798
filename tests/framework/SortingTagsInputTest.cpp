/*
 * Checks depth sorting by height, object tags, the hold button and two camera controls. Sorters
 * register with the updater, which writes their z in every frame, so these tests move an object,
 * run a frame and read z. The button gets its pointer events by direct calls, while the camera
 * tests push pointer input into the engine and let the following frame consume it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "framework/util/AutoSortingLayer.h"
#include "framework/util/CameraMove.h"
#include "framework/util/CameraSmoothZoom.h"
#include "framework/util/HoldEventTrigger.h"
#include "framework/util/SortingLayerUpdater.h"
#include "framework/util/TagSearcher.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;
using Framework::SortingLayerUpdater;
using Framework::Util::AutoSortingLayer;

namespace {

// The depth is the height minus the offset: y = -2 with offset 0.5 gives -2.5, and y = 3 gives
// 2.5.
TEST(Sorting, LowerObjectsGetASmallerDepthEveryFrame) {
    TestWorld world(TestWorld::Fixtures("framework"));
    auto* updater = world.Create("Sorting")->AddComponent<SortingLayerUpdater>();
    GameObject* unit = world.Create("Unit");
    unit->transform()->SetPosition({1, -2, 0});
    auto* sorter = unit->AddComponent<AutoSortingLayer>();
    sorter->SetOffsetZ(0.5f);
    EXPECT_EQ(updater->Count(), 1u);
    sorter->SetEnabled(false);
    sorter->SetEnabled(true);  // registered once
    EXPECT_EQ(updater->Count(), 1u);
    world.Frame();
    EXPECT_EQ(unit->transform()->position(), Vector3(1, -2, -2.5f));
    unit->transform()->SetPosition({1, 3, 0});
    world.Frame();
    EXPECT_EQ(unit->transform()->position().z, 2.5f);
}

TEST(Sorting, FollowingAParentOrATransformThatGoesAway) {
    TestWorld world(TestWorld::Fixtures("framework"));
    world.Create("Sorting")->AddComponent<SortingLayerUpdater>();
    GameObject* body = world.Create("Body");
    body->transform()->SetPosition({0, -1, 0});
    GameObject* shadow = world.engine().CreateGameObject("Shadow", body->transform());
    // The shadow's own world height is -1 + 4 = 3, so a depth of -1 can only come from the parent.
    shadow->transform()->SetLocalPosition({0, 4, 0});
    auto* sorter = shadow->AddComponent<AutoSortingLayer>();
    sorter->SetFollowParent(true);
    world.Frame();
    EXPECT_EQ(shadow->transform()->position().z, -1);  // the parent's height, not its own

    GameObject* feet = world.Create("Feet");
    feet->transform()->SetPosition({0, -3, 0});
    GameObject* hat = world.Create("Hat");
    hat->transform()->SetPosition({0, 2, 0});
    auto* follower = hat->AddComponent<AutoSortingLayer>();
    follower->SetFollowTransform(feet->transform());
    world.Frame();
    EXPECT_EQ(hat->transform()->position().z, -3);
    // The follower outlives the transform it follows. It must notice that the target is gone and
    // fall back to its own height, 2, instead of keeping the last depth of -3.
    world.engine().Destroy(feet);
    world.Frame();
    world.Frame();
    EXPECT_EQ(hat->transform()->position().z, 2);  // its own height from then on
}

TEST(Sorting, AStaticSorterSortsOnceAndNeverRegisters) {
    TestWorld world(TestWorld::Fixtures("framework"));
    auto* updater = world.Create("Sorting")->AddComponent<SortingLayerUpdater>();
    // The position is given to the spawn itself, because a static sorter reads its height while it
    // is being created: z is already 1.5 before any frame has run.
    GameObject* prop = world.Spawn("templates/StaticProp", {0, 1.5f, 0});
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(updater->Count(), 0u);
    EXPECT_EQ(prop->transform()->position().z, 1.5f);
    // The new z of 7 differs from the new height of -4, so a second sort would show.
    prop->transform()->SetPosition({0, -4, 7});
    world.Frame();
    EXPECT_EQ(prop->transform()->position().z, 7);  // not sorted again
}

TEST(TagSearcher, ListsEachObjectOncePerTag) {
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* a = world.Create("A");
    Framework::Util::TagSearcher tags;
    tags.AddTag(a, 3);
    tags.AddTag(a, 3);
    EXPECT_TRUE(tags.HasTag(a, 3));
    EXPECT_FALSE(tags.HasTag(a, 4));
    world.engine().DestroyImmediate(a);
    // A null object carries no tag, even after an object listed under that tag has been destroyed.
    EXPECT_FALSE(tags.HasTag(nullptr, 3));
}

// Holds and releases are counted apart, because leaving the button ends the holding without
// raising a release.
struct HoldCounts {
    int holds = 0;
    int releases = 0;
};

TEST(HoldEventTrigger, HoldsEveryFrameAndExitStopsWithoutRelease) {
    TestWorld world(TestWorld::Fixtures("framework"));
    auto* button = world.Create("Hold")->AddComponent<BrackwynGames::UI::HoldEventTrigger>();
    HoldCounts c;
    button->OnHold().AddListener([&] { ++c.holds; });
    button->OnUnhold().AddListener([&] { ++c.releases; });
    button->OnPointerDown({});
    // The hold event comes from the frame update and not from the press, so three frames give
    // exactly three.
    world.Frames(3);
    EXPECT_EQ(c.holds, 3);
    EXPECT_TRUE(button->IsHolding());
    button->OnPointerUp({});
    world.Frames(2);
    EXPECT_EQ(c.holds, 3);
    EXPECT_EQ(c.releases, 1);
    // The simulated press starts the same holding as a real one: its single frame raises the count
    // from 3 to 4.
    button->SimulatePointerDown();
    world.Frame();
    button->OnPointerExit({});
    world.Frames(2);
    EXPECT_EQ(c.holds, 4);
    EXPECT_EQ(c.releases, 1);  // leaving is not a release
    EXPECT_FALSE(button->IsHolding());
}

class CameraDrag : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* camObject = world.Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({5, 0, -10});
        camera = camObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
    }
    // Presses at `from`, moves in equal steps and releases at `to`, with a frame after each event
    // so that each is seen by itself. From x = 640 to 700 in 5 frames the pointer passes 652, 664,
    // 676, 688 and 700. `frames` must be at least 1, or no move is sent; the world advances by
    // frames + 2.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        engine::Input& input = engine::Input::Get();
        input.PushPointer(from, true);
        world.Frame();
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            input.PushPointerMove(from + (to - from) * t);
            world.Frame();
        }
        input.PushPointer(to, false);
        world.Frame();
    }
    TestWorld world{TestWorld::Fixtures("framework")};
    // Owned by the world and valid as long as it lives.
    engine::Camera* camera = nullptr;
};

TEST_F(CameraDrag, DraggingPansTheOtherWayAndTheSmoothPanStaysInsideItsClamp) {
    auto* mover = camera->gameObject()->AddComponent<Framework::Util::CameraSmoothMove>();
    mover->Camera = camera;
    // The camera starts at x = 5, in the middle of this range, so it has room to move either way
    // before the clamp takes hold.
    mover->ClampX = {0, 10};
    // Dragging right pulls the world along: the camera goes left.
    float start = camera->transform()->position().x;
    Drag({640, 360}, {700, 360}, 5);
    // The pan goes on after the release, so it gets some frames to settle before the position is
    // read.
    world.Frames(30);
    float afterRight = camera->transform()->position().x;
    EXPECT_LT(afterRight, start);
    // A long drag to the left pushes the camera right, into its clamp.
    for (int i = 0; i < 8; ++i) {
        // The drags add up until the clamp is reached. Both limits are checked after each one, so
        // the easing may not overshoot even for a moment.
        Drag({1200, 360}, {0, 360}, 4);
        EXPECT_GE(camera->transform()->localPosition().x, 0.0f);
        EXPECT_LE(camera->transform()->localPosition().x, 10.0f);
    }
    world.Frames(60);
    EXPECT_LE(camera->transform()->localPosition().x, 10.0f);
    // Staying below the limit is not enough: the camera must really arrive at it.
    EXPECT_NEAR(camera->transform()->localPosition().x, 10.0f, 1e-3f);
}

TEST_F(CameraDrag, ZoomEasesTowardsItsTarget) {
    auto* zoom = camera->gameObject()->AddComponent<Framework::Util::CameraSmoothZoom>();
    zoom->Camera = camera;
    // CurrentZoom reads 50 while the camera's size is 5, whereas the Zoom target set below is
    // compared with the size directly.
    EXPECT_EQ(zoom->CurrentZoom(), 50);
    zoom->Zoom = 8;
    world.Frames(120);
    // The size approaches its target gradually, hence the many frames and the loose tolerance.
    EXPECT_NEAR(camera->orthographicSize, 8, 1e-2f);
    zoom->ZoomClamp = true;
    zoom->Zoom = 100;
    world.Frame();
    // The clamp is written back into the field itself, so the caller reads 60 where it had set
    // 100.
    EXPECT_EQ(zoom->Zoom, 60);
}

}  // namespace
