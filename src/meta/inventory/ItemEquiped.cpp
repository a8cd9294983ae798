/*
 * Turns a touch on a worn cell into either a pick or a drag that can take the item off. A press
 * resets the touch state, Update measures the hold and moves the owner's shared drag icon, and the
 * pointer's release hands a running drag to Release. The button's click is a separate event, so
 * dropped_ carries the news that the touch was a drag over to OnclickMyseft. HideObject ends a
 * drag on every path and does no harm when none runs.
 */
#include "meta/inventory/ItemEquiped.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"
#include "game/data/ItemController.h"
#include "meta/inventory/IItemCellOwner.h"
#include "meta/inventory/IndexController.h"
#include "meta/inventory/ObjItemController.h"
#include "ui/kit/ScreenParts.h"

namespace {
constexpr int kFullBagNotice = 14;

// The pointer in the canvas units the rect transforms use.
engine::Vector2 PointerOnCanvas() {
    return engine::Input::Get().pointerPosition();
}
}  // namespace

void ItemEquiped::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>())
        b->onClick.AddListener(this, &ItemEquiped::OnclickMyseft);
}

void ItemEquiped::HideMySelf() {
    HideObject();
    // Without a record, a later tap or hold on this cell does nothing.
    item_.reset();
    if (bg) bg->SetSprite(BgSprite(0));
    if (frame) frame->SetSprite(FrameSprite(0));
    gameObject()->SetActive(false);
}

void ItemEquiped::HideObject() {
    if (obj_) obj_->gameObject()->SetActive(false);
    // The icon belongs to the owner and is shared, so the cell only switches it off and lets go of
    // its reference.
    obj_ = nullptr;
    isDrag = false;
}

void ItemEquiped::OnclickMyseft() {
    if (dropped_) {  // the release of a drag is no tap
        dropped_ = false;
        return;
    }
    IItemCellOwner* screen = owner();
    if (!screen || !item_) return;
    screen->SetInfoItem(item_, gameObject());
    screen->SetSelectItemEquiped(transform()->parent() ? transform()->parent()->gameObject() : nullptr);
}

unsigned ItemEquiped::PointerEvents() const {
    // The button takes the clicks; the cell hears the press and its end.
    return engine::PointerEventMask::Down | engine::PointerEventMask::Up;
}

void ItemEquiped::OnPointerDown(const engine::PointerEvent&) {
    isDrag = false;
    crrTime = 0;
    // A drag released away from the cell may bring no click to use up this flag; clearing it on
    // each press keeps the next real tap from being swallowed.
    dropped_ = false;
    pressed_ = true;
}

void ItemEquiped::Update() {
    if (!pressed_) return;
    IItemCellOwner* screen = owner();
    // Hold time does not build up in quick-sell mode or on an empty cell.
    if (!screen || screen->IsQuickSell() || !item_) return;
    crrTime += engine::Time::deltaTime();
    // The hold must exceed the limit: with frames of 0.04 s the icon lifts on the fourth, at 0.16
    // s. The check against pressed() makes sure the UI still counts this cell as the pressed one.
    if (!isDrag && crrTime > kHoldSeconds && engine::UiEvents::Get().pressed() == gameObject()) {
        ObjItemController* icon = screen->DragIcon();
        // isDrag stays false here, so the lift is tried again next frame.
        if (!icon) return;
        obj_ = icon;
        icon->gameObject()->SetActive(true);
        icon->ChangeImage(item_->nameImage);
        icon->transform()->SetLocalScale({1, 1, 1});
        icon->transform()->SetPosition(transform()->position());
        isDrag = true;
    }
    if (isDrag && obj_ && obj_->gameObject()->activeSelf()) {
        const engine::Vector2 at = PointerOnCanvas();
        obj_->transform()->SetPosition({at.x, at.y, 0});
    }
}

void ItemEquiped::OnPointerUp(const engine::PointerEvent& e) {
    pressed_ = false;
    IItemCellOwner* screen = owner();
    // A release before the lift leaves dropped_ false, so the click that follows still counts as a
    // tap.
    if (!isDrag || !screen || screen->IsQuickSell()) {
        HideObject();
        return;
    }
    dropped_ = true;
    Release(e.position);
}

void ItemEquiped::Release(engine::Vector2 at) {
    IItemCellOwner* screen = owner();
    // This copy keeps the record alive through the owner's calls, even if the cell's own item_ is
    // replaced or reset meanwhile.
    std::shared_ptr<ItemController> item = item_;
    // The slot frame under the release point, if any.
    IndexController* frame = nullptr;
    for (IndexController* f : engine::Engine::Current().FindObjectsOfType<IndexController>()) {
        auto* rt = f->gameObject()->GetComponent<engine::RectTransform>();
        if (f->gameObject()->CompareTag(IndexController::kTag) && rt && rt->ContainsWorldPoint(at)) {
            frame = f;
            break;
        }
    }
    // Hidden before the outcome is decided, so the icon goes away on each return below.
    HideObject();
    // Back on its own slot the item simply stays worn, whether or not the bag has room.
    if (frame && frame->index == item->type) return;
    // The item needs a free bag place: with capacity 40, 39 unworn items let it come off and 40
    // refuse it.
    if (screen->checkCountItem() >= screen->SlotCapacity()) return screen->ShowNoti(kFullBagNotice);
    screen->InstanceItemClose(item);
    HideMySelf();
}

void ItemEquiped::OnDisable() {
    HideObject();
    // A cell switched off in mid-touch must not resume counting the hold when it is shown again.
    pressed_ = false;
}

ENGINE_COMPONENT(ItemEquiped);
