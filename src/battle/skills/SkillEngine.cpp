/*
 * Runs a unit's skills from lists that Initialize builds and the life-cycle hooks then walk, so it
 * has to come before them. A request through CastSkillById is checked and, if accepted, only
 * queued. Tick ticks the listed skills, refreshes the available list, and then either casts the
 * head of the queue as the current skill or frees that place once the skill has stopped executing.
 * The current skill is shared by both sides: requests may interrupt it, while Tick fills and
 * empties it. CastRandomAvailableSkill picks from the available list and goes through the same
 * checks as a request by id.
 */
#include "battle/skills/SkillEngine.h"

#include <algorithm>
#include <typeinfo>

#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/MultiTaskSkill.h"
#include "battle/tasks/RunningToTargetTask.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/statemachine/MachineBehaviour.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using Character::BattleEvents;

bool SkillEngine::Listed(const SkillList& list, const BaseSkill* skill) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<BaseSkill>& s) { return s.Get() == skill; });
}

bool SkillEngine::IsQueued(const BaseSkill* skill) const {
    return std::any_of(_skillQueue.begin(), _skillQueue.end(),
                       [&](const Queued& q) { return q.skill.Get() == skill; });
}

std::vector<SkillEngine::Filed>::iterator SkillEngine::FindFiled(int id) {
    return std::find_if(_filedSkills.begin(), _filedSkills.end(),
                        [id](const Filed& f) { return f.id == id; });
}

std::vector<SkillEngine::Filed>::const_iterator SkillEngine::FindFiled(int id) const {
    return std::find_if(_filedSkills.begin(), _filedSkills.end(),
                        [id](const Filed& f) { return f.id == id; });
}

bool SkillEngine::File(BaseSkill* skill) {
    // The first skill with an id keeps it. A refused one is still in _allSkills, so it is ticked
    // and gets the hooks, but it cannot be cast by id.
    if (FindFiled(skill->Id()) != _filedSkills.end()) {
        engine::Log::Warning("{}: a second skill with id {} is ignored", gameObject()->name(), skill->Id());
        return false;
    }
    // Auto-cast and locked skills are filed but left out of the active list, so random casting
    // does not pick them. The choice is made once, on filing: a later change of the lock does not
    // alter this list.
    if (!skill->AutoCast() && !skill->IsLocked()) _activeSkills.push_back(skill);
    _filedSkills.push_back(Filed{skill->Id(), skill, skill->Cooldown()});
    return true;
}

void SkillEngine::ClearCollections() {
    _activeSkills.clear();
    _allSkills.clear();
    _filedSkills.clear();
    _skillQueue.clear();
    _availableSkills.clear();
    _availableSkillScores.clear();
    _currentSkill = nullptr;
}

