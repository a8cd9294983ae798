#pragma once
// An on/off switch. A click flips it and onValueChanged tells the new value. In a group, turning one
// on turns the others off; the last one on stays on unless the group allows switching off. Its
// graphic (the check mark) is shown while it is on.
#include "engine/Automation.h"
#include "engine/DrawList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IClickable, public IScreenDrawable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    bool SimulateClick() override;
    unsigned PointerEvents() const override { return Selectable::PointerEvents() | PointerEventMask::Click; }
    void OnPointerClick(const PointerEvent& e) override { SimulateClick(); }
    // With no graphics of its own, draws a box with a check.
    void DrawScreen(DrawList& list) override;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

}  // namespace engine
