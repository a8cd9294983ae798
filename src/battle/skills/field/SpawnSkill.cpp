/*
 * Picks one candidate at random, rolls its chance once for the whole cast, and then spawns up to
 * _targetNumber copies at random points or, for one of them, on a hero. The cast ends in the same
 * call whatever the outcome.
 */
#include "battle/skills/field/SpawnSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;

void SpawnSkill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_templates", _templates);
    f("_forceHeroPosition", _forceHeroPosition);
    f("_targetNumber", _targetNumber);
    f("_global", _global);
    f("_bound", _bound);
}

void SpawnSkill::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    // An empty candidate list is a template error: the cast spawns nothing rather than index past it.
    if (!caster || _templates.empty()) {
        SetIsExecuting(false);
        return;
    }
    // The upper bound is exclusive: three templates give an index from 0 to 2.
    const Util::ChanceData& picked =
        _templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_templates.size())))];
    engine::GameObject* prefab = picked.Prefab();
    if (prefab && MathUtils::RandomBoolean(picked.Chance())) {
        const engine::Vector3 at = caster->CachedTransform()->position();
        for (int i = 0; i < _targetNumber; ++i) {
            // Only the second copy is forced onto a hero, so the option needs a _targetNumber of 2
            // or more. With 3, copies 0 and 2 land at random points and copy 1 on the hero; if
            // none is in range, that copy is left out and two are spawned.
            if (i == 1 && _forceHeroPosition) {
                engine::Collider2D* hero = engine::Physics2D::OverlapCircle({at.x, at.y}, FORCED_SPAWN_RADIUS,
                                                                            caster->EnemyLayerMask());
                if (hero)
                    PoolFactory::Spawn(prefab, hero->transform()->position(), engine::Quaternion::Identity());
                continue;
            }
            // The global setting spreads the copies over the caster's movement bound instead of
            // the skill's own area.
            const auto& area = _global ? caster->MovementEngine()->MovementBound() : _bound;
            PoolFactory::Spawn(prefab, MathUtils::RandomPointInBound2D(area), engine::Quaternion::Identity());
        }
    }
    SetIsExecuting(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SpawnSkill);
