/*
 * Runs the shop panel from its first drawing through purchase and paid refresh. Start has
 * chaos_gate prepare the offers, builds the cells once and draws them. A cell finds its offer by
 * index, which must equal the offer's ItemID, and looks it up anew at each drawing, so a change to
 * the offers has to be followed by ShowCells. A tap puts the offer in _itemClick, which OnclickOK
 * buys and OnclickNo clears; the refresh box is a separate path that shares only the offers and
 * the cells.
 */
#include "online/ranked/ShopChaoGateController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemsRefresh.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "meta/shop/ShopOfferCell.h"
#include "online/ranked/ChaoGateController.h"
#include "online/ranked/ChaosGateRules.h"
#include "online/ranked/RankedCalls.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

namespace {

// Searches by ItemID and not by position, so the order of the list does not matter and a missing
// id simply gives null. If two offers had the same id, the first would win.
std::shared_ptr<ItemsRefresh> OfferAt(int cell) {
    for (const auto& offer : DataController::Get().ListItemChaoGate)
        if (offer && offer->ItemID == cell) return offer;
    return nullptr;
}

}  // namespace

void ShopChaoGateController::Fields(engine::FieldVisitor& f) {
    f("cellParent", cellParent);
    f("cellTemplate", cellTemplate);
    f("InfoBuy", InfoBuy);
    f("NotificeRefresh", NotificeRefresh);
    f("ImageItem", ImageItem);
    f("textName", textName);
    f("textNumber", textNumber);
    f("textPrice", textPrice);
    f("textNotifice", textNotifice);
    f("_chaoGate", _chaoGate);
    f("cells", cells);
}

// The offers must be prepared before ShowCells reads them, and the cells must exist before it can
// fill them.
void ShopChaoGateController::Start() {
    EngineRollSource rolls;
    chaos_gate::PrepareOffers(GameManager::Get(), cells, rolls);
    MakeCells();
    ShowCells();
    ravude::ui::SetActive(InfoBuy.Get(), false);
    ravude::ui::SetActive(NotificeRefresh.Get(), false);
}

void ShopChaoGateController::MakeCells() {
    engine::GameObject* parent = cellParent.Get();
    engine::GameObject* original = cellTemplate.Get();
    // A non-empty cells_ means the cells are already built; going on would add a second set of
    // buttons under the same parent.
    if (!parent || !original || !cells_.empty()) return;
    // The template itself is hidden so that it doesn't appear as an extra cell; each copy is
    // switched on below.
    original->SetActive(false);
    for (int i = 0; i < cells; ++i) {
        engine::GameObject* made = gameObject()->engine().Instantiate(original, parent->transform());
        if (!made) continue;
        made->SetName("Offer" + std::to_string(i));
        made->SetActive(true);
        // The index is captured by value, so each button keeps its own cell number after the loop
        // has moved on.
        if (auto* button = made->GetComponent<engine::Button>())
            button->onClick.AddListener(this, [this, i] { ShowUIBuyItem(i); });
        cells_.push_back({made, made->GetComponent<ShopOfferCell>()});
    }
}

void ShopChaoGateController::ShowCells() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::shared_ptr<ItemsRefresh> offer = OfferAt(static_cast<int>(i));
        Cell& cell = cells_[i];
        // Cells without an offer are hidden: with ten cells and offers 0 to 7, cells 8 and 9
        // disappear until a later drawing finds offers for them.
        ravude::ui::SetActive(cell.cell.Get(), offer != nullptr);
        const ShopOfferCell* parts = cell.parts.Get();
        if (!offer || !parts) continue;
        if (auto* icon = parts->picture.Get())
            icon->SetSprite("ImageMaterial/Material" + std::to_string(chaos_gate::PictureCode(*offer)));
        ravude::ui::SetText(parts->count.Get(), "x" + std::to_string(offer->numberShop));
        ravude::ui::SetText(parts->price.Get(), std::to_string(offer->valuePrice));
        // A sold offer keeps its cell, with the mark shown and the button disabled. Both are set
        // on each drawing, so a refresh also makes the cell usable again.
        ravude::ui::SetActive(parts->soldOut.Get(), offer->soldOut != 0);
        if (auto* button = cell.cell ? cell.cell->GetComponent<engine::Button>() : nullptr)
            button->SetInteractable(offer->soldOut == 0);
    }
}

