/*
 * Keeps a dictionary of chains keyed by the minion's instance id and deals damage along them.
 * Summon events add and remove entries, the caster's death empties the dictionary, and the
 * caster's aura is shown with the first entry and hidden after the last. Apart from that,
 * OnExecuting counts time and calls Pulse, which casts a line from end to end of each chain and
 * damages the enemies it meets.
 */
#include "battle/skills/strikes/FireChains.h"

#include <algorithm>
#include <span>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Chains.h"
#include "battle/skills/catalogue/Summon.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using Character::Actor;
using Character::BattleEvents;

namespace {
// The minion's "FireChain" point below its graphic object, or none.
engine::Transform* FireChainPoint(Actor* minion) {
    engine::Transform* graphic = minion ? minion->GraphicTransform() : nullptr;
    return graphic ? graphic->Find("FireChain") : nullptr;
}
}  // namespace

void FireChains::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_radius", _radius);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
    f("_damagePeriod", _damagePeriod);
    f("_damageDealer", _damageDealer);
    f("_summonSkill", _summonSkill);
    f("_chainConnect", _chainConnect);
    f("_fireAuraTemplate", _fireAuraTemplate);
    f("_chainsTemplate", _chainsTemplate);
}

void FireChains::EngineAwake() {
    BaseSkill::EngineAwake();
    if (IsLocked()) return;
    // The buffer's size is the limit on hits for one chain in one pulse. A locked skill leaves it
    // empty here, and Pulse returns on an empty buffer. The max comes before the cast because -1
    // would turn into a huge unsigned size.
    _hits.assign(static_cast<size_t>(std::max(0, _targetNumber)), engine::RaycastHit2D{});
}

void FireChains::EngineEnable() {
    BaseSkill::EngineEnable();
    if (IsLocked()) return;
    for (const auto& ref : _summonSkill)
        if (Summon* summon = ref.Get()) {
            summon->OnSummonMinionEvent.AddListener(this, &FireChains::OnSummonMinion);
            summon->OnMinionDieEvent.AddListener(this, &FireChains::OnMinionDie);
        }
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &FireChains::OnCasterDie));
}

void FireChains::EngineDisable() {
    if (!IsLocked()) {
        for (const auto& ref : _summonSkill)
            if (Summon* summon = ref.Get()) {
                summon->OnSummonMinionEvent.RemoveListener(this, &FireChains::OnSummonMinion);
                summon->OnMinionDieEvent.RemoveListener(this, &FireChains::OnMinionDie);
            }
        BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                               BattleEvents::ObjectIdHandler(this, &FireChains::OnCasterDie));
    }
    BaseSkill::EngineDisable();
}

void FireChains::OnSummonMinion(Actor* minion) {
    if (IsLocked() || !minion) return;
    int id = minion->gameObject()->GetInstanceID();
    // A repeated minion is ignored: a second chain would replace the first in the dictionary, and
    // nothing here could disconnect the first any more.
    if (_chainDict.count(id)) return;
    engine::Transform* connect = _chainConnect ? _chainConnect->transform() : transform();
    engine::GameObject* auraTemplate = _fireAuraTemplate.Get();
    // The caster's aura comes with the first entry, so this test has to run before the new one is
    // stored below. It is spawned once and afterwards only hidden and shown again.
    if (_chainDict.empty() && auraTemplate) {
        if (engine::GameObject* aura = _auraEffect.Get())
            aura->SetActive(true);
        else
            _auraEffect = PoolFactory::Spawn(auraTemplate, connect);
    }
    engine::GameObject* spawned =
        _chainsTemplate
            ? PoolFactory::Spawn(_chainsTemplate.Get(), engine::Vector3{}, engine::Quaternion::Identity())
            : nullptr;
    Chains* chain = spawned ? spawned->GetComponent<Chains>() : nullptr;
    engine::Transform* point = FireChainPoint(minion);
    if (chain) chain->Connect(connect, point ? point : minion->CachedTransform());
    if (auraTemplate && point) PoolFactory::Spawn(auraTemplate, point);
    // Stored even when the chain is null: the entry still counts for the aura and blocks a repeat,
    // and the code that walks the dictionary tests each chain before using it.
    _chainDict[id] = chain;
}

void FireChains::OnMinionDie(Actor* minion) {
    if (IsLocked() || !minion) return;
    auto it = _chainDict.find(minion->gameObject()->GetInstanceID());
    if (it == _chainDict.end()) return;
    // The minion's own aura was spawned under this point; the child count covers a minion that got
    // none.
    if (engine::Transform* point = FireChainPoint(minion))
        if (point->childCount() > 0) PoolFactory::Despawn(point->GetChild(0));
    if (Chains* chain = it->second.Get()) chain->Disconnect();
    _chainDict.erase(it);
    // Tested after the erase: with two minions, the first death leaves one entry and the aura on,
    // and the second death turns it off.
    if (_chainDict.empty())
        if (engine::GameObject* aura = _auraEffect.Get()) aura->SetActive(false);
}

void FireChains::OnCasterDie(int objectId) {
    Actor* caster = Caster();
    // The event reports other objects too, so the id is what singles out the caster's death.
    if (IsLocked() || !caster || objectId != caster->gameObject()->GetInstanceID()) return;
    for (auto& [id, chain] : _chainDict)
        if (Chains* c = chain.Get()) c->Disconnect();
    _chainDict.clear();
    if (engine::GameObject* aura = _auraEffect.Get()) aura->SetActive(false);
}

void FireChains::OnExecuting() {
    BaseSkill::OnExecuting();
    _timer += engine::Time::deltaTime();
    if (_timer < _damagePeriod) return;
    // The excess is dropped: with a period of 1 and frames of 0.4, the pulse comes at 1.2 and the
    // next count starts from 0, not 0.2. A very long frame still gives one pulse.
    _timer = 0;
    Pulse();
}

void FireChains::Pulse() {
    Actor* caster = Caster();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    if (!caster || !dealer || _hits.empty()) return;
    for (auto& [id, ref] : _chainDict) {
        Chains* chain = ref.Get();
        if (!chain) continue;
        engine::Vector3 a = chain->StartPosition(), b = chain->EndPosition();
        // The cast is flat, so z is left out. All chains share the buffer, and only its first n
        // entries belong to this one; those behind may still hold an earlier chain's hits.
        int n = engine::Physics2D::LinecastNonAlloc({a.x, a.y}, {b.x, b.y}, std::span(_hits),
                                                    caster->EnemyLayerMask());
        for (int i = 0; i < n; ++i) {
            engine::Collider2D* collider = _hits[static_cast<size_t>(i)].collider;
            Actor* enemy = collider ? collider->gameObject()->GetInterface<Actor>() : nullptr;
            // An enemy lying across two chains is dealt damage once for each.
            if (enemy) dealer->DealDamage(caster, enemy, Id());
        }
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::FireChains);
