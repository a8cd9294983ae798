/*
 * Runs the event shop's screen over the player's profile. PreShow fills the slots with names and
 * pictures and marks what is already owned. A buy tap goes through OnclickBuyShopEvent, which
 * stores the slot in idBtn and opens the confirmation board; OnclickOKBoard then sells that stored
 * slot through event_shop::Buy. Ownership and the leaf count are read from GameManager at each
 * redraw, so SetShopEvent and SettextLeaf have to run after anything that changes them.
 */
#include "meta/shop/ShopEventController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/ViewSkinHero.h"
#include "meta/shop/EventShopRules.h"
#include "meta/shop/ShopPopup.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

ShopEventController::ShopEventController() : Screen(shop::kPopupMotion) {}

// Each string is the name under which a visitor meets the field, so renaming one changes what the
// visitor sees. pointParent is not among them: unless other code sets it, the handlers below fall
// back on the shop's own object.
void ShopEventController::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("textLeaf", textLeaf);
    f("soldOut", soldOut);
    f("btnBuy", btnBuy);
    f("slotNames", slotNames);
    f("btnViewSkin", btnViewSkin);
    f("slotPictures", slotPictures);
    f("NotiBuy", NotiBuy);
    f("ImageItem", ImageItem);
    f("textNameItem", textNameItem);
    f("textDes", textDes);
    f("textPrice", textPrice);
    f("btnOk", btnOk);
    f("btnCloseBoard", btnCloseBoard);
    f("btnBack", btnBack);
}

void ShopEventController::Awake() {
    // The place in the list is the slot number, so btnBuy must keep the order of the slots. The
    // lambda copies i; a reference to it would dangle once the loop ends.
    for (size_t i = 0; i < btnBuy.size(); ++i)
        if (engine::Button* b = btnBuy[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBuyShopEvent(static_cast<int>(i)); });
    for (size_t i = 0; i < btnViewSkin.size(); ++i)
        if (engine::Button* b = btnViewSkin[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickViewSkin(static_cast<int>(i)); });
    ravude::ui::OnTap(btnOk, this, &ShopEventController::OnclickOKBoard);
    ravude::ui::OnTap(btnCloseBoard, this, &ShopEventController::OnclickCloseBoard);
    if (btnBack) btnBack->onClick.AddListener(this, [this] { Close(); });
}

// The pet is tested first because kSkinHeroes holds heroes for the skin slots alone and has no
// entry to read for it. The slot isn't checked beyond that, so a caller must pass one below
// kSlots.
std::string ShopEventController::PictureOf(int slot) {
    if (slot == event_shop::kPetSlot) return "Egg";
    return "IconHero/iconHero-" + std::to_string(event_shop::kSkinHeroes[static_cast<size_t>(slot)]);
}

std::string ShopEventController::NameOf(int slot) {
    if (slot == event_shop::kPetSlot) return ravude::ui::Localized("UIText/txt_shop_pet");
    const int hero = event_shop::kSkinHeroes[static_cast<size_t>(slot)];
    std::string name = ravude::ui::Localized("UIText/txt_shop_skinOf");
    // Heroes are numbered from 0 in the code but from 1 in the text keys: hero 7 reads
    // "Hero_name8".
    const std::string heroName =
        ravude::ui::Localized("HeroDescription/Hero_name" + std::to_string(hero + 1));
    // The 3 is the length of "{0}". A translation without that mark is used as it stands, with no
    // hero name in it.
    if (auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, heroName);
    return name;
}

// The board is hidden first, so a confirmation left open at the last visit doesn't come back with
// the shop. Both loops stop at the shorter of the list and kSlots, which keeps PictureOf and
// NameOf within their range.
void ShopEventController::PreShow() {
    ravude::ui::SetActive(NotiBuy.Get(), false);
    for (size_t i = 0; i < slotNames.size() && i < event_shop::kSlots; ++i)
        ravude::ui::SetText(slotNames[i].Get(), NameOf(static_cast<int>(i)));
    for (size_t i = 0; i < slotPictures.size() && i < event_shop::kSlots; ++i)
        if (engine::Image* image = slotPictures[i].Get()) image->SetSprite(PictureOf(static_cast<int>(i)));
    SetShopEvent();
    SettextLeaf();
}

// Going back peels off one layer at a time: with the confirmation board up it closes just the
// board, and the next call closes the shop.
void ShopEventController::Back() {
    if (NotiBuy && NotiBuy->activeSelf()) return OnclickCloseBoard();
    Close();
}

