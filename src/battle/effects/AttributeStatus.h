#pragma once
// The plain attribute-modifier status: while it runs, one named modifier sits on its actor's attribute
// group and the actor is tinted (cyan for slows, white otherwise). The only kind that makes an actor
// count as debuffed.
#include "battle/effects/BaseStatus.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Status {

class AttributeStatus : public BaseStatus {
public:
    float Value() const { return _mod.Value(); }
    BrackwynGames::Attributes::AttributeModType ModType() const { return _mod.ModType(); }
    const Attributes::ModifierData& Mod() const { return _mod; }
    // The modifier's amount for the statuses started from now on (a template's value, set by level).
    void SetValue(float value) { _mod.SetValue(value); }

    void StartStatus() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    // Kinds that fix the attribute they act on set it here before the base start.
    Attributes::ModifierData& ModData() { return _mod; }
    void Execute() override;
    void End() override;

private:
    Attributes::ModifierData _mod;
    engine::Color _color = engine::Color::White();
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Status
