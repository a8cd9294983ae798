/*
 * Builds small widget trees and feeds pointer events to a test world. Each press, move or release
 * is pushed to the input module and followed by one frame, so a test can read the outcome on
 * return. A tap is a press and a release, and so takes two frames.
 */
#include "engine/ui/UiTestSupport.h"

namespace uitest {

engine::Canvas* MakeCanvas(engine::Engine& e, const std::string& name, int sortingOrder) {
    engine::GameObject* o = e.CreateGameObject(name);
    o->AddComponent<engine::RectTransform>();
    auto* c = o->AddComponent<engine::Canvas>();
    c->SetSortingOrder(sortingOrder);
    return c;
}

engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name, engine::Rect r) {
    engine::GameObject* o = parent->gameObject()->engine().CreateGameObject(name);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetParent(parent, false);
    // With anchors and pivot all at the lower left, the size delta is the size itself and the
    // anchored position is the corner.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return rt;
}

void Tap(TestWorld& w, engine::Vector2 at) {
    Down(w, at);
    Up(w, at);
}

void Down(TestWorld& w, engine::Vector2 at) {
    w.engine().Module<engine::Input>().PushPointer(at, true);
    w.Frame();
}

void MoveTo(TestWorld& w, engine::Vector2 at) {
    w.engine().Module<engine::Input>().PushPointerMove(at);
    w.Frame();
}

void Up(TestWorld& w, engine::Vector2 at) {
    w.engine().Module<engine::Input>().PushPointer(at, false);
    w.Frame();
}

}  // namespace uitest

ENGINE_COMPONENT(uitest::UiProbe);
ENGINE_METHOD(uitest::UiProbe, Bump);
ENGINE_METHOD(uitest::UiProbe, BumpBy);
