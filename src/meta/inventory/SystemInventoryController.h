#pragma once
// SystemInventoryController: the equipment screen inside the inventory frame. It shows one owned hero with
// its nine worn slots, stats and power, the bag of unworn items beside it, and the picked item with the
// actions that fit it: wear it, take it off, sell it, or mark several and sell them together; it buys bag
// slots and feeds the hero soul stones for levels. The rules are BagRules and HeroLevel; this screen calls
// them and redraws. Every change is made in the profile in place; the persistence service saves it.
//
// Its widgets are bound in the template (content/ui/inventory/SystemInventory.json) and its buttons call its
// methods: the hero boxes' grid, the hero's name, stars, picture, level, experience bar and energy, the nine
// slot frames (each gets its worn cell), the nine stat values and the power, the bag's counter, buttons,
// quick-sell bar and grid, the two selection marks, the compare panel, the item detail panel (whose buttons
// act here through IDetailItemOwner) and the drag icon.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/inventory/IBagSlotsOwner.h"
#include "meta/inventory/IDetailItemOwner.h"
#include "meta/inventory/IItemCellOwner.h"
#include "meta/ravudeui/LevelBarChain.h"
#include "meta/workshop/IWorkshopOwners.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class BagSlot;
class BoxHeroController;
class DetailItemController;
class HeroInfo;
class HeroStat;
class ItemController;
class ItemEquiped;
class IndexController;
class ItemNotEquip;
class IInventoryFrame;
class ObjItemController;

