#pragma once
// ITutorialTip: what a screen uses of the tutorial's numbered tip box (template "TutorialSweetDream"),
// which lives with the start-up screens above the battle and result layers.
namespace engine {
class GameObject;
}

class ITutorialTip {
public:
    static constexpr const char* kTemplate = "TutorialSweetDream";

    virtual ~ITutorialTip() = default;
    // Shows tip idText with picture idSweat of the box's pictures (-1: no picture).
    virtual void SettextAndImage(int idText, int idSweat) = 0;
    // The hand overlay whose hand OK shows (may be none).
    virtual void SetHand(engine::GameObject* overlay) = 0;
    // The two parts openers move into the hand overlay: the picture panel and the condition panel.
    virtual engine::GameObject* HideTextPart() const = 0;
    virtual engine::GameObject* ConditionPart() const = 0;
    // Removes both parts (wherever they were moved) and the box.
    virtual void DestroyAll() = 0;
    // Lets taps pass through the condition panel's background.
    virtual void HideImageBGCondition() = 0;
    // The main menu whose daily rewards the closing tips open (may be none).
    virtual void SetMainMenu(engine::GameObject* menu) { (void)menu; }
    // The stage window whose energy lesson the tip's OK walks (may be none).
    virtual void SetStageWindow(engine::GameObject* window) { (void)window; }
};
