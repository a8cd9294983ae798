/*
 * Carries an upgrade try from the tap to its result. The tap takes a quote and a roll, and either
 * shows a refusal or starts a routine that plays the effects, finds the item again and settles the
 * price. busy_ is set from the accepted tap until the effects end and holds back both another try
 * and closing. Every way out of a try that runs to its end goes through Ending, which clears the
 * glow and the flash.
 */
#include "meta/inventory/UpgradeItemController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/IDetailItemOwner.h"
#include "ui/kit/ScreenParts.h"

void UpgradeItemController::Fields(engine::FieldVisitor& f) {
    f("window", window);
    f("effect", effect);
    f("flash", flash);
    f("btnCoin", btnCoin);
    f("btnGem", btnGem);
    f("btnClose", btnClose);
}

void UpgradeItemController::Awake() {
    if (btnCoin) btnCoin->onClick.AddListener(this, [this] { OnclickUpgrade(ItemUpgrade::kCoins); });
    if (btnGem) btnGem->onClick.AddListener(this, [this] { OnclickUpgrade(ItemUpgrade::kGems); });
    if (btnClose) btnClose->onClick.AddListener(this, [this] { OnclickClose(); });
    ravude::ui::SetActive(effect, false);
    if (flash) flash->gameObject()->SetActive(false);
}

void UpgradeItemController::OnDisable() {
    // A try stopped with the overlay (its screen closed) has paid nothing: the payment comes after the wait.
    busy_ = false;
    engine::Tweens::Current().Kill(shake_);
}

void UpgradeItemController::OnclickClose() {
    if (busy_) return;
    if (panel)
        panel->CloseUpgrade();
    else
        gameObject()->SetActive(false);
}

// Notices travel through the panel to the screen that holds it; a panel without an owner shows
// none.
void UpgradeItemController::ShowNoti(int type) {
    if (panel)
        if (IDetailItemOwner* o = panel->owner()) o->ShowNoti(type);
}

void UpgradeItemController::OnclickUpgrade(int typeUp) {
    if (busy_ || !panel || !panel->ShowsItem()) return;
    const ItemUpgrade::Quote quote = panel->Requote();
    EngineRollSource rolls;
    // Drawn at the tap and kept for Settle, so the wait has no influence on it. A refused tap
    // replaces the stored roll too.
    rdPercentSucess = ItemUpgrade::Roll(rolls);
    // A result other than zero is the number of the notice to show; zero lets the try go on.
    if (const int refusal = ItemUpgrade::Refusal(quote, typeUp, GameManager::Get())) {
        ShowNoti(refusal);
        Ending();
        return;
    }
    busy_ = true;
    StartCoroutine(UpgradeItem(quote, typeUp));
}

// The quote is taken by value because the routine outlives the call that started it; a reference
// to the caller's local would dangle after the first wait.
engine::Routine UpgradeItemController::UpgradeItem(ItemUpgrade::Quote quote, int typeUp) {
    // The effects: the mission event of a try, the glow layer, two shakes and the flash.
    EventManager::TriggerEvent("MissionEvent", ItemUpgrade::kEventUpgradeTry, 1);
    ravude::ui::SetActive(effect, true);
    auto& tweens = engine::Tweens::Current();
    if (window) shake_ = tweens.ShakePosition(window->transform(), 3.5f, {5, 5, 0}, 20, 90).Bind(this).id();
    co_await engine::WaitForSeconds{kFirstShake};
    // The first shake is set for 3.5 s but ended after 1.0 s, before shake_ takes the second one's
    // id. The second lasts 0.6 s against waits of 0.1 + 0.3 s, so it still runs for about 0.2 s
    // when the result comes.
    tweens.Finish(shake_);
    if (window) shake_ = tweens.ShakePosition(window->transform(), 0.6f, {40, 40, 0}, 20, 90).Bind(this).id();
    co_await engine::WaitForSeconds{kSecondShake};
    if (engine::Image* layer = flash.Get()) {
        layer->gameObject()->SetActive(true);
        // Made transparent before the fade starts. The fade takes 0.2 s of the 0.3 s wait, so the
        // flash stands full for about 0.1 s.
        layer->SetAlpha(0);
        tweens.Between(0.0f, 1.0f, 0.2f, [layer](float a) { layer->SetAlpha(a); }).Bind(layer);
    }
    co_await engine::WaitForSeconds{kFlash};
    // Reported before the result is known, so the tutorial goes on after a failed try as well.
    if (panel)
        if (IDetailItemOwner* o = panel->owner()) o->UpgradeEffectsEnded();

    // The payment: the item is found again by its id, and the quote of the tap is checked once more.
    busy_ = false;
    // No co_await follows, so the search, the payment and the result run in one go.
    const auto& bag = DataController::Get().ItemBags;
    auto it =
        std::find_if(bag.begin(), bag.end(), [&](const auto& i) { return i && i->ItemID == quote.ItemID; });
    // The shared pointer keeps the item alive through the calls below, even if one of them changes
    // the bag.
    std::shared_ptr<ItemController> item = it == bag.end() ? nullptr : *it;
    std::shared_ptr<ItemController> entry =
        item ? DataController::Get().GetInfoItemBytype(item->type, item->levelID, item->colour, item->heroID)
             : nullptr;
    // An item that left the bag during the effects, or has no table entry, ends the try without
    // payment.
    if (!item || !entry || !panel) {
        Ending();
        co_return;
    }
    const ItemUpgrade::Outcome out =
        ItemUpgrade::Settle(*item, *entry, quote, typeUp, rdPercentSucess, GameManager::Get());
    // Three results: raised; paid but not raised, where the panel needs a new quote; and not paid,
    // where the notice tells why.
    if (out.success) {
        ravude::ui::PlayGroup("UISFX", "enhanceSuccess");
        if (IDetailItemOwner* o = panel->owner()) o->AfterUpgradeSuccess(item);
        panel->ShowRaised(item);
    } else if (out.paid) {
        ravude::ui::PlayGroup("UISFX", "enhanceFailed");
        panel->Requote();
        ShowNoti(out.notice);
    } else {
        ShowNoti(out.notice);
    }
    Ending();
}

// Also called for a refused tap, where the flash is normally off and only the glow needs hiding.
void UpgradeItemController::Ending() {
    ravude::ui::SetActive(effect, false);
    engine::Image* image = flash.Get();
    if (!image || !image->gameObject()->activeSelf()) return;
    engine::Ref<engine::GameObject> layer(image->gameObject());
    // Fades from the present alpha, so a flash caught at 0.5 goes down from 0.5 without jumping to
    // full first.
    const float from = image->color().a;
    engine::Tweens::Current()
        .Between(from, 0.0f, 0.3f, [image](float a) { image->SetAlpha(a); })
        .WhenDone([layer] {
            if (layer) layer->SetActive(false);
        })
        .Bind(image);
}

ENGINE_COMPONENT(UpgradeItemController);
