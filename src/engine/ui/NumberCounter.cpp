/*
 * Moves a shown number towards a target by interpolating from the value on screen when the target
 * was set. Update advances the count and Show hands the formatted number to the Text on the same
 * object.
 */
#include "engine/ui/NumberCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCatalog.h"

namespace engine {

void NumberCounter::SetValue(long long v) {
    from_ = shown_ = target_ = v;
    Show();
}

void NumberCounter::SetTarget(long long v) {
    if (v == target_) return;
    // A new target during a count starts from the number now shown, so it does not jump.
    from_ = shown_;
    target_ = v;
    elapsed_ = 0;
    if (duration <= 0) SetValue(v);
}

void NumberCounter::Show() {
    Text* text = GetComponent<Text>();
    if (!text) return;
    std::string shown = gameObject()->engine().Module<TextCatalog>().Number(shown_);
    // The default pattern is set only when the text has neither key nor content.
    if (text->key().empty() && text->text().empty()) text->SetText("{0}");
    text->SetArguments({shown});
}

void NumberCounter::Fields(FieldVisitor& f) {
    f("value", target_);
    f("duration", duration);
}

void NumberCounter::Awake() {
    SetValue(target_);
}

void NumberCounter::Update() {
    if (shown_ == target_) return;
    elapsed_ += Time::unscaledDeltaTime();
    float t = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1;
    // Ease out: quick at first, settling on the target.
    float eased = 1 - (1 - t) * (1 - t);
    // From 0 to 100 at t = 0.5, eased is 0.75 and 75 is shown.
    shown_ = from_ + static_cast<long long>(std::llround(static_cast<double>(target_ - from_) * eased));
    if (t >= 1) shown_ = target_;
    Show();
}

}  // namespace engine

ENGINE_COMPONENT(engine::NumberCounter);
