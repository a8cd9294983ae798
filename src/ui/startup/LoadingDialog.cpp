/*
 * Runs a progress image from its present fill to full with one linear tween, started by Start. The
 * bar follows time alone, so it shows no real loading progress.
 */
#include "ui/startup/LoadingDialog.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

float LoadingDialog::fillAmout() const {
    const engine::Image* image = _loadingProgress.Get();
    return image ? image->fillAmount() : 0.0f;
}

void LoadingDialog::SetFillAmout(float value) {
    if (engine::Image* image = _loadingProgress.Get()) image->SetFillAmount(value);
}

void LoadingDialog::Start() {
    // The callback keeps a Ref and asks it at each step, so a step without a live dialog does
    // nothing.
    engine::Ref<LoadingDialog> self(this);
    gameObject()
        ->engine()
        .Module<engine::Tweens>()
        .Between(fillAmout(), 1.0f, kFillTime,
                 [self](float v) {
                     if (LoadingDialog* d = self.Get()) d->SetFillAmout(v);
                 })
        .Easing(engine::Ease::Linear)
        .Bind(gameObject());
}

void LoadingDialog::Fields(engine::FieldVisitor& f) {
    f("_loadingProgress", _loadingProgress);
}

ENGINE_COMPONENT(LoadingDialog);
