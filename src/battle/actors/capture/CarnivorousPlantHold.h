#pragma once
// The carnivorous plant holds what it swallowed for _duration seconds, then spits: on the spit
// animation's "attack" event the captive reappears at _spitOutStart and slides to _spitOutEnd, is
// switched on again, and the plant goes back to idle. If the hold is left any other way (the plant
// falls, is captured or given back), the captive is let out where it was swallowed.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
struct Event;
struct EventData;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace Framework::Character {

class CarnivorousPlantHold : public BrackwynGames::StateMachine::State<Actor> {
public:
    static constexpr const char* SpitEventName = "attack";
    static constexpr float SpitOutDuration = 0.1f;

    Actor* HoldActor() const { return _holdActor.Get(); }
    void SetHoldActor(Actor* actor) { _holdActor = actor; }
    bool Releasing() const { return _release; }
    float Timer() const { return _timer; }
    float Duration() const { return _duration; }

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;
    // The plant's skeleton events: the spit's "attack" event lets the captive out.
    void OnSpitOut(const engine::Event& e);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    void EndSpitOut();

    std::string _holdAnimation;
    std::string _spitAnimation;
    std::string _awakeIdleAnimation;
    engine::Ref<engine::SkeletonAnimation> _frontLeaf;
    engine::Ref<engine::SkeletonAnimation> _backLeaf;
    engine::Ref<engine::Transform> _spitOutStart;
    engine::Ref<engine::Transform> _spitOutEnd;
    float _duration = 5;
    const engine::EventData* _spitEventData = nullptr;  // owned by the skeleton data asset
    float _timer = 0;
    bool _release = false;
    engine::Ref<Actor> _holdActor;
    int _spitTweenId = 0;
    bool _subscribed = false;
};

}  // namespace Framework::Character
