#pragma once
// A struck unit slides away along the direction of the blow (as its HitDetectionState recorded it) and
// hits the first enemy in its path, once: it is marked dead so that later contacts are ignored, deals
// its damage and fires _onHitTarget. A slide that hits nothing fires _onReachDestination at its end.
#include <cstdint>
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventList.h"
#include "framework/statemachine/State.h"

namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Character {

class SlidingState : public BrackwynGames::StateMachine::State<Actor> {
public:
    engine::Vector3 Destination() const { return _dest; }
    int TweenId() const { return _tweenId; }

    void Enter() override;
    void Exit() override;
    void TriggerEnterEvent2D(engine::Collider2D* other) override;
    bool HearsTriggerEvents() const override { return true; }
    // The slide's completion.
    void OnReachDestination();
    void Fields(engine::FieldVisitor& f) override;

private:
    float _slidingSpeed = 5;  // the slide's duration in seconds
    float _distance = 10;
    int32_t _enemyLayerMask = 0;
    bool _usingTagFilter = false;
    std::string _tag;
    engine::EventList _onHitTarget;
    engine::EventList _onReachDestination;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Vector3 _dest{};
    int _tweenId = 0;
};

}  // namespace Framework::Character
