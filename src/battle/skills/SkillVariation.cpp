/*
 * Switches a skill slot between its alternatives. Setting _currentVariation is only a request;
 * ChangeCurrentVariation carries it out on the scheduler and records it in _variation, so the two
 * differ while a change is pending.
 */
#include "battle/skills/SkillVariation.h"

#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void SkillVariation::Fields(engine::FieldVisitor& f) {
    f("_skills", _skills);
    f("_currentVariation", _currentVariation);
}

BaseSkill* SkillVariation::At(int index) const {
    if (index < 0 || index >= static_cast<int>(_skills.size())) return nullptr;
    return _skills[static_cast<size_t>(index)].Get();
}

int SkillVariation::SkillId() const {
    BaseSkill* first = At(0);
    return first ? first->Id() : -999;
}

BaseSkill* SkillVariation::GetSkillVarialtion(int index) {
    // Stored even when out of range, though the result is then null; the index is checked again
    // when it is applied.
    _currentVariation = index;
    return At(index);
}

void SkillVariation::Initialize(Character::ISkillEngine* scheduler) {
    // With both indexes equal, the change below stops, removes and adds back the same alternative,
    // which gets it filed at the start.
    _variation = _currentVariation;
    ChangeCurrentVariation(scheduler);
    // Looping over a copy keeps the iteration valid if a waking skill changes the slot's list.
    for (const auto& s : std::vector<engine::Ref<BaseSkill>>(_skills))
        if (s) s->EngineAwake();
}

void SkillVariation::ChangeCurrentVariation(Character::ISkillEngine* scheduler) {
    if (!scheduler) return;
    BaseSkill* next = At(_currentVariation);
    if (!next) {
        // An index the slot does not have would leave the slot empty: keep the applied form.
        engine::Log::Warning("{}: skill variation {} does not exist", gameObject()->name(),
                             _currentVariation);
        // With form 0 applied and 3 requested from two forms, the request falls back to 0 and
        // listeners are not told.
        _currentVariation = _variation;
        return;
    }
    if (BaseSkill* applied = At(_variation)) {
        applied->SetIgnore(true);
        applied->Stop();
        scheduler->RemoveSkill(applied);
    }
    _variation = _currentVariation;
    next->SetIgnore(false);
    scheduler->AddSkill(next);
    OnChangeVariation.Invoke(_variation);
}

void SkillVariation::ChangeCurrentVariationEditor() {
    ChangeCurrentVariation(gameObject()->GetInterfaceInParent<Character::ISkillEngine>(true));
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SkillVariation);
