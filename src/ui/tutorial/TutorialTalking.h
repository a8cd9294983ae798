#pragma once
// TutorialTalking: the dialogue box of the tutorial battles (template "TutorialTalking"): one numbered
// line with the picture and name of its speaker, left or right. OK walks the box's chain of lines
// (TutorialTexts); the chain's end, or Skip, calls the campaign battle back (resume, ready-go, the
// companion's farewell) or leaves the battle for the main menu. The battle may stand still under it, so
// it runs on unscaled time. Escape leaves it alone: the battle goes on only through its buttons.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/ITutorialTalking.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class TutorialTalking : public ravude::ui::Screen, public ITutorialTalking {
public:
    int idText = 0;
    engine::Ref<engine::Image> ImageCharacterLeft, ImageCharacterRight;
    engine::Ref<engine::GameObject> bgNameRight, bgNameLeft;
    engine::Ref<engine::Text> textNameCharacterLeft, textNameCharacterRight;
    engine::Ref<engine::Text> textTalking;
    engine::Ref<engine::GameObject> btnOk;
    engine::Ref<engine::GameObject> _UIGamePlay;
    std::vector<std::string> spriteCharacter;  // speaker pictures by speaker number
    int countHt = 0;

    void SetBattle(engine::GameObject* battle) override { _UIGamePlay = battle; }
    void SettextTalking(int typeText, int idCharacter) override;
    void checkCharacter(int idCha);
    void OnclickOk();
    void OnclickSkip();
    void ClickBG() { FinishText(); }
    void FinishText();

    int Speaker() const { return speaker_; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    bool CanBack() const override { return false; }
    void CloseMotion(std::function<void()> closed) override;

private:
    void Run(int kind);
    int speaker_ = -1;
    bool toMenu_ = false;  // leaving for the main menu
};
