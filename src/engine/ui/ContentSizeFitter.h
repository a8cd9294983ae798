#pragma once
// Sizes its own rect to the min or preferred size of what is on it (a layout group, a text), per axis.
#include "engine/Component.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sets the size along the axis now (done by the layout pass).
    void Fit(int axis);

    // Asks for a new layout after a field was changed from code.
    void SetLayoutDirty();

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
};

}  // namespace engine
