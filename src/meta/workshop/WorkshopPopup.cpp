/*
 * Drives what the workshop popups have in common: wallet texts, toasts, the head picture and the
 * cells of the feeding popups. A derived feeding popup supplies candidates, slots and the detail
 * view through hooks, and RebuildLists turns these and fed_ into cells. A tap runs through
 * CellTapped to Pick, while taking an item back changes fed_ and rebuilds both cell lists. Closing
 * has the owner redraw itself.
 */
#include "meta/workshop/WorkshopPopup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/ItemCell.h"
#include "meta/workshop/WorkshopLists.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace workshop {
void OpenDetail(DetailItemController* panel) {
    if (!panel) return;
    if (panel->closing())
        panel->ShowAgain();
    else
        panel->gameObject()->SetActive(true);
}
}  // namespace workshop

namespace {
constexpr float kPopupShownY = 0, kPopupHiddenY = -1000;
}  // namespace

WorkshopPopup::WorkshopPopup()
    : Screen({.kind = ravude::ui::ScreenMotion::SlideY,
              .openSeconds = 0.5f,
              .openEase = engine::Ease::OutSine,
              .closeSeconds = 0.25f,
              .closeEase = engine::Ease::Linear,
              .shownY = kPopupShownY,
              .hiddenY = kPopupHiddenY}) {}

void WorkshopPopup::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoul", textSoul);
    f("btnBack", btnBack);
    f("headIcon", headIcon);
    f("headBg", headBg);
    f("headFrame", headFrame);
}

void WorkshopPopup::Awake() {
    ravude::ui::OnTap(btnBack, this, &WorkshopPopup::OnclickBack);
}

// The totals are read from the profile anew on each update, so a payment shows without this popup
// being told of it.
void WorkshopPopup::Update() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textCoin, ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textGem, ravude::ui::Count(gm.totalGem));
    ravude::ui::SetText(textSoul, ravude::ui::Count(gm.totalStone));
}

void WorkshopPopup::OnClosed() {
    if (noti_) engine::Destroy(noti_->gameObject());
    RefreshOwner();
}

void WorkshopPopup::RefreshOwner() {
    if (_Inventory) _Inventory->RefreshInventory();
}

void WorkshopPopup::Notice(const std::string& key, const std::string& arg) {
    // The key is kept, not the localized text, so lastNotice() does not depend on the language.
    lastNotice_ = key;
    // With the default arg the placeholder is replaced by itself, which leaves the text unchanged.
    const std::string text = workshop::Fill(ravude::ui::Localized(key), arg);
    NotificeController::OpenText(noti_, pointParent ? pointParent.Get() : gameObject(), text, 0, 0);
}

void WorkshopPopup::ShowHead(const ItemController& item) {
    // Backgrounds and frames are looked up by colour plus one: colour 0 uses look 1.
    const int look = item.colour + 1;
    if (headIcon) headIcon->SetSprite(ItemCell::ItemSprite(item));
    if (headBg) headBg->SetSprite(ItemCell::BgSprite(look));
    if (headFrame) headFrame->SetSprite(ItemCell::FrameSprite(look));
}

// The old pick is dropped with the old cells, so the detail view starts empty after each rebuild.
// A cell that cannot be made is left out of its list.
void FeedPopup::RebuildLists() {
    WorkshopCell::Clear(ListAllItem);
    _ItemPick = nullptr;
    ShowPicked(nullptr);
    for (const auto& item : Candidates())
        if (WorkshopCell* cell = WorkshopCell::Make(candidateTemplate, ListContent(), item, this))
            ListAllItem.emplace_back(cell);
    WorkshopCell::Clear(fedCells_);
    const auto& slots = FeedSlots();
    // Stops at the shorter of the two: with five fed items and four slots the fifth gets no cell
    // but stays in fed_.
    for (size_t i = 0; i < fed_.size() && i < slots.size(); ++i)
        if (WorkshopCell* cell = WorkshopCell::Make(fedTemplate, slots[i].Get(), fed_[i], this))
            fedCells_.emplace_back(cell);
}

void FeedPopup::CellTapped(WorkshopCell& cell) {
    Pick(cell.item(), &cell);
}

bool FeedPopup::IsFed(const std::shared_ptr<ItemController>& item) const {
    return item && std::find(fed_.begin(), fed_.end(), item) != fed_.end();
}

void FeedPopup::Pick(const std::shared_ptr<ItemController>& item, WorkshopCell* picked) {
    if (!item) return;
    _ItemPick = item;
    // The mark goes by cell, not by item. A tapped fed cell is not in this list, so picking it
    // clears the mark of every candidate.
    for (auto& cell : ListAllItem)
        if (cell) cell->ShowMark(cell.Get() == picked);
    ShowPicked(item);
}

void FeedPopup::RemoveListUseToAwaken(const std::shared_ptr<ItemController>& item) {
    if (Busy()) return;
    // Matches by pointer, not by ItemID. The cells are rebuilt before FedChanged, so that hook
    // runs with the new lists in place and nothing picked.
    std::erase(fed_, item);
    RebuildLists();
    FedChanged();
}
