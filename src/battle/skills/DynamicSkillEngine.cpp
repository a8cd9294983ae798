/*
 * Keeps a scheduler's skill lists changeable during battle. Initialize gathers the variations and
 * the skills on active direct children, wakes those skills, then lets the variations bring in
 * their current forms. Additions here go through AddSkill, and a variation switch pairs it with
 * RemoveSkill, so the full list, the filed records and the queue stay in step.
 */
#include "battle/skills/DynamicSkillEngine.h"

#include <algorithm>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillVariation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/statemachine/MachineBehaviour.h"

namespace Framework::Skills {

namespace {
// Matches by address and keeps the order of the remaining skills. A null argument would match
// emptied references, so RemoveSkill turns null away first.
void Erase(Character::ISkillEngine::SkillList& list, const BaseSkill* skill) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const engine::Ref<BaseSkill>& s) { return s.Get() == skill; }),
               list.end());
}
}  // namespace

// Both conditions must hold for the same skill: one that executes without locking others leaves
// the scheduler free, as does an empty list.
bool DynamicSkillEngine::IsBusy() const {
    return std::any_of(_allSkills.begin(), _allSkills.end(), [](const engine::Ref<BaseSkill>& s) {
        return s && s->IsExecuting() && s->LockOtherSkill();
    });
}

void DynamicSkillEngine::Initialize(BrackwynGames::StateMachine::MachineBehaviour* machine) {
    _actor = machine;
    // AddSkill refuses a skill that is already listed, so the lists are emptied before they are
    // filled again.
    ClearCollections();
    _skillVariations.clear();
    for (SkillVariation* v : gameObject()->GetComponentsInChildren<SkillVariation>(false))
        _skillVariations.push_back(v);
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (BaseSkill* s = child->gameObject()->GetInterface<BaseSkill>()) AddSkill(s);
    }
    // Waking waits until the children's skills are all listed, so a skill that looks up another
    // through the scheduler while waking can find it.
    ForEachSkillAsListed([](const engine::Ref<BaseSkill>& s) {
        if (s) s->EngineAwake();
    });
    for (const auto& v : std::vector<engine::Ref<SkillVariation>>(_skillVariations)) {
        if (!v) continue;
        v->Initialize(this);
        AddSkill(v->CurrentSkillVartiation());  // filed already by Initialize: refused
    }
}

void DynamicSkillEngine::SetSkillVariation(int skillId, int variationId) {
    for (const auto& v : std::vector<engine::Ref<SkillVariation>>(_skillVariations)) {
        if (!v || v->SkillId() != skillId) continue;
        // With three forms, ids 0 to 2 pass if their entry is set; -1, 3 or an empty entry is
        // logged, and the current form stays filed.
        if (variationId < 0 || variationId >= static_cast<int>(v->Skills().size()) ||
            !v->Skills()[static_cast<size_t>(variationId)]) {
            // Switching to a form the slot lacks would leave the slot without a skill.
            engine::Log::Warning("{}: skill {} has no variation {}", gameObject()->name(), skillId,
                                 variationId);
            continue;
        }
        // The old form goes first because an id is filed for one skill at a time: if both forms
        // share the id, adding first would be refused.
        RemoveSkill(v->CurrentSkillVartiation());
        AddSkill(v->GetSkillVarialtion(variationId));
    }
}

bool DynamicSkillEngine::AddSkill(BaseSkill* skill) {
    if (!skill || Listed(_allSkills, skill)) return false;
    // Filing comes before listing, so a skill refused for its id does not end up in the full list.
    if (!File(skill)) return false;
    _allSkills.push_back(skill);
    return true;
}

bool DynamicSkillEngine::RemoveSkill(BaseSkill* skill) {
    if (!skill) return true;
    Erase(_allSkills, skill);
    if (!skill->AutoCast() && !skill->IsLocked()) {
        Erase(_activeSkills, skill);
        Erase(_availableSkills, skill);
    }
    auto filed = FindFiled(skill->Id());
    // The record is erased only if it belongs to this very skill; another skill filed under the
    // same id keeps its place.
    if (filed != _filedSkills.end() && filed->skill.Get() == skill) _filedSkills.erase(filed);
    auto queued = std::find_if(_skillQueue.begin(), _skillQueue.end(),
                               [&](const Queued& q) { return q.skill.Get() == skill; });
    if (queued != _skillQueue.end()) _skillQueue.erase(queued);
    return true;
}

void DynamicSkillEngine::SwapActiveSkillById(int oldSkillId, int newSkillId) {
    if (!HasSkillId(oldSkillId) || !HasSkillId(newSkillId)) return;
    SkillEngine::SwapActiveSkillById(oldSkillId, newSkillId);
}

void DynamicSkillEngine::InteruptCurrentSkill() {
    // The pointer is held locally, so the call does not depend on what Stop does to the current
    // skill.
    BaseSkill* current = _currentSkill.Get();
    if (!current) return;
    current->Stop();
    _currentSkill = nullptr;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::DynamicSkillEngine);
