/*
 * Runs the frame around the equipment screen through the hooks of its base screen. Opening settles
 * where popups go, fills in the purse amounts, slides the parts in and then lets the equipment
 * screen begin its lesson. Closing removes the open notice, informs the opener and the menu, and
 * slides the parts out. The motions finish through a callback carried by the body's tween, or
 * called directly when there is no body. _Main, pointParent and onBack come from whoever opens the
 * frame, and the first two may also be passed on to the workshop hub.
 */
#include "meta/inventory/SystemShopInventory.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/SystemInventoryController.h"
#include "meta/workshop/SystemCraftAndUpgrade.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace {
// The hub opened from the frame shows the upgrade of owned items.
constexpr int kCraftHubTab = 1;
constexpr float kSlideIn = 0.5f;
constexpr float kSlideOut = 0.25f;
// Distances from the resting place, used for both ways: the bar goes up by the first, the body to
// the right by the second.
constexpr float kTopRise = 140;
constexpr float kBodyShift = 1000;

// Moves a rect by offset from where it stands over the time given, then runs done.
void Slide(engine::RectTransform* rt, engine::Vector2 from, engine::Vector2 to, float seconds,
           engine::Ease ease, std::function<void()> done = {}) {
    // Placed at the start at once, so the rect is not seen at its old position before the tween's
    // first step.
    rt->SetAnchoredPosition(from);
    auto t = engine::Tweens::Current()
                 .To<engine::Vector2>([rt] { return rt->anchoredPosition(); },
                                      [rt](engine::Vector2 v) { rt->SetAnchoredPosition(v); }, to, seconds)
                 .Easing(ease)
                 .Bind(rt);
    if (done) t.WhenDone(std::move(done));
}
}  // namespace

SystemInventoryController* SystemShopInventory::_systemInven() const {
    return equipment.Get();
}

// Popups, notices and the hub all go here, so they land in one place whether or not the opener
// named a point.
engine::GameObject* SystemShopInventory::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

engine::GameObject* SystemShopInventory::BackButton() const {
    return btnBack ? btnBack->gameObject() : nullptr;
}

void SystemShopInventory::Awake() {
    ravude::ui::OnTap(btnBack, this, &SystemShopInventory::OnclickBack);
    ravude::ui::OnTap(btnCraft, this, &SystemShopInventory::OnclickCraft);
}

void SystemShopInventory::OnclickCraft() {
    if (closing()) return;
    engine::GameObject* anchor = Anchor();
    auto* hub = ravude::ui::Screen::OpenOn<SystemCraftAndUpgrade>(anchor);
    // Without a hub the frame stays open, so the player is not left with neither screen.
    if (!hub) return;
    // The tab, the popup point and the menu are set before PlaceAt, which shows the hub.
    hub->type = kCraftHubTab;
    hub->pointParent = anchor;
    hub->SetMenu(_Main, anchor);
    ravude::ui::PlaceAt(hub->gameObject(), anchor);
    CloseAtOnce();
}

// The names must match the template's bindings. What the opener supplies, such as idHr and
// pointParent, is not listed.
void SystemShopInventory::Fields(engine::FieldVisitor& f) {
    f("topBar", topBar);
    f("body", body);
    f("btnBack", btnBack);
    f("btnCraft", btnCraft);
    f("equipment", equipment);
    f("textCoins", textCoins);
    f("textGems", textGems);
    f("textSouls", textSouls);
}

void SystemShopInventory::PreShow() {
    // A point set by the opener or by SetMenu wins; the menu's own is the second choice, and with
    // neither Anchor() falls back to the frame.
    if (!pointParent && _Main) pointParent = _Main->PopupPoint();
    SetTexts();
}

void SystemShopInventory::OpenMotion(std::function<void()> shown) {
    if (engine::RectTransform* top = topBar.Get()) {
        // The template's position is the goal, and the start is worked out from it: a bar resting
        // at y -60 starts at 80 and comes down.
        const engine::Vector2 rest = top->anchoredPosition();
        Slide(top, {rest.x, rest.y + kTopRise}, rest, kSlideIn, engine::Ease::OutSine);
    }
    engine::RectTransform* rect = body.Get();
    // shown must be called on this path too, or the opening would never be reported as finished.
    if (!rect) return shown();
    const engine::Vector2 rest = rect->anchoredPosition();
    Slide(rect, {rest.x + kBodyShift, rest.y}, rest, kSlideIn, engine::Ease::OutSine, std::move(shown));
}

void SystemShopInventory::PostShow() {
    if (SystemInventoryController* screen = _systemInven()) screen->EndAnimStart();
}

void SystemShopInventory::Update() {
    SetTexts();
}

void SystemShopInventory::SetTexts() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textCoins, ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textGems, ravude::ui::Count(gm.totalGem));
    ravude::ui::SetText(textSouls, ravude::ui::Count(gm.totalStone));
}

void SystemShopInventory::OnclickBack() {
    Close();
}

void SystemShopInventory::PreClose() {
    // The notice hangs under Anchor(), which may lie outside the frame, so it is removed here
    // rather than left to go with the frame.
    if (Noti) engine::Destroy(Noti->gameObject());
    if (onBack) onBack();
    if (_Main) _Main->RefreshDots();
    if (_Main) _Main->ContinueTutorial();
    if (_Main) _Main->OfferLimitedGift();
}

void SystemShopInventory::CloseMotion(std::function<void()> closed) {
    if (engine::RectTransform* top = topBar.Get()) {
        // Leaves from where the bar stands now, not from a stored resting place.
        const engine::Vector2 p = top->anchoredPosition();
        Slide(top, p, {p.x, p.y + kTopRise}, kSlideOut, engine::Ease::Linear);
    }
    engine::RectTransform* rect = body.Get();
    if (!rect) return closed();
    const engine::Vector2 p = rect->anchoredPosition();
    Slide(rect, p, {p.x + kBodyShift, p.y}, kSlideOut, engine::Ease::Linear, std::move(closed));
}

void SystemShopInventory::HeroesChanged() {
    if (_Main) _Main->RefreshDots();
}

void SystemShopInventory::SetChild(engine::GameObject* child) {
    ravude::ui::PlaceAt(child, Anchor());
}

NotificeController* SystemShopInventory::ShowNotifice(int type, int typeNoti, engine::GameObject* obj) {
    NotificeController* n = NotificeController::Open(
        Noti, Anchor(), type,
        typeNoti == 0 ? NotificeController::Kind::Banner : NotificeController::Kind::Dialog);
    // A null obj leaves the notice's _Object as it was.
    if (n && obj) n->_Object = obj;
    return n;
}

ENGINE_COMPONENT(SystemShopInventory);
ENGINE_METHOD(SystemShopInventory, OnclickBack);
ENGINE_METHOD(SystemShopInventory, OnclickCraft);