class SystemInventoryController : public engine::Behaviour,
                                  public IItemCellOwner,
                                  public IDetailItemOwner,
                                  public IBagSlotsOwner,
                                  public INoticeConfirm,
                                  public ITutorialScreen,
                                  public IWorkshopPopupOwner {
public:
    static constexpr int kSlots = 9;
    static constexpr int kStats = 9;
    static constexpr int kAnchors = 80;  // bag anchors; more are made when more unworn items exist
    static constexpr float kCountSeconds = 1.0f;

    int idHr = 0;
    std::shared_ptr<HeroInfo> _InfoHero;
    std::shared_ptr<HeroStat> _HrStat;
    std::array<float, kStats> _hrstat2{};  // the stats shown last
    int _power = 0, _lastPower = 0;
    std::shared_ptr<ItemController> _ItemPick;
    engine::Ref<engine::GameObject> _IconItemPick;
    int typeClick = 0;  // 0 bag item, 1 worn item, 2 marked in quick sell
    bool isClick = false;
    bool isQuickSell = false;
    std::vector<int> _listQuickSell;  // ItemIDs marked for quick sale, each once

    // Widgets, bound in the template.
    engine::Ref<engine::GameObject> heroGrid, expBar, bagGrid, quickSellBar;
    engine::Ref<engine::Button> btnUpLevel, btnAddBag, btnQuickSell, btnConfirmSell, btnCancelSell,
        btnDetailStat;
    engine::Ref<engine::GameObject> selectLight, selectWorn;  // the marks move between slots
    engine::Ref<engine::Text> textName, textLevel, textExp, textEnergy, textPower, textCounter;
    engine::Ref<engine::Image> portrait;
    std::vector<engine::Ref<engine::GameObject>> stars;      // the quality stars, 5
    std::vector<engine::Ref<IndexController>> slots;         // the worn slots' frames, by item type
    std::vector<engine::Ref<engine::GameObject>> slotHints;  // each empty slot's kind of item
    std::vector<engine::Ref<engine::Text>> statValues;       // the nine stat rows' values
    engine::Ref<DetailItemController> detailPanel, comparePanel;
    engine::Ref<ObjItemController> dragIcon;

    IInventoryFrame* Frame() const;

    // Hero and worn slots.
    void OnclickHero(int idHero);
    void SetItemFollowHero();
    void SetTextInfo(int type);
    void HideSelectEquip();
    void SelectLightItemRecommend(int type);
    void OnclickEquip();
    void OnclickUnEquip();
    void OnclickHide();

    // Bag.
    void InstanceItemStart();
    void SetItemNotEquipWhenRemove();
    void SettextNumberItem();
    void checkBoxSlot();
    void OnclickSell();
    void OnclickOk() override;
    void QuickSell();
    void HideShowQuickSell(int type);
    void OnclickQuickSell();
    // The stat detail panel of the totals the screen shows.
    void OnclickDetailStat();
    void OnclickConfirmQuickSell();
    void OnclickCancelQuickSell();
    // Locks "Sell marked" while no item is marked.
    void UpdateSellMarked();
    void OnclickBuySlotBag();
    // IBagSlotsOwner
    void BagSlotsBought() override;
    const std::vector<engine::Ref<ItemNotEquip>>& ListAllItem() const { return ListAllItem_; }

    // Level-up with soul stones; a level-completing bar step ignores further taps.
    bool isLevelUp() const { return chain_.inLevelStep(); }
    void OnclickUpgradeLevelHero();
    void SetClipExp();
    void SetExp();
    void SetEnergy();

    // The first-run tutorial's equipment chain: the first bag item, its upgrade with coins, equipping it
    // and closing the screen. Each step lifts the control to tap into the hand overlay (tu) and puts the
    // previous one back where it stood; the overlay's step table calls the next step.
    static constexpr float kShoesDelay = 0.5f;
    engine::Ref<engine::GameObject> tu, _tut;
    // The frame's slide-in has ended: the chain starts when the main menu's step opened the screen.
    void EndAnimStart();
    void TutorialShoes();
    void TutorialUpgrade();
    void TutorialUpgradeCoin();
    void TutorialEquip();
    void TutorialEquipLater();
    void TutorialQuit();
    void Tuttext(int idtext, int idImage);
    void OnTutorialOperation(TutorialOperation op, int arg) override;
    void UpgradeEffectsEnded() override;

    DetailItemController* DetailItem() const;
    DetailItemController* DetailItemEquipped() const;

    // IItemCellOwner and IDetailItemOwner
    bool IsQuickSell() const override { return isQuickSell; }
    int SelectedHero() const override { return idHr; }
    void OnclickEquip(int ItemID) override;
    void OnclickUnequip(int ItemID) override;
    void OnclickSell(int ItemID) override;
    void OnclickAwaken(int ItemID) override;
    void OnclickUpgradeArtifact(int ItemID) override;
    void OnclickRefreshAffix(int ItemID) override;
    // IWorkshopPopupOwner: an awakening, artifact upgrade or reroll changed the bag.
    void RefreshInventory() override;
    void AfterUpgradeSuccess(const std::shared_ptr<ItemController>& item) override;
    void DetailClosed() override { HideSelectEquip(); }
    void SetInfoItem(const std::shared_ptr<ItemController>& item, engine::GameObject* cell) override;
    void Setclick() override { isClick = true; }
    void SetSelectItemNotEquip(engine::GameObject* parent) override;
    void SetSelectItemEquiped(engine::GameObject* parent) override;
    void SetInfoItemBuyQuickSell(const std::shared_ptr<ItemController>& item,
                                 engine::GameObject* cell) override;
    void HideInfoItem(const std::shared_ptr<ItemController>& item) override;
    int checkCountItem() const override;
    int SlotCapacity() const override;
    void InstanceItemClose(const std::shared_ptr<ItemController>& item) override;
    void ShowNoti(int type) override;
    ObjItemController* DragIcon() override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void MakeHeroBoxes();
    void MakeSlots();
    void MakeAnchors(int count);
    void DeleteChild();
    // Redraws slots, bag, stats and counter after a worn item changed.
    void AfterWornChange();
    void FillGrid();
    // Picks the bag item itemId for the panel's buttons: false when it is gone.
    bool PickById(int itemId);
    void PlaceDetail(bool quickSell);
    void CountUp(int index, float from, float to, const std::string& suffix, bool twoDecimals);
    void SetBar(float fill);
    engine::GameObject* PortraitObject() const;
    int Level() const;

    engine::Routine ShoesLater();
    // Moves control into the overlay at sibling index 1 and makes a tap on button also tap the hand.
    void Lift(engine::GameObject* control, engine::GameObject* button);
    // Puts the lifted control back under its own parent at its own place, without the hand's listener.
    void PutBack();
    void RemoveTip();
    // Places the overlay on the control; false when there is no overlay.
    bool MoveHandTo(engine::GameObject* control);
    // The tip box of the step, moved into the overlay (whole, or its two parts for a picture tip).
    void TipInHand(int idtext, int idImage, bool parts);

    struct Lifted {
        engine::Ref<engine::GameObject> control, parent, button;
        int sibling = 0, listener = 0;
    };
    Lifted lifted_;
    // The controls the hand points at, taken once before any is lifted out of its place.
    engine::Ref<engine::GameObject> btnUpgrade, btnUpgradeCoin, btnEquip, btnQuit;

    std::vector<engine::Ref<BoxHeroController>> boxHero_;
    std::array<engine::Ref<ItemEquiped>, kSlots> itemEquiped_{};
    std::vector<engine::Ref<BagSlot>> anchors_;
    std::vector<engine::Ref<ItemNotEquip>> ListAllItem_;
    std::array<int, kStats + 1> tweens_{};  // count-ups of the nine stats and the power
    LevelBarChain chain_;
    float shownFill_ = 0;
};
