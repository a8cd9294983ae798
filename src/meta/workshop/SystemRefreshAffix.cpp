/*
 * Runs the affix reroll as a two-state exchange guarded by isRefresh. While it is false the player
 * may pick a slot and pay; Refresh then stores the result in rolled_ and sets it true, and keeping
 * or discarding the roll sets it back. InitAwakenItem must supply item_ first, since picking and
 * rolling do nothing without an artifact. The artifact itself is written in one place, by
 * affix_reroll::Keep on confirmation; until then the roll exists only in this popup.
 */
#include "meta/workshop/SystemRefreshAffix.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/workshop/WorkshopLists.h"
#include "ui/kit/ScreenParts.h"

void InfomationAttributeAffix::Fields(engine::FieldVisitor& f) {
    f("textAllAffix", textAllAffix);
}

void InfomationAttributeAffix::Start() {
    for (size_t i = 0; i < textAllAffix.size(); ++i) SetText(static_cast<int>(i), textAllAffix[i].Get());
}

// An empty range line leaves the label with the text it already has.
void InfomationAttributeAffix::SetText(int idArtifact, engine::Text* textAffix) {
    const std::string line = affix_reroll::RangeLine(idArtifact);
    if (!line.empty()) ravude::ui::SetText(textAffix, line);
}

void SystemRefreshAffix::Fields(engine::FieldVisitor& f) {
    WorkshopPopup::Fields(f);
    f("textLevel", textLevel);
    f("textCsArtifactBefore", textCsArtifactBefore);
    f("textCsArtifactAfter", textCsArtifactAfter);
    f("textCsArtifact", textCsArtifact);
    f("checkBox", checkBox);
    f("Tick", Tick);
    f("Info", Info);
    f("btnAll", btnAll);
    f("btnGem", btnGem);
    f("btnCoin", btnCoin);
    f("btnKeep", btnKeep);
    f("btnDiscard", btnDiscard);
    f("btnInfo", btnInfo);
    f("btnCloseInfo", btnCloseInfo);
}

void SystemRefreshAffix::Awake() {
    WorkshopPopup::Awake();
    // Each listener captures i by value, so checkBox[3] still picks slot 3 after the loop has
    // ended; an unbound entry is skipped without shifting the others.
    for (size_t i = 0; i < checkBox.size(); ++i)
        if (engine::Button* b = checkBox[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickPickCs(static_cast<int>(i)); });
    ravude::ui::OnTap(btnGem, this, &SystemRefreshAffix::OnclickRefreshGem);
    ravude::ui::OnTap(btnCoin, this, &SystemRefreshAffix::OnclickRefreshCoin);
    ravude::ui::OnTap(btnKeep, this, &SystemRefreshAffix::OnclickConfirmRefresh);
    ravude::ui::OnTap(btnDiscard, this, &SystemRefreshAffix::OnclickCancelRefresh);
    ravude::ui::OnTap(btnInfo, this, &SystemRefreshAffix::OnclickShowInfo);
    ravude::ui::OnTap(btnCloseInfo, this, &SystemRefreshAffix::OnclickCloseInfo);
    ravude::ui::SetActive(Info, false);
    ChangeButtonAll(1);
}

// A null artifact leaves the popup as it was. item_ is set before the drawing calls because
// SetTextArtiface dereferences it unchecked, and picking slot 0 last fills the chosen affix line
// and places the tick.
void SystemRefreshAffix::InitAwakenItem(const std::shared_ptr<ItemController>& item) {
    if (!item) return;
    item_ = item;
    ShowHead(*item);
    ravude::ui::SetText(textLevel,
                        ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(item->levelItem));
    SetTextArtiface();
    OnclickPickCs(0);
}

// A slot's text needs an entry in both artifact lists, so a shorter list leaves that label
// untouched, while its button follows the level alone.
void SystemRefreshAffix::SetTextArtiface() {
    const ItemController& a = *item_;
    for (int k = 0; k < affix_reroll::kSlots; ++k) {
        const size_t at = static_cast<size_t>(k);
        const bool open = ItemTexts::AffixRevealed(k, a.levelItem);
        if (at < a.idArtifact.size() && at < a.attributeArtifact.size())
            ravude::ui::SetText(ravude::ui::At(textCsArtifact, at),
                                ItemTexts::AffixText(k, a.idArtifact[at], a.attributeArtifact[at], open));
        ravude::ui::SetActive(ravude::ui::At(checkBox, at), open);
    }
}

