#pragma once
// ResourcesFly: a currency icon of a burst that flies to its counter (0 coins, 1 gems, 2 soul stones). It
// starts 0.1 s after Fly, moves at 600 units a second with an out-quad ease, and on arrival plays the coin
// sound; the first icon of a burst (stt 0) then lets the counter count up to the profile's value (and,
// when it sets off, asks the counter to hold what it shows until then).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

// The screen that owns the counters an icon flies to.
class IResourceCounters {
public:
    virtual ~IResourceCounters() = default;
    // Counts the counter of `type` (0 coins, 1 gems, 2 soul stones) up to the profile's value.
    virtual void RunText(int type) = 0;
    // A burst for that counter has set off: a counter that follows the profile every frame keeps what it
    // shows until RunText.
    virtual void HoldText(int type) {}
};

class ResourcesFly : public engine::Behaviour {
public:
    static constexpr float kSpeed = 600;  // units a second
    static constexpr float kDelay = 0.1f;

    int type = 0;                                   // the counter: 0 coins, 1 gems, 2 soul stones
    int stt = 0;                                    // the icon's index within its burst
    engine::Ref<engine::Component> _systemMission;  // implements IResourceCounters

    void Fly(engine::Vector3 target);
    void DestroyObject();

    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Tween flight_;
    bool arrived_ = false;
};
