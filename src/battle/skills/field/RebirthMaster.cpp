/*
 * Drives the head through two phases from Update: a timer counts up to _duration, then the legs
 * are sent to the head and Update waits for them before it spawns the new unit and kills the old
 * parts. OnHealthZero removes killed legs from the list, while Update removes those that are gone
 * or inactive. An empty list kills the head in either phase, so legs must be added before the
 * first Update.
 */
#include "battle/skills/field/RebirthMaster.h"
#include "battle/skills/field/FieldStates.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/states/ActorRebirthState.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using Character::BattleEvents;

namespace {
// Null when either the link component or the leg it names is gone; callers treat both cases alike.
Character::Actor* LegOf(const engine::Ref<RebirthMinion>& ref) {
    RebirthMinion* leg = ref.Get();
    return leg ? leg->Minion.Get() : nullptr;
}
void Kill(Character::Actor* actor) {
    if (actor && actor->Health()) actor->Health()->SetCurrentHealth(0);
}
}  // namespace

void RebirthMaster::Fields(engine::FieldVisitor& f) {
    f("_rebirthTemplate", _rebirthTemplate);
    f("_duration", _duration);
}

Attributes::AttributeGroup* RebirthMaster::AttributeGroup() const {
    return _attributeGroup.Get();
}
void RebirthMaster::SetAttributeGroup(Attributes::AttributeGroup* group) {
    _attributeGroup = group;
}

void RebirthMaster::Awake() {
    _actor = gameObject()->GetInterface<Character::Actor>();
    _rebirthMinions.clear();
    _rebirthMinions.reserve(5);
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &RebirthMaster::OnHealthZero));
}

void RebirthMaster::OnDestroy() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &RebirthMaster::OnHealthZero));
    _rebirthMinions.clear();
}

void RebirthMaster::OnEnable() {
    _timer = 0;
    _ritual = false;
}

void RebirthMaster::AddMinion(RebirthMinion* minion) {
    if (minion) _rebirthMinions.push_back(minion);
}

// Runs backwards so that erasing an entry does not shift those still to visit. A leg without a
// rebirth state cannot return, so it is dropped and does not count in the health division.
void RebirthMaster::Rebirth() {
    Character::Actor* head = _actor.Get();
    for (size_t i = _rebirthMinions.size(); i-- > 0;) {
        Character::Actor* leg = LegOf(_rebirthMinions[i]);
        auto* state = FindState<Character::ActorRebirthState>(leg);
        if (!leg || !state) {
            _rebirthMinions.erase(_rebirthMinions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (head) state->RebirthPosition = head->CachedTransform()->position();
        // Cleared before the state change; a true left from an earlier run would make Update take
        // the leg as arrived.
        state->ReachTarget = false;
        leg->ChangeState(typeid(Character::ActorRebirthState));
    }
}

void RebirthMaster::OnHealthZero(int objectId) {
    for (size_t i = _rebirthMinions.size(); i-- > 0;) {
        Character::Actor* leg = LegOf(_rebirthMinions[i]);
        if (leg && leg->gameObject()->GetInstanceID() == objectId) {
            _rebirthMinions.erase(_rebirthMinions.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void RebirthMaster::Update() {
    Character::Actor* head = _actor.Get();
    // A dead head stops here, which also keeps the spawn and the kills below from being repeated
    // on later frames.
    if (!head || head->Die()) return;
    for (size_t i = _rebirthMinions.size(); i-- > 0;) {
        Character::Actor* leg = LegOf(_rebirthMinions[i]);
        if (!leg || !leg->gameObject()->activeInHierarchy())
            _rebirthMinions.erase(_rebirthMinions.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (_rebirthMinions.empty()) {
        Kill(head);
        return;
    }
    if (!_ritual) {
        _timer += engine::Time::deltaTime();
        if (_timer >= _duration) {
            // Rebirth may drop legs, even all of them; the empty test in the next Update then
            // kills the head.
            _ritual = true;
            Rebirth();
        }
        return;
    }
    // A single leg still on its way holds back the rising. A leg killed meanwhile has left the
    // list and no longer delays it.
    for (const auto& ref : _rebirthMinions) {
        Character::Actor* leg = LegOf(ref);
        auto* state = FindState<Character::ActorRebirthState>(leg);
        if (state && !state->ReachTarget) return;
    }
    const engine::Vector3 at = head->CachedTransform()->position();
    engine::GameObject* risen = nullptr;
    if (engine::GameObject* t = _rebirthTemplate.Get())
        risen = PoolFactory::Spawn(t, at, engine::Quaternion::Identity());
    if (risen) {
        auto* group = risen->GetComponent<Attributes::AttributeGroup>();
        if (group && _attributeGroup) {
            // The copy comes first, since the division works on the copied base value: 1200 with 4
            // legs listed gives 300. The list is not empty at this point, so the divisor is at
            // least 1, and it must be read before the kills below shorten the list.
            group->Copy(*_attributeGroup.Get(), 1);
            group->SetBaseValue(AttributeKey::HEALTH, group->GetAttributeBaseValue(AttributeKey::HEALTH) /
                                                          static_cast<float>(_rebirthMinions.size()));
        }
    }
    // A copy is walked because each reported death makes OnHealthZero erase from _rebirthMinions.
    const auto legs = _rebirthMinions;
    for (const auto& ref : legs) Kill(LegOf(ref));
    Kill(head);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::RebirthMinion);
ENGINE_COMPONENT(Framework::Skills::RebirthMaster);
