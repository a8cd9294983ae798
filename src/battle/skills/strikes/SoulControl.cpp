/*
 * The cast works out one destination, and OnExecuting moves the caster towards it until the move
 * or the casting animation is over. Damage runs beside that movement: the trigger callback hits
 * enemies while the collider is enabled, which is from cast to exit. _targetIds and _targetCounter
 * hold the state of one charge and limit who is hit.
 */
#include "battle/skills/strikes/SoulControl.h"

#include <cmath>
#include <span>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/CasterEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using Character::Actor;

void SoulControl::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_distance", _distance);
    f("_speed", _speed);
    f("_effect", _effect);
    f("_damageDealer", _damageDealer);
    f("_damageEffect", _damageEffect);
    f("_maxZombieTarget", _maxZombieTarget);
}

void SoulControl::EngineAwake() {
    BaseSkill::EngineAwake();
    _collider = gameObject()->GetInterface<engine::Collider2D>();
    // Off until a cast, so that the trigger does not report contacts between charges.
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(false);
}

void SoulControl::OnCasting() {
    BaseSkill::OnCasting();
    Actor* caster = Caster();
    if (!caster) return;
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(true);
    _targetCounter = 0;
    Character::IMovementEngine* movement = caster->MovementEngine();
    if (engine::GameObject* effect = _effect.Get()) {
        // The effect's right axis along the facing, in the plane.
        engine::Vector3 d = movement->FacingDirection();
        // Degrees from the positive x axis: facing (0, 1) gives 90 and facing (-1, 0) gives 180.
        float angle = std::atan2(d.y, d.x) * engine::kRad2Deg;
        BrackwynGames::Pooling::PoolFactory::Spawn(effect, transform()->position(),
                                                   engine::Quaternion::Euler(0, 0, angle));
    }
    engine::Vector3 start = caster->CachedTransform()->position();
    if (caster->EnableAI())
        if (Actor* target = caster->TargetFinder()->CurrentTargetEnemy())
            movement->LookAt(target->CachedTransform()->position());
    // Read again after the possible LookAt, so an AI caster charges towards its target and not
    // along its old facing.
    engine::Vector3 facing = movement->FacingDirection();
    _dest = start + facing * _distance;
    int n = engine::Physics2D::RaycastNonAlloc({start.x, start.y}, {facing.x, facing.y}, std::span(_hits),
                                               _distance, movement->ObstacleMask());
    // An obstacle on the way shortens the charge. From (0, 0) facing (1, 0) with distance 5 the
    // destination is (5, 0); a hit at x = 3 makes it (3, 0). The ray is 2D, so z is kept from the
    // start.
    if (n > 0 && _hits[0]) _dest = {_hits[0].point.x, _hits[0].point.y, start.z};
    // Applied last, so it covers both the full distance and the obstacle point.
    _dest = movement->Bound(_dest);
}

void SoulControl::OnExecuting() {
    BaseSkill::OnExecuting();
    Actor* caster = Caster();
    // The end of the animation ends the charge even if the destination has not been reached.
    if (!caster || CasterEvents::Finished(caster, CastingAnimation(), true)) {
        SetIsExecuting(false);
        return;
    }
    if (!caster->MovementEngine()->MoveTo(_dest, _speed)) SetIsExecuting(false);
}

// Called again and again while a collider overlaps the trigger, so the id set is what keeps an
// enemy from being hit more than once per charge.
void SoulControl::OnTriggerStay2D(engine::Collider2D* other) {
    Actor* caster = Caster();
    if (!IsExecuting() || !caster || !other || _targetCounter >= _maxZombieTarget) return;
    engine::GameObject* go = other->gameObject();
    // The mask has one bit per layer: layer 9 is tested as 1 << 9 = 512.
    if (!(caster->EnemyLayerMask() & (1 << go->layer()))) return;
    int id = go->GetInstanceID();
    if (_targetIds.count(id)) return;
    Actor* enemy = go->GetInterface<Actor>();
    if (!enemy) return;
    // Counted before the dealer is looked up, so a contact uses up a place under the limit even
    // when no dealer is set.
    ++_targetCounter;
    _targetIds.insert(id);
    Damage::DamageDealer* dealer = _damageDealer.Get();
    if (!dealer) return;
    bool hero = go->tag() == "Hero";
    // The switch belongs to the dealer and not to this hit, so it must be turned back on right
    // after, or later targets would lose their effects too.
    if (hero) dealer->SetCanApplyEffect(false);
    dealer->DealDamage(caster, enemy, Id());
    if (hero) dealer->SetCanApplyEffect(true);
}

void SoulControl::OnExit() {
    BaseSkill::OnExit();
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(false);
    if (Actor* caster = Caster()) caster->AnimationEngine()->ChangeAnimation("idle", true);
    // Forgetting the ids lets the next charge hit the same enemies; the counter is reset at the
    // cast instead.
    _targetIds.clear();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SoulControl);
