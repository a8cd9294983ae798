#pragma once
// TutorialController: the tutorial's hand overlay (template "Tutorial"). A screen that teaches a step
// makes it, sets the screen it guides, lifts the button to be pressed into it and shows a tip box. When
// the player taps the hand or the lifted button, OnclickHandTutorial looks the pair (saved step
// GameManager.Tutorial, sub-step GameManager.TutorialNoSave) up in the step table (TutorialSteps), moves
// the counters on, calls the row's operation on the guided screen and usually removes the overlay; every
// tap ends with the progress event. The two hands swing left and right without end while it lives.
#include <functional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/ITutorialHand.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class TutorialController : public engine::Behaviour, public ITutorialHand {
public:
    static constexpr float kSwing = 100, kSwingSeconds = 0.5f;
    static constexpr const char* kProgressEvent = "TutProgress_progress";
    static constexpr const char* kCompletedEvent = "fb_mobile_tutorial_completion";
    static constexpr const char* kContentId = "fb_content_id";

    int type = 0;  // 0 the right-hand pointer HandTutorial, else the mirrored HandTutorial2
    engine::Ref<engine::GameObject> HandTutorial, HandTutorial2;
    engine::Ref<engine::GameObject> _Object;
    engine::Ref<engine::GameObject> BgMO;
    engine::Ref<engine::Image> Image;

    void SetGuided(engine::GameObject* screen) override;
    void ShowHand() override;
    void HideHand() override;
    void SetImageShown(bool shown) override;
    void SetBackgroundShown(bool shown) override;
    void OnclickHandTutorial() override;
    void SetBeforeRemove(std::function<void()> beforeRemove) override {
        beforeRemove_ = std::move(beforeRemove);
    }
    static void LogTutProgressEvent(int progress);
    static void LogCompletedTutorialEvent(const std::string& contentId, int success);

    // Set once the last tip chain has completed the tutorial (a run-only profile field).
    static bool isCompleteTut();
    static void SetCompleteTut(bool complete);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void HideOtherHand();
    void Swing(engine::GameObject* hand, float x);
    bool removing_ = false;
    std::function<void()> beforeRemove_;
};
