/*
 * Plays out a chest opening as a timed sequence over items that are already credited, so nothing
 * here changes the profile. PreShow lays out the starting picture from idChest and items, which
 * therefore have to be filled in before the screen is shown, and then starts the coroutine Run.
 * Run steps through shake, opening, cards and OK by waiting between them. Cards and items are
 * paired by index, and shown_, set at the very end, is what lets the back action through.
 */
#include "meta/shop/OpenChest.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ItemController.h"
#include "meta/shop/ChestRules.h"
#include "ui/kit/ScreenParts.h"

void ChestCard::Fields(engine::FieldVisitor& f) {
    f("background", background);
    f("frame", frame);
    f("picture", picture);
    f("level", level);
}

void ChestCard::Show(const ItemController& item) {
    // Clamped because the number becomes part of a sprite name: colour 7 loads "Ui/ItemBg5" and
    // colour -1 loads "Ui/ItemBg0".
    const std::string colour = std::to_string(std::clamp(item.colour.Get(), 0, 5));
    if (background) background->SetSprite("Ui/ItemBg" + colour);
    if (frame) frame->SetSprite("Ui/ItemFrame" + colour);
    if (picture) picture->SetSprite("ImageItem/" + item.nameImage);
    if (level) {
        ravude::ui::SetActive(level.Get(), item.type == 2);
        ravude::ui::SetText(level.Get(), "Lv." + std::to_string(item.levelItem));
    }
}

void OpenChest::Fields(engine::FieldVisitor& f) {
    f("chest", chest);
    f("chestName", chestName);
    f("cardRow", cardRow);
    f("fireworks", fireworks);
    f("cards", cards);
    f("btnOk", btnOk);
}

void OpenChest::Awake() {
    ravude::ui::OnTap(btnOk, this, &OpenChest::OnclickOk);
}

void OpenChest::PreShow() {
    ravude::ui::SetActive(btnOk.Get(), false);
    ravude::ui::SetActive(fireworks.Get(), false);
    ravude::ui::SetKey(chestName.Get(), "UIText/txt_AUI_nameChest_" + std::to_string(idChest));
    if (chest) chest->SetSprite("Ui/CupChestClosed");
    for (size_t i = 0; i < cards.size(); ++i) {
        ChestCard* card = cards[i].Get();
        if (!card) continue;
        // With 3 items, cards 0 to 2 are used and the later ones hidden; a null item hides its
        // card too.
        const bool used = i < items.size() && items[i];
        ravude::ui::SetActive(card->gameObject(), used);
        if (used) {
            card->Show(*items[i]);
            // The card is active but has no size, so it stays out of sight until Run scales it up
            // to 1.
            card->gameObject()->transform()->SetLocalScale({0, 0, 1});
        }
    }
    StartCoroutine(Run());
}

engine::Routine OpenChest::Run() {
    co_await engine::WaitForSeconds{kRest};
    auto& tweens = engine::Tweens::Current();
    if (engine::Image* c = chest.Get())
        tweens.PunchScale(c->gameObject()->transform(), {0.15f, 0.15f, 0}, kShake).Bind(c->gameObject());
    co_await engine::WaitForSeconds{kShake};
    ravude::ui::PlayGroup("UISFX", "chest_open");
    if (chest) chest->SetSprite("Ui/CupChest");
    if (idChest == chest::kArtifactChest) ravude::ui::SetActive(fireworks.Get(), true);
    for (size_t i = 0; i < cards.size() && i < items.size(); ++i) {
        ChestCard* card = cards[i].Get();
        if (!card) continue;
        ravude::ui::PlayGroup("UISFX", "openCard");
        tweens.ScaleTo(card->gameObject()->transform(), 1.0f, kCardGrow)
            .Easing(engine::Ease::OutBack)
            .Bind(card->gameObject());
        // The wait is shorter than the growth, so neighbouring cards grow at the same time: card 2
        // starts 0.2 s after card 0, which needs a full second.
        co_await engine::WaitForSeconds{kCardGap};
    }
    co_await engine::WaitForSeconds{kOkAfter};
    if (chest) ravude::ui::SetActive(chest->gameObject(), false);
    ravude::ui::SetActive(btnOk.Get(), true);
    shown_ = true;
}

ENGINE_COMPONENT(ChestCard);
ENGINE_COMPONENT(OpenChest);
