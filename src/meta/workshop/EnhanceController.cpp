/*
 * Lists the upgradable bag items as cells, prices the picked one through the detail panel and runs
 * one timed upgrade try at a time. A cell tap reaches SetInfomationItem, which hands the item to
 * the panel, and ShowPrices then reads the panel's quote. A button tap takes a fresh quote, draws
 * the roll and starts the EnhanceItem coroutine, which settles after the effects. The flag
 * isUpgrade spans that wait and turns away picks and further tries, so each way out of the
 * coroutine has to clear it.
 */
#include "meta/workshop/EnhanceController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/workshop/MaterialSources.h"
#include "meta/workshop/WorkshopLists.h"
#include "meta/workshop/WorkshopPopup.h"
#include "ui/kit/ScreenParts.h"

void EnhanceController::Fields(engine::FieldVisitor& f) {
    f("content", content);
    f("BgUpgrade", BgUpgrade);
    f("materialRow", materialRow);
    f("_effectCraftBG", _effectCraftBG);
    f("DetailItem", DetailItem);
    f("textMaterial", textMaterial);
    f("textCoinPrice", textCoinPrice);
    f("textCoinRate", textCoinRate);
    f("textGemPrice", textGemPrice);
    f("textGemRate", textGemRate);
    f("btnCoin", btnCoin);
    f("btnGem", btnGem);
    f("btnMaterial", btnMaterial);
    f("ItemEnhance", ItemEnhance);
}

void EnhanceController::Awake() {
    if (btnCoin) btnCoin->onClick.AddListener(this, [this] { OnclickUpgrade(ItemUpgrade::kCoins); });
    if (btnGem) btnGem->onClick.AddListener(this, [this] { OnclickUpgrade(ItemUpgrade::kGems); });
    ravude::ui::OnTap(btnMaterial, this, &EnhanceController::OnclickShowInfoMaterial);
}

void EnhanceController::OnEnable() {
    // The pick is dropped before the list is built, because InstanceItemStart marks the cell whose
    // item equals _ItemPick; a reopened tab therefore starts with no mark and a hidden upgrade
    // area.
    _ItemPick = nullptr;
    ravude::ui::SetActive(BgUpgrade, false);
    ravude::ui::SetActive(_effectCraftBG, false);
    InstanceItemStart();
}

// A coroutine that is stopped never reaches its own reset, so without this one the flag would stay
// set and block picks and tries after the tab reopens.
void EnhanceController::OnDisable() {
    // A try stopped with the tab has paid nothing: the payment comes after the effects.
    isUpgrade = false;
}

void EnhanceController::InstanceItemStart() {
    // Old cells go first, so a repeated call does not append a second set. An item for which no
    // cell could be made is left out of the list.
    WorkshopCell::Clear(ListAllItem);
    for (const auto& item : workshop::EnhanceItems(DataController::Get().ItemBags))
        if (WorkshopCell* cell = WorkshopCell::Make(ItemEnhance, content.Get(), item, this)) {
            cell->ShowMark(item == _ItemPick);
            ListAllItem.emplace_back(cell);
        }
}

void EnhanceController::SetInfomationItem(const std::shared_ptr<ItemController>& item, WorkshopCell* picked) {
    // A pick during a running try is ignored, which keeps the mark, panel and prices on the item
    // being tried.
    if (!item || isUpgrade) return;
    _ItemPick = item;
    // Marks follow the cell's address: the tapped cell gains its mark in the same pass that clears
    // the previous one, and a null picked clears them all.
    for (auto& cell : ListAllItem)
        if (cell) cell->ShowMark(cell.Get() == picked);
    ravude::ui::SetActive(BgUpgrade, true);
    workshop::OpenDetail(DetailItem.Get());
    // The panel must take the item before ShowPrices runs, since the prices are read from the
    // panel's quote and not from the item.
    if (DetailItem) DetailItem->SetInfomationItemEnhance(item);
    ShowPrices();
}

