/*
 * Strikes the actors inside a circle around _center, or around its own node when none is set. The
 * strike is timed in one of three ways: at once in Begin, on a named animation event, or
 * repeatedly from Run over a duration. All three end in DamageArea, which queries physics, deals
 * the damage, raises the battle events and spawns the hit effects. Begin chooses the layer mask
 * and clears the timers that the later steps rely on, and the size of _targets limits how many
 * colliders one strike can take.
 */
#include "battle/tasks/AreaDamageTask.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/BaseSkill.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Burst.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ExtensionLayerMask.h"

namespace Framework::Tasks {

using Character::Actor;
using Character::BattleEvents;

void AreaDamageTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_hitEffect", _hitEffect);
    f("_lastHitEffect", _lastHitEffect);
    f("_targetAllies", _targetAllies);
    f.LayerMask("_enemyMask", _enemyMask);
    f("_damageDealer", _damageDealer);
    f("_center", _center);
    f("_radius", _radius);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
    f("_animationName", _animationName);
    f("_eventName", _eventName);
    f("_loop", _loop);
    f("_duration", _duration);
    f("_period", _period);
    f("_usingMaskOfBullet", _usingMaskOfBullet);
    f("_bullet", _bullet);
    f("_onHit", _onHit);
}

// Resizes the buffer along with the number, because the buffer's length is the real limit of a
// strike. Zero or a negative number leaves it empty, and DamageArea then returns before it does
// anything.
void AreaDamageTask::SetTargetNumber(int number) {
    _targetNumber = number;
    _targets.assign(static_cast<size_t>(std::max(0, number)), nullptr);
}

void AreaDamageTask::EngineAwake() {
    SkillTask::EngineAwake();
    _targets.assign(static_cast<size_t>(std::max(0, _targetNumber)), nullptr);
    // A dealer wired on the template wins; the one on the same game object is only a fallback.
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
}

void AreaDamageTask::EngineStart() {
    SkillTask::EngineStart();
    Actor* caster = Caster();
    if (!caster || _eventName.empty()) return;
    // The event is looked up once and kept, so OnAnimationEvent can compare pointers instead of
    // names. Nothing is subscribed when the animation has no such event.
    _attackEventData = caster->AnimationEngine()->FindEvent(_eventName);
    if (_attackEventData) SubscribeAnimationEvents(caster);
}

void AreaDamageTask::Begin() {
    SkillTask::Begin();
    // The caster decides the mask whenever there is one: its own layer for allies, its enemy mask
    // otherwise. The bullet's mask is used only without a caster, and if neither applies the mask
    // already held stays in force.
    if (Actor* caster = Caster())
        _enemyMask =
            _targetAllies ? ExtensionLayerMask::Bit(caster->gameObject()->layer()) : caster->EnemyLayerMask();
    else if (_usingMaskOfBullet && _bullet)
        _enemyMask = _bullet->EnemyLayer();
    _periodTimer = _durationTimer = 0;
    // Such a node has to complete here, since Run has no animation to wait for and returns early
    // on a duration of 0.
    if (_animationName.empty() && _duration == 0) {
        DamageArea();
        SetIsCompleted(true);
    }
}

void AreaDamageTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    if (!IsRunning() || !_attackEventData || e.data != _attackEventData) return;
    Actor* caster = Caster();
    // The same event may be reached from another animation, so the strike also requires this
    // node's animation to be playing.
    if (!caster || !caster->AnimationEngine()->IsPlaying(_animationName)) return;
    DamageArea();
}

