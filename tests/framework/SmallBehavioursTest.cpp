/*
 * Runs small scene behaviours in a test world by stepping frames or seconds, then reads back
 * transforms, texts and whether an object still lives. Many tests create the object inactive, add
 * the component, fill its public fields and only then activate it, so that hooks run by the
 * activation see the finished setup. The lane bounds are the exception: they come from a static
 * function and need no world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "framework/util/behaviours/AutoFloating.h"
#include "framework/util/behaviours/AutoMoveInBound.h"
#include "framework/util/behaviours/CircleChildrenAlignment.h"
#include "framework/util/behaviours/MaintainTransform.h"
#include "framework/util/behaviours/SetBoundByPosition.h"
#include "framework/util/behaviours/SpawnOnAwake.h"
#include "framework/util/behaviours/SwapPositionPeriodically.h"
#include "framework/util/behaviours/UITimer.h"
#include "support/TestWorld.h"

using BrackwynGames::Util::Bound2D;
using engine::GameObject;
using engine::Vector3;
using Framework::Util::SetBoundByPosition;

namespace {

// The sections are 11 wide and start 9.2 apart (-5.5, 3.7 and 12.9), so neighbours overlap by 1.8.
// An x of 4 lies in -5.5..5.5 and in 3.7..14.7 and gets the second. The cases -5.5 and 23.9 show
// that the outermost edges still belong to their sections.
TEST(SetBoundByPosition, PicksTheLaneSectionHoldingTheUnit) {
    struct Case {
        float x;
        Bound2D expected;
    } cases[] = {
        {0, {-5.5f, 5.5f, -2.8f, 1.4f}},
        {4.0f, {3.7f, 14.7f, -2.8f, 1.4f}},  // in the first and second section: the later wins
        {-5.5f, {-5.5f, 5.5f, -2.8f, 1.4f}},
        {23.9f, {12.9f, 23.9f, -2.8f, 1.4f}},
        {30, {-1, 1, -2.8f, 1.4f}},  // outside: only the y range changes
    };
    for (const Case& c : cases) {
        // The bounds passed in differ from every section, which shows what gets replaced: for x =
        // 30 the range -1..1 comes back as it was, while the y range 0..0 still becomes -2.8..1.4.
        Bound2D b = SetBoundByPosition::BoundFor(c.x, Bound2D(-1, 1, 0, 0));
        EXPECT_NEAR(b.XLow, c.expected.XLow, 1e-4f) << c.x;
        EXPECT_NEAR(b.XHigh, c.expected.XHigh, 1e-4f) << c.x;
        EXPECT_EQ(b.YLow, c.expected.YLow);
        EXPECT_EQ(b.YHigh, c.expected.YHigh);
    }
}

TEST(SwapPositionPeriodically, ThreeTransformsRotateOnePlaceEachPeriod) {
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* a = world.Create("A");
    GameObject* b = world.Create("B");
    GameObject* c = world.Create("C");
    a->transform()->SetPosition({1, 0, 0});
    b->transform()->SetPosition({2, 0, 0});
    c->transform()->SetPosition({3, 0, 0});
    GameObject* host = world.Create("Swap");
    // The list of transforms is filled before activation, so the behaviour does not start on an
    // empty one.
    host->SetActive(false);
    auto* swap = host->AddComponent<Framework::Util::SwapPositionPeriodically>();
    swap->_period = 0.5f;
    swap->_transforms = {a->transform(), b->transform(), c->transform()};
    host->SetActive(true);
    // After one period the places 1, 2, 3 read 2, 3, 1: each transform takes the place of the next
    // in the list, and the last takes the place the first had before the swap.
    world.Seconds(0.5f);
    EXPECT_EQ(a->transform()->position().x, 2);
    EXPECT_EQ(b->transform()->position().x, 3);
    EXPECT_EQ(c->transform()->position().x, 1);
}

// The label shows the remaining time rounded up: 2.5 s left reads 3, 1.5 s reads 2, 0.5 s reads 1.
// The first checks fall in the middle of a second, so small errors in the summed frame times
// cannot move a reading across a change.
TEST(UITimer, CountsDownInWholeSecondsAndGivesItsObjectBack) {
    TestWorld world(TestWorld::Fixtures("framework"));
    world.Create("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();
    GameObject* label = world.Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    GameObject* host = world.Create("Timer");
    host->SetActive(false);
    auto* timer = host->AddComponent<Framework::Util::UITimer>();
    timer->_text = text;
    timer->_duration = 3;
    // The reference turns empty when its object is destroyed, so the end of the test can ask about
    // the host without using the raw pointer.
    engine::Ref<GameObject> ref(host);
    host->SetActive(true);
    EXPECT_EQ(text->text(), "3");
    world.Seconds(0.5f);
    EXPECT_EQ(text->text(), "3");
    world.Seconds(1);
    EXPECT_EQ(text->text(), "2");
    world.Seconds(1);
    EXPECT_EQ(text->text(), "1");
    world.Seconds(0.6f);
    EXPECT_EQ(text->text(), "0");
    world.Frame();
    EXPECT_FALSE(ref);  // never pooled, so given back means destroyed
}

TEST(AutoFloating, BobsUntilDisabled) {
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* root = world.Create("Float");
    root->SetActive(false);
    GameObject* graphic = world.engine().CreateGameObject("Graphic", root->transform());
    GameObject* shadow = world.engine().CreateGameObject("Shadow", root->transform());
    auto* f = root->AddComponent<Framework::Util::AutoFloating>();
    f->_graphic = graphic->transform();
    f->_shadow = shadow->transform();
    f->_targetY = 0.5f;
    root->SetActive(true);
    f->StartFloating();
    // One second takes the graphic up to _targetY while the shadow grows to 1.2, and the next
    // second brings the graphic down again.
    world.Seconds(1);
    EXPECT_NEAR(graphic->transform()->localPosition().y, 0.5f, 1e-3f);
    EXPECT_NEAR(shadow->transform()->localScale().x, 1.2f, 1e-3f);
    world.Seconds(1);
    EXPECT_NEAR(graphic->transform()->localPosition().y, 0, 1e-3f);  // and back
    // Half a second into the next bob the graphic is on its way, so a bob that survived the
    // disabling would change y in the half second after reactivation. The comparison is exact
    // because nothing may write the height any more.
    world.Seconds(0.5f);
    root->SetActive(false);
    float y = graphic->transform()->localPosition().y;
    root->SetActive(true);
    world.Seconds(0.5f);
    EXPECT_EQ(graphic->transform()->localPosition().y, y);  // the bob was cancelled
}

TEST(AutoMoveInBound, WandersInsideItsBounds) {
    TestWorld world(TestWorld::Fixtures("framework"), 3);
    GameObject* go = world.Create("Wanderer");
    go->SetActive(false);
    auto* m = go->AddComponent<Framework::Util::AutoMoveInBound>();
    m->_speed = 4;
    m->_bounds = Bound2D(-1, 1, -1, 1);
    go->SetActive(true);
    Vector3 firstDest{};
    bool changed = false;
    // The position is checked after each of the 300 frames, not just at the end, so a step that
    // overshoots the bounds and comes back fails too.
    for (int i = 0; i < 300; ++i) {
        world.Frame();
        // The destination is first read after one frame has run, and that value is what later ones
        // are compared with.
        if (i == 0) firstDest = m->Destination();
        changed = changed || !(m->Destination() == firstDest);
        Vector3 p = go->transform()->position();
        EXPECT_TRUE(m->_bounds.Contains(p));
        EXPECT_EQ(p.z, 0);
    }
    EXPECT_TRUE(changed);  // reached a point and picked the next
}

TEST(SmallBehaviours, MaintainTransformAlignChildrenAndSpawnOnAwake) {
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* pivot = world.Create("Pivot");
    GameObject* parent = world.Create("Parent");
    GameObject* label = world.engine().CreateGameObject("Label", parent->transform());
    label->SetActive(false);
    // The label stands 2 above the pivot when it is activated, and this offset is what has to be
    // kept.
    label->transform()->SetPosition({0, 2, 0});
    label->AddComponent<VRN::MaintainTransform>()->_pivot = pivot->transform();
    label->SetActive(true);
    // The parent's move and quarter turn would carry the label along. It has to follow the pivot
    // alone: the pivot at (1, 1) plus the offset (0, 2) gives (1, 3), with the rotation still 0.
    parent->transform()->SetPosition({10, 10, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    pivot->transform()->SetPosition({1, 1, 0});
    world.Frame();
    EXPECT_NEAR(label->transform()->position().x, 1, 1e-4f);
    EXPECT_NEAR(label->transform()->position().y, 3, 1e-4f);
    EXPECT_NEAR(label->transform()->eulerAngles().z, 0, 1e-3f);

    GameObject* ring = world.Create("Ring");
    for (int i = 0; i < 4; ++i)
        world.engine().CreateGameObject("c", ring->transform())->transform()->SetPosition({0, 7, 0});
    auto* align = ring->AddComponent<BrackwynGames::Util::CircleChildrenAlignment>();
    align->_radius = 2;
    // Four children stand 90 degrees apart on a circle in the x-z plane: with radius 2 the first
    // is at x = 2, the second at z = 2 and the third at x = -2. Their height is left alone, so y
    // stays 7.
    align->Align();
    EXPECT_NEAR(ring->transform()->GetChild(0)->position().x, 2, 1e-4f);
    EXPECT_NEAR(ring->transform()->GetChild(1)->position().z, 2, 1e-4f);
    EXPECT_NEAR(ring->transform()->GetChild(2)->position().x, -2, 1e-4f);
    EXPECT_EQ(ring->transform()->GetChild(3)->position().y, 7);

    GameObject* spawner = world.Spawn("templates/SpawnsPooled");
    ASSERT_NE(spawner, nullptr);
    auto* s = spawner->GetComponent<Framework::Util::SpawnOnAwake>();
    // No frame runs between the spawn and this check, so the object must have been created while
    // the template was being activated. Its position (4, 5, 0) is set by no line here and has to
    // agree with the fixture content.
    ASSERT_NE(s->Spawned(), nullptr);
    EXPECT_EQ(s->Spawned()->transform()->position(), Vector3(4, 5, 0));
}

}  // namespace
