/*
 * Keeps a click count and rewrites the label from it on enable and after each change, so the text
 * follows the count.
 */
#include "engine/automation/DemoCounter.h"

#include <string>

#include "engine/Reflection.h"

namespace engine {

void DemoCounter::Fields(FieldVisitor& f) {
    f("_label", label_);
    f("_clicks", clicks_);
}

void DemoCounter::OnEnable() {
    Show();
}

void DemoCounter::OnClickPlay() {
    ++clicks_;
    Show();
}

void DemoCounter::OnClickReset() {
    clicks_ = 0;
    Show();
}

void DemoCounter::Show() {
    // Without a label the clicks still count.
    if (label_) label_->SetText("Clicks: " + std::to_string(clicks_));
}

}  // namespace engine

ENGINE_COMPONENT(engine::DemoCounter);
ENGINE_METHOD(engine::DemoCounter, OnClickPlay);
ENGINE_METHOD(engine::DemoCounter, OnClickReset);
