#include "battle/actors/TargetFinder.h"

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/ITargetQuery.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Character {

namespace {
const ActorList& NoActors() {
    static const ActorList empty;
    return empty;
}
}  // namespace

void TargetFinder::Fields(engine::FieldVisitor& f) {
    f("_isUpdatingTargetEnemy", _isUpdatingTargetEnemy);
}

ITargetQuery* TargetFinder::TargetQuery() const {
    return _targetQuery ? _query : nullptr;
}

const ActorList& TargetFinder::InSightEnemy() const {
    Actor* actor = _actor.Get();
    GlobalTargetFinder* registry = GlobalTargetFinder::Instance();
    if (!actor || !registry) return NoActors();
    const ActorList* list = registry->GetTeamActors(1 - actor->TeamId());
    return list ? *list : NoActors();
}

const ActorList& TargetFinder::InSightAllies() const {
    Actor* actor = _actor.Get();
    GlobalTargetFinder* registry = GlobalTargetFinder::Instance();
    if (!actor || !registry) return NoActors();
    const ActorList* list = registry->GetTeamActors(actor->TeamId());
    return list ? *list : NoActors();
}

void TargetFinder::Initialize(Actor* actor) {
    _actor = actor;
    _targetQuery = nullptr;
    _query = nullptr;
    for (auto& c : gameObject()->components())
        if (auto* query = dynamic_cast<ITargetQuery*>(c.get())) {
            _targetQuery = dynamic_cast<engine::Behaviour*>(c.get());
            if (_targetQuery) _query = query;
            break;
        }
    if (ITargetQuery* q = TargetQuery()) q->Initialize(actor);
}

void TargetFinder::Tick() {
    Actor* actor = _actor.Get();
    if (!actor || !actor->EnableAI() || !_isUpdatingTargetEnemy) return;
    ITargetQuery* query = TargetQuery();
    if (query) query->Tick();
    UpdateTarget();
    // A target that died stays current for the rest of this frame; the next frame's pick replaces it.
    if (Actor* target = _currentTargetEnemy.Get(); target && target->Die() && query)
        query->ForceUpdateTarget();
}

void TargetFinder::UpdateTarget() {
    ITargetQuery* query = TargetQuery();
    const ActorList& enemies = InSightEnemy();
    Actor* target = (!enemies.empty() && query) ? query->GetTarget(enemies) : nullptr;
    // Mostly the same live target as last frame: the reference already holds it, and taking it again
    // would read the target and count its handle up and down.
    if (!target || target != _currentTargetEnemy.Get()) _currentTargetEnemy = target;
}

void TargetFinder::ForceUpdateTarget() {
    if (ITargetQuery* q = TargetQuery()) q->ForceUpdateTarget();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::TargetFinder);
