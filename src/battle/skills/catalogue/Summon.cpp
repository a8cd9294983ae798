/*
 * Spawns minions for the caster and follows them until they fall. A cast either summons at once or
 * waits for an animation event, and both ways end in Summoning, which records each minion in a
 * list and its id in a set. The battle-wide HEALTH_ZERO event then drives removal: the id set
 * quickly tells whether a death matters, and the list is cleaned and checked for being empty. The
 * same event on the caster can bring all listed minions down.
 */
#include "battle/skills/catalogue/Summon.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/MinionSpawning.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using Character::BattleEvents;

void Summon::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_monsterTemplates", _monsterTemplates);
    engine::Bounded(f, "_limitMinionNumber", _limitMinionNumber, 0, 1000);
    f("_killExistingMinions", _killExistingMinions);
    f("_killMinionOnCasterDie", _killMinionOnCasterDie);
    f("_summonEffect", _summonEffect);
    f("_localBound", _localBound);
    f("_eventName", _eventName);
    f("_pooling", _pooling);
    f("_onAllMinionDie", _onAllMinionDie);
}

void Summon::EngineAwake() {
    BaseSkill::EngineAwake();
    _minions.clear();
    // The limit serves here only as a capacity hint, with at least one place; it does not stop
    // Summoning from adding more.
    _minions.reserve(static_cast<size_t>(std::max(1, _limitMinionNumber)));
    _minionIds.clear();
    if (_pooling)
        for (const auto& entry : _monsterTemplates)
            if (engine::GameObject* t = entry.Template.Get()) PoolFactory::WarmPool(t, 1);
}

void Summon::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &Summon::OnHealthZero));
    // Minions from an earlier enabled period are forgotten, so their deaths are no longer reported
    // and a new cast does not kill them.
    _minions.clear();
    _minionIds.clear();
}

void Summon::EngineDisable() {
    BaseSkill::EngineDisable();
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &Summon::OnHealthZero));
}

void Summon::EngineStart() {
    BaseSkill::EngineStart();
    Character::Actor* caster = Caster();
    if (!caster || _eventName.empty()) return;
    _summonEventData = caster->AnimationEngine()->FindEvent(_eventName);
    if (!_summonEventData) return;
    caster->AnimationEngine()->SubcribeEvent(
        this, [this](engine::TrackEntry& entry, const engine::Event& e) { OnSummon(entry, e); });
    _subscribedCaster = caster;
}

void Summon::EngineDestroy() {
    if (Character::Actor* caster = _subscribedCaster.Get()) caster->AnimationEngine()->UnsubcribeEvent(this);
    _subscribedCaster = nullptr;
    BaseSkill::EngineDestroy();
}

void Summon::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsExecuting(false);
        return;
    }
    // Checked before the existing minions are killed, so a refused cast leaves them alone.
    if (MinionSpawning::CapReached(caster)) {
        SetIsExecuting(false);
        return;
    }
    if (_killExistingMinions) {
        // The walk uses a copy because listeners and the health change may lead back into
        // OnHealthZero, which erases from _minions.
        const Character::ActorList listed = _minions;
        for (size_t i = listed.size(); i-- > 0;) {
            Character::Actor* minion = listed[i].Get();
            if (!minion) continue;
            OnMinionDieEvent.Invoke(minion);
            if (minion->Health()) minion->Health()->SetCurrentHealth(0);
        }
        _minions.clear();
        _minionIds.clear();
    }
    caster->MovementEngine()->SetBlockMovement(true);
    // Waiting needs both a casting animation and an event name; if either is missing, the minions
    // appear now and the skill ends in the same call.
    if (!CastingAnimation().empty() && !_eventName.empty()) return;
    Summoning();
    SetIsExecuting(false);
}

