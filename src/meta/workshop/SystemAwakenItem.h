#pragma once
// SystemAwakenItem (template "SelectMap/SystemAwakenItem"): the item awakening popup of the equipment
// screen. It shows the item, its awaken level now and next with their bonuses, the experience bar and the
// coins the fed items cost; the player picks unworn bag items from the list (the detail panel shows the
// one picked), feeds up to six, takes one back with a tap on its slot, and awakens. ItemAwakening holds the
// rules; the climb is shown one level at a time, and while it runs feeding and leaving wait.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/RecordList.h"
#include "meta/workshop/WorkshopCell.h"
#include "meta/workshop/WorkshopPopup.h"

class DetailItemController;

class SystemAwakenItem : public FeedPopup {
public:
    static constexpr const char* kTemplate = "SelectMap/SystemAwakenItem";
    static constexpr float kStepSeconds = 0.2f;

    // Widgets, bound in the template: level and bonus texts now and next, the next side, the bar with its
    // text, the cost, the candidate list, the six feed slots, the detail panel of the picked candidate and
    // the feed and awaken buttons.
    engine::Ref<engine::Text> textLevelNow, textLevelNext, textBonusNow, textBonusNext, textProgress,
        textCost;
    engine::Ref<engine::GameObject> after, bar, content;
    std::vector<engine::Ref<engine::GameObject>> cotentItemAwaken;
    engine::Ref<DetailItemController> _detailItem;
    engine::Ref<engine::Button> btnFeed, btnAwaken;

    int expAwaken = 0, goldAwaken = 0;
    bool isLevelUp = false;

    void InitAwakenItem(const std::shared_ptr<ItemController>& item);
    void SetInfomationItem(const std::shared_ptr<ItemController>& item, WorkshopCell* cell) {
        Pick(item, cell);
    }
    void OnclickUseToAwaken();
    void OnclickAwaken();

    const std::shared_ptr<ItemController>& item() const { return _ItemAwake; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    bool CanBack() const override { return !isLevelUp; }
    RecordList<ItemController> Candidates() const override;
    engine::GameObject* ListContent() const override { return content.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& FeedSlots() const override {
        return cotentItemAwaken;
    }
    void ShowPicked(const std::shared_ptr<ItemController>& item) override;
    void FedChanged() override { SetPending(); }
    bool Busy() const override { return isLevelUp; }

private:
    void SetPending();
    void SetTextLevelAwaken(int level);
    void SetClipandProgress(int level, int exp);
    engine::Routine Climb(int level, std::vector<int> needs, int expLeft);

    std::shared_ptr<ItemController> _ItemAwake;
};