void EnhanceController::ShowPrices() {
    if (!DetailItem || !_ItemPick) return;
    const ItemUpgrade::Quote& q = DetailItem->quote();
    // An item at its cap and one without a price are shown alike: both prices read as max and the
    // material row is hidden. A negative materialKind hides only the row, leaving the prices open.
    const bool open = !q.atCap && q.priced;
    ravude::ui::SetActive(materialRow, open && q.materialKind >= 0);
    ravude::ui::SetText(textMaterial, ItemTexts::MaterialText(q.materialHeld, q.materialNeed));
    if (!open) {
        ravude::ui::SetKey(textCoinPrice, "UIText/txt_AUI_Max");
        ravude::ui::SetKey(textGemPrice, "UIText/txt_AUI_Max");
        // The chances are blanked so that those of the item shown before do not remain beside the
        // max text.
        ravude::ui::SetText(textCoinRate, "");
        ravude::ui::SetText(textGemRate, "");
        return;
    }
    ravude::ui::SetText(textCoinPrice, ravude::ui::Count(q.priceCoin));
    ravude::ui::SetText(textGemPrice, ravude::ui::Count(q.priceGem));
    ravude::ui::SetText(textCoinRate, ItemTexts::RateText(q.percentCoin));
    ravude::ui::SetText(textGemRate, ItemTexts::RateText(q.percentGem));
}

void EnhanceController::Notice(int number) {
    if (_systemCraftAndUpgrade) _systemCraftAndUpgrade->ShowNotifice(number);
}

void EnhanceController::OnclickUpgrade(int typeBtn) {
    if (isUpgrade || !_ItemPick || !DetailItem) return;
    const int typeUp = typeBtn != 0 ? ItemUpgrade::kGems : ItemUpgrade::kCoins;
    // The quote is copied, so the try keeps the terms of this tap even if the panel is quoted
    // again during the wait.
    const ItemUpgrade::Quote quote = DetailItem->Requote();
    ShowPrices();
    EngineRollSource rolls;
    rdPercentSucess = workshop::EnhanceRoll(rolls);
    // Zero means the try may go on; any other value is the number of the notice to show. A refused
    // tap ends before the flag is set, so the buttons keep working.
    if (const int refusal = ItemUpgrade::Refusal(quote, typeUp, GameManager::Get())) return Notice(refusal);
    isUpgrade = true;
    StartCoroutine(EnhanceItem(quote, typeUp, rdPercentSucess));
}

// The parameters are taken by value because the coroutine outlives OnclickUpgrade; a reference to
// its local quote would dangle after the first wait.
engine::Routine EnhanceController::EnhanceItem(ItemUpgrade::Quote quote, int typeUp, float roll) {
    EventManager::TriggerEvent("MissionEvent", ItemUpgrade::kEventUpgradeTry, 1);
    ravude::ui::SetActive(_effectCraftBG, true);
    // Waits 1.4 + 0.2 = 1.6 seconds. The mission event has already been sent, so a try counts
    // whether it later succeeds, fails or is stopped.
    co_await engine::WaitForSeconds{kEffects + kSuccessDelay};
    ravude::ui::SetActive(_effectCraftBG, false);
    // The item is found again by its id and the quote of the tap is checked once more before paying.
    auto item = workshop::FindItem(DataController::Get().ItemBags, quote.ItemID);
    auto entry =
        item ? DataController::Get().GetInfoItemBytype(item->type, item->levelID, item->colour, item->heroID)
             : nullptr;
    // If the item left the bag during the wait, or has no data entry, the try ends without payment
    // or notice.
    if (!item || !entry) {
        isUpgrade = false;
        co_return;
    }
    const ItemUpgrade::Outcome out =
        ItemUpgrade::Settle(*item, *entry, quote, typeUp, roll, GameManager::Get());
    if (out.success) {
        ravude::ui::PlayGroup("UISFX", "enhanceSuccess");
        // Only the cells of this item are redrawn; the list is not rebuilt, so its order stays as
        // it was.
        for (auto& cell : ListAllItem)
            if (cell && cell->item() == item) cell->SetInfoAgain();
        if (DetailItem && _ItemPick == item) DetailItem->SetInfomationItemEnhance(item);
    } else {
        // The failure sound belongs to a paid try that missed; a try turned down at settling gives
        // just the notice. The panel is quoted again in both cases, as the purses may have
        // changed.
        if (out.paid) ravude::ui::PlayGroup("UISFX", "enhanceFailed");
        if (DetailItem) DetailItem->Requote();
        Notice(out.notice);
    }
    ShowPrices();
    // Cleared last, so a new tap finds the refreshed prices.
    isUpgrade = false;
}

void EnhanceController::OnclickShowInfoMaterial() {
    if (!_ItemPick || !_systemCraftAndUpgrade) return;
    // A negative kind means this upgrade uses no material, and no panel opens.
    const int kind = ItemUpgrade::MaterialKind(_ItemPick->colour, _ItemPick->type);
    if (kind >= 0) _systemCraftAndUpgrade->ShowInfoMateral(material_sources::kUpgradeMaterial, kind);
}

ENGINE_COMPONENT(EnhanceController);
