#pragma once
// SystemInventoryController: the equipment screen inside the inventory frame. It shows one owned hero with
// its nine worn slots, stats and power, the bag of unworn items beside it, and the picked item with the
// actions that fit it: wear it, take it off, sell it, or mark several and sell them together; it buys bag
// slots and feeds the hero soul stones for levels. The rules are BagRules and HeroLevel; this screen calls
// them and redraws. Every change is made in the profile in place; the persistence service saves it.
//
// Layout (children of the screen): Heroes (the hero boxes), Hero (name, stars, picture, level, experience
// bar, energy, level-up button), Slots/Slot0..8 (the slot frames, each with its worn cell "ItemEquiped"),
// Stats (nine rows and the power), Bag (counter, add-slots and quick-sell buttons, the quick-sell bar and
// the grid), SelectLight, SelectItemEquiped, DetailItemEquipped (the compare panel), DetailItem (the item
// detail panel, whose buttons act here through IDetailItemOwner) and DragIcon.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/inventory/IDetailItemOwner.h"
#include "meta/inventory/IItemCellOwner.h"
#include "meta/ravudeui/LevelBarChain.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class BoxHeroController;
class DetailItemController;
class HeroInfo;
class HeroStat;
class ItemController;
class ItemEquiped;
class ItemNotEquip;
class IInventoryFrame;

class SystemInventoryController : public engine::Behaviour,
                                  public IItemCellOwner,
                                  public IDetailItemOwner,
                                  public INoticeConfirm,
                                  public ITutorialScreen {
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
    void OnclickConfirmQuickSell();
    void OnclickCancelQuickSell();
    // Locks "Sell marked" while no item is marked.
    void UpdateSellMarked();
    void OnclickBuySlotBag();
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
    engine::GameObject* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        return ravude::ui::Part<T>(gameObject(), path);
    }
    void Listen(const std::string& path, void (SystemInventoryController::*method)());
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
    engine::GameObject* TutorialControl(const char* path) const;

    struct Lifted {
        engine::Ref<engine::GameObject> control, parent, button;
        int sibling = 0, listener = 0;
    };
    Lifted lifted_;
    // Controls are found once, before any is lifted out of its path.
    engine::Ref<engine::GameObject> btnUpgrade, btnUpgradeCoin, btnEquip, btnQuit;

    std::vector<engine::Ref<BoxHeroController>> boxHero_;
    engine::Ref<engine::GameObject> selectLight_, selectWorn_;  // the marks move between slots
    engine::Ref<DetailItemController> detail_, compare_;
    std::array<engine::Ref<ItemEquiped>, kSlots> itemEquiped_{};
    std::vector<engine::Ref<engine::GameObject>> anchors_;
    std::vector<engine::Ref<ItemNotEquip>> ListAllItem_;
    std::array<int, kStats + 1> tweens_{};  // count-ups of the nine stats and the power
    LevelBarChain chain_;
    float shownFill_ = 0;
};