// The isRefresh test keeps posArtifact fixed from payment to confirmation: OnclickConfirmRefresh
// writes to posArtifact, so a pick in between would send the roll to another slot.
void SystemRefreshAffix::OnclickPickCs(int idCs) {
    if (isRefresh || !item_ || idCs < 0 || idCs >= affix_reroll::kSlots) return;
    posArtifact = idCs;
    const size_t at = static_cast<size_t>(idCs);
    if (at < item_->idArtifact.size() && at < item_->attributeArtifact.size())
        ravude::ui::SetText(
            textCsArtifactBefore,
            affix_reroll::AffixLine(item_->idArtifact[at], item_->attributeArtifact[at], true));
    ravude::ui::SetText(textCsArtifactAfter, "?");
    if (engine::Button* box = ravude::ui::At(checkBox, at); box && Tick) {
        // One tick serves all the slots: it moves under the chosen button, and its scale and
        // anchored position are reset so that it sits the same way on each.
        Tick->transform()->SetParent(box->transform(), false);
        Tick->transform()->SetLocalScale({1, 1, 1});
        if (auto* rt = Tick->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    }
}

void SystemRefreshAffix::Refresh(bool gems) {
    if (isRefresh || !item_) return;
    // Payment comes first, and a refusal returns before the state or rolled_ changes. Once paid,
    // isRefresh blocks a second payment until this roll is settled.
    if (const char* refusal = affix_reroll::Pay(GameManager::Get(), gems)) return Notice(refusal);
    ChangeButtonAll(0);
    rolled_ = affix_reroll::Roll(source_, roller_);
    ravude::ui::SetText(textCsArtifactAfter, affix_reroll::AffixLine(rolled_.id, rolled_.value, true));
}

void SystemRefreshAffix::ChangeButtonAll(int state) {
    // State 0 means a roll waits: group 0 (roll) hides and group 1 (keep or discard) shows. Awake
    // and both answers pass 1 for the reverse.
    isRefresh = state == 0;
    ravude::ui::SetActive(ravude::ui::At(btnAll, 0), !isRefresh);
    ravude::ui::SetActive(ravude::ui::At(btnAll, 1), isRefresh);
}

void SystemRefreshAffix::OnclickConfirmRefresh() {
    if (!isRefresh) return;
    // The waiting state ends before the checks, so a roll that cannot be kept is dropped and the
    // popup is ready for the next one. The lines are redrawn only when Keep reports success.
    ChangeButtonAll(1);
    // The roll lands only on the artifact it was paid for, still in the bag.
    if (item_ && workshop::Holds(DataController::Get().ItemBags, item_->ItemID) &&
        affix_reroll::Keep(*item_, posArtifact, rolled_)) {
        SetTextArtiface();
        ravude::ui::SetText(textCsArtifactBefore, affix_reroll::AffixLine(rolled_.id, rolled_.value, true));
    }
    ravude::ui::SetText(textCsArtifactAfter, "?");
}

// Nothing is paid back. rolled_ keeps its old value, but confirming needs isRefresh, and the next
// roll overwrites it.
void SystemRefreshAffix::OnclickCancelRefresh() {
    if (!isRefresh) return;
    ChangeButtonAll(1);
    ravude::ui::SetText(textCsArtifactAfter, "?");
}

void SystemRefreshAffix::OnclickShowInfo() {
    ravude::ui::SetActive(Info, true);
}

void SystemRefreshAffix::OnclickCloseInfo() {
    ravude::ui::SetActive(Info, false);
}

ENGINE_COMPONENT(InfomationAttributeAffix);
ENGINE_COMPONENT(SystemRefreshAffix);
ENGINE_METHOD(SystemRefreshAffix, OnclickShowInfo);