std::vector<SkillEngine::Queued>::iterator SkillEngine::QueueHead() {
    return std::min_element(_skillQueue.begin(), _skillQueue.end(), [](const Queued& a, const Queued& b) {
        // With priorities 5, 2, 2 queued as orders 0, 1, 2, the entry with order 1 wins. An empty
        // queue gives end(), so callers must test for that before using the result.
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
}

void SkillEngine::Initialize(BrackwynGames::StateMachine::MachineBehaviour* machine) {
    _actor = machine;
    ClearCollections();
    // Every active skill below the scheduler is ticked; only those on direct children can be cast by id.
    for (BaseSkill* s : gameObject()->GetInterfacesInChildren<BaseSkill>(false)) _allSkills.push_back(s);
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (BaseSkill* s = child->gameObject()->GetInterface<BaseSkill>()) File(s);
    }
    // The skills wake last, when the lists are complete, so a waking skill can already find its
    // siblings by id.
    ForEachSkillAsListed([](const engine::Ref<BaseSkill>& s) {
        if (s) s->EngineAwake();
    });
}

void SkillEngine::EngineEnable() {
    ForEachSkillAsListed([](const engine::Ref<BaseSkill>& s) {
        if (s) s->EngineEnable();
    });
    // On the first enabling started() is still false and the passives are cast by their own
    // EngineStart. Setting the flag then as well would cast them a second time.
    if (started()) _recastPassives = true;
}

void SkillEngine::EngineDisable() {
    ForEachSkillAsListed([](const engine::Ref<BaseSkill>& s) {
        if (s) s->EngineDisable();
    });
}

void SkillEngine::EngineStart() {
    ForEachSkillAsListed([](const engine::Ref<BaseSkill>& s) {
        if (s) s->EngineStart();
    });
}

void SkillEngine::EngineDestroy() {
    ForEachSkillAsListed([](const engine::Ref<BaseSkill>& s) {
        if (s) s->EngineDestroy();
    });
}

bool SkillEngine::IsBusy() const {
    // A waiting skill already counts as busy. Among executing skills only those that lock others
    // count, so a passive with that flag off does not hold up casts.
    if (!_skillQueue.empty()) return true;
    return std::any_of(_allSkills.begin(), _allSkills.end(), [](const engine::Ref<BaseSkill>& s) {
        return s && s->IsExecuting() && s->LockOtherSkill();
    });
}

float SkillEngine::GetDefaultCooldown(int id) const {
    auto it = FindFiled(id);
    // The value -1 marks an id that is not filed, as 0 is a valid cooldown.
    return it == _filedSkills.end() ? -1.0f : it->defaultCooldown;
}

void SkillEngine::Tick() {
    if (_recastPassives) {
        // Cleared before the casts, so the recast happens once for each return.
        _recastPassives = false;
        ForEachSkillAsListed([](const engine::Ref<BaseSkill>& s) {
            if (s && s->IsPassive() && !s->IsLocked()) {
                s->Reset();  // what it still ran from the last battle ends, its cooldown with it
                s->Cast();
            }
        });
    }
    for (size_t i = 0; i < _allSkills.size(); ++i)
        if (BaseSkill* s = _allSkills[i].Get()) s->Tick();
    // The lock stops new casts only: the skills were ticked above, so one that is running goes on
    // and can end.
    if (_isLocked) return;
    UpdateAvailableSkillList();
    if (!_currentSkill) {
        if (_skillQueue.empty()) return;
        auto head = QueueHead();
        engine::Ref<BaseSkill> next = head->skill;
        // The entry is taken out before Cast, because a skill that queues another while casting
        // may reallocate the queue and invalidate the iterator. The skill is also made current
        // first, so code reached from Cast already sees it as such.
        _skillQueue.erase(head);
        _currentSkill = next;
        if (next) next->Cast();
    } else if (!_currentSkill->IsExecuting()) {
        // This tick only frees the place; the next queued skill is cast on the following tick.
        _currentSkill = nullptr;
    }
}

void SkillEngine::UpdateAvailableSkillList() {
    // Each skill is asked once: a listed skill stays (in its place) while it can be cast and is not ignored;
    // an active skill not listed joins at the end on the same terms.
    std::erase_if(_availableSkills, [](const engine::Ref<BaseSkill>& r) {
        const BaseSkill* s = r.Get();
        return !s || s->Ignore() || !s->CanCast();
    });
    for (const auto& r : _activeSkills) {
        BaseSkill* s = r.Get();
        if (!s || s->Ignore() || Listed(_availableSkills, s) || !s->CanCast()) continue;
        _availableSkills.push_back(r);
    }
}

void SkillEngine::SwapActiveSkillById(int oldSkillId, int newSkillId) {
    auto a = FindFiled(oldSkillId);
    auto b = FindFiled(newSkillId);
    if (a != _filedSkills.end() && b != _filedSkills.end()) {
        engine::Ref<BaseSkill> skillA = a->skill, skillB = b->skill;
        // The entries trade skills but keep their ids and default cooldowns, so a lookup by the
        // old id now finds the other skill.
        a->skill = skillB;
        b->skill = skillA;
        std::vector<Queued> copy;
        for (const Queued& q : _skillQueue) {
            if (!q.skill || q.skill->Id() == skillB->Id()) continue;
            // A queued skillA is replaced by skillB with skillB's priority but the old order
            // number, so it keeps its place among equals. Entries already held by skillB are
            // dropped, as are those whose skill is gone.
            copy.push_back(q.skill->Id() == skillA->Id() ? Queued{skillB, skillB->Priority(), q.order} : q);
        }
        _skillQueue = std::move(copy);
    }
    Tick();
}

void SkillEngine::Enqueue(BaseSkill* skill) {
    BattleEvents::RequestCastSkill(gameObject()->GetInstanceID(), skill);
    // The priority is copied here, so changing the skill's own priority later does not move an
    // entry that is already waiting.
    _skillQueue.push_back(Queued{skill, skill->Priority(), _queueCounter++});
}

bool SkillEngine::RunningToTarget(const BaseSkill* skill) {
    // The exact type match excludes derived kinds and also makes the static_cast below valid.
    if (typeid(*skill) != typeid(MultiTaskSkill)) return false;
    const auto* task = static_cast<const MultiTaskSkill*>(skill)->CurrentTask();
    return task && typeid(*task) == typeid(Tasks::RunningToTargetTask);
}

// True means the skill was queued, not that it has been cast; that happens in a later Tick. A
// skill that is already waiting is refused, so repeated requests do not pile up.
bool SkillEngine::CastSkillById(int id) {
    BaseSkill* skill = GetSkillById(id);
    if (!skill) return false;
    if (!skill->CanCast() || IsQueued(skill)) return false;
    if (BaseSkill* current = _currentSkill.Get()) {
        // The basic attack gives way to any skill; a plain task-graph skill gives way to a more urgent
        // one while it is still running its caster towards the target.
        if (current->Id() == BaseSkill::BASIC_ATTACK && skill->Id() != BaseSkill::BASIC_ATTACK)
            InteruptCurrentSkill();
        else if (RunningToTarget(current) && skill->Priority() < current->Priority())
            InteruptCurrentSkill();
    }
    // Tested after the interruption, which can free the unit. With a current priority of 5, a
    // request of 3 interrupts the run to the target, but another 5 does not. A current skill that
    // is not interruptible stays, and if it locks others the request fails here.
    if (IsBusy()) return false;
    Enqueue(skill);
    return true;
}

// Only a lock or an unknown id refuses this cast: CanCast, the busy test and the duplicate test
// are skipped. Nothing is interrupted, so the skill still waits for the current one to end.
void SkillEngine::ForceCastSkillById(int id) {
    BaseSkill* skill = GetSkillById(id);
    if (!skill || skill->IsLocked()) return;
    Enqueue(skill);
}

void SkillEngine::SetLockSkill(int id, bool isLocked) {
    if (BaseSkill* s = GetSkillById(id))
        s->SetIsLocked(isLocked);
    else
        engine::Log::Info("{} SetLockSkill id does not exists {}", gameObject()->name(), id);
}

void SkillEngine::SetSilence(bool silence) {
    // Ids 0 to 2 are silenced, so the basic attack with its id of -1 stays usable. The loop covers
    // nested skills too, not just the filed ones.
    for (const auto& s : _allSkills)
        if (s && s->Id() >= 0 && s->Id() <= 2) s->SetIsLocked(silence);
}

BaseSkill* SkillEngine::GetSkillById(int id) const {
    auto it = FindFiled(id);
    return it == _filedSkills.end() ? nullptr : it->skill.Get();
}

void SkillEngine::InteruptCurrentSkill() {
    BaseSkill* current = _currentSkill.Get();
    if (!current || !current->Interruptible()) return;
    current->Stop();
    // Emptied at once rather than by Tick, so the next tick can cast from the queue without first
    // spending a turn on freeing the place.
    _currentSkill = nullptr;
}

void SkillEngine::InterrupAllSkills() {
    // Waiting skills are dropped even when the current one is not interruptible and runs on.
    _skillQueue.clear();
    InteruptCurrentSkill();
}

void SkillEngine::ResetAllSkills() {
    ForEachSkillAsListed([](const engine::Ref<BaseSkill>& s) {
        if (s) s->Reset();
    });
}

bool SkillEngine::CastRandomAvailableSkill() {
    if (_isLocked || IsBusy() || _activeSkills.empty() || _availableSkills.empty()) return false;
    if (_availableSkills.size() == 1) return _availableSkills[0] && CastSkillById(_availableSkills[0]->Id());
    _availableSkillScores.clear();
    // A skill that is gone scores 0 instead of being left out, because the index drawn from the
    // scores is used on _availableSkills and both lists must line up.
    for (const auto& s : _availableSkills) _availableSkillScores.push_back(s ? s->Favour() : 0.0f);
    int index = BrackwynGames::Util::MathUtils::RandomCollectionIndexByChance(_availableSkillScores);
    // A negative index means that nothing was drawn.
    if (index < 0 || !_availableSkills[static_cast<size_t>(index)]) return false;
    return CastSkillById(_availableSkills[static_cast<size_t>(index)]->Id());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SkillEngine);
