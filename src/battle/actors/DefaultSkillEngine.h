/*
 * Answers skill queries with fixed values and drops commands, so a unit can be ticked, silenced or
 * interrupted through the usual interface without effect. It has no fields; the two skill lists
 * are static empties, which lets the getters return references.
 */
#pragma once
// The shared do-nothing skill scheduler of units without one: locked, nothing current, busy never,
// every cast refused.
#include "battle/skills/ISkillEngine.h"

namespace Framework::Character {

class DefaultSkillEngine final : public ISkillEngine {
public:
    static DefaultSkillEngine& NullSkillEngine();
    static const SkillList& EmptySkillList();
    static const SkillList& EmptySkillArray();

    BaseSkill* CurrentSkill() const override { return nullptr; }
    void SetIsLocked(bool) override {}
    // Locked but not busy: SetIsLocked(false) changes nothing, while a caller waiting for a
    // running skill to end need not wait.
    bool IsLocked() const override { return true; }
    bool HasWaitingSkills() const override { return false; }
    const SkillList& ActiveSkills() const override { return EmptySkillList(); }
    const SkillList& AllSkills() const override { return EmptySkillArray(); }
    bool HasAvailableActiveSkill() const override { return false; }
    bool IsBusy() const override { return false; }
    void Initialize(BrackwynGames::StateMachine::MachineBehaviour*) override {}
    void EngineEnable() override {}
    void EngineDisable() override {}
    void EngineStart() override {}
    void EngineDestroy() override {}
    void SetSkillVariation(int, int) override {}
    void Tick() override {}
    // Refused and not stored, so the lists above stay empty.
    bool AddSkill(BaseSkill*) override { return false; }
    bool RemoveSkill(BaseSkill*) override { return false; }
    float GetDefaultCooldown(int) const override { return 0; }
    void UpdateAvailableSkillList() override {}
    void SwapActiveSkillById(int, int) override {}
    bool CastSkillById(int) override { return false; }
    // Unlike CastSkillById this gives no result, so a caller cannot tell from it that no skill was
    // cast.
    void ForceCastSkillById(int) override {}
    void SetLockSkill(int, bool) override {}
    void SetSilence(bool) override {}
    BaseSkill* GetSkillById(int) const override { return nullptr; }
    bool HasSkillId(int) const override { return false; }
    void InteruptCurrentSkill() override {}
    void InterrupAllSkills() override {}
    void ResetAllSkills() override {}
    bool CastRandomAvailableSkill() override { return false; }
};

}  // namespace Framework::Character
