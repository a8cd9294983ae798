/*
 * Runs the popup that raises an item's awaken level by feeding it other bag items. InitAwakenItem
 * stores the target and empties the fed list; a picked candidate goes through OnclickUseToAwaken
 * into fed_, and SetPending turns that list into the experience, cost and bar on screen.
 * OnclickAwaken hands the fed ids to the rules, and Climb then replays the result on the bar.
 * isLevelUp is the shared lock: it is set before Climb starts and cleared at its end, and
 * meanwhile feeding, awakening and going back are refused.
 */
#include "meta/workshop/SystemAwakenItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/workshop/ItemAwakening.h"
#include "ui/kit/ScreenParts.h"

void SystemAwakenItem::Fields(engine::FieldVisitor& f) {
    WorkshopPopup::Fields(f);
    f("textLevelNow", textLevelNow);
    f("textLevelNext", textLevelNext);
    f("textBonusNow", textBonusNow);
    f("textBonusNext", textBonusNext);
    f("textProgress", textProgress);
    f("textCost", textCost);
    f("after", after);
    f("bar", bar);
    f("content", content);
    f("cotentItemAwaken", cotentItemAwaken);
    f("_detailItem", _detailItem);
    f("btnFeed", btnFeed);
    f("btnAwaken", btnAwaken);
    // The key _ItemAwaken binds the inherited candidateTemplate; it is unrelated to the field
    // _ItemAwake, which holds the item and is not bound.
    f("_ItemAwaken", candidateTemplate);
    f("_ItemToAwaken", fedTemplate);
}

void SystemAwakenItem::Awake() {
    WorkshopPopup::Awake();
    ravude::ui::OnTap(btnFeed, this, &SystemAwakenItem::OnclickUseToAwaken);
    ravude::ui::OnTap(btnAwaken, this, &SystemAwakenItem::OnclickAwaken);
}

void SystemAwakenItem::InitAwakenItem(const std::shared_ptr<ItemController>& item) {
    if (!item) return;
    // Must be set before the calls below: Candidates and SetPending dereference it without a null
    // check.
    _ItemAwake = item;
    fed_.clear();
    ShowHead(*item);
    RebuildLists();
    SetPending();
}

RecordList<ItemController> SystemAwakenItem::Candidates() const {
    return item_awaken::Candidates(DataController::Get().ItemBags, *_ItemAwake, fed_);
}

void SystemAwakenItem::ShowPicked(const std::shared_ptr<ItemController>& item) {
    ravude::ui::SetActive(btnFeed, item != nullptr && !IsFed(item));
    if (!item) return;
    workshop::OpenDetail(_detailItem.Get());
    if (_detailItem) _detailItem->SetInfomationItemAwaken(item);
}

// The pick joins fed_ only after the cap, the lock and FeedRefusal have let it through; the
// refusal is asked with the count before this item is added.
void SystemAwakenItem::OnclickUseToAwaken() {
    if (!_ItemAwake || !_ItemPick || IsFed(_ItemPick)) return;
    if (item_awaken::AtCap(*_ItemAwake)) return Notice(item_awaken::kKeyMax);
    if (isLevelUp) return;
    if (const char* refusal = item_awaken::FeedRefusal(*_ItemAwake, static_cast<int>(fed_.size()))) {
        if (_detailItem) _detailItem->OnclickCloseCompare();
        return Notice(refusal);
    }
    fed_.push_back(_ItemPick);
    if (_detailItem) _detailItem->OnclickCloseCompare();
    RebuildLists();
    SetPending();
}

void SystemAwakenItem::SetPending() {
    // Totals are worked out afresh from the whole fed list, so adding and taking back an item need
    // no separate arithmetic.
    const item_awaken::Pending p = item_awaken::PendingOf(*_ItemAwake, fed_, DataController::Get());
    expAwaken = p.exp;
    goldAwaken = p.gold;
    SetTextLevelAwaken(_ItemAwake->levelAwaken);
    SetClipandProgress(_ItemAwake->levelAwaken, expAwaken);
    ravude::ui::SetText(textCost, ravude::ui::Count(goldAwaken));
}

// Takes the level as a parameter because Climb shows levels the item has already passed. Bonus
// texts come from a local copy with its level changed, so the real item is untouched.
void SystemAwakenItem::SetTextLevelAwaken(int level) {
    const bool atCap = level >= item_awaken::Cap(_ItemAwake->colour);
    ravude::ui::SetActive(after, !atCap);
    ItemController shown = *_ItemAwake;
    shown.levelAwaken = level;
    ravude::ui::SetActive(textLevelNow, level >= 1);
    ravude::ui::SetText(textLevelNow, ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(level));
    ravude::ui::SetText(textBonusNow, ItemTexts::AwakenText(shown));
    if (atCap) return;
    shown.levelAwaken = level + 1;
    ravude::ui::SetText(textLevelNext,
                        ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(level + 1));
    ravude::ui::SetText(textBonusNext, ItemTexts::AwakenText(shown));
}

void SystemAwakenItem::SetClipandProgress(int level, int exp) {
    const int colour = _ItemAwake->colour;
    if (level >= item_awaken::Cap(colour)) {
        ravude::ui::SetBar(bar.Get(), 1);
        ravude::ui::SetText(textProgress, "");
        return;
    }
    const int need = item_awaken::Need(colour, level);
    // With 30 of 120 the bar stands at 0.25; with 150 of 120 it is simply full while the text
    // still reads 150/120. A need of 0 also gives a full bar and avoids the division.
    ravude::ui::SetBar(bar.Get(),
                       need > 0 && exp < need ? static_cast<float>(exp) / static_cast<float>(need) : 1);
    ravude::ui::SetText(textProgress, std::to_string(exp) + "/" + std::to_string(need));
}

void SystemAwakenItem::OnclickAwaken() {
    if (!_ItemAwake || isLevelUp) return;
    // Read before Awaken receives the item, so the climb starts from the level that was on screen.
    const int level = _ItemAwake->levelAwaken;
    std::vector<int> ids;
    for (const auto& i : fed_) ids.push_back(i->ItemID);
    const item_awaken::Outcome out = item_awaken::Awaken(
        *_ItemAwake, ids, GameManager::Get(), DataController::Get().ItemBags, DataController::Get());
    if (out.refusal) return Notice(out.refusal);
    fed_.clear();
    goldAwaken = 0;
    RebuildLists();
    ravude::ui::SetText(textCost, "0");
    // Set before the coroutine starts: with an empty needs list Climb has no wait, and its own
    // reset has to come last.
    isLevelUp = true;
    StartCoroutine(Climb(level, out.climb.needs, out.climb.expAwaken));
}

// needs is taken by value because the routine outlives the Outcome in OnclickAwaken. From level 3
// with needs {100, 150} and 20 left, it shows 100/100, then level 4 with 150/150, then level 5
// with 20 towards the next need.
engine::Routine SystemAwakenItem::Climb(int level, std::vector<int> needs, int expLeft) {
    // One short fill of the bar for every level passed, then the experience kept.
    for (int need : needs) {
        ravude::ui::SetText(textProgress, std::to_string(need) + "/" + std::to_string(need));
        ravude::ui::SetBar(bar.Get(), 1);
        co_await engine::WaitForSeconds{kStepSeconds};
        ++level;
        SetTextLevelAwaken(level);
    }
    expAwaken = expLeft;
    SetClipandProgress(level, expLeft);
    isLevelUp = false;
    RefreshOwner();
}

ENGINE_COMPONENT(SystemAwakenItem);
