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

std::string ItemCell::TypeKey(int type) {
    const auto& names = ItemBalanceTables::nameItemType;
    if (type < 0 || static_cast<size_t>(type) >= names.size()) return {};
    return std::string("InfoItem/type_") + names[static_cast<size_t>(type)];
}

engine::Image* ItemCell::Image(const char* path) const {
    return ravude::ui::Part<engine::Image>(gameObject(), path);
}

engine::Text* ItemCell::Label(const char* path) const {
    return ravude::ui::Part<engine::Text>(gameObject(), path);
}

void ItemCell::SetOwner(IItemCellOwner* owner) {
    ownerPtr_ = owner;
    owner_ = dynamic_cast<engine::Object*>(owner);
}

IItemCellOwner* ItemCell::owner() const {
    return owner_ ? ownerPtr_ : nullptr;
}

void ItemCell::SetInfo(std::shared_ptr<ItemController> items) {
    item_ = std::move(items);
    if (!item_) return;
    ItemID = item_->ItemID;
    typeOfItem = item_->type;
    const int look = item_->colour + 1;
    if (auto* icon = Image("Icon")) {
        icon->SetSprite(ItemSprite(*item_));
        icon->gameObject()->SetActive(true);
    }
    if (auto* bg = Image("Bg")) bg->SetSprite(BgSprite(look));
    if (auto* frame = Image("Frame")) frame->SetSprite(FrameSprite(look));
    ravude::ui::SetKey(Label("Caption"), TypeKey(item_->type));
    SetInfoAgain();
    if (item_->type != kRedItemType && item_->type != kArtifactType) {
        engine::Text* awaken = Label("Awaken");
        ravude::ui::SetActive(awaken ? awaken->gameObject() : nullptr, item_->levelAwaken >= 1);
        if (item_->levelAwaken >= 1)
            ravude::ui::SetText(awaken, "\u2605" + std::to_string(item_->levelAwaken));
    }
}

void ItemCell::SetInfoAgain() {
    if (!item_) return;
    engine::Text* level = Label("Level");
    ravude::ui::SetActive(level ? level->gameObject() : nullptr, item_->levelItem >= 1);
    if (item_->levelItem >= 1) ravude::ui::SetText(level, "+" + std::to_string(item_->levelItem));
}

void ItemCell::Fields(engine::FieldVisitor& f) {
    f("ItemID", ItemID);
    f("typeOfItem", typeOfItem);
}
