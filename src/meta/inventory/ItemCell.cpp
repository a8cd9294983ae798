/*
 * Draws one item record into a cell: sprites chosen by colour, the item's picture, and texts for
 * upgrade level, awaken level and kind. SetInfo keeps the shared record and draws all of it, while
 * SetInfoAgain redraws just the level text from that kept record, so SetInfo has to come first.
 * The owner is held twice, as a raw interface pointer and as a Ref that tells whether the object
 * behind it still lives.
 */
#include "meta/inventory/ItemCell.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ItemController.h"
#include "game/profile/ItemBalanceTables.h"
#include "meta/inventory/IItemCellOwner.h"
#include "ui/kit/ScreenParts.h"

namespace {
// The empty slot, then colours 0 to 4 (three qualities, red items, artifacts).
constexpr int kLooks = 6;
}  // namespace

// An element outside 0 to 5 falls back to 0, so an unknown colour gets the empty-slot look instead
// of a sprite name that has no number in the set.
std::string ItemCell::BgSprite(int element) {
    if (element < 0 || element >= kLooks) element = 0;
    return "Ui/ItemBg" + std::to_string(element);
}

std::string ItemCell::FrameSprite(int element) {
    if (element < 0 || element >= kLooks) element = 0;
    return "Ui/ItemFrame" + std::to_string(element);
}

std::string ItemCell::ItemSprite(const ItemController& item) {
    return "ImageItem/" + item.nameImage;
}

// A type outside the name table gives an empty key.
std::string ItemCell::TypeKey(int type) {
    const auto& names = ItemBalanceTables::nameItemType;
    if (type < 0 || static_cast<size_t>(type) >= names.size()) return {};
    return std::string("InfoItem/type_") + names[static_cast<size_t>(type)];
}

void ItemCell::SetOwner(IItemCellOwner* owner) {
    ownerPtr_ = owner;
    // The cast gives null for an owner that is not an engine::Object, and owner() then reports
    // none.
    owner_ = dynamic_cast<engine::Object*>(owner);
}

IItemCellOwner* ItemCell::owner() const {
    return owner_ ? ownerPtr_ : nullptr;
}

void ItemCell::SetInfo(std::shared_ptr<ItemController> items) {
    item_ = std::move(items);
    // A null item clears the kept record but leaves the ids and widgets as last drawn.
    if (!item_) return;
    ItemID = item_->ItemID;
    typeOfItem = item_->type;
    // Element 0 is the empty slot, so colour 2 draws ItemBg3 and ItemFrame3.
    const int look = item_->colour + 1;
    if (icon) {
        icon->SetSprite(ItemSprite(*item_));
        icon->gameObject()->SetActive(true);
    }
    if (bg) bg->SetSprite(BgSprite(look));
    if (frame) frame->SetSprite(FrameSprite(look));
    ravude::ui::SetKey(caption, TypeKey(item_->type));
    SetInfoAgain();
    if (item_->type != kRedItemType && item_->type != kArtifactType && awaken) {
        awaken->gameObject()->SetActive(item_->levelAwaken >= 1);
        if (item_->levelAwaken >= 1) awaken->SetText("\u2605" + std::to_string(item_->levelAwaken));
    }
}

void ItemCell::SetInfoAgain() {
    if (!item_) return;
    if (!level) return;
    // Level 0 hides the text rather than showing "+0".
    level->gameObject()->SetActive(item_->levelItem >= 1);
    if (item_->levelItem >= 1) level->SetText("+" + std::to_string(item_->levelItem));
}

void ItemCell::Fields(engine::FieldVisitor& f) {
    f("ItemID", ItemID);
    f("typeOfItem", typeOfItem);
    f("frame", frame);
    f("bg", bg);
    f("icon", icon);
    f("level", level);
    f("awaken", awaken);
    f("caption", caption);
}
