#pragma once
// Shared helpers of the UI tests: a probe component that template event lists can call, and
// shorthands to build widget trees and to tap, press and drag the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace uitest {

class UiProbe : public engine::Behaviour {
public:
    int bumps = 0;
    void Bump() { ++bumps; }
    void BumpBy(int n) { bumps += n; }
};

// A root canvas (1280 x 720, one canvas unit per pixel).
engine::Canvas* MakeCanvas(engine::Engine& e, const std::string& name = "Canvas", int sortingOrder = 0);
// A child rect: lower-left corner and size in the parent's rect (anchors and pivot at the lower left).
engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name, engine::Rect r);

// Pointer helpers; each runs one frame per event.
void Tap(TestWorld& w, engine::Vector2 at);
void Down(TestWorld& w, engine::Vector2 at);
void MoveTo(TestWorld& w, engine::Vector2 at);
void Up(TestWorld& w, engine::Vector2 at);

}  // namespace uitest
