/*
 * Shows and hides a frame and, while the frame is active, swells a picture on a looping beat. Show
 * restarts the clock that Update advances, and Hide puts the picture back to scale one; Awake
 * hides the frame so the panel starts out of sight.
 */
#include "flow/hud/QuickTimePanel.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void QuickTimePanel::Fields(engine::FieldVisitor& f) {
    f("_frame", _frame);
    f("_picture", _picture);
    f("_beat", _beat);
    f("_period", _period);
}

void QuickTimePanel::Awake() {
    engine::Behaviour::Awake();
    Hide();
}

void QuickTimePanel::Show() {
    _clock = 0;
    if (engine::GameObject* frame = _frame.Get()) frame->SetActive(true);
}

void QuickTimePanel::Hide() {
    if (engine::GameObject* frame = _frame.Get()) frame->SetActive(false);
    if (engine::Transform* picture = _picture.Get()) picture->SetLocalScale({1, 1, 1});
}

bool QuickTimePanel::Shown() const {
    engine::GameObject* frame = _frame.Get();
    return frame && frame->activeSelf();
}

void QuickTimePanel::Update() {
    engine::Transform* picture = _picture.Get();
    if (!picture || !Shown() || _period <= 0) return;
    // The prompt beats in real time, so it keeps calling for taps while the battle is slowed.
    _clock += engine::Time::unscaledDeltaTime();
    // The half sine starts and ends each beat at scale 1. With the default period of 0.45 and a
    // clock of 0.675, phase is 0.5 and the scale peaks at 1.12.
    float phase = std::fmod(_clock, _period) / _period;
    float s = 1 + _beat * std::sin(phase * std::numbers::pi_v<float>);
    picture->SetLocalScale({s, s, 1});
}

ENGINE_COMPONENT(QuickTimePanel);
ENGINE_METHOD(QuickTimePanel, Show);
ENGINE_METHOD(QuickTimePanel, Hide);
