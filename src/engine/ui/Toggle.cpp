/*
 * Holds an on/off state, mirrors it in a graphic and keeps it in step with a ToggleGroup. Clicks
 * and the public setters end in Set, which asks the group's rule first, then changes the state,
 * then tells the group and the listeners. Membership follows enabling: the toggle is registered
 * only between OnEnable and OnDisable.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDraw.h"

namespace engine {

// An inactive toggle only remembers its group; OnEnable registers it later. One that is already on
// when it joins turns the group's other toggles off.
void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on in a group that forbids all-off stays on.
        if (!value && isOn_ && !g->allowSwitchOff()) {
            bool otherOn = false;
            for (Toggle* t : g->ActiveToggles())
                if (t != this) otherOn = true;
            if (!otherOn) return;
        }
    }
    if (isOn_ == value) return;
    // State and graphic change before anything is called, so listeners of the toggles that the
    // group turns off already see this one on. Their callbacks run before this toggle's own.
    isOn_ = value;
    ShowGraphic();
    if (isOn_ && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

bool Toggle::SimulateClick() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    SetIsOn(!isOn_);
    // True means the click was taken, even if the group's rule kept the toggle on.
    return true;
}

void Toggle::DrawScreen(DrawList& list) {
    if (graphic_ || targetGraphic()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    float side = std::min(r.width, r.height);
    // The box is square, at the left edge and centred vertically: a 20 by 30 rect gives side 20,
    // moved by 5 in y.
    Rect box{r.x, r.y + (r.height - side) / 2, side, side};
    Color ink = IsInteractable() ? Color{0.9f, 0.9f, 0.9f, 1} : Color{0.6f, 0.6f, 0.6f, 0.6f};
    uidraw::FilledRect(list, *rt, box, Color{0.2f, 0.2f, 0.25f, ink.a});
    uidraw::Outline(list, *rt, box, ink, 2);
    if (isOn_) {
        Rect mark{box.x + side * 0.25f, box.y + side * 0.25f, side * 0.5f, side * 0.5f};
        uidraw::FilledRect(list, *rt, mark, ink);
    }
}

void Toggle::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("isOn", isOn_);
    f("group", group_);
    f("graphic", graphic_);
    f("onValueChanged", onValueChanged);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace engine

ENGINE_COMPONENT(engine::Toggle);
