/*
 * Draws distinct random areas for each attack and restarts their runners, one attack after another
 * on a timer. EngineAwake prepares the index pool, Begin makes the first attack at once, and
 * Update calls Attack again whenever the period has passed. The call that finds no attacks left
 * completes the task, so completion comes a period after the last attack.
 */
#include "battle/tasks/nodes/CollapseGroundTask.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Tasks {

void CollapseGroundTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_areas", _areas);
    f("_numberOfAttack", _numberOfAttack);
    f("_period", _period);
    engine::Bounded(f, "_bulletPerAttack", _bulletPerAttack, 0, 1000);
    f("_damageDealer", _damageDealer);
}

void CollapseGroundTask::EngineAwake() {
    SkillTask::EngineAwake();
    const int areas = static_cast<int>(_areas.size());
    // Attack draws without putting back, so it can't take more areas than there are.
    if (_bulletPerAttack > areas || _bulletPerAttack < 0) {
        engine::Log::Warning("CollapseGroundTask on '{}': {} areas per attack with {} areas; using {}",
                             gameObject()->name(), _bulletPerAttack, areas,
                             std::clamp(_bulletPerAttack, 0, areas));
        _bulletPerAttack = std::clamp(_bulletPerAttack, 0, areas);
    }
    _domain.resize(static_cast<size_t>(areas));
    for (int i = 0; i < areas; ++i) _domain[static_cast<size_t>(i)] = i;
    // No area has index -1, so IsDangerous is false for every area until the first attack.
    _result.assign(static_cast<size_t>(_bulletPerAttack), -1);
}

bool CollapseGroundTask::IsDangerous(int areaIndex) const {
    return std::find(_result.begin(), _result.end(), areaIndex) != _result.end();
}

void CollapseGroundTask::Begin() {
    SkillTask::Begin();
    _attacking = true;
    _attack = 0;
    _wait = 0;
    Attack();
}

void CollapseGroundTask::Attack() {
    if (_attack >= _numberOfAttack) {
        _attacking = false;
        SetIsCompleted(true);
        return;
    }
    const int n = static_cast<int>(_domain.size());
    // Each pick is swapped behind the range still open to draws. With {0,1,2,3} and j = 1, area 1
    // is taken, the pool becomes {0,3,2,1}, and the next draw sees only the first three. The pool
    // stays a permutation, so it needs no refill between attacks.
    for (int i = 0; i < _bulletPerAttack; ++i) {
        int j = engine::Random::Range(0, n - i);
        _result[static_cast<size_t>(i)] = _domain[static_cast<size_t>(j)];
        std::swap(_domain[static_cast<size_t>(j)], _domain[static_cast<size_t>(n - 1 - i)]);
    }
    for (int index = 0; index < n; ++index)
        if (IsDangerous(index))
            if (auto* runner = _areas[static_cast<size_t>(index)].Get()) runner->ForceRunTask();
    ++_attack;
    _wait = 0;
}

void CollapseGroundTask::Update() {
    if (!_attacking) return;
    _wait += engine::Time::deltaTime();
    if (_wait >= _period) Attack();
}

// Only the timer stops; the latest picks stay in _result, and IsDangerous goes on reporting them.
void CollapseGroundTask::Interrupt() {
    _attacking = false;
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::CollapseGroundTask);
