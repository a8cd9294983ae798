#pragma once
// ShopChaoGateController: the chaos-gate lobby's shop panel, where chaos coins buy hero souls, fragments
// and materials. The offers are the period's (rolled on the panel's first start in a period, kept in the
// profile), each sold once; a paid refresh rolls them anew for 50, 150 and then 300 gems, three a period.
// The rules are ChaosGateRules'; the panel draws the cells, the purchase board and the refresh box.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ChaoGateController;
class ItemsRefresh;
class ShopOfferCell;

class ShopChaoGateController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cellParent, cellTemplate, InfoBuy, NotificeRefresh;
    engine::Ref<engine::Image> ImageItem;
    engine::Ref<engine::Text> textName, textNumber, textPrice, textNotifice;
    engine::Ref<ChaoGateController> _chaoGate;
    int cells = 10;

    void ShowUIBuyItem(int cell);
    void OnclickOK();
    void OnclickNo();
    void Onclickrefresh();
    void OnclickOKNotifice();
    void OnclickNoNotifice();

    int CellsShown() const { return static_cast<int>(cells_.size()); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    void MakeCells();
    void ShowCells();

    struct Cell {
        engine::Ref<engine::GameObject> cell;
        engine::Ref<ShopOfferCell> parts;
    };
    std::vector<Cell> cells_;
    std::shared_ptr<ItemsRefresh> _itemClick;
};
