/*
 * Does all its work inside OnCasting and ends the cast there, so a cast never waits for an
 * animation. The count only grows: a clone's death frees no place under the limit.
 */
#include "battle/skills/field/CloneBeanSkill.h"
#include "battle/skills/field/FieldStates.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/ActorPatrolWaypoint.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;

void CloneBeanSkill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_beanTemplates", _beanTemplates);
    f("_spawnPerCall", _spawnPerCall);
    f("_maxNumber", _maxNumber);
    f("_localBound", _localBound);
}

void CloneBeanSkill::OnCasting() {
    Character::Actor* caster = Caster();
    engine::GameObject* bean = _beanTemplates.Get();
    if (!caster || !bean) {
        SetIsExecuting(false);
        return;
    }
    // The limit holds for every clone, not only at the start of a cast, so the count never passes it.
    for (int i = 0; i < _spawnPerCall && _count < _maxNumber; ++i) {
        // Counted before the spawn, so a failed one uses up a place too. With a limit of 5, a
        // count of 4 and 3 per call, one attempt is made and the loop stops.
        ++_count;
        engine::Vector3 point =
            MathUtils::RandomPointInBound2D(_localBound) + caster->CachedTransform()->position();
        // The clamp comes after the caster's position is added, so a caster near the border gets
        // its clones pulled back inside.
        point = MathUtils::Bound2D(point, caster->MovementEngine()->MovementBound());
        engine::GameObject* go = PoolFactory::Spawn(bean, point, engine::Quaternion::Identity());
        auto* clone = go ? go->GetInterface<Character::Actor>() : nullptr;
        if (!clone) continue;
        clone->SetTeamId(caster->TeamId());
        go->SetLayer(caster->gameObject()->layer());
        auto* own = FindState<Character::ActorPatrolWaypoint>(caster);
        auto* patrol = FindState<Character::ActorPatrolWaypoint>(clone);
        // Both units need the patrol state; otherwise the clone keeps the waypoint index it was
        // spawned with.
        if (own && patrol) patrol->SetCurrentWayPointIndex(own->CurrentWayPointIndex());
    }
    SetIsExecuting(false);
}

void InitializeBean::Fields(engine::FieldVisitor& f) {
    f("_beanTemplate", _beanTemplate);
    f("_beanPath", _beanPath);
    f("_beanStartingPlace", _beanStartingPlace);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CloneBeanSkill);
ENGINE_COMPONENT(Framework::Skills::InitializeBean);