// Sold-out mark and buy button are set as opposites from one ownership test, in both directions,
// so the method can be run again at any time and gives the same picture for the same profile.
void ShopEventController::SetShopEvent() {
    const GameManager& gm = GameManager::Get();
    for (int i = 0; i < event_shop::kSlots; ++i) {
        const bool owned = event_shop::Owned(gm, i);
        ravude::ui::SetActive(ravude::ui::At(soldOut, static_cast<size_t>(i)), owned);
        if (engine::Button* b = ravude::ui::At(btnBuy, static_cast<size_t>(i))) {
            ravude::ui::SetActive(b, !owned);
            b->SetInteractable(!owned);
        }
    }
}

void ShopEventController::SettextLeaf() {
    ravude::ui::SetText(textLeaf.Get(), std::to_string(GameManager::Get().totalLeafSpecial));
}

// Opens the board for a slot that exists and isn't owned yet. The leaves aren't counted here: a
// player with too few still sees the board and learns of it from the OK button.
void ShopEventController::OnclickBuyShopEvent(int idShop) {
    if (idShop < 0 || idShop >= event_shop::kSlots || event_shop::Owned(GameManager::Get(), idShop)) return;
    // OnclickOKBoard takes the slot from here, so it must be set before the board can be
    // confirmed.
    idBtn = idShop;
    ravude::ui::SetActive(NotiBuy.Get(), true);
    if (engine::Image* image = ImageItem.Get()) image->SetSprite(PictureOf(idShop));
    ravude::ui::SetText(textNameItem.Get(), NameOf(idShop));
    if (idShop == event_shop::kPetSlot) {
        ravude::ui::SetKey(textDes.Get(), "UIText/txt_shop_petDes");
    } else if (textDes) {
        const int hero = event_shop::kSkinHeroes[static_cast<size_t>(idShop)];
        // The description takes the hero's name as an argument of the key, whereas NameOf puts it
        // into the finished text itself.
        textDes->SetKey("UIText/txt_shop_skinDes",
                        {ravude::ui::Localized("HeroDescription/Hero_name" + std::to_string(hero + 1))});
    }
    ravude::ui::SetText(textPrice.Get(), ravude::ui::Localized("UIText/txt_AUI_Purchare") + " " +
                                             std::to_string(event_shop::kPrice));
}

// The board goes down before the sale, so a toast isn't shown with the question still open. Two
// results have a message of their own; the others, a completed sale among them, show none, and the
// redraw below is the answer the player sees.
void ShopEventController::OnclickOKBoard() {
    ravude::ui::SetActive(NotiBuy.Get(), false);
    engine::GameObject* anchor = pointParent ? pointParent.Get() : gameObject();
    switch (event_shop::Buy(GameManager::Get(), idBtn)) {
        case event_shop::Result::FewLeaves:
            NotificeController::OpenText(
                noti_, anchor, ravude::ui::Localized("UIText/txt_dialog_noti_notEnoughMaterial"), 0, 0);
            break;
        case event_shop::Result::NoSkinRecord:
            NotificeController::OpenText(noti_, anchor, ravude::ui::Localized("UIText/txt_shop_failed"), 0,
                                         0);
            break;
        default:
            break;
    }
    // Redrawn after a refusal too, which costs nothing and keeps the slots and the leaf count in
    // step with the profile.
    SetShopEvent();
    SettextLeaf();
}

// The bound is the size of kSkinHeroes and not kSlots, which is what turns the pet's slot away.
// Callers must expect nullptr, both for such a slot and when the view couldn't be opened.
ViewSkinHero* ShopEventController::OnclickViewSkin(int idbtn) {
    if (idbtn < 0 || static_cast<size_t>(idbtn) >= event_shop::kSkinHeroes.size()) return nullptr;
    engine::GameObject* anchor = pointParent ? pointParent.Get() : gameObject();
    ViewSkinHero* view = Screen::OpenOn<ViewSkinHero>(anchor);
    // The hero is handed over once OpenOn has returned, so code of the view that runs during that
    // call doesn't have it yet.
    if (view) view->idHr = event_shop::kSkinHeroes[static_cast<size_t>(idbtn)];
    return view;
}

void ShopEventController::OnclickCloseBoard() {
    ravude::ui::SetActive(NotiBuy.Get(), false);
}

ENGINE_COMPONENT(ShopEventController);
