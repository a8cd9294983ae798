#pragma once
// WorkshopCell: an item cell of the workshop screens (a catalogue entry to craft, an item to upgrade, a
// candidate or a fed item). It draws its item as every item cell does, and a tap tells its owner which cell
// was tapped; a cell without an owner only shows.
#include <memory>
#include <vector>

#include "meta/inventory/ItemCell.h"
#include "ui/kit/Owner.h"

class WorkshopCell;

class IWorkshopCellOwner {
public:
    virtual ~IWorkshopCellOwner() = default;
    virtual void CellTapped(WorkshopCell& cell) = 0;
};

class WorkshopCell : public ItemCell {
public:
    static constexpr const char* kTemplate = "ui/workshop/WorkshopCell";

    ravude::ui::Owner<IWorkshopCellOwner> cellOwner;
    // A mark the owner sets (the picked cell).
    engine::Ref<engine::GameObject> mark;

    // A cell of the item made under parent for owner (none when the template is missing), and the end of a
    // list of cells.
    template <class T>
    static WorkshopCell* Make(engine::GameObject* parent, std::shared_ptr<ItemController> item, T* owner) {
        WorkshopCell* cell = Make(parent);
        if (!cell) return nullptr;
        cell->cellOwner.Set(owner);
        cell->SetInfo(std::move(item));
        return cell;
    }
    static WorkshopCell* Make(engine::GameObject* parent);
    static void Clear(std::vector<engine::Ref<WorkshopCell>>& cells);

    void ShowMark(bool shown);
    void OnclickMySelf();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
};
