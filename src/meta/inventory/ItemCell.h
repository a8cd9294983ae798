#pragma once
// ItemCell: what both item cells share: an item's picture on the background and frame of its colour, its
// upgrade level and its awaken level. Its widgets (bound in the cell's template): the frame, background
// and picture, the two level texts and the caption (the item kind in words, so a player can tell the cells
// apart at a glance).
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class IItemCellOwner;
class ItemController;

class ItemCell : public engine::Behaviour {
public:
    static constexpr int kArtifactType = 2;
    static constexpr int kRedItemType = 1;

    // Element 0 is the empty slot, element colour + 1 the look of that colour (0 to 4).
    static std::string BgSprite(int element);
    static std::string FrameSprite(int element);
    // "ImageItem/" and the item's picture name.
    static std::string ItemSprite(const ItemController& item);
    // The localization key of an item kind's word ("InfoItem/type_Ring").
    static std::string TypeKey(int type);

    int ItemID = 0;
    int typeOfItem = 0;
    engine::Ref<engine::Image> frame, bg, icon;
    engine::Ref<engine::Text> level, awaken, caption;

    // Shows an item: picture, colour look, level and (not for red items and artifacts) awaken level.
    void SetInfo(std::shared_ptr<ItemController> items);
    // Refreshes the upgrade level text only (after an upgrade).
    void SetInfoAgain();
    const std::shared_ptr<ItemController>& item() const { return item_; }

    // The screen the cell answers to; none for a cell that only shows an item.
    void SetOwner(IItemCellOwner* owner);
    IItemCellOwner* owner() const;

    void Fields(engine::FieldVisitor& f) override;

protected:
    std::shared_ptr<ItemController> item_;
    engine::Ref<engine::Object> owner_;
    IItemCellOwner* ownerPtr_ = nullptr;  // read only while owner_ lives
};
