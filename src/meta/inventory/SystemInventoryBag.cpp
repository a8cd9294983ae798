// The bag side of the equipment screen: the grid of unworn items in bag order, its counter and slot boxes,
// single and quick sales, and the bag-slot purchase.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/BagRules.h"
#include "meta/inventory/BagSlot.h"
#include "meta/inventory/BuySlotBag.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/IInventoryFrame.h"
#include "meta/inventory/ItemNotEquip.h"
#include "meta/inventory/SystemInventoryController.h"
#include "ui/kit/ScreenParts.h"

namespace {
constexpr int kSellNotice = 12;
constexpr int kQuickSellNotice = 34;
}  // namespace

// Only ever adds slots: those already made are kept and reused, so a repeated call with the same
// count does nothing.
void SystemInventoryController::MakeAnchors(int count) {
    engine::GameObject* grid = bagGrid.Get();
    engine::GameObject* templ = engine::Engine::Current().resources().LoadTemplate(BagSlot::kTemplate);
    if (!grid || !templ) return;
    while (static_cast<int>(anchors_.size()) < count) {
        engine::GameObject* o = engine::Instantiate(templ, grid->transform());
        o->SetName("Slot" + std::to_string(anchors_.size()));
        // A null is stored too if the template lacks the component. That keeps index and slot
        // number in step and lets the loop end, and it is why the readers of anchors_ test each
        // entry.
        anchors_.push_back(o->GetComponent<BagSlot>());
    }
}

// Destroys the item cells but not the slots they sit in, which FillGrid fills again.
void SystemInventoryController::DeleteChild() {
    for (auto& cell : ListAllItem_)
        if (cell) engine::Destroy(cell->gameObject());
    ListAllItem_.clear();
}

void SystemInventoryController::InstanceItemStart() {
    DeleteChild();
    HideSelectEquip();
    // Counts the whole bag list, while the grid shows only what SortedUnworn leaves of it.
    GameManager::Get().countItemBag = static_cast<int>(DataController::Get().ItemBags.size());
    FillGrid();
}

void SystemInventoryController::SetItemNotEquipWhenRemove() {
    FillGrid();
}

void SystemInventoryController::FillGrid() {
    // Only forgets the cells and destroys none. Call DeleteChild first, or the old cells stay in
    // their slots beneath the new ones.
    ListAllItem_.clear();
    const RecordList<ItemController> items = bag_rules::SortedUnworn(DataController::Get().ItemBags);
    // At least kAnchors slots exist even for an empty bag; more are made when there are more
    // items.
    MakeAnchors(std::max<int>(kAnchors, static_cast<int>(items.size())));
    engine::GameObject* templ = engine::Engine::Current().resources().LoadTemplate(ItemNotEquip::kTemplate);
    if (!templ) return;
    // The second bound matters when MakeAnchors could not build slots because the grid or the
    // template is absent.
    for (size_t i = 0; i < items.size() && i < anchors_.size(); ++i) {
        BagSlot* anchor = anchors_[i];
        if (!anchor) continue;
        engine::GameObject* o = engine::Instantiate(templ, anchor->transform());
        auto* rt = o->GetComponent<engine::RectTransform>();
        if (rt) rt->SetAnchoredPosition({0, 0});
        auto* cell = o->GetComponent<ItemNotEquip>();
        cell->SetOwner(this);
        cell->SetInfo(items[i]);
        // A marked item keeps its mark through a rebuild (a worn item taken off meanwhile).
        if (isQuickSell &&
            std::find(_listQuickSell.begin(), _listQuickSell.end(), items[i]->ItemID) != _listQuickSell.end())
            cell->ShowTick(true);
        ListAllItem_.push_back(cell);
    }
    // Runs after the fill because MakeAnchors may have added slots whose boxes are not set yet.
    checkBoxSlot();
}

void SystemInventoryController::checkBoxSlot() {
    const int slots = GameManager::Get().totalSlotBag;
    for (size_t i = 0; i < anchors_.size(); ++i)
        if (anchors_[i]) ravude::ui::SetActive(anchors_[i]->box, static_cast<int>(i) < slots);
}

void SystemInventoryController::SettextNumberItem() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textCounter,
                        std::to_string(checkCountItem()) + "/" + std::to_string(gm.totalSlotBag));
    // The button is only hidden here, never shown again.
    if (gm.totalSlotBag >= bag_rules::kMostBagSlots) ravude::ui::SetActive(btnAddBag, false);
}

void SystemInventoryController::OnclickSell() {
    // Only a pick with typeClick 0 can be sold this way; one made during a quick sale has
    // kQuickSell.
    if (!_ItemPick || typeClick != 0) return;
    if (comparePanel && comparePanel->gameObject()->activeSelf()) comparePanel->OnclickCloseCompare();
    if (IInventoryFrame* frame = Frame()) frame->ShowFrameNotice(kSellNotice, 1, gameObject());
}

