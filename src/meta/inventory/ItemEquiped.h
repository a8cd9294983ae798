#pragma once
// ItemEquiped: one of the nine worn cells of the equipment screen. A tap picks the worn item; holding the
// cell past 0.15 s lifts the item onto the drag icon, and releasing it anywhere but its own slot's frame
// takes it off (never with a full bag, which keeps it worn and says so). No drag starts in quick-sell mode.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "meta/inventory/ItemCell.h"

namespace engine {
class GameObject;
}

class ObjItemController;

class ItemEquiped : public ItemCell, public engine::IPointerHandler {
public:
    static constexpr float kHoldSeconds = 0.15f;

    bool isDrag = false;
    float crrTime = 0;

    // Empties and hides the cell: the empty-slot look, the cell's object off.
    void HideMySelf();
    // Hides the drag icon and ends the drag.
    void HideObject();
    // The cell's button.
    void OnclickMyseft();

    unsigned PointerEvents() const override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Release(engine::Vector2 at);

    engine::Ref<ObjItemController> obj_;  // the drag icon while a drag runs
    bool pressed_ = false;                // a touch that started on this cell is held
    bool dropped_ = false;                // the touch just ended a drag: its click is no tap
};
