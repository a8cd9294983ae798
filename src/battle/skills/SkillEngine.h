#pragma once
// The array-based skill scheduler of a unit: its skill set is fixed when it is initialised. It forwards
// the unit's life-cycle hooks to its skills, ticks them every frame, keeps the active and the available
// lists and runs at most one skill at a time from a priority queue (lower number first, equal numbers in
// the order queued).
#include <array>
#include <vector>

#include "battle/skills/ISkillEngine.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class SkillEngine : public engine::Behaviour, public Character::ISkillEngine {
public:
    BaseSkill* CurrentSkill() const override { return _currentSkill.Get(); }
    void SetIsLocked(bool locked) override { _isLocked = locked; }
    bool IsLocked() const override { return _isLocked; }
    bool HasWaitingSkills() const override { return !_skillQueue.empty(); }
    const SkillList& ActiveSkills() const override { return _activeSkills; }
    const SkillList& AllSkills() const override { return _allSkills; }
    bool HasAvailableActiveSkill() const override { return !_availableSkills.empty(); }
    bool IsBusy() const override;
    void Initialize(BrackwynGames::StateMachine::MachineBehaviour* machine) override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void EngineDestroy() override;
    // The array scheduler has no variations.
    void SetSkillVariation(int, int) override {}
    void Tick() override;
    // The array scheduler's skill set is fixed.
    bool AddSkill(BaseSkill*) override { return false; }
    bool RemoveSkill(BaseSkill*) override { return false; }
    float GetDefaultCooldown(int id) const override;
    void UpdateAvailableSkillList() override;
    void SwapActiveSkillById(int oldSkillId, int newSkillId) override;
    bool CastSkillById(int id) override;
    void ForceCastSkillById(int id) override;
    void SetLockSkill(int id, bool isLocked) override;
    void SetSilence(bool silence) override;
    BaseSkill* GetSkillById(int id) const override;
    bool HasSkillId(int id) const override { return GetSkillById(id) != nullptr; }
    void InteruptCurrentSkill() override;
    void InterrupAllSkills() override;
    void ResetAllSkills() override;
    bool CastRandomAvailableSkill() override;

    const SkillList& AvailableSkills() const { return _availableSkills; }
    bool IsQueued(const BaseSkill* skill) const;

protected:
    struct Queued {
        engine::Ref<BaseSkill> skill;
        int priority;
        long order;
    };
    // A skill filed under its id, with the cooldown it had when filed (the id keeps that cooldown when
    // skills swap ids). A unit files a handful: one small list instead of two hash maps of nodes.
    struct Filed {
        int id;
        engine::Ref<BaseSkill> skill;
        float defaultCooldown;
    };
    std::vector<Filed>::iterator FindFiled(int id);
    std::vector<Filed>::const_iterator FindFiled(int id) const;
    // Files a skill under its id (refusing, with a log line, an id already filed); false when refused.
    bool File(BaseSkill* skill);
    void ClearCollections();
    // Queue order: the lower priority number first, equal numbers in the order queued.
    std::vector<Queued>::iterator QueueHead();
    void Enqueue(BaseSkill* skill);
    static bool Listed(const SkillList& list, const BaseSkill* skill);
    // Calls f with each skill as _allSkills listed them when the call began (a skill's hook may add or
    // remove skills). The copy stays on the stack for a unit's usual handful.
    template <class F>
    void ForEachSkillAsListed(F&& f) {
        constexpr size_t kOnStack = 16;
        const size_t n = _allSkills.size();
        if (n > kOnStack) {
            for (const auto& s : SkillList(_allSkills)) f(s);
            return;
        }
        std::array<engine::Ref<BaseSkill>, kOnStack> listed;
        for (size_t i = 0; i < n; ++i) listed[i] = _allSkills[i];
        for (size_t i = 0; i < n; ++i) f(listed[i]);
    }
    // A plain task-graph skill (not a derived kind) whose graph is at its run-to-target node.
    static bool RunningToTarget(const BaseSkill* skill);

    SkillList _activeSkills;
    engine::Ref<BrackwynGames::StateMachine::MachineBehaviour> _actor;
    SkillList _allSkills;
    engine::Ref<BaseSkill> _currentSkill;
    std::vector<Filed> _filedSkills;
    std::vector<Queued> _skillQueue;
    long _queueCounter = 0;
    SkillList _availableSkills;
    std::vector<float> _availableSkillScores;
    bool _isLocked = false;
    // Set when the unit comes back from its pool: its passive skills cast again at its next tick, as they
    // did before its first frame.
    bool _recastPassives = false;
};

}  // namespace Framework::Skills
