/*
 * Drives a combo from two sides: Run polls the input and the animation, while animation events
 * bring the strikes, the steps and the combo points. They meet in three flags. A strike opens the
 * combo check, Run turns an open check into permission to go on, and ComboPoint spends that
 * permission on the next swing or finishes the task. The events are looked up and subscribed in
 * EngineStart, so that has to run before a swing can strike.
 */
#include "battle/tasks/ComboSkillTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"

namespace Framework::Tasks {

using Character::Actor;

void ComboSkillTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animations", _animations);
    f("_moveForwardDistance", _moveForwardDistance);
    f("_eventName", _eventName);
    f("_damageDealer", _damageDealer);
    f("_syncTimeScale", _syncTimeScale);
}

bool ComboSkillTask::AiOn() const {
    Actor* caster = Caster();
    return caster && caster->EnableAI();
}

void ComboSkillTask::EngineAwake() {
    SkillTask::EngineAwake();
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
}

void ComboSkillTask::EngineStart() {
    SkillTask::EngineStart();
    Actor* caster = Caster();
    if (!caster) return;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (!_eventName.empty()) _attackEventData = anim->FindEvent(_eventName);
    _moveEventData = anim->FindEvent("move");
    _comboEventData = anim->FindEvent("chuyen");
    if (!_attackEventData && !_moveEventData && !_comboEventData) return;
    SubscribeAnimationEvents(caster);
}

// Turns the caster only under AI control; a player's caster keeps its facing.
void ComboSkillTask::FaceTarget() {
    Actor* caster = Caster();
    if (caster && AiOn())
        if (Actor* target = caster->TargetFinder()->CurrentTargetEnemy())
            caster->MovementEngine()->LookAt(target->CachedTransform()->position());
}

void ComboSkillTask::Begin() {
    SkillTask::Begin();
    if (FacesTargetFirst()) FaceTarget();
    _currentAnimationIndex = 0;
    // Without animations no event could trigger the strike, so it happens here and the task
    // completes at once.
    if (_animations.empty()) {
        _currentAnimation.clear();
        Attack();
        SetIsCompleted(true);
        return;
    }
    _endCombo = _canCombo = _canCheckingCombo = false;
    _currentAnimation = _animations[0];
    Actor* caster = Caster();
    if (!caster) return;
    caster->MovementEngine()->SetIsMoving(false);
    if (!FacesTargetFirst()) FaceTarget();
}

void ComboSkillTask::End() {
    SkillTask::End();
    Actor* caster = Caster();
    if (!caster) return;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    // Interrupt restores only the time scale; this change of animation belongs to End alone.
    anim->ChangeAnimation(caster->PlayerInput()->IsUsingJoystick() ? "run" : "idle", true);
    if (_syncTimeScale) anim->SetTimeScale(1);
}

void ComboSkillTask::Interrupt() {
    SkillTask::Interrupt();
    Actor* caster = Caster();
    if (caster && _syncTimeScale) caster->AnimationEngine()->SetTimeScale(1);
}

void ComboSkillTask::Run() {
    SkillTask::Run();
    Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (_syncTimeScale) FollowAttackTimeScale();
    if (PlayerSteersAway()) {
        SetIsCompleted(true);
        return;
    }
    bool ai = AiOn();
    bool manualBasic = SkillId() == Skills::BaseSkill::BASIC_ATTACK && !ai;
    // The permission is latched: once the button was held during an open check, letting go before
    // the combo point does not withdraw it.
    if (_canCheckingCombo && (ai || caster->PlayerInput()->IsHoldingAttackButton())) _canCombo = true;
    if (_currentAnimation.empty()) return;
    // ComboPoint changes only the name of the swing; this call is what puts the new animation on
    // the caster.
    if (!anim->EnsureSetAnimation(_currentAnimation, false)) return;
    if (!anim->IsCurrentAnimationComplete()) return;
    bool last = _currentAnimationIndex + 1 >= static_cast<int>(_animations.size());
    // A player's basic attack does not end because its last swing has played out; it ends at a
    // combo point without permission. Others also finish after the last swing: with 3 animations,
    // index 2 gives 2 + 1 >= 3.
    if (manualBasic ? _endCombo : (_endCombo || last)) SetIsCompleted(true);
}

void ComboSkillTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    // Events that were not found stay null, so an event without data must be dropped here or it
    // would match one of them below.
    if (!IsRunning() || !e.data) return;
    Actor* caster = Caster();
    if (!caster || !caster->AnimationEngine()->IsPlaying(_currentAnimation)) return;
    if (e.data == _attackEventData)
        Attack();
    else if (e.data == _moveEventData)
        MoveForward();
    else if (e.data == _comboEventData)
        ComboPoint();
}

void ComboSkillTask::MoveForward() {
    Actor* caster = Caster();
    Character::IMovementEngine* move = caster->MovementEngine();
    engine::Vector3 to =
        caster->CachedTransform()->position() + move->FacingDirection() * _moveForwardDistance;
    move->ForceMoveTweening(to, 0.1f, nullptr, true, false, 1);
}

void ComboSkillTask::ComboPoint() {
    // Without permission the task completes at the combo point itself and does not wait for the
    // swing to play out.
    if (!_canCombo) {
        SetIsCompleted(true);
        return;
    }
    bool ai = AiOn();
    if (ai && EndsComboEarly()) {
        // Unlike the case above, the flag lets the current swing finish; Run completes the task
        // afterwards.
        _endCombo = true;
        return;
    }
    int count = static_cast<int>(_animations.size());
    if (ai && _currentAnimationIndex + 1 >= count) {
        _endCombo = true;
        return;
    }
    // Both flags start over for the new swing, so a player needs a new strike and a held button
    // before the next combo point.
    _canCheckingCombo = false;
    _canCombo = ai && AiKeepsComboArmed();
    // With 3 animations a player goes 0, 1, 2 and back to 0; the AI never wraps, because the check
    // above stops it at index 2.
    _currentAnimationIndex = count > 0 ? (_currentAnimationIndex + 1) % count : 0;
    _currentAnimation = count > 0 ? _animations[static_cast<size_t>(_currentAnimationIndex)] : std::string();
    if (Skills::BaseSkill* skill = Skill()) skill->InvokeCastingSkill();
}

}  // namespace Framework::Tasks
