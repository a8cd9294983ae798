#include "meta/summon/SummonController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileSaveHook.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "meta/summon/CardSummon.h"
#include "meta/summon/SummonChance.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/menu/MainController.h"
#include "ui/menu/MenuUpkeep.h"
#include "ui/notices/NotificeController.h"

namespace {
// The tutorial's steps on this screen: the free draw (20, then 21 once the hand is tapped), the reveal's
// stone (22 with sub-step 10, then 23) and the way back (23).
constexpr int kTutorialSummonStep = 20, kTutorialDrawn = 22, kTutorialStone = 23, kTutorialSubStep = 10;
constexpr int kTipFreeDraw = 45, kTipBack = 12;
constexpr int kTutorialOpened = 1;  // the sub-step of the summon step once the screen is open
constexpr int kLiftedIndex = 1, kHideTextIndex = 3;
constexpr float kConditionX = -600;
}  // namespace

void SummonController::Fields(engine::FieldVisitor& f) {
    f("pointParent", pointParent);
    f("_all", _all);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoul", textSoul);
    f("btnOneTime", btnOneTime);
    f("btnTenTime", btnTenTime);
    f("btnChance", btnChance);
    f("btnBack", btnBack);
    f("textOneFree", textOneFree);
    f("textOnePrice", textOnePrice);
    f("textTime", textTime);
    f("reveal", reveal);
    f("stone", stone);
    f("btnSkip", btnSkip);
    f("BtnConfirm", BtnConfirm);
    f("card", card);
    f("AllCard", AllCard);
    f("_allCardEnd", _allCardEnd);
    f("textRevealCount", textRevealCount);
}

void SummonController::Awake() {
    ravude::ui::OnTap(btnOneTime, this, &SummonController::OnclickSummonHeroOne);
    ravude::ui::OnTap(btnTenTime, this, &SummonController::OnclickSummonHeroTen);
    ravude::ui::OnTap(btnChance, this, &SummonController::OnclickSummonChance);
    ravude::ui::OnTap(btnBack, this, &SummonController::OnclickBack);
    ravude::ui::OnTap(stone, this, &SummonController::OnclickStone);
    ravude::ui::OnTap(btnSkip, this, &SummonController::OnclickSkipTenTime);
    ravude::ui::OnTap(BtnConfirm, this, &SummonController::OnclickConfirm);
}

summon::SummonRules SummonController::Rules() {
    return summon::SummonRules(GameManager::Get(), DataController::Get(), services::Platform::Get().clock(),
                               [] { return engine::Random::value(); });
}

engine::GameObject* SummonController::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

void SummonController::PreShow() {
    ravude::ui::SetActive(reveal.Get(), false);
    ravude::ui::SetActive(AllCard.Get(), false);
    ravude::ui::SetActive(_all.Get(), true);
    // The tutorial's summon step shows the free draw whatever the count-down says.
    isFreeOneTime = GameManager::Get().Tutorial == kTutorialSummonStep || Rules().FreeReady();
    shownSeconds_ = -1;
    Settext();
    SetFreeOneTime();
    GameManager& p = GameManager::Get();
    if (p.Tutorial == kTutorialSummonStep && btnOneTime) {
        // The screen is the summon step's own (the main menu's hand, when it led here, set the same).
        p.TutorialNoSave = kTutorialOpened;
        TutorialHand(btnOneTime->gameObject(), btnOneTime.Get(), kTipFreeDraw);
    }
}

void SummonController::Update() {
    if (pendingFree_) {
        // The tap has been handled in full (the tutorial's hand moved its step first): the free draw now.
        pendingFree_ = false;
        DrawFree();
    }
    if (isFreeOneTime) return;
    const int left = Rules().SecondsToFree();
    if (left <= 0) {
        isFreeOneTime = true;
        SetFreeOneTime();
        return;
    }
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    if (textTime)
        ravude::ui::SetText(
            textTime->GetComponent<engine::Text>(),
            services::Platform::Get().localization().Format("UIText/txt_summon_freeIn", TimeText(left)));
}

std::string SummonController::TimeText(int seconds) {
    const int hours = seconds / 3600;
    return fmt::format("{}:{:02}:{:02}", hours, seconds / 60 - hours * 60, seconds % 60);
}

void SummonController::Settext() {
    const GameManager& p = GameManager::Get();
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(p.totalCoin));
    ravude::ui::SetText(textGem.Get(), ravude::ui::Count(p.totalGem));
    ravude::ui::SetText(textSoul.Get(), ravude::ui::Count(p.totalStone));
}

void SummonController::SetFreeOneTime() {
    ravude::ui::SetActive(textOneFree.Get(), isFreeOneTime);
    ravude::ui::SetActive(textOnePrice.Get(), !isFreeOneTime);
    ravude::ui::SetActive(textTime.Get(), !isFreeOneTime);
}

void SummonController::ShowNotifice(int type) {
    NotificeController::Open(noti_, Anchor(), type, NotificeController::Kind::Banner);
}

