/*
 * Holds a unit's statuses in one list that AddStatus fills and the removal message empties. The
 * rules for admission sit beside it: a lock, a flag against negative statuses, and sets of immune
 * kinds and tags that Initialize rebuilds from the authored lists. Queries read the list directly
 * and compare exact classes.
 */
#pragma once
// A unit's status container: decides whether a status may be added (lock, immunities, stack limits),
// places new statuses under the unit from the object pool, refreshes or replaces existing ones, ticks
// them once a frame and answers queries. Announces placed statuses as "ast" and drops stopped ones on
// hearing "rst" for its own object.
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "battle/effects/IStatusEngine.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/attributes/Attribute.h"

namespace Framework::Status {

class StatusEngine : public engine::Behaviour, public Character::IStatusEngine {
public:
    BrackwynGames::Attributes::Attribute& NegativeDurationMultiplier() override {
        return _negativeDurationMultiplier;
    }
    // Blocks additions, forced ones included. Statuses already placed keep ticking and can still
    // be cleared.
    void SetIsLocked(bool locked) override { _isLocked = locked; }
    bool IsLocked() const override { return _isLocked; }
    void SetIgnoreNegativeStatus(bool ignore) override { _immuneNegativeStatus = ignore; }
    bool IgnoreNegativeStatus() const override { return _immuneNegativeStatus; }
    // Sets the base value only, while the getter returns the final value, so modifiers on the
    // attribute still count. It affects statuses placed later, not those already running.
    void SetNegativeStatusDurationMul(float value) override {
        _negativeDurationMultiplier.SetBaseValue(value);
    }
    float NegativeStatusDurationMul() const override { return _negativeDurationMultiplier.Value(); }
    // This is the live list, not a copy: stopping a status while iterating over it can invalidate
    // the iteration. Entries may also refer to destroyed statuses, so test each one before use.
    const std::vector<engine::Ref<BaseStatus>>& Statuses() const override { return _statuses; }
    void Initialize(engine::Transform* root) override;
    void Tick() override;
    void SetActiveRenderer(bool active) override;
    void SetImmune(const std::type_info& kind, bool immune) override;
    bool IsImmune(const std::type_info& kind) const override;
    void SetImmune(StatusTag tag, bool immune) override;
    bool IsImmune(StatusTag tag) const override;
    int CountStatus(const std::type_info& kind) const override;
    int CountStatus(const std::type_info& kind, int sourceId) const override;
    bool HasStatusWithTag(StatusTag tag) const override;
    bool HasStatusWithTags(const std::vector<StatusTag>& tags) const override;
    bool IsDebuff() const override;
    BaseStatus* GetStatus(const std::type_info& kind) const override;
    BaseStatus* GetStatus(const std::type_info& kind, int sourceId) const override;
    bool HasStatus(const std::type_info& kind) const override { return GetStatus(kind) != nullptr; }
    bool HasStatus(const std::type_info& kind, int sourceId) const override {
        return GetStatus(kind, sourceId) != nullptr;
    }
    bool HasStatus(int sourceId) const override;
    void ClearAllStatus(bool forced) override;
    void ClearAllNegativeStatuses(bool forced) override;
    void ClearStatus(BaseStatus* status, bool forced) override;
    void ClearStatuses(const std::type_info& kind, bool forced) override;
    void ClearStatuses(const std::type_info& kind, int sourceId, bool forced) override;
    void ClearStatuses(int sourceId, bool forced) override;
    void AddStatuses(engine::GameObject* source, int sourceId,
                     const std::vector<engine::GameObject*>& templates) override;
    BaseStatus* AddStatus(engine::GameObject* source, int sourceId, engine::GameObject* statusTemplate,
                          bool forced) override;

    // "rst": drops the status when it hung under this engine's object.
    void OnRemoveStatus(engine::GameObject* object, BaseStatus* status);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    // Defined in the source file, so it can only be used there.
    template <class Pred>
    void ClearWhere(bool forced, Pred pred);

    BrackwynGames::Attributes::Attribute _negativeDurationMultiplier;
    bool _immuneNegativeStatus = false;
    std::vector<std::string> _immuneStatuses;  // registered status class names
    std::vector<StatusTag> _immuneTag;
    // The sets that the checks read. SetImmune changes them at run time, and those changes last
    // until the next Initialize.
    std::set<std::type_index> _immuneStatusTypes;
    std::set<StatusTag> _immuneTags;
    // The parent for spawned statuses; when it is none, the engine's own transform is used.
    engine::Ref<engine::Transform> _trans;
    std::vector<engine::Ref<BaseStatus>> _statuses;
    // Kept as a member so that its capacity is reused from frame to frame. Its pointers have
    // meaning only during a Tick.
    std::vector<BaseStatus*> _tickScratch;
    bool _isLocked = false;
    // Pairs the listener added in Initialize with its removal in OnDestroy, so neither is done
    // twice.
    bool _subscribed = false;
};

}  // namespace Framework::Status
