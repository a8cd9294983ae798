#pragma once
// SystemUpgradeArtifact (template "SelectMap/SystemUpgradeArtifact"): the artifact upgrade popup of the
// equipment screen. It shows the artifact's level now and next with its hero effect at each and the coins
// of the next level; the player picks an unworn artifact from the list (the detail panel shows it), feeds
// it (one of the artifact's level), takes it back with a tap on its slot, or makes the picked one the
// artifact upgraded instead; the upgrade eats the fed artifact. ArtifactUpgrade holds the rules.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "game/data/RecordList.h"
#include "meta/workshop/WorkshopCell.h"
#include "meta/workshop/WorkshopPopup.h"

class DetailItemController;

class SystemUpgradeArtifact : public FeedPopup {
public:
    static constexpr const char* kTemplate = "SelectMap/SystemUpgradeArtifact";

    // Widgets, bound in the template: the level and effect texts now and next (two each), the next side,
    // the price, the candidate list, the feed slot, the detail panel and the buttons.
    std::vector<engine::Ref<engine::Text>> textLevel, textDes;
    engine::Ref<engine::GameObject> after, content;
    engine::Ref<engine::Text> textGold;
    std::vector<engine::Ref<engine::GameObject>> cotentItemToUpgrade;
    engine::Ref<DetailItemController> _detailItem;
    engine::Ref<engine::Button> btnFeed, btnUpgradeThis, btnUpgrade;

    int goldUpgrade = 0;

    void InitAwakenItem(const std::shared_ptr<ItemController>& item);
    void SetInfomationItem(const std::shared_ptr<ItemController>& item, WorkshopCell* cell) {
        Pick(item, cell);
    }
    void OnclickUseToAwaken();
    void OnclickUpgradeNewItem();
    void OnclickAwaken();

    const std::shared_ptr<ItemController>& item() const { return _ItemUpgrade; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    RecordList<ItemController> Candidates() const override;
    engine::GameObject* ListContent() const override { return content.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& FeedSlots() const override {
        return cotentItemToUpgrade;
    }
    void ShowPicked(const std::shared_ptr<ItemController>& item) override;

private:
    void SetTextLevel();
    void SetGoldUpgrade();

    std::shared_ptr<ItemController> _ItemUpgrade;
};