void SummonController::OnclickSummonHeroOne() {
    if (closing() || (reveal && reveal->activeSelf())) return;
    if (isFreeOneTime) {
        pendingFree_ = true;  // a second tap before it is made does nothing more
        return;
    }
    const summon::DrawResult result = Rules().DrawOne(false);
    if (!result.drawn) return ShowNotifice(result.notice);
    AfterDraw(result);
}

void SummonController::DrawFree() {
    if (!isFreeOneTime || closing()) return;
    const summon::DrawResult result = Rules().DrawOne(true);
    if (!result.drawn) return;
    isFreeOneTime = false;
    shownSeconds_ = -1;
    SetFreeOneTime();
    AfterDraw(result);
}

void SummonController::OnclickSummonHeroTen() {
    if (closing() || (reveal && reveal->activeSelf())) return;
    const summon::DrawResult result = Rules().DrawTen();
    if (!result.drawn) return ShowNotifice(result.notice);
    AfterDraw(result);
}

void SummonController::AfterDraw(const summon::DrawResult& result) {
    Settext();
    cards = result.cards;
    levelAllHero = result.levelsBefore;
    numberSummon = static_cast<int>(cards.size());
    countSummon = 0;
    ravude::ui::PlayGroup("UISFX", "stoneMap");
    ravude::ui::SetActive(_all.Get(), false);
    ravude::ui::SetActive(AllCard.Get(), false);
    ravude::ui::SetActive(reveal.Get(), true);
    ravude::ui::SetActive(card.Get(), false);
    ravude::ui::SetActive(btnSkip.Get(), false);
    ravude::ui::SetActive(stone.Get(), true);
    ravude::ui::SetText(textRevealCount.Get(), fmt::format("0/{}", numberSummon));
    GameManager& p = GameManager::Get();
    if (p.Tutorial == kTutorialDrawn && p.TutorialNoSave == kTutorialSubStep && stone) {
        // The hand on the stone; its tap only removes the hand.
        TutorialHand(stone->gameObject(), nullptr, -1);
        p.Tutorial = kTutorialStone;
    }
    // The final layout's slots, filled now and shown at the end.
    for (size_t k = 0; k < _allCardEnd.size(); ++k) {
        CardSummon* slot = _allCardEnd[k].Get();
        ravude::ui::SetActive(slot, k < cards.size());
        if (slot && k < cards.size()) slot->SetCard(cards[k].quality, cards[k].hero);
    }
    // The cloud copy follows the draw (a guest's, or a device not linked yet, uploads nothing).
    ProfileSaveHook::UploadInBackground();
}

void SummonController::OnclickStone() {
    if (countSummon >= numberSummon) return;
    if (tu_ && !lifted_.control) RemoveTutorial();
    const summon::Card c = cards[static_cast<size_t>(countSummon)];
    ravude::ui::PlayGroup("UISFX", "BreakStoneSummon");
    // A hero new when the draw was made shows as new once; a second copy in the same draw shows souls.
    const size_t h = static_cast<size_t>(c.hero);
    const bool isNew = h < levelAllHero.size() && levelAllHero[h] < 1;
    if (isNew) levelAllHero[h] = 1;
    for (CardSummon* shown : {card.Get(), ravude::ui::At(_allCardEnd, static_cast<size_t>(countSummon))}) {
        if (!shown) continue;
        shown->SetCard(c.quality, c.hero);
        shown->SetBonus(isNew, summon::SoulsFor(c.quality));
    }
    ravude::ui::SetActive(card.Get(), true);
    countSummon += 1;
    ravude::ui::SetText(textRevealCount.Get(), fmt::format("{}/{}", countSummon, numberSummon));
    if (countSummon >= numberSummon) {
        ravude::ui::SetActive(stone.Get(), false);
        ravude::ui::SetActive(btnSkip.Get(), false);
        ShowAllCard();
        return;
    }
    // The skip button comes with the second stone of a ten draw.
    ravude::ui::SetActive(btnSkip.Get(), numberSummon > 1);
}

void SummonController::OnclickSkipTenTime() {
    // The draw is in the profile already: skipping only lays the cards out.
    for (; countSummon < numberSummon; ++countSummon) {
        const summon::Card c = cards[static_cast<size_t>(countSummon)];
        const size_t h = static_cast<size_t>(c.hero);
        const bool isNew = h < levelAllHero.size() && levelAllHero[h] < 1;
        if (isNew) levelAllHero[h] = 1;
        if (CardSummon* slot = ravude::ui::At(_allCardEnd, static_cast<size_t>(countSummon)))
            slot->SetBonus(isNew, summon::SoulsFor(c.quality));
    }
    ravude::ui::SetActive(stone.Get(), false);
    ravude::ui::SetActive(btnSkip.Get(), false);
    ShowAllCard();
}

