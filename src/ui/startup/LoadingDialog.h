#pragma once
// LoadingDialog: a wait indicator whose bar runs to full in 2 s from its creation.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

class LoadingDialog : public engine::Behaviour {
public:
    static constexpr float kFillTime = 2.0f;

    engine::Ref<engine::Image> _loadingProgress;

    float fillAmout() const;
    void SetFillAmout(float value);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
};
