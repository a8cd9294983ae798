#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::DrawItem;

namespace {

// Gives the items it is set to, in world units or in screen pixels.
class Items : public engine::Behaviour, public engine::IWorldDrawable {
public:
    std::vector<DrawItem> items;
    void DrawWorld(engine::DrawList& list) override {
        for (const DrawItem& i : items) list.Add(i);
    }
};

DrawItem Item(DrawItem::Kind kind, int order, float depth, std::string text, float x) {
    DrawItem i;
    i.kind = kind;
    i.order = order;
    i.depth = depth;
    i.text = std::move(text);
    i.a = {x, x / 2};
    i.b = kind == DrawItem::Kind::Line ? engine::Vector2{x + 1, 2} : engine::Vector2{1.5f, 0.75f};
    i.pivot = {x, 1};
    i.fontSize = 0.3f;
    i.radius = 0.1f;
    i.rotationDeg = 10;
    i.color = Color{0.1f * x, 0.5f, 0.2f, 1};
    return i;
}

// The frame made by a collector kept from frame to frame, into a frame holding the items of older ones
// (as the rasterizer hands them back), is the one a fresh collector makes, in every item and field:
// while drawables come and go, give more items and fewer, change names from long ones to short ones and
// back, share orders and depths (kept in the order they were given) and mix world and screen items,
// with the camera moving and turning, and widgets after the world.
TEST(DrawCollector, AKeptCollectorGathersWhatAFreshOneDoes) {
    TestWorld w;
    engine::GameObject* cam = w.Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->backgroundColor = Color{0.2f, 0.1f, 0.3f, 1};
    engine::GameObject* canvasObject = w.Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* widget = w.Create("Widget");
    auto* rt = widget->AddComponent<engine::RectTransform>();
    rt->SetParent(canvasObject->transform(), false);
    rt->SetSizeDelta({40, 20});
    widget->AddComponent<engine::Image>()->SetColor(Color::Red());

    std::vector<Items*> drawables;
    for (int k = 0; k < 4; ++k)
        drawables.push_back(w.Create("Drawable" + std::to_string(k))->AddComponent<Items>());
    const std::string longName = "Hero/SomeVeryLongPoseName";  // on the heap, unlike short names
    using Kind = DrawItem::Kind;
    const Kind kinds[] = {Kind::FilledRect, Kind::Rect,  Kind::FilledCircle, Kind::Circle,  Kind::Line,
                          Kind::Text,       Kind::Panel, Kind::Star,         Kind::Picture, Kind::Wedge};
    auto setStep = [&](int step) {
        for (size_t d = 0; d < drawables.size(); ++d) {
            std::vector<DrawItem>& items = drawables[d]->items;
            items.clear();
            const int count = static_cast<int>((d * 3 + static_cast<size_t>(step) * 5) % 9);
            for (int k = 0; k < count; ++k) {
                const int order = (k + step) % 3;  // shared by several items
                const float depth = static_cast<float>((k * 7 + static_cast<int>(d)) % 4);  // ties too
                DrawItem i = Item(kinds[static_cast<size_t>(k + step + static_cast<int>(d)) % 10], order,
                                  depth, (k + step) % 2 ? longName + std::to_string(k) : std::to_string(k),
                                  static_cast<float>(k) + static_cast<float>(d));
                i.screenSpace = (k + static_cast<int>(d)) % 5 == 4;
                items.push_back(std::move(i));
            }
        }
        drawables[static_cast<size_t>(step) % drawables.size()]->gameObject()->SetActive(step % 3 != 1);
        cam->transform()->SetPosition({0.3f * static_cast<float>(step), -0.2f, -10});
        cam->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 5.0f * static_cast<float>(step % 3)));
    };

    engine::DrawCollector kept;
    engine::DrawFrame frame, older;
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        setStep(step);
        if (step == 6)
            w.Create("Late")->AddComponent<Items>()->items = {Item(Kind::Picture, 1, 0, longName, 3)};
        w.Frame();
        std::swap(frame.items, older.items);  // the items of two frames ago, as Draw leaves them
        kept.CollectInto(w.engine(), frame);
        const engine::DrawFrame fresh = engine::DrawCollector::Collect(w.engine());
        EXPECT_EQ(frame.width, fresh.width);
        EXPECT_EQ(frame.height, fresh.height);
        EXPECT_EQ(frame.background, fresh.background);
        ASSERT_EQ(frame.items.size(), fresh.items.size());
        for (size_t n = 0; n < fresh.items.size(); ++n)
            EXPECT_TRUE(frame.items[n] == fresh.items[n]) << "item " << n;
        ASSERT_FALSE(fresh.items.empty());
        EXPECT_EQ(fresh.items.back().item.color, Color::Red());  // the widget comes after the world
    }
}

// World items by order, then depth, then as given (by object, then within each object's list), whatever
// order the objects give them in; world units become screen pixels through the camera.
TEST(DrawCollector, SortsWorldItemsByOrderThenDepthThenAsGiven) {
    TestWorld w;  // 1280 x 720, 72 pixels a unit without a camera
    auto* first = w.Create("First")->AddComponent<Items>();
    auto* second = w.Create("Second")->AddComponent<Items>();
    using Kind = DrawItem::Kind;
    first->items = {Item(Kind::FilledRect, 2, 0, "a", 0), Item(Kind::FilledRect, 1, 5, "b", 0),
                    Item(Kind::FilledRect, 1, -1, "c", 0), Item(Kind::FilledRect, 1, 5, "d", 0)};
    second->items = {Item(Kind::FilledRect, 1, 5, "e", 0), Item(Kind::FilledRect, 0, 9, "f", 0),
                     Item(Kind::FilledRect, 2, 0, "g", 1)};
    w.Frame();
    engine::DrawCollector collector;
    engine::DrawFrame frame;
    collector.CollectInto(w.engine(), frame);
    std::string order;
    for (const engine::PreparedItem& p : frame.items) order += p.item.text;
    EXPECT_EQ(order, "fcbdeag");
    // "g": 1.5 by 0.75 units at (1, 0.5), turned 10 degrees: its centre (1.75, 0.875) from the middle.
    const DrawItem& g = frame.items.back().item;
    EXPECT_TRUE(g.screenSpace);
    EXPECT_NEAR(g.a.x + g.b.x / 2, 640 + 1.75f * 72, 1e-3f);
    EXPECT_NEAR(g.a.y + g.b.y / 2, 360 + 0.875f * 72, 1e-3f);
    EXPECT_NEAR(g.b.x, 1.5f * 72, 1e-3f);
    EXPECT_NEAR(g.radius, 0.1f * 72, 1e-3f);
    EXPECT_FLOAT_EQ(g.rotationDeg, 10);
}

}  // namespace
