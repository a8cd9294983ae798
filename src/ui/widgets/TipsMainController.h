#pragma once
// TipsMainController: the tips scroll of the main menu. Once the tutorial is well behind the player (saved
// step above 10) a tip unrolls 2 s after the menu opens, stays 7.5 s, rolls up again, and the next one
// follows 25 s later. Each tip is one of the twenty "Tips/Tip_" texts, drawn at random. The two mascots
// beside the scroll play "idle2" and "idle2_2" while a tip opens and stays, "idle1" and "idle1_2" between
// tips.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"

class TipsMainController : public engine::Behaviour {
public:
    static constexpr float kFirstTip = 2, kShown = 7.5f, kNextTip = 25, kRoll = 0.25f;
    static constexpr int kTipCount = 20;

    engine::Ref<engine::SkeletonGraphic> SkeletonAssassin, SkeletonAssassin2;
    engine::Ref<engine::RectTransform> bgScrollTip;
    engine::Ref<engine::Text> textTip;
    // The unrolled scroll's size; the menu's layout sets its own.
    float openWidth = 950, height = 150;

    void Fields(engine::FieldVisitor& f) override {
        f("SkeletonAssassin", SkeletonAssassin);
        f("SkeletonAssassin2", SkeletonAssassin2);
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
    void Mascots(const char* first, const char* second);
};
