/*
 * Calls a sprite renderer's drawing method directly on local draw lists, with no renderer or frame
 * involved, and checks the single picture item's corner, size and turn, as well as the two states
 * in which the list stays empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::SpriteRenderer;

TEST(SpriteRenderer, DrawsItsSpriteCentredAndScaledOrNothing) {
    TestWorld w;
    engine::GameObject* o = w.Create("Icon");
    o->transform()->SetPosition({2, 1, 0});
    o->transform()->SetLocalScale({2, 1, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    // Size times scale gives 2 x 0.5 units. Centred on (2, 1), the lower-left corner is then (2 -
    // 1, 1 - 0.25) = (1, 0.75), as checked below.
    r->SetSize({1, 0.5f});
    r->SetColor({1, 0, 0, 1});

    DrawList none;
    r->DrawWorld(none);
    EXPECT_TRUE(none.items().empty()) << "no sprite set";

    r->SetSprite("silent_0");
    DrawList list;
    r->DrawWorld(list);
    ASSERT_FALSE(list.items().empty());
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& body = list.items().front();
    EXPECT_EQ(body.kind, DrawItem::Kind::Picture);
    EXPECT_EQ(body.text, "silent_0");
    EXPECT_FLOAT_EQ(body.a.x, 1.0f);
    EXPECT_FLOAT_EQ(body.a.y, 0.75f);
    EXPECT_FLOAT_EQ(body.b.x, 2.0f);
    EXPECT_FLOAT_EQ(body.b.y, 0.5f);
    EXPECT_FLOAT_EQ(body.rotationDeg, 0);

    // It turns to where its object's right points: a shot turned about y flies (and points) left.
    o->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    // The checks read the first item, so the earlier drawing must be cleared away first.
    list.Clear();
    r->DrawWorld(list);
    EXPECT_NEAR(list.items().front().rotationDeg, 30, 1e-3f);
    o->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    list.Clear();
    r->DrawWorld(list);
    // 180 and -180 are the same direction, and rounding may yield either.
    EXPECT_NEAR(std::fabs(list.items().front().rotationDeg), 180, 1e-3f);

    r->SetEnabled(false);
    DrawList off;
    r->DrawWorld(off);
    EXPECT_TRUE(off.items().empty()) << "a disabled renderer draws nothing";
}

}  // namespace