void ShopChaoGateController::ShowUIBuyItem(int cell) {
    // The choice is replaced before the checks, so a cell without an offer clears the earlier one.
    _itemClick = OfferAt(cell);
    if (!_itemClick || _itemClick->soldOut != 0) return;
    if (auto* image = ImageItem.Get())
        image->SetSprite("ImageMaterial/Material" + std::to_string(chaos_gate::PictureCode(*_itemClick)));
    ravude::ui::SetText(textName.Get(), chaos_gate::OfferName(*_itemClick));
    ravude::ui::SetText(textNumber.Get(), "x" + std::to_string(_itemClick->numberShop));
    ravude::ui::SetText(textPrice.Get(), ravude::ui::Localized("UIText/txt_AUI_Purchare") + " " +
                                             std::to_string(_itemClick->valuePrice));
    ravude::ui::SetActive(InfoBuy.Get(), true);
}

void ShopChaoGateController::OnclickOK() {
    if (_itemClick) {
        // A result above 0 is a notice number for the lobby to show. Whatever the result, the
        // cells are redrawn and the board closes.
        const int notice = chaos_gate::Buy(GameManager::Get(), *_itemClick);
        if (notice > 0) {
            if (auto* lobby = _chaoGate.Get()) lobby->ShowNotifice(notice);
        }
        ShowCells();
    }
    OnclickNo();
}

// Also the last step of OnclickOK. Dropping the choice means that another OK finds nothing to buy.
void ShopChaoGateController::OnclickNo() {
    _itemClick.reset();
    ravude::ui::SetActive(InfoBuy.Get(), false);
}

// Only asks for confirmation: the price is shown here, and Refresh is not called until
// OnclickOKNotifice. A negative price means that no refresh can be had, so the lobby shows a
// notice and the box stays closed.
void ShopChaoGateController::Onclickrefresh() {
    const int price = chaos_gate::RefreshPrice(GameManager::Get());
    if (price < 0) {
        if (auto* lobby = _chaoGate.Get()) lobby->ShowNotifice(chaos_gate::kNoticeNoRefresh);
        return;
    }
    ravude::ui::SetText(textNotifice.Get(), ravude::ui::Localized("UIText/txt_dialog_noti_refreshwith") +
                                                " <color=#038719>" + std::to_string(price) + "</color>");
    ravude::ui::SetActive(NotificeRefresh.Get(), true);
}

// Passes the same cell count that Start gave PrepareOffers. No cells are made here; the new offers
// are drawn into the existing ones.
void ShopChaoGateController::OnclickOKNotifice() {
    EngineRollSource rolls;
    if (!chaos_gate::Refresh(GameManager::Get(), cells, rolls)) return;  // too few gems: the box stays
    ShowCells();
    OnclickNoNotifice();
}

void ShopChaoGateController::OnclickNoNotifice() {
    ravude::ui::SetActive(NotificeRefresh.Get(), false);
}

// These methods are registered by name for use from outside the code. ShowUIBuyItem is not among
// them because MakeCells attaches it directly, with an index.
ENGINE_COMPONENT(ShopChaoGateController);
ENGINE_METHOD(ShopChaoGateController, OnclickOK);
ENGINE_METHOD(ShopChaoGateController, OnclickNo);
ENGINE_METHOD(ShopChaoGateController, Onclickrefresh);
ENGINE_METHOD(ShopChaoGateController, OnclickOKNotifice);
ENGINE_METHOD(ShopChaoGateController, OnclickNoNotifice);
