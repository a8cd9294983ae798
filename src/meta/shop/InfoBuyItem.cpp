/*
 * Draws one item shop offer and buys it on request. SetInfoBuyItem stores the shared offer record
 * and fills in the texts and pictures, and PreShow repeats that for whatever record is held.
 * OnclickOk hands the same record to item_shop::Buy, then tells the owner either to show a notice
 * or to redraw the shop.
 */
#include "meta/shop/InfoBuyItem.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ItemsRefresh.h"
#include "game/profile/GameManager.h"
#include "meta/shop/ItemShopRules.h"
#include "meta/shop/ShopOfferCell.h"
#include "meta/shop/ShopPopup.h"
#include "ui/kit/ScreenParts.h"

InfoBuyItem::InfoBuyItem() : Screen(shop::kPopupMotion) {}

void InfoBuyItem::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("picture", picture);
    f("priceIcon", priceIcon);
    f("textName", textName);
    f("textNumber", textNumber);
    f("textPrice", textPrice);
    f("btnBuy", btnBuy);
    f("btnNo", btnNo);
    f("btnClose", btnClose);
}

void InfoBuyItem::Awake() {
    ravude::ui::OnTap(btnBuy, this, &InfoBuyItem::OnclickOk);
    ravude::ui::OnTap(btnNo, this, &InfoBuyItem::OnclickNo);
    ravude::ui::OnTap(btnClose, this, &InfoBuyItem::OnclickNo);
}

// Material codes are a base plus the offer's type: an upgrade material of type 3 gives 103, a
// condition material of type 1 gives 4. Unknown goods give -1. The result becomes the end of the
// name's text key, so the codes must stay in step with the info_mat_ entries.
int InfoBuyItem::RewardCodeOf(const ItemsRefresh& offer) {
    using namespace item_shop;
    switch (offer.typeShop) {
        case kCoins:
            return 0;
        case kSoulStones:
            return 2;
        case kEnergy:
            return 5;
        case kUpgradeMaterial:
            return 100 + offer.type;
        case kConditionMaterial:
            return 3 + offer.type;
        case kBlackPearls:
            return 15;
        case kRaidTickets:
            return 14;
        case kWheelTickets:
            return 6;
        case kSuperWheelTickets:
            return 18;
        default:
            return -1;
    }
}

void InfoBuyItem::SetInfoBuyItem(std::shared_ptr<ItemsRefresh> offer) {
    itemRf = std::move(offer);
    // With no offer the widgets keep what they showed before, and OnclickOk does nothing.
    if (!itemRf) return;
    if (engine::Image* p = picture.Get()) p->SetSprite(ShopOfferCell::PictureOf(*itemRf));
    ravude::ui::SetKey(textName.Get(), "InfoMaterial/info_mat_" + std::to_string(RewardCodeOf(*itemRf)));
    ravude::ui::SetText(textNumber.Get(), "x" + ravude::ui::Count(itemRf->numberShop));
    if (engine::Image* icon = priceIcon.Get())
        icon->SetSprite(itemRf->idPrice == item_shop::kPriceGems ? "Currency/Gem" : "Currency/Gold");
    ravude::ui::SetText(textPrice.Get(), ravude::ui::Count(itemRf->valuePrice));
}

void InfoBuyItem::PreShow() {
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    // Passes a copy of the held pointer, so moving it back into itemRf is harmless; this draws the
    // record's values as they are at showing time.
    SetInfoBuyItem(itemRf);
}

void InfoBuyItem::OnclickOk() {
    // The closing test stops a second tap from buying while the dialog is on its way out.
    if (!itemRf || closing()) return;
    const int notice = item_shop::Buy(GameManager::Get(), *itemRf);
    // Only numbers above 0 are notices; 0 and kNoticeNone both go on to the redraw and close.
    if (notice > 0) {
        // Not enough: the dialog stays for another try or No.
        if (owner) owner->ShowShopNotice(notice);
        return;
    }
    if (owner) owner->OfferBought();
    ravude::ui::PlayGroup("UISFX", "closePaperScroll");
    Close();
}

void InfoBuyItem::OnclickNo() {
    ravude::ui::PlayGroup("UISFX", "closePaperScroll");
    Close();
}

ENGINE_COMPONENT(InfoBuyItem);
