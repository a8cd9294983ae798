/*
 * Spawns pooled bullets, throwables, surfaces and a capturing object for skill and bullet steps. A
 * spawned bullet is given its enemy layer, owner and target position before StartBullet launches
 * it, and damage data is copied from a dealer onto the bullet's own. Several tasks do their work
 * in Begin and complete there; the two-sided volleys are timed by Update, and the throw waits for
 * an animation event.
 */
#include "battle/tasks/nodes/BulletSpawnTasks.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/effects/projectiles/ThrownObjects.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/EnemyRoster.h"
#include "battle/tasks/nodes/AttackCounter.h"
#include "engine/Engine.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "engine/camera/FollowCamera.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Tasks {

using BrackwynGames::Bullet2D::Bullet2D;
using BrackwynGames::Pooling::PoolFactory;

namespace {
// Overwrites the data of the bullet's own dealer. If the source, the bullet or its dealer is
// missing, nothing is copied and the bullet keeps what it has.
void CopyDamage(Damage::DamageDealer* from, Bullet2D* bullet) {
    if (from && bullet && bullet->DamageDealer()) bullet->DamageDealer()->CopyData(*from);
}
}  // namespace

void BothSideBulletTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_leftFP", _leftFP);
    f("_rightFP", _rightFP);
    f("_bulletTemplate", _bulletTemplate);
    f("_bulletPerAttack", _bulletPerAttack);
    f("_numberOfAttack", _numberOfAttack);
    f("_period", _period);
    f("_damageDealer", _damageDealer);
}

void BothSideBulletTask::EngineAwake() {
    SkillTask::EngineAwake();
    // Points are used in pairs of equal index, so surplus points on the longer side are never
    // used. Four left and three right points give three pairs.
    if (_leftFP.size() != _rightFP.size())
        engine::Log::Warning("BothSideBulletTask on '{}': {} left and {} right fire points; using {} pairs",
                             gameObject()->name(), _leftFP.size(), _rightFP.size(),
                             std::min(_leftFP.size(), _rightFP.size()));
}

void BothSideBulletTask::Begin() {
    SkillTask::Begin();
    _firing = true;
    _volley = 0;
    _wait = 0;
    // The first volley goes out at once; the period only separates later ones.
    Volley();
}

// Fires one volley, or finishes when all have been fired. With _numberOfAttack 3, volleys come at
// Begin and after one and two periods; the fourth call, after three periods, completes the task.
// The last volley is thus followed by a full period of waiting.
void BothSideBulletTask::Volley() {
    if (_volley >= _numberOfAttack) {
        _firing = false;
        SetIsCompleted(true);
        return;
    }
    Character::Actor* caster = Caster();
    const int pairs = static_cast<int>(std::min(_leftFP.size(), _rightFP.size()));
    engine::Engine* e = engine::Engine::CurrentOrNull();
    engine::FollowCamera* cam = e ? e->FindObjectOfType<engine::FollowCamera>() : nullptr;
    // Without a fire point pair or a template the volley is empty but still counted, so the task
    // finishes on schedule.
    for (int i = 0; i < _bulletPerAttack && pairs > 0 && _bulletTemplate; ++i) {
        if (cam) cam->Shake(1);
        // Side and pair are drawn anew for each bullet, which then flies to the point of the same
        // index on the other side.
        bool left = engine::Random::value() <= 0.5f;
        int index = engine::Random::Range(0, pairs);
        engine::Transform* from = (left ? _leftFP : _rightFP)[static_cast<size_t>(index)].Get();
        engine::Transform* to = (left ? _rightFP : _leftFP)[static_cast<size_t>(index)].Get();
        if (!from || !to) continue;
        auto* bullet =
            PoolFactory::Spawn<Bullet2D>(_bulletTemplate.Get(), from->position(), from->rotation());
        if (!bullet) continue;
        auto& kids = bullet->transform()->children();
        // Only the first child is turned, to face the flight direction; the bullet itself keeps
        // the fire point's rotation.
        if (!kids.empty())
            kids[0]->SetLocalRotation(left ? engine::Quaternion::Euler(0, 180, 0)
                                           : engine::Quaternion::Identity());
        if (caster) {
            bullet->SetEnemyLayer(caster->EnemyLayerMask());
            bullet->SetOwner(caster);
        }
        bullet->Target = to;
        bullet->TargetPosition = to->position();
        if (Skills::BaseSkill* skill = Skill()) bullet->SetSourceSkillId(skill->Id());
        CopyDamage(_damageDealer.Get(), bullet);
        // Layer, owner, target, skill ID and damage are set before this call, so the bullet starts
        // with them in place.
        bullet->StartBullet();
        ++_fired;
    }
    ++_volley;
    _wait = 0;
}

