/*
 * Two sources feed one current target. Tick raises a flag that the next GetTarget call spends on a
 * random pick, while OnHit writes the attacker in directly and leaves that flag alone, so a pick
 * already due can replace the attacker. TargetFinder::Tick runs Tick before GetTarget, which lets
 * an expired timer take effect in the same frame.
 */
#include "battle/actors/RandomTargetQuery.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Character {

void RandomTargetQuery::Fields(engine::FieldVisitor& f) {
    f("_changeTargetCooldown", _changeTargetCooldown);
    f("_changeOnHitCooldown", _changeOnHitCooldown);
}

void RandomTargetQuery::Initialize(Actor*) {
    // Initialize may run again on the same unit; a second listener would handle each hit twice.
    if (_subscribed) return;
    BattleEvents::Bus::AddListener(BattleEvents::Key::HIT,
                                   BattleEvents::HitHandler(this, &RandomTargetQuery::OnHit));
    _subscribed = true;
}

void RandomTargetQuery::OnDestroy() {
    if (!_subscribed) return;
    BattleEvents::Unlisten(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &RandomTargetQuery::OnHit));
    _subscribed = false;
}

void RandomTargetQuery::Start() {
    _change = true;
    _canChangeOnHit = true;
}

Actor* RandomTargetQuery::GetTarget(const ActorList& targets) {
    // Returning before the flag is spent keeps a due pick waiting until there are enemies.
    if (targets.empty()) return nullptr;
    if (!_change) return _currentTarget.Get();
    _change = false;
    int index = engine::Random::Range(0, static_cast<int>(targets.size()));
    Actor* pick = targets[static_cast<size_t>(index)].Get();
    // A pick that is gone or not visible leaves the old target, and the flag is already spent, so
    // the next try waits for the timer.
    if (pick && pick->Visible()) _currentTarget = pick;
    return _currentTarget.Get();
}

void RandomTargetQuery::Tick() {
    float dt = engine::Time::deltaTime();
    _timer += dt;
    if (_timer >= _changeTargetCooldown) {
        _change = true;
        // The overshoot is dropped: with a cooldown of 2, reaching 2.1 restarts at 0, not 0.1.
        _timer = 0;
    }
    if (!_canChangeOnHit) {
        _hitTimer += dt;
        if (_hitTimer >= _changeOnHitCooldown) {
            _canChangeOnHit = true;
            _hitTimer = 0;
        }
    }
}

void RandomTargetQuery::OnHit(Actor* attacker, int defenderId, int) {
    if (defenderId != gameObject()->GetInstanceID() || !_canChangeOnHit) return;
    _canChangeOnHit = false;
    _currentTarget = attacker;
}

void RandomTargetQuery::ForceUpdateTarget() {
    _change = true;
    // Retaliation stays locked for a full _changeOnHitCooldown from here, just as after a hit.
    _canChangeOnHit = false;
    _currentTarget = nullptr;
    _timer = 0;
    _hitTimer = 0;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::RandomTargetQuery);