// Confirms both kinds of sale; isQuickSell decides which one runs.
void SystemInventoryController::OnclickOk() {
    ravude::ui::PlayGroup("GamePlaySFX", "GetCoin");
    if (isQuickSell) {
        isQuickSell = false;
        // Must come before HideShowQuickSell, which clears the marked list; the other way round
        // nothing would be sold.
        QuickSell();
        HideShowQuickSell(1);
        return;
    }
    if (!_ItemPick) return;
    // The price is the sold item's own, whatever the panel showed last.
    bag_rules::Sell(GameManager::Get(), DataController::Get().ItemBags, _ItemPick->ItemID);
    // The sale comes first because the refill reads ItemBags, and the old cells go before the new
    // ones are made.
    DeleteChild();
    SetItemNotEquipWhenRemove();
    HideSelectEquip();
    SettextNumberItem();
}

void SystemInventoryController::QuickSell() {
    bag_rules::QuickSell(GameManager::Get(), DataController::Get().ItemBags, _listQuickSell);
    // Cleared only after the sale has used it, and before the rebuild, so no new cell is ticked
    // for a sold id.
    _listQuickSell.clear();
    DeleteChild();
    SetItemNotEquipWhenRemove();
    HideSelectEquip();
    SettextNumberItem();
}

// Type 0 enters the quick-sale mode and any other value leaves it. Both ways start from an empty
// list, so marks never carry over from one round to the next.
void SystemInventoryController::HideShowQuickSell(int type) {
    const bool on = type == 0;
    _listQuickSell.clear();
    // Follows the clear, so the confirm button is locked again.
    UpdateSellMarked();
    ravude::ui::SetActive(btnQuickSell, !on);
    ravude::ui::SetActive(quickSellBar, on);
    PlaceDetail(on);
    if (!on) {
        if (detailPanel) detailPanel->gameObject()->SetActive(false);
        for (auto& cell : ListAllItem_)
            if (cell) cell->HideTick();
    } else {
        HideSelectEquip();
    }
}

void SystemInventoryController::OnclickQuickSell() {
    // Set apart from HideShowQuickSell, which never touches the flag; each caller has to keep the
    // two in step.
    isQuickSell = true;
    HideShowQuickSell(0);
}

void SystemInventoryController::OnclickConfirmQuickSell() {
    // Nothing marked, nothing to ask about: the button stays locked until an item is marked.
    if (_listQuickSell.empty()) return;
    if (IInventoryFrame* frame = Frame()) frame->ShowFrameNotice(kQuickSellNotice, 1, gameObject());
}

void SystemInventoryController::UpdateSellMarked() {
    if (btnConfirmSell) btnConfirmSell->SetInteractable(!_listQuickSell.empty());
}

void SystemInventoryController::OnclickCancelQuickSell() {
    isQuickSell = false;
    HideShowQuickSell(1);
}

void SystemInventoryController::SetInfoItemBuyQuickSell(const std::shared_ptr<ItemController>& item,
                                                        engine::GameObject* cell) {
    if (!item) return;
    // Marking an item twice keeps one entry, so its id is handed to the sale once.
    if (std::find(_listQuickSell.begin(), _listQuickSell.end(), item->ItemID) == _listQuickSell.end())
        _listQuickSell.push_back(item->ItemID);
    UpdateSellMarked();
    _ItemPick = item;
    _IconItemPick = cell;
    typeClick = DetailItemController::kQuickSell;
    ravude::ui::SetActive(selectWorn, false);
    if (detailPanel) detailPanel->Open(item->ItemID, typeClick);
}

void SystemInventoryController::HideInfoItem(const std::shared_ptr<ItemController>& item) {
    // Undoes the mark set by SetInfoItemBuyQuickSell; removing the last one locks the confirm
    // button.
    if (item) std::erase(_listQuickSell, item->ItemID);
    UpdateSellMarked();
    if (detailPanel) detailPanel->gameObject()->SetActive(false);
}

void SystemInventoryController::OnclickBuySlotBag() {
    IInventoryFrame* frame = Frame();
    if (!frame) return;
    BuySlotBag* popup = ravude::ui::Screen::OpenOn<BuySlotBag>(frame->Anchor());
    if (!popup) return;
    // Gives the popup its way back to this screen, whose BagSlotsBought refreshes the display.
    popup->owner = this;
    frame->SetChild(popup->gameObject());
}

// The items are unchanged, so the grid is not rebuilt; only the counter, the buy button and the
// slot boxes depend on the new total.
void SystemInventoryController::BagSlotsBought() {
    SettextNumberItem();
    checkBoxSlot();
}
