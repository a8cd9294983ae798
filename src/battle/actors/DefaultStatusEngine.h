/*
 * Turns statuses away by answering immune, adding nothing and finding nothing, whether a status is
 * looked up by type, number or tag. Calls that change the lock or an immunity are dropped. The one
 * field is an attribute handed out by writable reference, so a change made to it is seen by every
 * unit that uses this instance.
 */
#pragma once
// The shared do-nothing status engine of units without one: locked, immune to everything, no statuses.
#include "battle/effects/IStatusEngine.h"
#include "framework/attributes/Attribute.h"

namespace Framework::Character {

class DefaultStatusEngine final : public IStatusEngine {
public:
    static DefaultStatusEngine& NullStatusEngine();
    static const std::vector<engine::Ref<BaseStatus>>& EmptyStatusList();

    // The interface asks for a reference, so a real attribute has to exist here; it is separate
    // from NegativeStatusDurationMul, which stays 1 whatever is done to it.
    BrackwynGames::Attributes::Attribute& NegativeDurationMultiplier() override { return _attribute; }
    void SetIsLocked(bool) override {}
    bool IsLocked() const override { return true; }
    void SetIgnoreNegativeStatus(bool) override {}
    bool IgnoreNegativeStatus() const override { return true; }
    void SetNegativeStatusDurationMul(float) override {}
    // One is the neutral factor: a duration of 4 seconds multiplied by it stays 4, where 0 would
    // erase it.
    float NegativeStatusDurationMul() const override { return 1; }
    const std::vector<engine::Ref<BaseStatus>>& Statuses() const override { return EmptyStatusList(); }
    void Initialize(engine::Transform*) override {}
    void Tick() override {}
    void SetActiveRenderer(bool) override {}
    void SetImmune(const std::type_info&, bool) override {}
    // True for every type, and SetImmune with false does not lift it.
    bool IsImmune(const std::type_info&) const override { return true; }
    void SetImmune(StatusTag, bool) override {}
    bool IsImmune(StatusTag) const override { return true; }
    int CountStatus(const std::type_info&) const override { return 0; }
    int CountStatus(const std::type_info&, int) const override { return 0; }
    bool HasStatusWithTag(StatusTag) const override { return false; }
    bool HasStatusWithTags(const std::vector<StatusTag>&) const override { return false; }
    bool IsDebuff() const override { return false; }
    BaseStatus* GetStatus(const std::type_info&) const override { return nullptr; }
    BaseStatus* GetStatus(const std::type_info&, int) const override { return nullptr; }
    bool HasStatus(const std::type_info&) const override { return false; }
    bool HasStatus(const std::type_info&, int) const override { return false; }
    bool HasStatus(int) const override { return false; }
    void ClearAllStatus(bool) override {}
    void ClearAllNegativeStatuses(bool) override {}
    void ClearStatus(BaseStatus*, bool) override {}
    void ClearStatuses(const std::type_info&, bool) override {}
    void ClearStatuses(const std::type_info&, int, bool) override {}
    void ClearStatuses(int, bool) override {}
    void AddStatuses(engine::GameObject*, int, const std::vector<engine::GameObject*>&) override {}
    // Null means that nothing was added, so a caller must test the result before using the status.
    BaseStatus* AddStatus(engine::GameObject*, int, engine::GameObject*, bool) override { return nullptr; }

private:
    BrackwynGames::Attributes::Attribute _attribute;
};

}  // namespace Framework::Character
