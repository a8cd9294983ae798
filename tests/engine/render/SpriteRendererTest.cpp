#include <gtest/gtest.h>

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
    r->SetSize({1, 0.5f});
    r->SetColor({1, 0, 0, 1});

    DrawList none;
    r->DrawWorld(none);
    EXPECT_TRUE(none.items().empty()) << "no sprite set";

    r->SetSprite("silent_0");
    DrawList list;
    r->DrawWorld(list);
    ASSERT_FALSE(list.items().empty());
    const DrawItem& body = list.items().front();
    EXPECT_EQ(body.kind, DrawItem::Kind::FilledRect);
    EXPECT_FLOAT_EQ(body.a.x, 1.0f);
    EXPECT_FLOAT_EQ(body.a.y, 0.75f);
    EXPECT_FLOAT_EQ(body.b.x, 2.0f);
    EXPECT_FLOAT_EQ(body.b.y, 0.5f);
    EXPECT_EQ(list.items().back().text, "silent_0");

    r->SetEnabled(false);
    DrawList off;
    r->DrawWorld(off);
    EXPECT_TRUE(off.items().empty()) << "a disabled renderer draws nothing";
}

}  // namespace
