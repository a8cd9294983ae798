/*
 * Upgrades one artifact by feeding it another, over state shared with the base popup: _ItemUpgrade
 * is the target, _ItemPick the artifact being looked at and fed_ the artifacts set aside.
 * InitAwakenItem sets the target and must come first, as the drawing helpers and Candidates
 * dereference it unchecked. ShowPicked offers two buttons for the pick, which feed it or make it
 * the new target. OnclickAwaken then hands the target, the fed ItemID and the bag to
 * artifact_upgrade::Upgrade and redraws the popup from the result.
 */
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
    // The keys of these two inherited cell templates differ from the member names, so renaming a
    // member must leave its string alone.
    f("_ItemArtifactUpgrade", candidateTemplate);
    f("_ItemToUpgradeArtifact", fedTemplate);
}

void SystemUpgradeArtifact::Awake() {
    WorkshopPopup::Awake();
    ravude::ui::OnTap(btnFeed, this, &SystemUpgradeArtifact::OnclickUseToAwaken);
    ravude::ui::OnTap(btnUpgradeThis, this, &SystemUpgradeArtifact::OnclickUpgradeNewItem);
    ravude::ui::OnTap(btnUpgrade, this, &SystemUpgradeArtifact::OnclickAwaken);
}

// The fed list belongs to the previous target, so it is emptied before the lists are rebuilt for
// the new one. A null item changes nothing.
void SystemUpgradeArtifact::InitAwakenItem(const std::shared_ptr<ItemController>& item) {
    if (!item) return;
    fed_.clear();
    _ItemUpgrade = item;
    ShowHead(*item);
    SetTextLevel();
    RebuildLists();
    SetGoldUpgrade();
}

void SystemUpgradeArtifact::SetTextLevel() {
    const ItemController& a = *_ItemUpgrade;
    const bool atTop = a.levelItem >= artifact_upgrade::kMaxLevel;
    ravude::ui::SetText(ravude::ui::At(textLevel, 0),
                        ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(a.levelItem));
    ravude::ui::SetText(ravude::ui::At(textDes, 0), ItemTexts::Description(a));
    ravude::ui::SetActive(after, !atTop);
    if (atTop) return;
    // The next level is described through a copy with its level raised, so the preview does not
    // touch the real artifact: below the top, level 3 shows 3 on one side and 4 on the other.
    ItemController next = a;
    next.levelItem = a.levelItem + 1;
    ravude::ui::SetText(ravude::ui::At(textLevel, 1),
                        ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(next.levelItem));
    ravude::ui::SetText(ravude::ui::At(textDes, 1), ItemTexts::Description(next));
}

// The price comes from the target's current level, so this has to run again after an upgrade or a
// change of target.
void SystemUpgradeArtifact::SetGoldUpgrade() {
    goldUpgrade = artifact_upgrade::Price(_ItemUpgrade->levelItem);
    ravude::ui::SetText(textGold, std::to_string(goldUpgrade));
}

RecordList<ItemController> SystemUpgradeArtifact::Candidates() const {
    return artifact_upgrade::Candidates(DataController::Get().ItemBags, *_ItemUpgrade, fed_);
}

// A null pick hides both buttons and leaves the detail panel alone. An artifact already fed cannot
// be fed twice but can still become the target, so only btnFeed hides for it.
void SystemUpgradeArtifact::ShowPicked(const std::shared_ptr<ItemController>& item) {
    ravude::ui::SetActive(btnFeed, item != nullptr && !IsFed(item));
    ravude::ui::SetActive(btnUpgradeThis, item != nullptr);
    if (!item) return;
    workshop::OpenDetail(_detailItem.Get());
    if (_detailItem) _detailItem->SetInfomationItemUpgradeArtifact(item);
}

void SystemUpgradeArtifact::OnclickUseToAwaken() {
    if (!_ItemUpgrade || !_ItemPick || IsFed(_ItemPick)) return;
    const auto refusal =
        artifact_upgrade::FeedRefusal(*_ItemUpgrade, *_ItemPick, static_cast<int>(fed_.size()));
    // A full feed slot also closes the detail panel, while other refusals leave it open. An arg of
    // 7 reaches the notice as "7"; a negative arg means there is no number, and the literal "{0}"
    // is passed instead.
    if (refusal) {
        if (refusal.key == artifact_upgrade::kKeyFull && _detailItem) _detailItem->OnclickCloseCompare();
        return Notice(refusal.key, refusal.arg >= 0 ? std::to_string(refusal.arg) : "{0}");
    }
    // Feeding only records the artifact in fed_; nothing leaves the bag here.
    fed_.push_back(_ItemPick);
    if (_detailItem) _detailItem->OnclickCloseCompare();
    RebuildLists();
}

void SystemUpgradeArtifact::OnclickUpgradeNewItem() {
    if (!_ItemPick) return;
    // The local copy keeps the picked artifact alive and unchanged for InitAwakenItem, even if
    // rebuilding the lists resets _ItemPick.
    const auto picked = _ItemPick;
    InitAwakenItem(picked);
    if (_detailItem) _detailItem->OnclickCloseCompare();
}

void SystemUpgradeArtifact::OnclickAwaken() {
    if (!_ItemUpgrade) return;
    // Exactly one fed artifact gives an id, so ItemID 57 gives 57; none or several give -1.
    const int fedId = fed_.size() == 1 ? fed_[0]->ItemID.Get() : -1;
    const auto refusal =
        artifact_upgrade::UpgradeRefusal(*_ItemUpgrade, static_cast<int>(fed_.size()), GameManager::Get());
    if (refusal) return Notice(refusal.key);
    // Upgrade can still refuse after UpgradeRefusal has passed, so its own refusal is tested too.
    // Both exits come before fed_ is cleared, so the player's choice survives a refusal.
    const auto out =
        artifact_upgrade::Upgrade(*_ItemUpgrade, fedId, GameManager::Get(), DataController::Get().ItemBags);
    if (out.refusal) return Notice(out.refusal.key);
    ravude::ui::PlayGroup("UISFX", "enhanceSuccess");
    // The fed artifact is used up, so fed_ must be empty before the lists are rebuilt. Level and
    // price follow because both are read again from the upgraded artifact.
    fed_.clear();
    SetTextLevel();
    RebuildLists();
    SetGoldUpgrade();
    RefreshOwner();
}

ENGINE_COMPONENT(SystemUpgradeArtifact);
