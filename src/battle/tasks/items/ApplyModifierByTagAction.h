#pragma once
// Gives its modifier to every tagged ally whose collider lies within a radius of the target (once for
// each such collider and each Apply); Remove takes it back once from each ally it reached.
#include <array>
#include <string>
#include <vector>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace engine {
class Collider2D;
}

namespace Framework::Items {

class ApplyModifierByTagAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor* actor) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _tag;
    float _radius = 0;
    Attributes::ModifierData _modifierData;
    std::array<engine::Collider2D*, 10> _colliders{};
    std::vector<engine::Ref<Character::Actor>> _targets;
};

}  // namespace Framework::Items
