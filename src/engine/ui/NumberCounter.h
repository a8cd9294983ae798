#pragma once
// Counts the number a text shows up (or down) to a target: the text on the same object shows the
// current count as the first argument of its pattern or key ("{0}" by default), in the player's number
// format (thousands dots). SetTarget counts over `duration` seconds of unscaled time; SetValue jumps.
#include "engine/Component.h"

namespace engine {

class Text;

class NumberCounter : public Behaviour {
public:
    long long value() const { return shown_; }
    long long target() const { return target_; }
    bool counting() const { return shown_ != target_; }
    void SetValue(long long v);
    void SetTarget(long long v);
    float duration = 0.6f;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;

private:
    void Show();
    long long from_ = 0;
    long long shown_ = 0;
    long long target_ = 0;
    float elapsed_ = 0;
};

}  // namespace engine
