/*
 * Draws one offer of the item shop into a cell: SetImage sets the goods, the price and the sold
 * state from an ItemsRefresh, with PictureOf choosing the sprite. The cell keeps no copy of the
 * offer and adds no listeners to its buttons, so SetImage must be called again whenever the offer
 * changes.
 */
#include "meta/shop/ShopOfferCell.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ItemsRefresh.h"
#include "meta/shop/ItemShopRules.h"
#include "ui/kit/ScreenParts.h"

void ShopOfferCell::Fields(engine::FieldVisitor& f) {
    f("picture", picture);
    f("priceIcon", priceIcon);
    f("count", count);
    f("price", price);
    f("soldOut", soldOut);
    f("btnBuy", btnBuy);
    f("btnInfo", btnInfo);
}

std::string ShopOfferCell::PictureOf(const ItemsRefresh& offer) {
    using namespace item_shop;
    switch (offer.typeShop) {
        case kCoins:
            return "Currency/Gold";
        case kSoulStones:
            return "Currency/Soul";
        case kEnergy:
            return "Currency/Energy";
        case kUpgradeMaterial:
            // The two material kinds share a folder and differ by their base number: type 2 gives
            // Material102 here and Material1002 in the case below.
            return "ImageMaterial/Material" + std::to_string(100 + offer.type);
        case kConditionMaterial:
            return "ImageMaterial/Material" + std::to_string(1000 + offer.type);
        case kBlackPearls:
            return "ImageMaterial/Material2001";
        case kRaidTickets:
            return "ImageMaterial/Material1011";
        case kWheelTickets:
            return "ImageMaterial/Material1003";
        case kSuperWheelTickets:
            return "ImageMaterial/Material1015";
        default:
            // An unknown kind of goods yields an empty path, which SetImage passes on as it is.
            return "";
    }
}

void ShopOfferCell::SetImage(const ItemsRefresh& offer) {
    if (engine::Image* p = picture.Get()) p->SetSprite(PictureOf(offer));
    // Coins and soul stones show a bare amount; other goods, energy included, get an "x" before
    // it.
    const bool plain = offer.typeShop == item_shop::kCoins || offer.typeShop == item_shop::kSoulStones;
    ravude::ui::SetText(count.Get(), (plain ? "" : "x") + ravude::ui::Count(offer.numberShop));
    // Any currency other than gems is drawn as gold.
    if (engine::Image* icon = priceIcon.Get())
        icon->SetSprite(offer.idPrice == item_shop::kPriceGems ? "Currency/Gem" : "Currency/Gold");
    ravude::ui::SetText(price.Get(), std::to_string(offer.valuePrice));
    const bool sold = offer.soldOut != 0;
    ravude::ui::SetActive(soldOut.Get(), sold);
    if (btnBuy) {
        // Both states are written each time, so a cell that showed a sold offer gets its button
        // back when a fresh one is drawn into it.
        ravude::ui::SetActive(btnBuy.Get(), !sold);
        btnBuy->SetInteractable(!sold);
    }
}

ENGINE_COMPONENT(ShopOfferCell);
