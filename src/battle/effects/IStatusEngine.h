#pragma once
// The container of a unit's statuses, reached through Actor::StatusEngine(), which hands out the shared
// do-nothing engine when the unit has none. Status kinds are compared by exact class.
#include <typeinfo>
#include <vector>

#include "battle/effects/StatusTag.h"
#include "engine/Ref.h"

namespace BrackwynGames::Attributes {
class Attribute;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Character {

class IStatusEngine {
public:
    using BaseStatus = Status::BaseStatus;
    using StatusTag = Status::StatusTag;
    virtual ~IStatusEngine() = default;

    // The multiplier applied to the duration of each newly placed negative status.
    virtual BrackwynGames::Attributes::Attribute& NegativeDurationMultiplier() = 0;
    // While locked no status can be added.
    virtual void SetIsLocked(bool locked) = 0;
    virtual bool IsLocked() const = 0;
    virtual void SetIgnoreNegativeStatus(bool ignore) = 0;
    virtual bool IgnoreNegativeStatus() const = 0;
    virtual void SetNegativeStatusDurationMul(float value) = 0;
    virtual float NegativeStatusDurationMul() const = 0;
    // The live statuses, oldest first.
    virtual const std::vector<engine::Ref<BaseStatus>>& Statuses() const = 0;
    // Called once when the actor's object is created, with the actor's transform.
    virtual void Initialize(engine::Transform* root) = 0;
    // The last step of the actor's frame.
    virtual void Tick() = 0;
    virtual void SetActiveRenderer(bool active) = 0;
    virtual void SetImmune(const std::type_info& kind, bool immune) = 0;
    virtual bool IsImmune(const std::type_info& kind) const = 0;
    virtual void SetImmune(StatusTag tag, bool immune) = 0;
    virtual bool IsImmune(StatusTag tag) const = 0;
    virtual int CountStatus(const std::type_info& kind) const = 0;
    virtual int CountStatus(const std::type_info& kind, int sourceId) const = 0;
    virtual bool HasStatusWithTag(StatusTag tag) const = 0;
    virtual bool HasStatusWithTags(const std::vector<StatusTag>& tags) const = 0;
    virtual bool IsDebuff() const = 0;
    // The first (oldest) live status of that kind (and source), or none.
    virtual BaseStatus* GetStatus(const std::type_info& kind) const = 0;
    virtual BaseStatus* GetStatus(const std::type_info& kind, int sourceId) const = 0;
    virtual bool HasStatus(const std::type_info& kind) const = 0;
    virtual bool HasStatus(const std::type_info& kind, int sourceId) const = 0;
    virtual bool HasStatus(int sourceId) const = 0;
    virtual void ClearAllStatus(bool forced) = 0;
    virtual void ClearAllNegativeStatuses(bool forced) = 0;
    virtual void ClearStatus(BaseStatus* status, bool forced) = 0;
    virtual void ClearStatuses(const std::type_info& kind, bool forced) = 0;
    virtual void ClearStatuses(const std::type_info& kind, int sourceId, bool forced) = 0;
    virtual void ClearStatuses(int sourceId, bool forced) = 0;
    virtual void AddStatuses(engine::GameObject* source, int sourceId,
                             const std::vector<engine::GameObject*>& templates) = 0;
    // The placed or refreshed status, or none when refused.
    virtual BaseStatus* AddStatus(engine::GameObject* source, int sourceId,
                                  engine::GameObject* statusTemplate, bool forced) = 0;

    // Exact-kind forms.
    template <class T>
    void SetImmune(bool immune) {
        SetImmune(typeid(T), immune);
    }
    template <class T>
    int CountStatus() const {
        return CountStatus(typeid(T));
    }
    template <class T>
    int CountStatus(int sourceId) const {
        return CountStatus(typeid(T), sourceId);
    }
    template <class T>
    T* GetStatus() const {
        return static_cast<T*>(GetStatus(typeid(T)));
    }
    template <class T>
    T* GetStatus(int sourceId) const {
        return static_cast<T*>(GetStatus(typeid(T), sourceId));
    }
    template <class T>
    bool HasStatus() const {
        return HasStatus(typeid(T));
    }
    template <class T>
    bool HasStatus(int sourceId) const {
        return HasStatus(typeid(T), sourceId);
    }
    template <class T>
    void ClearStatuses(bool forced) {
        ClearStatuses(typeid(T), forced);
    }
    template <class T>
    void ClearStatuses(int sourceId, bool forced) {
        ClearStatuses(typeid(T), sourceId, forced);
    }
};

}  // namespace Framework::Character
