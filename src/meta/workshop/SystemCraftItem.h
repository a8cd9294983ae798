#pragma once
// SystemCraftItem: the crafting panel of the workshop hub. The player filters the craftable catalogue by
// kind (weapons, helmets, rings, gloves, cloaks, bodies, shoes) and colour, picks an entry, sees its cost
// (coins, its crafting materials and above colour 0 the soul lamps of its colour) and what it gives (main
// stats, the ranges of its sub stats, the set bonus), and crafts it: CraftRules checks and pays, the item
// stat roller makes the new bag item, and after a short show the reward popup names it. One craft runs at
// a time; a tap on a cost slot shows that material's information and ways to gain it.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/workshop/CraftRules.h"
#include "meta/workshop/IWorkshopOwners.h"
#include "meta/workshop/WorkshopCell.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemController;

class SystemCraftItem : public engine::Behaviour, public IWorkshopCellOwner {
public:
    static constexpr int kCells = 28;
    static constexpr float kFlight = 1.5f, kShow = 2.0f, kBeforeReward = 1.0f;

    ravude::ui::Owner<IWorkshopHub> systemCraftAndUpgrade;

    // Widgets, bound in the template: the kind and colour tabs, the catalogue grid, the picked entry's
    // board (picture, name, required level, main stats, sub-stat ranges, set bonus), the cost slots (each
    // with its Icon and Count) and price, the craft button and the cover shown while a craft plays.
    std::vector<engine::Ref<engine::Button>> kindTabs, colourTabs;
    std::vector<engine::Ref<engine::GameObject>> kindMarks, colourMarks;  // each tab's picked look
    engine::Ref<engine::GameObject> grid, board, cover;
    engine::Ref<engine::Image> headIcon, headBg, headFrame;
    engine::Ref<engine::Text> textName, textRequired, textMain, textSub, textSet, textPrice;
    std::vector<engine::Ref<engine::GameObject>> costSlots;
    std::vector<engine::Ref<engine::Image>> costIcons;
    std::vector<engine::Ref<engine::Text>> costCounts;
    engine::Ref<engine::Button> btnCraft;
    engine::Ref<WorkshopCell> ItemCraft;  // the catalogue cell template

    int idType = 0, idColorCraft = 0;
    bool isCraft = false;
    const std::shared_ptr<ItemController>& itemC() const { return itemC_; }

    void OnclickCategoryTypeItem(int id);
    void OnclickCategoryColourItem(int id);
    void SetItemCraft(const std::shared_ptr<ItemController>& entry, WorkshopCell* cell);
    void OnclickCraft();
    void OnlickShowInfo(int idPos);
    void CellTapped(WorkshopCell& cell) override { SetItemCraft(cell.item(), &cell); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    // A craft's show stops with the panel; the item was paid for and is in the bag already.
    void OnDisable() override;

private:
    void checkItemCraft();
    void SetMaterialCraft();
    void SetInfoItem();
    void ShowMark(WorkshopCell* cell);
    engine::Routine Flight(std::shared_ptr<ItemController> item);

    std::shared_ptr<ItemController> itemC_;
    craft::Cost cost_;
    std::vector<engine::Ref<WorkshopCell>> cells_;
    SetDataItemsInGame roller_;
    bool opened_ = false;
};
