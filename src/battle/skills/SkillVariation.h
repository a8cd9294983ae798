#pragma once
// A skill slot with alternative forms, of which the scheduler files one at a time. The alternatives sit
// below this component's object, not on direct children of the scheduler's object, so the scheduler
// meets them only through the variation. Index 0's id is the slot's id; the awakened form of a hero's
// skill is the alternative at index 1.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ListenerList.h"

namespace Framework::Character {
class ISkillEngine;
}

namespace Framework::Skills {

class BaseSkill;

class SkillVariation : public engine::Behaviour {
public:
    // The id of the alternative at index 0; -999 when the slot has none.
    int SkillId() const;
    int CurrentVariationId() const { return _currentVariation; }
    void SetCurrentVariationId(int index) { _currentVariation = index; }
    // The index applied to the scheduler.
    int AppliedVariationId() const { return _variation; }
    // Makes index the current variation and returns its alternative (none for an index out of range).
    BaseSkill* GetSkillVarialtion(int index);
    BaseSkill* CurrentSkillVartiation() { return GetSkillVarialtion(_currentVariation); }
    const std::vector<engine::Ref<BaseSkill>>& Skills() const { return _skills; }

    // Applies the current variation, then wakes every alternative.
    void Initialize(Character::ISkillEngine* scheduler);
    // Retires the applied alternative (ignored, stopped, removed from the scheduler) and files the
    // current one in its place, then tells OnChangeVariation the new index.
    void ChangeCurrentVariation(Character::ISkillEngine* scheduler);
    // The same with the scheduler found among this object's parents.
    void ChangeCurrentVariationEditor();

    engine::ListenerList<int> OnChangeVariation;

    void Fields(engine::FieldVisitor& f) override;

private:
    BaseSkill* At(int index) const;

    std::vector<engine::Ref<BaseSkill>> _skills;
    int _currentVariation = 0;
    int _variation = 0;
};

}  // namespace Framework::Skills
