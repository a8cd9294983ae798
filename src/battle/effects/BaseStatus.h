#pragma once
// A timed effect on one actor, made from a pooled template and placed under the actor by its status
// engine. The base holds what every kind shares: duration and timer, the permanent, override, stacking
// and negative flags, tags, the source, the per-frame step and the stop sequence. Kinds override
// StartStatus / Execute / End (calling the base first) to act on their actor.
#include <vector>

#include "battle/effects/StatusTag.h"
#include "battle/effects/TemplateValues.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/events/MulticastEvent.h"

namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Status {

class BaseStatusPlacement;

class BaseStatus : public engine::Behaviour {
public:
    engine::Transform* CachedTransform() const { return _trans; }
    bool Permanent() const { return _permanent; }
    virtual float Duration() const { return _duration; }
    // On a template this sets the duration of every status later made from it.
    virtual void SetDuration(float seconds) { _duration = seconds; }
    int MaxStack() const { return _maxStack; }
    int MaxGlobalStack() const { return _maxGlobalStack; }
    bool Stackable() const { return _maxStack > 0; }
    // Kinds that always replace a running copy from the same source answer true whatever the template says.
    virtual bool Override() const { return _override; }
    // Kinds that are always harmful answer true whatever the template says.
    virtual bool IsNegative() const { return _negative; }
    const std::vector<StatusTag>& Tags() const { return _tags; }
    bool IgnoreDuration() const { return _ignoreDuration; }
    // Clearing it also puts the timer back to 0 (a full duration from now).
    void SetIgnoreDuration(bool ignore);
    // True from StartStatus until the status ends.
    bool IsRunning() const { return start; }
    float RemainingTimePercentage() const;

    int SourceId = -1;
    engine::Ref<engine::GameObject> SourceSceneObject;
    engine::GameObject* SourceObject() const { return SourceSceneObject.Get(); }

    // Called by the engine once placed: running, timer 0.
    virtual void StartStatus();
    // The engine's per-frame step: the kind's effect, then the timer and the expiry.
    void Tick();
    // Ends the status now: "rst" with the object it hangs under, End(), back to the pool.
    virtual void Stop();
    // Lengthens the remaining time by amount, never beyond a full duration.
    virtual void IncreaseDuration(float amount);
    void ResetDuration() { _durationTimer = 0; }
    bool HasTag(StatusTag tag) const;
    // Shows or hides the status's visual; the base has none.
    virtual void SetActiveRenderer(bool active) {}
    // Hooks for kinds driven by an attribute group; empty here, and the engine never calls them.
    virtual void OnSubcribeAttributeUpdater(Attributes::AttributeGroup* group) {}
    virtual void OnUpdateAttribute(Attributes::AttributeGroup* group) {}
    BaseStatusPlacement* StatusPlacement() const { return _statusPlacement.Get(); }

    // Raised at the end of the base StartStatus, once the status runs with its new source: companions
    // that depend on the source (the damage adapter) bind here.
    using StartedEvent = BrackwynGames::EventSystem::MulticastEvent<BaseStatus*>;
    StartedEvent& OnStarted() { return _onStarted; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    // The object hooks route to the Engine* hooks below; kinds override those, calling the base first.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // Once, when the copy is made: caches the transform and remembers the template's values.
    virtual void EngineAwake();
    // At every enable, after the template's values were restored and the run-time state reset.
    virtual void EngineEnable() {}
    virtual void EngineStart() {}
    // Disabled while running (its actor disabled or given back): ended, source forgotten, dropped from
    // its engine and given back to the pool.
    virtual void EngineDisable();
    // The kind's per-frame effect; empty in the base.
    virtual void Execute() {}
    // The kind's clean-up; the base stops the timer and the running flag.
    virtual void End();
    // Back to the pool it came from, unless the pool service has gone with the scene.
    void GiveBackToPool();

    bool start = false;

private:
    bool _permanent = false;
    bool _ignoreDuration = false;
    float _duration = 0;
    bool _override = false;
    int _maxStack = 0;
    int _maxGlobalStack = 10;
    bool _negative = false;
    std::vector<StatusTag> _tags;
    engine::Ref<BaseStatusPlacement> _statusPlacement;  // found among the children when unset
    engine::Transform* _trans = nullptr;
    float _durationTimer = 0;
    bool _awoken = false;
    Damage::TemplateValues _templateValues;
    StartedEvent _onStarted;
};

}  // namespace Framework::Status
