#pragma once
// The life of an effect spawned where an actor died: back to its pool after a delay, or at once when
// any actor's health next reaches zero.
#include <cstdint>

#include "engine/Component.h"

namespace Framework::Skills {

class SecondaryEffect : public engine::Behaviour {
public:
    int32_t AffectLayer() const { return _affectLayer; }
    void SetAffectLayer(int32_t mask) { _affectLayer = mask; }
    void Activate();
    void ApplyEffect();
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void GiveBack();

    float _delay = 0;
    int32_t _affectLayer = 0;
    float _delayTimer = 0;
    bool _startDelay = false;
};

}  // namespace Framework::Skills
