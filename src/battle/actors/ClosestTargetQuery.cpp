#include "battle/actors/ClosestTargetQuery.h"

#include <limits>

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Character {

void ClosestTargetQuery::Fields(engine::FieldVisitor& f) {
    f("_usingTagFilter", _usingTagFilter);
    f("_tagFilter", _tagFilter);
    f("_cooldown", _cooldown);
}

Actor* ClosestTargetQuery::GetTarget(const ActorList& targets) {
    if (_isCooldown && _target && _target->gameObject()->activeInHierarchy()) return _target.Get();
    _isCooldown = true;
    _target = ClosestEnemy(targets);
    return _target.Get();
}

Actor* ClosestTargetQuery::ClosestEnemy(const ActorList& targets) const {
    Actor* self = _actor.Get();
    if (!self) return nullptr;
    engine::Vector3 from = self->CachedTransform()->position();
    Actor* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : targets) {
        Actor* candidate = ref.Get();
        if (!candidate || !candidate->gameObject()->activeInHierarchy() || !candidate->Visible() ||
            candidate->Die())
            continue;
        engine::Vector3 at = candidate->CachedTransform()->position();
        if (!self->IsInsideLOS(at)) continue;
        if (_usingTagFilter && !candidate->gameObject()->CompareTag(_tagFilter)) continue;
        float d = (at - from).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

void ClosestTargetQuery::Tick() {
    if (!_isCooldown) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= _cooldown) {
        _isCooldown = false;
        _timer = 0;
    }
}

void ClosestTargetQuery::ForceUpdateTarget() {
    _isCooldown = false;
    _target = nullptr;
    _timer = 0;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ClosestTargetQuery);
