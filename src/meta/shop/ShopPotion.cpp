/*
 * Runs the potion shop: a kind is picked, two or ten of it are asked for, and the confirmation
 * board settles the sale. The kind on show lives in kind, while the offer awaiting confirmation
 * lives in idBuy; OnclickBuyPotion writes idBuy and OnclickOK sells it. The gems are compared with
 * the price before the board opens and again by the sale itself. SetTexts redraws the counts and
 * the gems from the profile on opening and after a purchase.
 */
#include "meta/shop/ShopPotion.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/IStageWindow.h"
#include "meta/shop/PanelSales.h"
#include "meta/shop/ShopPopup.h"
#include "ui/kit/ScreenParts.h"

void ShopPotion::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("kindButtons", kindButtons);
    f("kindMarks", kindMarks);
    f("textOwned", textOwned);
    f("imageKind", imageKind);
    f("textKindName", textKindName);
    f("btnBuyTwo", btnBuyTwo);
    f("btnBuyTen", btnBuyTen);
    f("textGem", textGem);
    f("Notifice", Notifice);
    f("textPrice", textPrice);
    f("btnOK", btnOK);
    f("btnNo", btnNo);
    f("btnClose", btnClose);
}

void ShopPotion::Awake() {
    shop::OnEachTap(kindButtons, this, &ShopPotion::OnclickKind);
    // kind is read through this at the moment of the tap, so the two buttons follow the player's
    // choice without being wired again. With kind 3 on show they ask for offers 3 and 8.
    if (btnBuyTwo) btnBuyTwo->onClick.AddListener(this, [this] { OnclickBuyPotion(kind); });
    if (btnBuyTen)
        btnBuyTen->onClick.AddListener(this, [this] { OnclickBuyPotion(kind + shop::kPotionKinds); });
    ravude::ui::OnTap(btnOK, this, &ShopPotion::OnclickOK);
    ravude::ui::OnTap(btnNo, this, &ShopPotion::OnclickNo);
    ravude::ui::OnTap(btnClose, this, &ShopPotion::OnclickClose);
}

engine::GameObject* ShopPotion::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

void ShopPotion::PreShow() {
    ravude::ui::SetActive(Notifice.Get(), false);
    // Each opening starts on the first kind, whatever was chosen last time.
    OnclickKind(0);
    SetTexts();
}

// A number out of range leaves the shown kind as it was. Otherwise all marks are rewritten, so the
// old one goes off as the new one comes on.
void ShopPotion::OnclickKind(int k) {
    if (k < 0 || k >= shop::kPotionKinds) return;
    kind = k;
    for (size_t i = 0; i < kindMarks.size(); ++i)
        ravude::ui::SetActive(kindMarks[i].Get(), static_cast<int>(i) == k);
    if (imageKind) imageKind->SetSprite("PotionSupport/" + std::to_string(k));
    ravude::ui::SetKey(textKindName.Get(), "UIText/txt_AUI_PotionSupport_" + std::to_string(k));
}

// The board slides in from x 2000 to 0 in half a second. Without a board there is nothing to move,
// but shown must still be called, or whoever waits for the opening would wait forever.
void ShopPotion::OpenMotion(std::function<void()> shown) {
    engine::RectTransform* rt = board.Get();
    if (!rt) return shown();
    ravude::ui::SlideBoardX(rt, kSlideFrom, 0, kSlideIn, engine::Ease::OutSine, std::move(shown));
}

void ShopPotion::CloseMotion(std::function<void()> closed) {
    engine::RectTransform* rt = board.Get();
    if (!rt) return closed();
    // The way out starts where the board stands, so closing it halfway through the opening slide
    // causes no jump. It leaves on the side opposite to the one it came from.
    ravude::ui::SlideBoardX(rt, rt->anchoredPosition().x, -kSlideFrom, kSlideOut, engine::Ease::Linear,
                            std::move(closed));
}

void ShopPotion::Back() {
    if (Notifice && Notifice->activeSelf()) return OnclickNo();
    Close();
}

// The saved list of potions may be shorter than the row of labels; a kind it doesn't reach reads
// "x0".
void ShopPotion::SetTexts() {
    const GameManager& gm = GameManager::Get();
    for (size_t k = 0; k < textOwned.size(); ++k)
        ravude::ui::SetText(
            textOwned[k].Get(),
            "x" + std::to_string(k < gm.numberPotionSupport.size() ? gm.numberPotionSupport[k] : 0));
    ravude::ui::SetText(textGem.Get(), ravude::ui::Count(gm.totalGem));
}

void ShopPotion::OnclickBuyPotion(int id) {
    const shop::PotionOffer offer = shop::PotionOfferOf(id);
    // A negative kind means the id names no offer.
    if (offer.kind < 0) return;
    // A purse that can't pay gets the toast at once and the board stays shut; idBuy keeps its old
    // value.
    if (GameManager::Get().totalGem < offer.gems) {
        NotificeController::OpenText(noti_, Anchor(),
                                     ravude::ui::Localized("UIText/txt_dialog_noti_notEnoughGem"), 0, 0);
        return;
    }
    idBuy = id;
    ravude::ui::SetText(textPrice.Get(), ravude::ui::Localized("UIText/txt_AUI_Purchare") + " " +
                                             ravude::ui::Count(offer.gems));
    ravude::ui::SetActive(Notifice.Get(), true);
}

void ShopPotion::OnclickOK() {
    ravude::ui::SetActive(Notifice.Get(), false);
    // The purse is checked again at payment: the board may have stood open while the gems went elsewhere.
    const shop::Sale sale = shop::BuyPotion(GameManager::Get(), idBuy);
    // A positive notice is shown as too few gems, a negative one ends quietly, and just zero goes
    // on to the redraw.
    if (sale.notice > 0) {
        NotificeController::OpenText(noti_, Anchor(),
                                     ravude::ui::Localized("UIText/txt_dialog_noti_notEnoughGem"), 0, 0);
        return;
    }
    if (sale.notice < 0) return;
    SetTexts();
    // The stage window under the shop, when there is one, shows the new counts.
    if (auto* window = engine::Engine::Current().FindObjectOfType<IStageWindow>())
        window->SetAgainAfterRaid();
}

void ShopPotion::OnclickNo() {
    ravude::ui::SetActive(Notifice.Get(), false);
}

ENGINE_COMPONENT(ShopPotion);
