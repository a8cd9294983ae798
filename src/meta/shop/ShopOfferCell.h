#pragma once
// ShopOfferCell: one cell of the item shop (template "ui/shop/OfferCell"): the goods' picture and count, the
// price with its currency, and the sold-out mark that replaces the buy button once the offer is bought. A
// tap on the picture tells what the goods are.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemsRefresh;

class ShopOfferCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> picture, priceIcon;
    engine::Ref<engine::Text> count, price;
    engine::Ref<engine::GameObject> soldOut;
    engine::Ref<engine::Button> btnBuy, btnInfo;

    void SetImage(const ItemsRefresh& offer);
    void Fields(engine::FieldVisitor& f) override;

    // The picture of the goods of an offer ("ImageMaterial/Material" and the material's number, the
    // currency pictures for coins, soul stones and energy).
    static std::string PictureOf(const ItemsRefresh& offer);
};