void BothSideBulletTask::Update() {
    if (!_firing) return;
    _wait += engine::Time::deltaTime();
    // At most one volley is fired per frame, however long the frame was, and the excess time is
    // dropped.
    if (_wait >= _period) Volley();
}

void BothSideBulletTask::Interrupt() {
    // Clearing the flag stops further volleys. Bullets already in flight are left alone, and the
    // task is not marked completed.
    _firing = false;
}

void ThrowTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_throwableTemplates", _throwableTemplates);
    f("_animation", _animation);
    f("_firePoint", _firePoint);
    f("_eventName", _eventName);
    f("_random", _random);
    f("_damageDealer", _damageDealer);
}

void ThrowTask::EngineStart() {
    SkillTask::EngineStart();
    Character::Actor* caster = Caster();
    if (!caster || _eventName.empty()) return;
    // The event is looked up once and kept for comparison in OnAnimationEvent. If the name is
    // empty or unknown, nothing is subscribed and the task only plays its animation.
    _eventData = caster->AnimationEngine()->FindEvent(_eventName);
    if (_eventData) SubscribeAnimationEvents(caster);
}

void ThrowTask::Begin() {
    SkillTask::Begin();
    if (Character::Actor* caster = Caster()) caster->MovementEngine()->SetIsMoving(false);
}

void ThrowTask::Run() {
    SkillTask::Run();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    // The animation is requested without looping, and its end completes the task whether or not
    // the event fired.
    if (anim->EnsureSetAnimation(_animation, false) && anim->IsCurrentAnimationComplete())
        SetIsCompleted(true);
}

void ThrowTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    Character::Actor* caster = Caster();
    engine::Transform* fp = _firePoint.Get();
    // The subscription covers the caster's other animations too, so an event counts only if it is
    // the one found at start and this task's animation is playing.
    if (!caster || !fp || !_eventData || e.data != _eventData ||
        !caster->AnimationEngine()->IsPlaying(_animation))
        return;
    // One event throws every set template: three templates mean three bullets from the same fire
    // point.
    for (const auto& t : _throwableTemplates) {
        engine::GameObject* tmpl = t.Get();
        auto* bullet = tmpl ? PoolFactory::Spawn<Bullet2D>(tmpl, fp->position(), fp->rotation()) : nullptr;
        if (!bullet) continue;
        bullet->SetEnemyLayer(caster->EnemyLayerMask());
        bullet->SetOwner(caster);
        CopyDamage(_damageDealer.Get(), bullet);
        // In random mode the landing point lies within the caster's movement bound; otherwise it
        // is the current target's position at this moment, which is not followed afterwards.
        if (_random) {
            bullet->TargetPosition = BrackwynGames::Util::MathUtils::RandomPointInBound2D(
                caster->MovementEngine()->MovementBound());
        } else if (Character::Actor* target = caster->TargetFinder()->CurrentTargetEnemy()) {
            bullet->TargetPosition = target->CachedTransform()->position();
        }
        bullet->StartBullet();
    }
}

void SnowManAttack::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_effect", _effect);
    f("_limit", _limit);
    f("_bigSnowManTemplate", _bigSnowManTemplate);
}

// Counts hits on the target itself, so different attackers add to the same count. With _limit 3,
// the first hit adds a counter at 1, the second makes it 2, and the third captures the target and
// sets it back to 0. Without a caster or target the step just completes.
void SnowManAttack::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    Character::Actor* target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
    if (target) {
        if (engine::GameObject* effect = _effect.Get())
            PoolFactory::Spawn(effect, caster->CachedTransform()->position(), engine::Quaternion::Identity());
        if (auto* counter = target->gameObject()->GetComponent<AttackCounter>()) {
            counter->IncreaseCount();
            if (counter->Count() >= _limit) {
                if (engine::GameObject* tmpl = _bigSnowManTemplate.Get()) {
                    engine::GameObject* snowman = PoolFactory::Spawn(
                        tmpl, target->CachedTransform()->position(), engine::Quaternion::Identity());
                    if (auto* holder =
                            snowman ? snowman->GetComponent<Character::CaptureTarget>() : nullptr) {
                        holder->Capture(target, true);
                        // The capturing object joins the enemy roster only once it has taken the
                        // target.
                        Skills::EnemyRoster::Register(snowman);
                    }
                }
                // The count starts over even when no capturing object could be spawned.
                counter->Reset();
            }
        } else {
            target->gameObject()->AddComponent<AttackCounter>()->SetCount(1);
        }
    }
    SetIsCompleted(true);
}

