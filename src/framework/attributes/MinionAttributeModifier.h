#pragma once
// One scaled attribute of a minion: the master's final value of the key times the percentage.
#include "engine/Reflection.h"
#include "framework/util/Keyword.h"

namespace Framework::Attributes {

class MinionAttributeModifier {
public:
    BrackwynGames::Inspector::Keyword ModifierName;
    // Skill-level upgraders rewrite it when a skill levels up.
    float Percentage = 1;
    void Fields(engine::FieldVisitor& f) {
        f("ModifierName", ModifierName);
        f("Percentage", Percentage);
    }
};

}  // namespace Framework::Attributes
