#pragma once
// EnhanceController: the upgrade tab of the workshop hub. It lists every upgradable item the player owns,
// worn or not, sorted by colour, type, set and id; a picked item fills the hub's item detail panel, which
// prices its next try, and the coin and gem buttons try the upgrade. A try is bound at the tap (item id,
// level, prices and chance) and the whole-number roll drawn then; the effects play; then the try is
// settled against the item and the purses as they are, and a success is applied before the tab takes
// another tap. One try runs at a time.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "meta/inventory/ItemUpgrade.h"
#include "meta/workshop/IWorkshopOwners.h"
#include "meta/workshop/WorkshopCell.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DetailItemController;
class ItemController;

class EnhanceController : public engine::Behaviour, public IWorkshopCellOwner {
public:
    // Seconds of the effects before the try is settled, and of the wait before a success shows.
    static constexpr float kEffects = 1.4f, kSuccessDelay = 0.2f;

    ravude::ui::Owner<IWorkshopHub> _systemCraftAndUpgrade;

    // Widgets, bound in the template: the list's content, the upgrade area (hidden until an item is
    // picked) with the detail panel, the material need, the two prices and chances with their buttons, and
    // the effect layer of a try.
    engine::Ref<engine::GameObject> content, BgUpgrade, _effectCraftBG;
    engine::Ref<engine::GameObject> materialRow;  // the upgrade's material need, when it has one
    engine::Ref<DetailItemController> DetailItem;
    engine::Ref<engine::Text> textMaterial, textCoinPrice, textCoinRate, textGemPrice, textGemRate;
    engine::Ref<engine::Button> btnCoin, btnGem, btnMaterial;
    engine::Ref<WorkshopCell> ItemEnhance;  // the cell template

    bool isUpgrade = false;
    float rdPercentSucess = 0;
    const std::shared_ptr<ItemController>& item() const { return _ItemPick; }

    void InstanceItemStart();
    void SetInfomationItem(const std::shared_ptr<ItemController>& item, WorkshopCell* cell);
    void OnclickUpgrade(int typeBtn);
    void OnclickShowInfoMaterial();
    void CellTapped(WorkshopCell& cell) override { SetInfomationItem(cell.item(), &cell); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPrices();
    void Notice(int number);
    engine::Routine EnhanceItem(ItemUpgrade::Quote quote, int typeUp, float roll);

    std::shared_ptr<ItemController> _ItemPick;
    std::vector<engine::Ref<WorkshopCell>> ListAllItem;
};
