#pragma once
// SummonController: the summon screen (template "SelectMap/systemSummon", also the hero screen's
// "SelectMap/SummonManager"). It shows the currencies, the single and ten draw buttons with the free
// draw's count-down, and the chance table's button; a draw is made in full by SummonRules before the
// reveal starts. The reveal: the main panel gives way to a stone; each tap on it breaks it into the next
// card (a new hero, or the souls a repeated one brought); a ten draw can skip to the end; the last card
// leads to all cards laid out side by side, and Confirm brings the main panel back.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/summon/SummonRules.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class CardSummon;
class NotificeController;
class SummonChance;

class SummonController : public ravude::ui::Screen, public ITutorialScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemSummon";

    engine::Ref<engine::GameObject> pointParent;  // where toasts and dialogs go; the screen when unset
    engine::Ref<engine::GameObject> _all;         // the main panel
    engine::Ref<engine::Text> textCoin, textGem, textSoul;
    engine::Ref<engine::Button> btnOneTime, btnTenTime, btnChance, btnBack, btnLibrary;
    engine::Ref<engine::GameObject> textOneFree, textOnePrice, textTime;
    // The reveal.
    engine::Ref<engine::GameObject> reveal;
    engine::Ref<engine::Button> stone, btnSkip, BtnConfirm;
    engine::Ref<CardSummon> card;                      // the card of the stone just broken
    engine::Ref<engine::GameObject> AllCard;           // the final layout
    std::vector<engine::Ref<CardSummon>> _allCardEnd;  // its ten card slots
    engine::Ref<engine::Text> textRevealCount;         // "3/10"

    // The draw just made (what the reveal reads).
    int numberSummon = 0;
    std::vector<summon::Card> cards;
    std::vector<int> levelAllHero;
    int countSummon = 0;  // the next card to reveal
    bool isFreeOneTime = false;

    void OnclickSummonHeroOne();
    void OnclickSummonHeroTen();
    void OnclickSummonChance();
    // The hero library over the summon screen.
    void OnclickLibrary();
    void OnclickStone();
    void OnclickSkipTenTime();
    void OnclickConfirm();
    void OnclickBack() { Close(); }

    // The tutorial: the hand's tap on the single-draw button puts the button back (TutorialOneTimeBack).
    void OnTutorialOperation(TutorialOperation op, int arg) override;

    // The count-down text of the free draw, "47:59:59".
    static std::string TimeText(int seconds);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void PreShow() override;
    void PreClose() override;
    void OnClosed() override;

private:
    summon::SummonRules Rules();
    void AfterDraw(const summon::DrawResult& result);
    void ShowAllCard();
    void Settext();
    void SetFreeOneTime();
    void ShowNotifice(int type);
    engine::GameObject* Anchor() const;

    // The tutorial's hand over a button of this screen (lifted into the overlay), and its tip box.
    void TutorialHand(engine::GameObject* at, engine::Button* lift, int tip);
    void PutBack();
    void RemoveTutorial();
    void DrawFree();

    int shownSeconds_ = -1;
    bool pendingFree_ = false;  // a free draw tapped, made in the next frame
    engine::Ref<engine::GameObject> tu_, tut_;
    struct Lifted {
        engine::Ref<engine::GameObject> control, parent;
        int sibling = 0;
        int listener = -1;
    } lifted_;
    engine::Ref<NotificeController> noti_;
};
