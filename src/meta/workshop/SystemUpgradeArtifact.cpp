#include "meta/workshop/SystemUpgradeArtifact.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/workshop/ArtifactUpgrade.h"
#include "ui/kit/ScreenParts.h"

void SystemUpgradeArtifact::Fields(engine::FieldVisitor& f) {
    WorkshopPopup::Fields(f);
    f("textLevel", textLevel);
    f("textDes", textDes);
    f("after", after);
    f("content", content);
    f("textGold", textGold);
    f("cotentItemToUpgrade", cotentItemToUpgrade);
    f("_detailItem", _detailItem);
    f("btnFeed", btnFeed);
    f("btnUpgradeThis", btnUpgradeThis);
    f("btnUpgrade", btnUpgrade);
}

void SystemUpgradeArtifact::Awake() {
    WorkshopPopup::Awake();
    ravude::ui::OnTap(btnFeed, this, &SystemUpgradeArtifact::OnclickUseToAwaken);
    ravude::ui::OnTap(btnUpgradeThis, this, &SystemUpgradeArtifact::OnclickUpgradeNewItem);
    ravude::ui::OnTap(btnUpgrade, this, &SystemUpgradeArtifact::OnclickAwaken);
}

void SystemUpgradeArtifact::InitAwakenItem(const std::shared_ptr<ItemController>& item) {
    if (!item) return;
    ListUseToUpgrade.clear();
    _ItemUpgrade = item;
    ShowHead(*item);
    SetTextLevel();
    InstanceItem();
    InstanceItemToAwaken();
    SetGoldUpgrade();
}

void SystemUpgradeArtifact::SetTextLevel() {
    const ItemController& a = *_ItemUpgrade;
    const bool atTop = a.levelItem >= artifact_upgrade::kMaxLevel;
    ravude::ui::SetText(ravude::ui::At(textLevel, 0), ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(a.levelItem));
    ravude::ui::SetText(ravude::ui::At(textDes, 0), ItemTexts::Description(a));
    ravude::ui::SetActive(after, !atTop);
    if (atTop) return;
    ItemController next = a;
    next.levelItem = a.levelItem + 1;
    ravude::ui::SetText(ravude::ui::At(textLevel, 1),
                        ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(next.levelItem));
    ravude::ui::SetText(ravude::ui::At(textDes, 1), ItemTexts::Description(next));
}

void SystemUpgradeArtifact::SetGoldUpgrade() {
    goldUpgrade = artifact_upgrade::Price(_ItemUpgrade->levelItem);
    ravude::ui::SetText(textGold, std::to_string(goldUpgrade));
}

void SystemUpgradeArtifact::InstanceItem() {
    WorkshopCell::Clear(ListAllItem);
    _ItemPick = nullptr;
    ravude::ui::SetActive(btnFeed, false);
    ravude::ui::SetActive(btnUpgradeThis, false);
    for (const auto& item :
         artifact_upgrade::Candidates(DataController::Get().ItemBags, *_ItemUpgrade, ListUseToUpgrade))
        if (WorkshopCell* cell = WorkshopCell::Make(content.Get(), item, this)) ListAllItem.emplace_back(cell);
}

void SystemUpgradeArtifact::InstanceItemToAwaken() {
    WorkshopCell::Clear(fedCells_);
    for (size_t i = 0; i < ListUseToUpgrade.size() && i < cotentItemToUpgrade.size(); ++i)
        if (WorkshopCell* cell = WorkshopCell::Make(cotentItemToUpgrade[i].Get(), ListUseToUpgrade[i], this))
            fedCells_.emplace_back(cell);
}

void SystemUpgradeArtifact::CellTapped(WorkshopCell& cell) {
    const bool fedCell = std::any_of(fedCells_.begin(), fedCells_.end(), [&](const auto& c) { return c.Get() == &cell; });
    if (fedCell)
        RemoveListUseToAwaken(cell.item());
    else
        SetInfomationItem(cell.item(), &cell);
}

void SystemUpgradeArtifact::SetInfomationItem(const std::shared_ptr<ItemController>& item, WorkshopCell* picked) {
    if (!item) return;
    _ItemPick = item;
    for (auto& cell : ListAllItem)
        if (cell) cell->ShowMark(cell.Get() == picked);
    workshop::OpenDetail(_detailItem.Get());
    if (_detailItem) _detailItem->SetInfomationItemUpgradeArtifact(item);
    ravude::ui::SetActive(btnFeed, true);
    ravude::ui::SetActive(btnUpgradeThis, true);
}

void SystemUpgradeArtifact::OnclickUseToAwaken() {
    if (!_ItemUpgrade || !_ItemPick) return;
    const auto refusal =
        artifact_upgrade::FeedRefusal(*_ItemUpgrade, *_ItemPick, static_cast<int>(ListUseToUpgrade.size()));
    if (refusal) {
        if (refusal.key == artifact_upgrade::kKeyFull && _detailItem) _detailItem->OnclickCloseCompare();
        return Notice(refusal.key, refusal.arg >= 0 ? std::to_string(refusal.arg) : "{0}");
    }
    ListUseToUpgrade.push_back(_ItemPick);
    if (_detailItem) _detailItem->OnclickCloseCompare();
    InstanceItem();
    InstanceItemToAwaken();
}

void SystemUpgradeArtifact::RemoveListUseToAwaken(const std::shared_ptr<ItemController>& item) {
    std::erase(ListUseToUpgrade, item);
    InstanceItem();
    InstanceItemToAwaken();
}

void SystemUpgradeArtifact::OnclickUpgradeNewItem() {
    if (!_ItemPick) return;
    const auto picked = _ItemPick;
    InitAwakenItem(picked);
    if (_detailItem) _detailItem->OnclickCloseCompare();
}

void SystemUpgradeArtifact::OnclickAwaken() {
    if (!_ItemUpgrade) return;
    const int fedId = ListUseToUpgrade.size() == 1 ? ListUseToUpgrade[0]->ItemID : -1;
    const auto refusal = artifact_upgrade::UpgradeRefusal(*_ItemUpgrade, static_cast<int>(ListUseToUpgrade.size()),
                                                          GameManager::Get());
    if (refusal) return Notice(refusal.key);
    const auto out = artifact_upgrade::Upgrade(*_ItemUpgrade, fedId, GameManager::Get(), DataController::Get().ItemBags);
    if (out.refusal) return Notice(out.refusal.key);
    ravude::ui::PlayGroup("UISFX", "enhanceSuccess");
    ListUseToUpgrade.clear();
    SetTextLevel();
    InstanceItem();
    InstanceItemToAwaken();
    SetGoldUpgrade();
    RefreshOwner();
}

ENGINE_COMPONENT(SystemUpgradeArtifact);
