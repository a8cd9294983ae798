#pragma once
// One minion entry of a summoning skill or task: the template, an optional attribute setter from the
// master, and how many one summon spawns.
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "framework/attributes/BaseMinionAttributeSetter.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

struct MinionTemplate {
    engine::Ref<engine::GameObject> Template;
    engine::Ref<Attributes::BaseMinionAttributeSetter> AttributeSetter;
    int Amount = 1;
    void Fields(engine::FieldVisitor& f) {
        f("Template", Template);
        f("AttributeSetter", AttributeSetter);
        f("Amount", Amount);
    }
};

}  // namespace Framework::Skills
