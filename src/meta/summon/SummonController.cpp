#include "meta/summon/SummonController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/summon/CardSummon.h"
#include "meta/summon/SummonChance.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/menu/MainController.h"
#include "ui/menu/MenuUpkeep.h"
#include "ui/notices/NotificeController.h"

namespace {
constexpr int kTutorialSummonStep = 20;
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
}

void SummonController::Update() {
    if (isFreeOneTime) return;
    const int left = Rules().SecondsToFree();
    if (left <= 0) {
        isFreeOneTime = true;
        SetFreeOneTime();
        return;
    }
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    if (textTime) ravude::ui::SetText(textTime->GetComponent<engine::Text>(), TimeText(left));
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
    const bool free = isFreeOneTime;
    const summon::DrawResult result = Rules().DrawOne(free);
    if (!result.drawn) return ShowNotifice(result.notice);
    if (free) {
        isFreeOneTime = false;
        shownSeconds_ = -1;
        SetFreeOneTime();
    }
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
    // The final layout's slots, filled now and shown at the end.
    for (size_t k = 0; k < _allCardEnd.size(); ++k) {
        CardSummon* slot = _allCardEnd[k].Get();
        ravude::ui::SetActive(slot, k < cards.size());
        if (slot && k < cards.size()) slot->SetCard(cards[k].quality, cards[k].hero);
    }
}

void SummonController::OnclickStone() {
    if (countSummon >= numberSummon) return;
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
}

void SummonController::OnclickSummonChance() {
    if (SummonChance* chance = ravude::ui::Screen::OpenOn<SummonChance>(Anchor())) (void)chance;
}

void SummonController::OnClosed() {
    // The main menu counts the heroes owned now (its mission 50) and redraws its dots and currencies.
    ravude::ui::SetMissionHaveRavude(GameManager::Get(), DataController::Get());
    if (MainController* menu = engine::Engine::Current().FindObjectOfType<MainController>())
        menu->SetPointRedAll();
}

ENGINE_COMPONENT(SummonController);
