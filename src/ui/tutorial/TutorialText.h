#pragma once
// TutorialText: the tutorial's numbered tip box (template "TutorialSweetDream"): a headline, a body and,
// for a picture tip, a picture. Openers move its two panels into the hand overlay: `HideText` (shown with
// a picture tip) and `Condition` (shown while the player carries the step out). OK on a single tip shows
// the condition panel and the overlay's hand; tips 30 to 42 start chains the box walks by itself
// (TutorialTexts): back to the main menu, the completion of the tutorial, the stage window's energy
// lesson.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/ITutorialTip.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MainController;

class TutorialText : public engine::Behaviour, public ITutorialTip {
public:
    static constexpr const char* kProgressEvent = "Tut_Progress";

    engine::Ref<engine::Text> textHT, textTutorial;
    // The same headline and body on the picture panel, so a picture tip says what it asks before OK.
    engine::Ref<engine::Text> pictureHT, pictureTutorial;
    engine::Ref<engine::Image> ImageSweatDream, ImageBGCondition;
    engine::Ref<engine::GameObject> HideText, Condition;
    engine::Ref<engine::GameObject> _Object;       // the hand overlay, may be none
    engine::Ref<engine::GameObject> _windowStage;  // the stage window, may be none
    engine::Ref<MainController> _main;             // the main menu, may be none
    std::vector<std::string> SpriteSweatDream;     // tip pictures by picture number
    engine::Ref<engine::GameObject> btnOk, btnBg;
    int idText = 0;
    int countHt = 0;

    void SettextAndImage(int idText, int idSweat) override;
    static void SettextI2(engine::Text* text, int numberTut);
    void OnclickOk();
    void ClickBG() {}
    void FinishText() {}
    void SetHand(engine::GameObject* overlay) override { _Object = overlay; }
    engine::GameObject* HideTextPart() const override { return HideText.Get(); }
    engine::GameObject* ConditionPart() const override { return Condition.Get(); }
    void DestroyAll() override;
    void HideImageBGCondition() override;
    void SetStageWindow(engine::GameObject* window) override { _windowStage = window; }
    void SetMainMenu(engine::GameObject* menu) override;

    void Fields(engine::FieldVisitor& f) override;

private:
    void Complete();
    void CallStageWindow(int op);
};