void Summon::OnSummon(engine::TrackEntry&, const engine::Event& e) {
    Character::Actor* caster = Caster();
    // Each matching event during the cast runs Summoning once, so the animation decides how many
    // batches appear.
    if (!IsExecuting() || !_summonEventData || e.data != _summonEventData || !caster) return;
    if (!caster->AnimationEngine()->IsPlaying(CastingAnimation())) return;
    Summoning();
}

void Summon::Summoning() {
    Character::Actor* caster = Caster();
    if (!caster) return;
    for (const MinionTemplate& entry : _monsterTemplates) {
        // Entries with amounts 2 and 3 make up to five minions. An amount of 0 makes none, and a
        // failed spawn is skipped without another try.
        for (int n = 0; n < entry.Amount; ++n) {
            engine::Vector3 spot =
                MinionSpawning::Spot(_localBound, caster->CachedTransform()->position(), caster);
            engine::GameObject* go = MinionSpawning::SpawnAt(entry, _summonEffect.Get(), spot);
            auto* minion = go ? go->GetInterface<Character::Actor>() : nullptr;
            if (!minion) continue;
            // Listeners get the minion before Bind and before it is in the list, so a listener
            // that reads Minions() does not find it yet.
            OnSummonMinionEvent.Invoke(minion);
            MinionSpawning::Bind(minion, entry, caster);
            _minions.push_back(minion);
            _minionIds.insert(go->GetInstanceID());
            MinionSpawning::Link(minion, caster, Id());
        }
    }
}

// Reports the fall and forgets the id, but leaves the entry in _minions for the caller to erase.
// The minion must still exist, as its id is read last.
void Summon::Fallen(Character::Actor* minion) {
    OnMinionDieEvent.Invoke(minion);
    MinionDie(minion);
    _minionIds.erase(minion->gameObject()->GetInstanceID());
}

void Summon::OnHealthZero(int objectId) {
    if (_minionIds.count(objectId)) {
        // Fallen runs listeners that may change _minions, so the search goes over a copy and the
        // erase below matches by actor, not by index.
        const Character::ActorList listed = _minions;
        for (const auto& ref : listed) {
            Character::Actor* minion = ref.Get();
            if (!minion || minion->gameObject()->GetInstanceID() != objectId) continue;
            Fallen(minion);
            std::erase_if(_minions, [minion](const auto& m) { return m.Get() == minion; });
        }
        // Also drops minions that were destroyed or deactivated without a death event of their
        // own. Going backwards keeps the indices valid: erasing index 2 of 4 moves entry 3 into a
        // place already visited.
        for (size_t i = _minions.size(); i-- > 0;) {
            Character::Actor* minion = _minions[i].Get();
            if (!minion) {
                _minions.erase(_minions.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!minion->gameObject()->activeInHierarchy()) {
                Fallen(minion);
                _minions.erase(_minions.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // Reached only after the death of a known minion, so a cast that summoned nobody does not
        // raise this.
        if (_minions.empty()) {
            _onAllMinionDie.Invoke();
            AllMinionDie();
        }
        return;
    }
    Character::Actor* caster = Caster();
    if (_killMinionOnCasterDie && caster && objectId == caster->gameObject()->GetInstanceID()) {
        // Copied because each minion brought to zero health may come back through the branch above
        // and shrink _minions.
        const Character::ActorList listed = _minions;
        for (const auto& ref : listed)
            if (Character::Actor* minion = ref.Get(); minion && minion->Health())
                minion->Health()->SetCurrentHealth(0);
    }
}

void Summon::OnExecuting() {
    BaseSkill::OnExecuting();
    Character::Actor* caster = Caster();
    // Without a casting animation OnCasting has already ended the skill.
    if (!caster || CastingAnimation().empty()) return;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (anim->EnsureSetAnimation(CastingAnimation(), false) && anim->IsCurrentAnimationComplete())
        SetIsExecuting(false);
}

void Summon::OnExit() {
    BaseSkill::OnExit();
    MinionSpawning::ReleaseCaster(Caster());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::Summon);