void AreaDamageTask::Run() {
    SkillTask::Run();
    if (!_animationName.empty())
        if (Actor* caster = Caster()) {
            Character::IAnimationEngine* anim = caster->AnimationEngine();
            // Completion is asked about only once EnsureSetAnimation returns true, so the end of a
            // different animation does not finish this node.
            if (anim->EnsureSetAnimation(_animationName, _loop) && anim->IsCurrentAnimationComplete())
                SetIsCompleted(true);
        }
    // With an event name set, the event drives the strikes and the timers stay idle.
    if (!_eventName.empty() || _duration <= 0) return;
    float dt = engine::Time::deltaTime();
    _periodTimer += dt;
    _durationTimer += dt;
    // The timer restarts from zero and drops the excess, so strikes fall on frame boundaries: a
    // period of 0.5 with frames of 0.2 strikes about every 0.6 seconds. The first strike comes
    // after a full period, and one due on the last frame still lands because this test precedes
    // the duration's.
    if (_periodTimer >= _period) {
        _periodTimer = 0;
        DamageArea();
    }
    if (_durationTimer >= _duration) {
        SetIsCompleted(true);
        _durationTimer = 0;
    }
}

void AreaDamageTask::DamageArea() {
    Damage::DamageDealer* dealer = _damageDealer.Get();
    if (!dealer || _targets.empty()) return;
    // Clears the colliders left from the previous strike before the query fills the buffer again.
    std::fill(_targets.begin(), _targets.end(), nullptr);
    engine::Vector3 c = _center ? _center->transform()->position() : transform()->position();
    engine::Vector2 centre{c.x, c.y};
    int found = engine::Physics2D::OverlapCircleNonAlloc(
        centre, _radius, std::span<engine::Collider2D*>(_targets), _enemyMask);
    // The struck area shows on the ground, whether it caught anyone or not.
    engine::Burst::Spawn(gameObject()->engine(), centre, _radius, "Effect/Explosion");
    if (found <= 0) return;
    int skillId = Skill() ? Skill()->Id() : NO_SKILL;
    // The buffer is reused by nested strikes a handler may cause; walk a copy of this strike's entries.
    std::vector<engine::Ref<engine::Collider2D>> hits;
    for (int i = 0; i < found && i < static_cast<int>(_targets.size()); ++i)
        hits.push_back(_targets[static_cast<size_t>(i)]);
    for (const auto& col : hits) {
        if (!col) continue;
        Actor* actor = col->gameObject()->GetInterface<Actor>();
        // Touching the circle with a collider is not enough; the actor's own InsideCircle test
        // must pass as well.
        if (!actor || !actor->InsideCircle(centre, _radius)) continue;
        Actor* caster = Caster();
        BattleEvents::TryHit(caster, col->gameObject(), skillId);
        bool lastHit = false;
        bool landed = dealer->DealDamage(caster, actor, skillId, lastHit);
        // Runs for each attempted hit, even one that did not land, whereas OnDealDamage and the
        // Hit events below follow only landed damage.
        _onHit.Invoke();
        if (!landed) continue;
        OnDealDamage.Invoke(actor);
        BattleEvents::Hit(caster, actor->gameObject()->GetInstanceID(), skillId);
        BattleEvents::HitTarget(caster, actor, skillId);
        engine::Vector3 at = actor->CachedTransform()->position();
        // Lifts the point by half the actor's height: a position at y 2 with a height of 3 gives
        // 3.5.
        at.y += actor->Height() * 0.5f;
        SpawnEffect(lastHit ? _lastHitEffect.Get() : _hitEffect.Get(), at);
    }
}

void AreaDamageTask::SpawnEffect(engine::GameObject* effect, engine::Vector3 at) {
    if (!effect) return;
    engine::GameObject* spawned =
        BrackwynGames::Pooling::PoolFactory::Spawn(effect, at, engine::Quaternion::Identity());
    if (!spawned) return;
    // The effect's right axis points from the node to the struck actor's centre.
    engine::Vector3 from = transform()->position();
    // The factor turns radians into degrees. A target one unit right of and one unit above the
    // node gives an angle of 45.
    float angle = std::atan2(at.y - from.y, at.x - from.x) * 57.2957795f;
    spawned->transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::AreaDamageTask);
