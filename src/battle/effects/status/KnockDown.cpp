/*
 * Throws a unit away from the source of the status, keeps it helpless on the ground, then gives
 * control back. OnBegin either refuses at once or locks skills and movement and starts a path
 * tween whose end calls OnCompleteKnockDown. That sets the flag by which OnTick switches the
 * collider off once the flight is over. OnFinish undoes all this only if _thrown shows that this
 * use passed the refusal test.
 */
#include "battle/effects/status/KnockDown.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/ControlStatus.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Constants.h"

namespace Framework::Status {

using Character::Actor;

void KnockDown::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_knockDownDuration", _knockDownDuration);
    f("_distMin", _distMin);
    f("_distMax", _distMax);
    f("_heightMin", _heightMin);
    f("_heightMax", _heightMax);
    f("_tweeningType", _tweeningType);
}

void KnockDown::OnBegin(Actor& actor) {
    _completeKnockDown = false;
    _thrown = false;
    Character::IStatusEngine* statuses = actor.StatusEngine();
    if (!actor.AnimationEngine()->HasAnimation(THROW_ANIMATION) || statuses->HasStatus<Shackle>() ||
        statuses->HasStatus<Stun>()) {
        // _thrown is still false here, so OnFinish leaves alone any locks that a stun or shackle
        // holds and grants no immunity.
        Stop();
        return;
    }
    _thrown = true;
    actor.FlashingWhite();
    const float throwTime = actor.AnimationEngine()->GetAnimationDuration(THROW_ANIMATION);
    // Covers flight and lying time: a throw animation of 0.5 s and the default 1 s on the ground
    // make 1.5 s.
    SetDuration(throwTime + _knockDownDuration);
    actor.MovementEngine()->SetBlockMovement(true);
    actor.SkillEngine()->SetIsLocked(true);
    actor.SkillEngine()->InterrupAllSkills();
    // At normal speed the animation lasts throwTime, the same time the tween takes, so both end
    // together.
    actor.AnimationEngine()->SetTimeScale(1);
    actor.SetActiveHealthBar(false);

    const engine::Vector3 a = actor.CachedTransform()->position();
    engine::GameObject* source = SourceObject();
    // Without a source the unit's own position stands in, so dx and sign are 0 and it goes
    // straight up and down.
    const engine::Vector3 s = source ? source->transform()->position() : a;
    const float dx = a.x - s.x;
    const float sign = dx > 0 ? 1.0f : (dx < 0 ? -1.0f : 0.0f);
    const float distance = engine::Random::Range(_distMin, _distMax);
    // Only x changes: a unit at x = 3 with its source at x = 5 has sign -1, and a distance of 0.8
    // lands it at 2.2 with the peak above 2.6.
    const engine::Vector3 landing{a.x + sign * distance, a.y, a.z};
    const float height = engine::Random::Range(_heightMin, _heightMax);
    const engine::Vector3 peak{(a.x + landing.x) * 0.5f, a.y + height, a.z};
    _pts[0] = a;
    _pts[1] = a;
    _pts[2] = peak;
    _pts[3] = landing;
    _pts[4] = landing;
    actor.MovementEngine()->LookAt(s);
    // The callback holds a Ref, not a bare pointer, so a tween that outlives this status finds
    // nothing to call.
    _tweenId =
        engine::Tweens::Current()
            .FollowPath(actor.CachedTransform(), std::vector<engine::Vector3>(_pts, _pts + 5), throwTime)
            .Easing(_tweeningType)
            .WhenDone([self = engine::Ref<KnockDown>(this)] {
                if (KnockDown* k = self.Get()) k->OnCompleteKnockDown();
            })
            .id();
}

void KnockDown::OnCompleteKnockDown() {
    Actor* actor = Holder();
    if (!actor) return;
    if (engine::Transform* graphic = actor->GraphicTransform()) graphic->SetLocalPosition({});
    _completeKnockDown = true;
}

void KnockDown::OnTick(Actor& actor) {
    if (_completeKnockDown) actor.SetActiveCollider(false);
    // Lock, state and animation are set again every frame, so a change made elsewhere does not
    // free the unit early.
    actor.SkillEngine()->SetIsLocked(true);
    actor.ChangeToEmptyState();
    actor.AnimationEngine()->ChangeAnimation(THROW_ANIMATION, false);
}

void KnockDown::OnFinish(Actor& actor) {
    if (!_thrown) return;
    _thrown = false;
    actor.SetActiveHealthBar(true);
    actor.BackToDefaultState();
    actor.SkillEngine()->SetIsLocked(false);
    actor.MovementEngine()->SetBlockMovement(false);
    actor.SetActiveCollider(true);
    if (engine::GameObject* immunity = SceneAlive() ? Constants::PREFAB_STATUS_IMMUNE_KNOCKDOWN() : nullptr)
        actor.StatusEngine()->AddStatus(SourceObject(), SourceId, immunity, true);
    // If the status ends in mid-flight, the tween must not go on moving a unit that has its
    // control back.
    engine::Tweens::Current().Kill(_tweenId);
    _tweenId = 0;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::KnockDown);
