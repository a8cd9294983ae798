/*
 * Gives statuses to actors inside a circular trigger and takes them back when they leave or the
 * skill exits. OnCasting serves the caster first and switches the trigger on; the enter and exit
 * callbacks then keep _affectedActors in step with who holds the statuses. All statuses carry this
 * component's instance id, which is how TakeBack finds them again. A self-cast aura skips the
 * trigger and the list and serves the caster alone.
 */
#include "battle/skills/field/Aura.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/CasterEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/CircleCollider2D.h"

namespace Framework::Skills {

void Aura::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_radius", _radius);
    f("_selfCastOnly", _selfCastOnly);
    f("_allyStatusTemplates", _allyStatusTemplates);
    f("_enemyStatusTemplates", _enemyStatusTemplates);
}

float Aura::Radius() const {
    if (const engine::CircleCollider2D* t = _trigger.Get()) return t->radius();
    return _radius;
}

void Aura::SetRadius(float radius) {
    _radius = radius;
    // The field is kept as well, since EngineAwake reads it when it sets up the trigger.
    if (engine::CircleCollider2D* t = _trigger.Get()) t->SetRadius(radius);
}

void Aura::EngineAwake() {
    if (IsLocked()) return;
    BaseSkill::EngineAwake();
    if (_selfCastOnly) return;
    _affectedActors.clear();
    _affectedActors.reserve(10);
    engine::CircleCollider2D* trigger = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::CircleCollider2D>();
    // Off until the cast, so that no one is picked up beforehand.
    trigger->SetEnabled(false);
    trigger->SetIsTrigger(true);
    trigger->SetRadius(_radius);
    _trigger = trigger;
}

std::vector<engine::GameObject*> Aura::Templates(bool ally) const {
    std::vector<engine::GameObject*> out;
    for (const auto& ref : ally ? _allyStatusTemplates : _enemyStatusTemplates)
        if (engine::GameObject* t = ref.Get()) out.push_back(t);
    return out;
}

// Callers check the actor for null first; TakeBack does that itself, because entries in the list
// may have been destroyed.
void Aura::Give(Character::Actor* actor, bool ally) {
    actor->StatusEngine()->AddStatuses(gameObject(), GetInstanceID(), Templates(ally));
}

void Aura::TakeBack(Character::Actor* actor) {
    if (actor) actor->StatusEngine()->ClearStatuses(GetInstanceID(), false);
}

bool Aura::IsAffected(const Character::Actor* actor) const {
    return std::any_of(_affectedActors.begin(), _affectedActors.end(),
                       [actor](const auto& ref) { return ref.Get() == actor; });
}

void Aura::OnCasting() {
    if (IsLocked()) return;
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsExecuting(false);
        return;
    }
    if (!CastingAnimation().empty()) {
        SetLockOtherSkill(true);
        caster->MovementEngine()->SetBlockMovement(true);
    }
    if (!_selfCastOnly) {
        // The caster is listed before the trigger goes on, so its own collider entering is ignored
        // and it is not given the statuses twice.
        if (!IsAffected(caster)) _affectedActors.push_back(caster);
        if (engine::CircleCollider2D* t = _trigger.Get()) t->SetEnabled(true);
    }
    Give(caster, true);
}

void Aura::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsLocked() || _selfCastOnly || !other) return;
    Character::Actor* caster = Caster();
    auto* actor = other->gameObject()->GetInterface<Character::Actor>();
    // An actor already listed is skipped, so a second collider on the same actor does not give the
    // statuses again.
    if (!caster || !actor || IsAffected(actor)) return;
    Give(actor, caster->IsAlly(actor->TeamId()));
    _affectedActors.push_back(actor);
}

void Aura::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsLocked() || _selfCastOnly || !other) return;
    auto* actor = other->gameObject()->GetInterface<Character::Actor>();
    // The caster keeps its statuses until OnExit, even if its collider leaves the trigger.
    if (!actor || actor == Caster()) return;
    TakeBack(actor);
    std::erase_if(_affectedActors, [actor](const auto& ref) { return ref.Get() == actor; });
}

void Aura::OnExecuting() {
    // An aura without a casting animation is not ended here.
    if (IsLocked() || _selfCastOnly || CastingAnimation().empty()) return;
    Character::Actor* caster = Caster();
    if (!caster) return;
    if (CasterEvents::Finished(caster, CastingAnimation(), false)) {
        SetLockOtherSkill(false);
        caster->MovementEngine()->SetBlockMovement(false);
        SetIsExecuting(false);
    }
}

void Aura::OnExit() {
    if (IsLocked()) return;
    BaseSkill::OnExit();
    if (_selfCastOnly) {
        TakeBack(Caster());
        return;
    }
    // Disabling the trigger reports an exit for everyone inside; the walk below covers the rest.
    const Character::ActorList affected = _affectedActors;
    if (engine::CircleCollider2D* t = _trigger.Get()) t->SetEnabled(false);
    for (const auto& ref : affected) TakeBack(ref.Get());
    _affectedActors.clear();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::Aura);
