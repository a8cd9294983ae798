/*
 * Holds the captive for _duration, then plays the spit animation and waits for its skeleton event,
 * which starts a slide of the captive to the end point. The end of the slide switches the captive
 * on and sends the plant to idle. The captive must be set before the state is entered, and Exit
 * frees whatever is still held.
 */
#include "battle/actors/capture/CarnivorousPlantHold.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/capture/CarnivorousPlantIdle.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

namespace Framework::Character {

void CarnivorousPlantHold::Fields(engine::FieldVisitor& f) {
    f("_holdAnimation", _holdAnimation);
    f("_spitAnimation", _spitAnimation);
    f("_awakeIdleAnimation", _awakeIdleAnimation);
    f("_frontLeaf", _frontLeaf);
    f("_backLeaf", _backLeaf);
    f("_spitOutStart", _spitOutStart);
    f("_spitOutEnd", _spitOutEnd);
    f("_duration", _duration);
}

void CarnivorousPlantHold::Initialize() {
    State<Actor>::Initialize();
    IAnimationEngine* anim = machine()->AnimationEngine();
    _spitEventData = anim->FindEvent(SpitEventName);
    // The flag keeps a repeated Initialize from subscribing twice, and OnDestroy unsubscribes only
    // if it is set.
    if (!_spitEventData || _subscribed) return;
    engine::Ref<CarnivorousPlantHold> self = this;
    anim->SubcribeEvent(this, [self](engine::TrackEntry&, const engine::Event& e) {
        if (self) self->OnSpitOut(e);
    });
    _subscribed = true;
}

void CarnivorousPlantHold::OnDestroy() {
    State<Actor>::OnDestroy();
    if (_subscribed)
        if (Actor* plant = machine()) plant->AnimationEngine()->UnsubcribeEvent(this);
}

void CarnivorousPlantHold::Enter() {
    State<Actor>::Enter();
    _release = false;
    _timer = 0;
    Actor* plant = machine();
    // Undoes the mirroring that the attack may have left on the graphic.
    if (engine::Transform* graphic = plant->GraphicTransform()) graphic->SetLocalScale({1, 1, 1});
    plant->AnimationEngine()->ChangeAnimation(_holdAnimation, true);
}

void CarnivorousPlantHold::Execute() {
    State<Actor>::Execute();
    if (!_release) {
        _timer += engine::Time::deltaTime();
        // The release latches until the next Enter or Exit. With _duration at 2 and ticks of 0.5
        // s, the fourth tick reaches 2 and asks for the spit animation in that same tick.
        if (_timer >= _duration) {
            _release = true;
            _timer = 0;
        }
    }
    if (_release) machine()->AnimationEngine()->EnsureSetAnimation(_spitAnimation, false);
}

void CarnivorousPlantHold::OnSpitOut(const engine::Event& e) {
    Actor* plant = machine();
    Actor* held = _holdActor.Get();
    // The event must be the very data found in Initialize and must come while the spit animation
    // plays, so other events on the skeleton don't release the captive.
    if (!plant || !held || e.data != _spitEventData || !plant->AnimationEngine()->IsPlaying(_spitAnimation))
        return;
    engine::Transform* heldTrans = held->CachedTransform();
    if (engine::Transform* start = _spitOutStart.Get()) {
        heldTrans->SetPosition(start->position());
        heldTrans->SetRotation(start->rotation());
    }
    held->SetActiveGraphic(true);
    held->AnimationEngine()->SetLock(false);
    held->AnimationEngine()->ChangeAnimation("idle", true);
    engine::Tweens& tweens = engine::Tweens::Current();
    // A second spit event replaces the running slide, so two tweens never pull at the same
    // captive.
    tweens.Kill(_spitTweenId);
    // Read after the move to the start point: without an end point the captive stays there, yet
    // the slide still runs its time and finishes the state.
    const engine::Vector3 end = _spitOutEnd ? _spitOutEnd->position() : heldTrans->position();
    // The slide is bound to the plant, not to the captive, so the plant always learns that it ended
    // (and goes back to idle) even when the captive is gone by then.
    engine::Ref<Actor> heldRef = held;
    engine::Ref<CarnivorousPlantHold> self = this;
    engine::Tween slide = tweens.To<engine::Vector3>(
        [heldRef, end] { return heldRef ? heldRef->CachedTransform()->position() : end; },
        [heldRef](engine::Vector3 p) {
            if (heldRef) heldRef->CachedTransform()->SetPosition(p);
        },
        end, SpitOutDuration);
    slide.Bind(gameObject()).WhenDone([self] {
        if (self) self->EndSpitOut();
    });
    _spitTweenId = slide.id();
}

// The captive is switched on, unless it died, and forgotten before the state change, so Exit has
// nothing left to free.
void CarnivorousPlantHold::EndSpitOut() {
    _spitTweenId = 0;
    Actor* plant = machine();
    if (Actor* held = _holdActor.Get()) {
        if (!held->Die()) held->SetActive(true);
        _holdActor.Reset(nullptr);
    }
    if (plant) plant->ChangeState<CarnivorousPlantIdle>();
}

void CarnivorousPlantHold::Exit() {
    State<Actor>::Exit();
    // Stops the slide first, so it can't go on moving a captive that has been let go or later send
    // the plant to idle from another state.
    engine::Tweens::Current().Kill(_spitTweenId);
    _spitTweenId = 0;
    _release = false;
    // Left before the spit ended (the plant fell, was captured or given back): the captive is let out
    // where it is instead of staying switched off for good.
    Actor* held = _holdActor.Get();
    _holdActor.Reset(nullptr);
    if (!held) return;
    held->SetActiveGraphic(true);
    held->AnimationEngine()->SetLock(false);
    if (!held->Die()) held->SetActive(true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::CarnivorousPlantHold);
