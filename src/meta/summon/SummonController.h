#pragma once
// SummonController: the summon screen (template "SelectMap/systemSummon", also the hero screen's
// "SelectMap/SummonManager"). It shows the currencies, a carousel of banners (turned by its arrows or a
// vertical swipe), the single and ten draw buttons with the free draw's count-down, and the buttons of the
// hero library and the chance table; a draw is made in full by SummonRules before the reveal starts, so
// leaving during the reveal loses nothing.
//
// The reveal is a timed chain: the map bursts and a special stone rises; a tap breaks it into the quality
// stone of the card, four lights fly in and flash, the card appears, and for a hero the player had a light
// carries its souls to the soul stone; two seconds later the next stone slides in, and after the last card
// the cards fly one by one into their places and Confirm brings the main panel back. Skip (between the
// cards of a ten draw) cancels every pending step and lays the cards out at once.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/summon/SummonRules.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CardSummon;
class NotificeController;
class SummonChance;

// SwipeImageEvent: on the banner area of the summon screen; a vertical swipe that starts on a banner
// (an element tagged "UIFrame") turns the carousel: up forward, down back.
class SwipeImageEvent : public engine::Behaviour, public engine::IPointerHandler {
public:
    static constexpr float kMinimumSwipe = 40;  // canvas pixels along the swipe's axis
    engine::Ref<engine::GameObject> _summonCon;

    unsigned PointerEvents() const override { return engine::PointerEventMask::Dragging; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDisable() override { armed_ = false; }

private:
    bool armed_ = false;
};

class SummonController : public ravude::ui::Screen, public ITutorialScreen, public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemSummon";

    engine::Ref<engine::GameObject> pointParent;  // where toasts and dialogs go; the screen when unset
    engine::Ref<engine::GameObject> _all;         // the main panel
    engine::Ref<engine::Text> textCoin, textGem, textSoul;
    engine::Ref<engine::Button> btnOneTime, btnTenTime, btnChance, btnBack, btnLibrary;
    // The banner carousel: the banners, the front one's index and the one shown behind it.
    std::vector<engine::Ref<engine::RectTransform>> _allImageEvent;
    engine::Ref<engine::Button> btnTop, btnBot;
    int _countEvent = 0;
    int crrCount = 0;
    engine::Ref<engine::GameObject> textOneFree, textOnePrice, textTime;
    // The reveal.
    engine::Ref<engine::GameObject> reveal;
    engine::Ref<engine::Button> stone, btnSkip, BtnConfirm;
    engine::Ref<CardSummon> card;                      // the card of the stone just broken
    engine::Ref<engine::GameObject> AllCard;           // the final layout
    std::vector<engine::Ref<CardSummon>> _allCardEnd;  // its ten card slots
    engine::Ref<engine::Text> textRevealCount;         // "3/10"
    engine::Ref<engine::GameObject> _mapHide;          // the map that bursts when a draw starts
    engine::Ref<engine::Image> qualityStone;           // the broken stone, in its quality's picture
    std::vector<std::string> spriteStone;              // by quality 0, 1, 2
    engine::Ref<engine::GameObject> cardAnim;          // the card's appearing glow
    engine::Ref<engine::GameObject> pointEff;          // where the lights fly
    std::vector<engine::Ref<engine::GameObject>> PointMidEff, PointEndEff;  // four points each
    engine::Ref<engine::GameObject> _effLightCard;  // the flash when the first light arrives
    engine::Ref<engine::GameObject> StoneSoul;      // where a repeated hero's souls go
    engine::Ref<engine::Image> SoulHero;
    engine::Ref<engine::Text> _textSoulHero;
    engine::Ref<engine::GameObject> SourcePointInstanceCard;  // where the small cards of the layout start
    std::string LightSummon, CardAnimSmall;                   // templates

    // The draw just made (what the reveal reads).
    int numberSummon = 0;
    std::vector<summon::Card> cards;
    std::vector<int> levelAllHero;
    int countSummon = 0;  // the next card to reveal
    bool isFreeOneTime = false;

    void OnclickSummonHeroOne();
    void OnclickSummonHeroTen();
    void OnclickSummonChance();
    void OnclickLibrary();
    void OnclickTop();
    void OnclickBot();
    // Lays the banners out: 0 after turning forward, 1 after turning back.
    void SetImageEvent(int type);
    void OnclickStone();
    void OnclickSkipTenTime();
    void OnclickConfirm();
    void OnclickBack() { Close(); }

    // The tutorial: the hand's tap on the single-draw button puts the button back (TutorialOneTimeBack).
    void OnTutorialOperation(TutorialOperation op, int arg) override;

    // The menu that opened the screen: told on closing to count its dots and show the tutorial's step.
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject*) override { menu_ = menu; }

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
    ravude::ui::Owner<IMainMenu> menu_;
    summon::SummonRules Rules();
    void AfterDraw(const summon::DrawResult& result);
    // The reveal's steps, in their order.
    void BoomAnim();
    void ShowCardSummon();
    void InstanceStoneSpecial();
    void InstanceStoneAndCardHero();
    void InstanceEffectCard();
    void InstanceCardAnim();
    void InstanceCardHero();
    void InstanceLightToStoneSoul();
    void AfterToStoneSoul();
    void ShowBonus();
    void InstanceStoneSpecialContinue();
    void ShowAllCard();
    void InstanceCardAnimSmall(int id);
    void DeleteAndOpenCard(int id);
    void DestroyStoneBAS();
    void DestroyLight();
    void EndReveal();  // every pending step cancelled, every working object gone
    // A delayed step of the reveal, cancelled with the others by Skip and on closing.
    void Later(float seconds, void (SummonController::*step)());
    std::string RevealTag() const;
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
    int countLight_ = 0;
    std::vector<engine::Ref<engine::GameObject>> lights_, smallCards_;
    engine::Ref<engine::GameObject> soulLight_;
    engine::Vector3 stoneHome_{};
    bool stoneHomeKnown_ = false;
    engine::Color flashLit_{};  // the flash's own colour, which its fade starts from
    bool pendingFree_ = false;  // a free draw tapped, made in the next frame
    engine::Ref<engine::GameObject> tu_, tut_;
    struct Lifted {
        engine::Ref<engine::GameObject> control, parent;
        int sibling = 0;
        int listener = -1;
    } lifted_;
    engine::Ref<NotificeController> noti_;
};
