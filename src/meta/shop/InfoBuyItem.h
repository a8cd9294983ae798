#pragma once
// InfoBuyItem: the item shop's purchase dialog (template "SelectMap/InfoBuyItem"). It shows the offer's
// goods, count and price; Buy pays through ItemShopRules and closes once the goods are credited, or keeps
// the dialog open behind the shop's not-enough notice; No, its close button and Escape close it.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/shop/IShopScreen.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemsRefresh;

class InfoBuyItem : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/InfoBuyItem";

    InfoBuyItem();

    ravude::ui::Owner<IShopScreen> owner;
    std::shared_ptr<ItemsRefresh> itemRf;  // the record in the saved offer list

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Image> picture, priceIcon;
    engine::Ref<engine::Text> textName, textNumber, textPrice;
    engine::Ref<engine::Button> btnBuy, btnNo, btnClose;

    void SetInfoBuyItem(std::shared_ptr<ItemsRefresh> offer);
    void OnclickOk();
    void OnclickNo();

    // The reward code whose name names an offer's goods.
    static int RewardCodeOf(const ItemsRefresh& offer);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void Back() override { OnclickNo(); }
};
