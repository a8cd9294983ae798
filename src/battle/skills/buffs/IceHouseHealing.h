#pragma once
// Lets a structure heal its team at a fixed period while a "ColdFeet" collider stands in its trigger:
// each ally of the structure in sight gets a share of its maximum health plus a flat amount.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

class IceHouseHealing : public engine::Behaviour {
public:
    static constexpr const char* kTriggerTag = "ColdFeet";

    bool CanHeal() const { return _canHeal; }
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<Character::Actor> _iceHouse;
    float _healthPercentage = 0;
    float _healthFlat = 0;
    float _period = 1;
    bool _canHeal = false;
    float _timer = 0;
};

}  // namespace Framework::Skills