void SummonController::ShowAllCard() {
    ravude::ui::SetActive(card.Get(), false);
    ravude::ui::SetActive(AllCard.Get(), true);
    ravude::ui::SetText(textRevealCount.Get(), "");
}

void SummonController::OnclickConfirm() {
    ravude::ui::SetActive(AllCard.Get(), false);
    ravude::ui::SetActive(reveal.Get(), false);
    ravude::ui::SetActive(_all.Get(), true);
    Settext();
    if (GameManager::Get().Tutorial == kTutorialStone && btnBack)
        TutorialHand(btnBack->gameObject(), btnBack.Get(), kTipBack);
}

void SummonController::OnclickSummonChance() {
    if (SummonChance* chance = ravude::ui::Screen::OpenOn<SummonChance>(Anchor())) (void)chance;
}

void SummonController::TutorialHand(engine::GameObject* at, engine::Button* lift, int tip) {
    RemoveTutorial();
    engine::GameObject* overlay =
        BrackwynGames::Util::InstantiateTemplate(ITutorialHand::kTemplate, Anchor());
    ITutorialHand* hand = overlay ? overlay->GetInterface<ITutorialHand>() : nullptr;
    if (!hand) {
        if (overlay) engine::Destroy(overlay);
        return;
    }
    overlay->transform()->SetLocalScale({1, 1, 1});
    overlay->transform()->SetPosition(at->transform()->position());
    tu_ = overlay;
    hand->SetGuided(gameObject());
    hand->SetImageShown(false);
    if (!lift) hand->SetBackgroundShown(false);
    if (lift) {
        lifted_.control = at;
        lifted_.parent = at->transform()->parent() ? at->transform()->parent()->gameObject() : nullptr;
        lifted_.sibling = at->transform()->GetSiblingIndex();
        engine::Ref<engine::GameObject> handRef = overlay;
        lifted_.listener = lift->onClick.AddListener(gameObject(), [handRef] {
            if (engine::GameObject* o = handRef.Get())
                if (ITutorialHand* h = o->GetInterface<ITutorialHand>()) h->OnclickHandTutorial();
        });
        at->transform()->SetParent(overlay->transform(), true);
        at->transform()->SetSiblingIndex(kLiftedIndex);
    }
    if (tip < 0) return;
    engine::GameObject* box = BrackwynGames::Util::InstantiateTemplate(ITutorialTip::kTemplate, Anchor());
    if (auto* t = box ? box->GetInterface<ITutorialTip>() : nullptr) {
        box->transform()->SetLocalScale({1, 1, 1});
        t->SettextAndImage(tip, -1);
        tut_ = box;
        // The tip's parts go into the overlay, under the lifted button's tap.
        t->SetHand(overlay);
        auto into = [overlay](engine::GameObject* part, int index) {
            if (!part) return;
            part->transform()->SetParent(overlay->transform(), true);
            part->transform()->SetSiblingIndex(index);
        };
        if (tip == kTipFreeDraw) into(t->HideTextPart(), kHideTextIndex);
        if (engine::GameObject* condition = t->ConditionPart()) {
            into(condition, kLiftedIndex);
            if (auto* rect = condition->GetComponent<engine::RectTransform>(); rect && tip == kTipFreeDraw)
                rect->SetAnchoredPosition({kConditionX, rect->anchoredPosition().y});
        }
    } else if (box) {
        engine::Destroy(box);
    }
}

void SummonController::PutBack() {
    engine::GameObject* control = lifted_.control.Get();
    if (control)
        if (auto* b = control->GetComponent<engine::Button>(); b && lifted_.listener >= 0)
            b->onClick.RemoveListener(lifted_.listener);
    if (control && lifted_.parent) {
        control->transform()->SetParent(lifted_.parent->transform(), true);
        control->transform()->SetSiblingIndex(lifted_.sibling);
    }
    lifted_ = {};
}

void SummonController::RemoveTutorial() {
    PutBack();
    if (engine::GameObject* box = tut_.Get())
        if (auto* tip = box->GetInterface<ITutorialTip>()) tip->DestroyAll();
    tut_ = nullptr;
    if (tu_) engine::Destroy(tu_.Get());
    tu_ = nullptr;
}

void SummonController::OnTutorialOperation(TutorialOperation op, int) {
    if (op != TutorialOperation::TutorialOneTimeBack) return;
    // The hand itself goes with its step; the button and the tip come back here.
    PutBack();
    if (engine::GameObject* box = tut_.Get())
        if (auto* tip = box->GetInterface<ITutorialTip>()) tip->DestroyAll();
    tut_ = nullptr;
}

void SummonController::PreClose() {
    RemoveTutorial();
}

void SummonController::OnClosed() {
    // The main menu counts the heroes owned now (its mission 50) and redraws its dots and currencies.
    ravude::ui::SetMissionHaveRavude(GameManager::Get(), DataController::Get());
    if (MainController* menu = engine::Engine::Current().FindObjectOfType<MainController>())
        menu->SetPointRedAll();
}

ENGINE_COMPONENT(SummonController);
