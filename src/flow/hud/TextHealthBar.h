#pragma once
// TextHealthBar: an actor's current and maximum health as whole numbers (rounded up) and a fill. The
// maximum follows the "hp" attribute at once; the current text and the fill refresh twice a second.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class Image;
}  // namespace engine
namespace Framework::Character {
class Actor;
}

class TextHealthBar : public engine::Behaviour {
public:
    static constexpr float UpdatePeriod = 0.5f;

    // The shown text of a health value: the next whole number, never below 0, formatted directly so any
    // health shows right.
    static std::string HealthText(float value);

    void Initialize(Framework::Character::Actor* actor);
    Framework::Character::Actor* BoundActor() const { return _actor.Get(); }
    void Refresh();
    void OnMaxHealth(float value);

    engine::Ref<engine::Text> _currentHP, _maxHP;
    engine::Ref<engine::Image> _hpImage;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<Framework::Character::Actor> _actor;
    float _timer = 0;
    bool _listening = false;
};