void SpawnBulletAround::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_bulletTemplate", _bulletTemplate);
    f("_numberOfBullet", _numberOfBullet);
    f("_bullet", _bullet);
    f("_damageDealer", _damageDealer);
    f("_radius", _radius);
}

void SpawnBulletAround::Begin() {
    Task::Begin();
    Bullet2D* owner = _bullet.Get();
    engine::Vector3 p = transform()->position();
    // Depth is flattened to 0, so bullets start and land on the same plane.
    engine::Vector3 centre{p.x, p.y, 0};
    for (int i = 0; i < _numberOfBullet && _bulletTemplate; ++i) {
        // The draw lies in a unit circle and is scaled by _radius below. A draw of (0.5, -0.2)
        // with radius 4 around (10, 3) gives the point (12, 2.2).
        engine::Vector2 r = BrackwynGames::Util::MathUtils::RandomInsideCircle(engine::Vector2{}, 0.0f, 1.0f);
        auto* bullet =
            PoolFactory::Spawn<Bullet2D>(_bulletTemplate.Get(), centre, engine::Quaternion::Identity());
        if (!bullet) continue;
        if (owner) {
            bullet->SetEnemyLayer(owner->EnemyLayer());
            bullet->SetOwner(owner->Owner());
            bullet->SetSourceSkillId(owner->SourceSkillId());
        }
        // A pooled bullet may still hold a target from earlier use; clearing it leaves the
        // position as its aim.
        bullet->Target = nullptr;
        bullet->TargetPosition = centre + engine::Vector3{r.x * _radius, r.y * _radius, 0};
        bullet->StartBullet();
        if (Damage::DamageDealer* mine = _damageDealer.Get()) {
            // Damage passes in two steps: from the parent bullet's dealer into this task's dealer,
            // then into the new bullet. Without a dealer on this task nothing is copied, even if
            // the parent has one.
            if (owner && owner->DamageDealer()) mine->CopyData(*owner->DamageDealer());
            CopyDamage(mine, bullet);
        }
    }
    SetIsCompleted(true);
}

void SpawnSurfaceBullet2D::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_surfaceTemplate", _surfaceTemplate);
    f("_bullet", _bullet);
}

void SpawnSurfaceBullet2D::Begin() {
    Task::Begin();
    if (engine::GameObject* tmpl = _surfaceTemplate.Get()) {
        auto* surface = PoolFactory::Spawn<Character::Actor>(tmpl, transform()->position(),
                                                             engine::Quaternion::Identity());
        // The surface takes over the enemy layers of the bullet that made it; without a bullet it
        // keeps its own mask.
        if (surface && _bullet) surface->SetEnemyLayerMask(_bullet->EnemyLayer());
    }
    SetIsCompleted(true);
}

void SpawnThrowableObject::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_throwableTemplates", _throwableTemplates);
    f("_firePoint", _firePoint);
    engine::Bounded(f, "_spawnAmount", _spawnAmount, 0, 1000);
    f("_bound", _bound);
}

void SpawnThrowableObject::Begin() {
    Task::Begin();
    engine::Transform* fp = _firePoint.Get();
    // Without a fire point, objects start from this task's own position.
    if (!fp) fp = transform();
    std::vector<engine::GameObject*> templates;
    // Empty references are left out first, so each random pick is a real template. The same one
    // may be picked more than once.
    for (const auto& t : _throwableTemplates)
        if (t) templates.push_back(t.Get());
    for (int i = 0; i < _spawnAmount && !templates.empty(); ++i) {
        engine::GameObject* tmpl = BrackwynGames::Util::MathUtils::GetRandomArrayElement(templates);
        auto* thrown =
            PoolFactory::Spawn<BrackwynGames::Bullet2D::Throwable2D>(tmpl, fp->position(), fp->rotation());
        if (!thrown) continue;
        // The bound is an offset from this task's position, not from the fire point.
        engine::Vector3 landing =
            transform()->position() + BrackwynGames::Util::MathUtils::RandomPointInBound2D(_bound);
        // Keeps the landing point between the lane limits in height; the horizontal position isn't
        // limited.
        landing.y = std::clamp(landing.y, LANE_Y_LOW, LANE_Y_HIGH);
        thrown->Throw(landing);
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::BothSideBulletTask);
ENGINE_COMPONENT(Framework::Tasks::ThrowTask);
ENGINE_COMPONENT(Framework::Tasks::SnowManAttack);
ENGINE_COMPONENT(Framework::Tasks::SpawnBulletAround);
ENGINE_COMPONENT(Framework::Tasks::SpawnSurfaceBullet2D);
ENGINE_COMPONENT(Framework::Tasks::SpawnThrowableObject);
