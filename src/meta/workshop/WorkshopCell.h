#pragma once
// WorkshopCell: an item cell of the workshop screens. Each cell template names its kind, and the kind
// decides what the cell shows of what it is given:
// - ItemAwaken (the item awakening's candidates and fed items) and ItemEnhance (the upgrade tab's list):
//   the item's picture on the background and frame of its colour, its upgrade level (none at 0) and, but
//   for red items and artifacts, its awaken level (none at 0);
// - ItemCraft (the craft tab's catalogue): the owner sets the entry's type, set, colour and hero and the
//   cell looks the catalogue entry up; its picture on its colour's look, no level;
// - ItemUpgradeArtifact (the artifact upgrade's candidates and fed artifact): the picture only (the
//   template holds the artifact look) and the artifact's level, 0 included.
// A tap tells the owner which cell was tapped; a fed item's cell also has a remove button that asks the
// owner to take the item back. A cell without an owner only shows.
#include <memory>
#include <vector>

#include "meta/inventory/ItemCell.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
}

class WorkshopCell;

class IWorkshopCellOwner {
public:
    virtual ~IWorkshopCellOwner() = default;
    virtual void CellTapped(WorkshopCell& cell) = 0;
    // The remove button of a fed item's cell.
    virtual void RemoveListUseToAwaken(const std::shared_ptr<ItemController>&) {}
};

class WorkshopCell : public ItemCell {
public:
    enum class Kind { ItemAwaken, ItemEnhance, ItemCraft, ItemUpgradeArtifact };

    Kind kind = Kind::ItemAwaken;
    ravude::ui::Owner<IWorkshopCellOwner> cellOwner;
    // A mark the owner sets (the picked cell).
    engine::Ref<engine::GameObject> mark;
    // The remove button of a fed item's cell; none on the other cells.
    engine::Ref<engine::Button> btnRemove;
    // The values an item cell keeps of its item (its owner's sort keys), and the catalogue key the craft
    // tab sets before SetInfo().
    int colorItem = 0, levelID = 0;
    int typeItem = 0, idColor = 0, heroID = 0;

    // A cell of the item made from cellTemplate under parent for owner (none when the template is
    // missing), and the end of a list of cells.
    template <class T>
    static WorkshopCell* Make(const engine::Ref<WorkshopCell>& cellTemplate, engine::GameObject* parent,
                              std::shared_ptr<ItemController> item, T* owner) {
        WorkshopCell* cell = Make(cellTemplate, parent);
        if (!cell) return nullptr;
        cell->cellOwner.Set(owner);
        cell->SetInfo(std::move(item));
        return cell;
    }
    static WorkshopCell* Make(const engine::Ref<WorkshopCell>& cellTemplate, engine::GameObject* parent);
    static void Clear(std::vector<engine::Ref<WorkshopCell>>& cells);

    // Shows a bag item as the cell's kind does.
    void SetInfo(std::shared_ptr<ItemController> items);
    // The craft cell: shows the catalogue entry of typeItem, levelID, idColor and heroID; false (and the
    // cell shows nothing) when the catalogue holds none.
    bool SetInfo();
    // Refreshes the level text only (after an upgrade).
    void SetInfoAgain();

    void ShowMark(bool shown);
    void OnclickMySelf();
    void OnclickRemoveMySelf();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    void Show();
};
