/*
 * Routes a tap on a bag cell to its owner in one of two ways. In quick-sell mode the tap flips the
 * sale mark and reports the item as marked or unmarked; otherwise it picks the item, then opens
 * the detail panel. A cell without an owner or item ignores taps.
 */
#include "meta/inventory/ItemNotEquip.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "game/data/ItemController.h"
#include "meta/inventory/IItemCellOwner.h"
#include "ui/kit/ScreenParts.h"

void ItemNotEquip::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>())
        b->onClick.AddListener(this, &ItemNotEquip::OnclickMyseft);
    ravude::ui::SetActive(tick, false);
}

// This hides the base method rather than overriding it, so a call through an ItemCell pointer
// skips the copies. They are snapshots: after an upgrade levelItem stays old until SetInfo runs
// again.
void ItemNotEquip::SetInfo(std::shared_ptr<ItemController> items) {
    ItemCell::SetInfo(std::move(items));
    if (!item_) return;
    colorItem = item_->colour;
    levelID = item_->levelID;
    levelItem = item_->levelItem;
    levelAwaken = item_->levelAwaken;
}

void ItemNotEquip::OnclickMyseft() {
    IItemCellOwner* screen = owner();
    if (!screen || !item_) return;
    if (screen->IsQuickSell()) {
        // ShowTick updates isSell, so the test below reads the new state.
        ShowTick(!isSell);
        if (isSell)
            screen->SetInfoItemBuyQuickSell(item_, gameObject());
        else
            screen->HideInfoItem(item_);
        return;
    }
    screen->SetInfoItem(item_, gameObject());
    // Setclick takes no item, so the pick has to reach the owner first.
    screen->Setclick();
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    screen->SetSelectItemNotEquip(grand ? grand->gameObject() : nullptr);
}

void ItemNotEquip::ShowTick(bool marked) {
    isSell = marked;
    ravude::ui::SetActive(tick, marked);
}

void ItemNotEquip::Fields(engine::FieldVisitor& f) {
    ItemCell::Fields(f);
    f("tick", tick);
}

ENGINE_COMPONENT(ItemNotEquip);
