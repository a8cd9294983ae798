#pragma once
// TipsMainController: the tips scroll of the main menu. Once the tutorial is well behind the player (saved
// step above 10) a tip unrolls 2 s after the menu opens, stays 7.5 s, rolls up again, and the next one
// follows 25 s later. Each tip is one of the twenty "Tips/Tip_" texts, drawn at random.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TipsMainController : public engine::Behaviour {
public:
    static constexpr float kFirstTip = 2, kShown = 7.5f, kNextTip = 25, kRoll = 0.25f;
    static constexpr int kTipCount = 20;

    engine::Ref<engine::RectTransform> bgScrollTip;
    engine::Ref<engine::Text> textTip;
    // The unrolled scroll's size; the menu's layout sets its own.
    float openWidth = 950, height = 150;

    void Fields(engine::FieldVisitor& f) override {
        f("bgScrollTip", bgScrollTip);
        f("textTip", textTip);
        f("openWidth", openWidth);
        f("height", height);
    }
    void Start() override;

private:
    void ShowTip();
    void HideTip();
    void Roll(float width, void (TipsMainController::*then)());
    void Opened();
    void Closed();
};
