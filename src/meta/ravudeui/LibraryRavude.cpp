/*
 * Awake makes one card per hero and sets their order; SetAllCard later draws them from the hero
 * records and the profile. A card keeps a pointer to its library, from which it takes the medal
 * sprites and to which it passes its taps. The library answers a tap by opening the hero screen on
 * that hero.
 */
#include "meta/ravudeui/LibraryRavude.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/HeroBalanceTables.h"
#include "meta/ravudeui/CellList.h"
#include "meta/ravudeui/PopMotion.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "ui/kit/ScreenParts.h"

// ---------------------------------------------------------------------------------------- card

void CardLibrary::Fields(engine::FieldVisitor& f) {
    f("idHero", idHero);
    f("stars", stars);
    f("Medal", Medal);
    f("ImageHero", ImageHero);
    f("textLevel", textLevel);
    f("btnCard", btnCard);
}

void CardLibrary::Awake() {
    ravude::ui::OnTap(btnCard, this, &CardLibrary::OnclickMysefl);
}

// Ids outside the level list count as not owned, so code that has seen true here may index
// levelHero with idHero.
bool CardLibrary::Owned() const {
    const auto& levels = GameManager::Get().levelHero;
    return idHero >= 0 && static_cast<size_t>(idHero) < levels.size() &&
           levels[static_cast<size_t>(idHero)] >= 1;
}

void CardLibrary::SetCard() {
    auto info = DataController::Get().GetHeroByID(idHero);
    // Quality counts from 0, so one star more is lit: quality 2 lights three. A hero without a
    // record is drawn with one star.
    const int quality = info ? info->quality : 0;
    for (size_t i = 0; i < stars.size(); ++i)
        ravude::ui::SetActive(stars[i].Get(), static_cast<int>(i) < quality + 1);
    const auto& medals = HeroBalanceTables::idMedalRavude;
    if (engine::Image* medal = Medal.Get();
        medal && _libRavude && idHero >= 0 && static_cast<size_t>(idHero) < medals.size()) {
        // The table gives the medal's index in the library's sprite list. A negative entry becomes
        // a huge size_t and fails the bound test below, leaving the medal as it was.
        const size_t m = static_cast<size_t>(medals[static_cast<size_t>(idHero)]);
        if (m < _libRavude->spriteMedal.size()) {
            medal->SetSprite(_libRavude->spriteMedal[m]);
            // Fits the widget to the sprite just set, as medals need not share one size.
            medal->SetNativeSize();
        }
    }
    const bool owned = Owned();
    if (engine::Image* picture = ImageHero.Get()) {
        picture->SetSprite("IconHero/iconHero-" + std::to_string(idHero));
        ravude::ui::SetGrey(picture, !owned);
    }
    // The level text is hidden for a hero not owned, and the level is read only once ownership has
    // proved the index valid.
    ravude::ui::SetActive(textLevel.Get(), owned);
    if (owned)
        ravude::ui::SetText(textLevel.Get(),
                            ravude::ui::Localized("UIText/txt_AUI_Level") +
                                std::to_string(GameManager::Get().levelHero[static_cast<size_t>(idHero)]));
}

void CardLibrary::OnclickMysefl() {
    if (_libRavude) _libRavude->OnclickRavude(idHero);
}

// ---------------------------------------------------------------------------------------- library

LibraryRavude::LibraryRavude() : Screen(ravude::meta::kPopMotion) {}

void LibraryRavude::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("cardList", cardList);
    f("pointParent", pointParent);
    f("btnClose", btnClose);
    f("cardTemplate", cardTemplate);
    f("spriteMedal", spriteMedal);
}

void LibraryRavude::Awake() {
    ravude::ui::OnTap(btnClose, this, &LibraryRavude::OnclickClose);
    std::vector<CardLibrary*> unowned;
    // Hero ids are taken to run from 0 to count - 1 without gaps.
    const int count = static_cast<int>(DataController::Get().ListHeroStat.size());
    for (int id = 0; id < count; ++id) {
        CardLibrary* card = ravude::meta::MakeCell(cardTemplate, cardList.Get());
        // A missing template or list fails the same way for each id, so the loop ends at the first
        // null.
        if (!card) return;
        card->gameObject()->SetName("Card" + std::to_string(id));
        // The id must be set before Owned is asked below, since that reads idHero.
        card->idHero = id;
        card->_libRavude = this;
        // cards_ stays in id order; only the order on screen changes. With heroes 0 to 3 and just
        // hero 1 owned, the list shows 1, 0, 2, 3.
        cards_.push_back(card);
        if (!card->Owned()) unowned.push_back(card);
    }
    // Unowned heroes follow the owned ones, each in id order.
    for (CardLibrary* card : unowned) card->transform()->SetAsLastSibling();
}

void LibraryRavude::SetAllCard() {
    for (CardLibrary* card : cards_) card->SetCard();
}

void LibraryRavude::OnclickRavude(int id) {
    // Without a bound pointParent the hero screen opens on the library's own object.
    engine::GameObject* anchor = pointParent ? pointParent.Get() : gameObject();
    if (auto* hero = ravude::ui::Screen::OpenOn<SystemHeroController>(anchor)) {
        // The id and parent are handed over after OpenOn returns, so the hero screen cannot count
        // on them while it is being created.
        hero->idHr = id;
        hero->pointParent = anchor;
    }
}

ENGINE_COMPONENT(CardLibrary);
ENGINE_COMPONENT(LibraryRavude);
ENGINE_METHOD(CardLibrary, OnclickMysefl);
ENGINE_METHOD(LibraryRavude, OnclickClose);
