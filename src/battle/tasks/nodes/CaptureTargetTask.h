#pragma once
// Traps the caster's current target inside a holder unit (an egg, a snowman) spawned at its feet on the
// caster's side; the holder keeps it until the holder's own fall. Completes in the step it begins,
// whether or not it caught anything.
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Attributes {
class BaseMinionAttributeSetter;
}
namespace Framework::Character {
class Actor;
}

namespace Framework::Tasks {

class CaptureTargetTask : public SkillTask {
public:
    // The target of the latest begin; none when there was none.
    Character::Actor* Target() const { return _target.Get(); }

    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void Capture(Character::Actor* target, Character::Actor* caster);

    float _checkingRadius = 0;  // a squared distance: 2.25 reaches a target 1.5 units away
    engine::Ref<engine::GameObject> _blockObjectTemplate;
    engine::Ref<Attributes::BaseMinionAttributeSetter> _attributeSetter;
    float _delayDisappear = 0;  // seconds the captive stays visible inside the holder
    engine::Ref<Character::Actor> _target;
};

}  // namespace Framework::Tasks
