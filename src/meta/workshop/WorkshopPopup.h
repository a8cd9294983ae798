#pragma once
// WorkshopPopup: what the equipment screen's workshop popups (item awakening, artifact upgrade, affix
// reroll) share: the owner whose bag and hero they redraw, the anchor of their notices (localized texts
// shown as a toast, at most one at a time), the wallet drawn every frame, the back button, and the slide of
// their board in from below and out again.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/data/RecordList.h"
#include "meta/workshop/IWorkshopOwners.h"
#include "meta/workshop/WorkshopCell.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class DetailItemController;
class ItemController;
class NotificeController;

namespace workshop {
// Shows a detail panel that hides when it closes, again if it is folding away.
void OpenDetail(DetailItemController* panel);
}  // namespace workshop

class WorkshopPopup : public ravude::ui::Screen {
public:
    ravude::ui::Owner<IWorkshopPopupOwner> _Inventory;
    engine::Ref<engine::GameObject> pointParent;  // notices; the popup itself by default

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Text> textCoin, textGem, textSoul;
    engine::Ref<engine::Button> btnBack;
    // The shown item's picture on the background and frame of its colour.
    engine::Ref<engine::Image> headIcon, headBg, headFrame;

    void OnclickBack() { Close(); }
    // The localized text of key (its "{0}" filled with arg, when given) as a toast.
    void Notice(const std::string& key, const std::string& arg = "{0}");
    const std::string& lastNotice() const { return lastNotice_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    WorkshopPopup();
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void Awake() override;
    void Update() override;
    void OnClosed() override;
    void ShowHead(const ItemController& item);
    void RefreshOwner();

private:
    engine::Ref<NotificeController> noti_;
    std::string lastNotice_;
};

// FeedPopup: a workshop popup that feeds bag items to one item: the list of candidates, the feed slots and
// the fed list. A tap on a cell shows its item in the popup's detail panel (a fed item without the feed
// button); the remove button of a fed cell takes it back.
class FeedPopup : public WorkshopPopup, public IWorkshopCellOwner {
public:
    // The cell templates of the candidates and of the fed items, bound in the template.
    engine::Ref<WorkshopCell> candidateTemplate, fedTemplate;

    void CellTapped(WorkshopCell& cell) override;
    const RecordList<ItemController>& fed() const { return fed_; }
    bool IsFed(const std::shared_ptr<ItemController>& item) const;
    // Takes a fed item back (nothing while Busy).
    void RemoveListUseToAwaken(const std::shared_ptr<ItemController>& item) override;

protected:
    // The candidates of the item shown, sorted; where their cells and the fed cells go.
    virtual RecordList<ItemController> Candidates() const = 0;
    virtual engine::GameObject* ListContent() const = 0;
    virtual const std::vector<engine::Ref<engine::GameObject>>& FeedSlots() const = 0;
    // The picked candidate is shown (true) or none is picked (false).
    virtual void ShowPicked(const std::shared_ptr<ItemController>& item) = 0;
    // The fed list changed.
    virtual void FedChanged() {}
    virtual bool Busy() const { return false; }

    // Rebuilds the candidate list (no candidate picked) and the feed slots.
    void RebuildLists();
    void Pick(const std::shared_ptr<ItemController>& item, WorkshopCell* cell);

    RecordList<ItemController> fed_;
    std::shared_ptr<ItemController> _ItemPick;

private:
    std::vector<engine::Ref<WorkshopCell>> ListAllItem, fedCells_;
};
