/*
 * Spawns the configured minions in one go, binds and links each to the caster, and keeps them in
 * _minions after the step has completed. From then on the health-zero event drives the work: each
 * death reported while the component is enabled prunes the list, and the death that empties it
 * raises _onAllMinionDie. A later Begin adds to the same list, so the event then waits for the
 * survivors of earlier runs too.
 */
#include "battle/tasks/nodes/SummonTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/Minion.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/MinionSpawning.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

using Character::BattleEvents;

void SummonTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_summonEffect", _summonEffect);
    f("_monsterTemplates", _monsterTemplates);
    f("_customPivot", _customPivot);
    f("_localBound", _localBound);
    f("_onAllMinionDie", _onAllMinionDie);
}

void SummonTask::EngineAwake() {
    SkillTask::EngineAwake();
    _minions.reserve(2);
}

void SummonTask::EngineEnable() {
    SkillTask::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &SummonTask::OnMinionDie));
}

void SummonTask::EngineDisable() {
    // Must name the same object and method as the Listen call in EngineEnable, or the subscription
    // would not be matched.
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &SummonTask::OnMinionDie));
    SkillTask::EngineDisable();
}

void SummonTask::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    // The cap is asked once for the whole batch, before the first spawn.
    if (caster && !Skills::MinionSpawning::CapReached(caster)) {
        engine::Vector3 pivot =
            _customPivot ? _customPivot->position() : caster->CachedTransform()->position();
        for (const Skills::MinionTemplate& entry : _monsterTemplates)
            for (int n = 0; n < entry.Amount; ++n) {
                engine::Vector3 spot = Skills::MinionSpawning::Spot(_localBound, pivot, caster);
                engine::GameObject* go = Skills::MinionSpawning::SpawnAt(entry, _summonEffect.Get(), spot);
                auto* minion = go ? go->GetInterface<Character::Actor>() : nullptr;
                // A spawn that yields no object, or one without an Actor, is passed over and not
                // tracked, so it cannot hold back the event.
                if (!minion) continue;
                Skills::MinionSpawning::Bind(minion, entry, caster);
                minion->MovementEngine()->SyncGraphicDirection(caster->MovementEngine()->FacingDirection());
                _minions.push_back(minion);
                if (Skills::BaseSkill* skill = Skill())
                    Skills::MinionSpawning::Link(minion, caster, skill->Id());
                else
                    Skills::MinionSpawning::Link(minion, caster, Character::Minion::NoSkill);
            }
    }
    SetIsCompleted(true);
}

void SummonTask::OnMinionDie(int objectId) {
    bool ours = false;
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = _minions.size(); i-- > 0;) {
        Character::Actor* m = _minions[i].Get();
        if (!m) {
            _minions.erase(_minions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (m->gameObject()->GetInstanceID() == objectId) {
            _minions.erase(_minions.begin() + static_cast<std::ptrdiff_t>(i));
            ours = true;
            break;
        }
    }
    // A second pass drops minions that vanished or were switched off without a death heard here;
    // otherwise they would keep the list from ever emptying.
    for (size_t i = _minions.size(); i-- > 0;) {
        Character::Actor* m = _minions[i].Get();
        if (!m || !m->gameObject()->activeInHierarchy())
            _minions.erase(_minions.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Needs both conditions, since deaths of other actors arrive here too. With minions 7 and 9
    // tracked, the death of 7 leaves 9 and stays silent, then the death of 9 raises the event; had
    // 9 already been inactive, the death of 7 would raise it.
    if (ours && _minions.empty()) _onAllMinionDie.Invoke();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SummonTask);
