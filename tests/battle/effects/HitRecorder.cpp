/*
 * Turns battle events into text lines that tests can compare. Listen and OnDestroy both go through
 * Subscribe, which hooks or unhooks the whole set of handlers, and each handler appends one line
 * to the shared list as its event arrives. The words and number formats are a contract with the
 * tests, which compare complete lines and parse the damage back out of them.
 */
#include "HitRecorder.h"

#include <fmt/format.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace effectstest {

using Framework::Character::BattleEvents;
using K = BattleEvents::Key;

// Nothing is recorded until this is called; adding the component alone isn't enough.
void HitRecorder::Listen() {
    Subscribe(true);
}
// The handlers carry a pointer to this object and the event bus outlives it, so they have to be
// taken off before the recorder is gone.
void HitRecorder::OnDestroy() {
    Subscribe(false);
}

// One list serves both directions, so an event added here is also removed again at the end.
void HitRecorder::Subscribe(bool on) {
    // Generic because each event has its own handler type. The removing pass builds new handlers
    // from the same object and method instead of reusing the first ones, so key and method must be
    // the same in both passes.
    auto hook = [on](const char* key, const auto& handler) {
        if (on)
            BattleEvents::Listen(key, handler);
        else
            BattleEvents::Unlisten(key, handler);
    };
    hook(K::BEFORE_DAMAGE_CALCULATION, BattleEvents::BeforeDamageHandler(this, &HitRecorder::OnBeginCal));
    hook(K::EVADE, BattleEvents::ActorPairHandler(this, &HitRecorder::OnEvade));
    hook(K::CRIT, BattleEvents::ActorPairHandler(this, &HitRecorder::OnCrit));
    hook(K::HEALTH_CHANGE, BattleEvents::HealthChangeHandler(this, &HitRecorder::OnHealthChange));
    hook(K::HURT, BattleEvents::HurtHandler(this, &HitRecorder::OnHurt));
    hook(K::AFTER_DAMAGE_CALCULATION, BattleEvents::DamageResultHandler(this, &HitRecorder::OnDamResult));
    hook(K::DAMAGE_TO_HEALTH, BattleEvents::DamageToHealthHandler(this, &HitRecorder::OnDtd));
    hook(K::HEALTH_ZERO, BattleEvents::ObjectIdHandler(this, &HitRecorder::OnZero));
    hook(K::KILLED_BY, BattleEvents::ActorsSkillHandler(this, &HitRecorder::OnKilledBy));
    hook(K::TRY_HIT, BattleEvents::TryAttackHandler(this, &HitRecorder::OnTryAttack));
    hook(K::HIT, BattleEvents::HitHandler(this, &HitRecorder::OnHit));
    hook(K::HIT_TARGET, BattleEvents::ActorsSkillHandler(this, &HitRecorder::OnHitTag));
    hook(K::ADD_STATUS, BattleEvents::StatusHandler(this, &HitRecorder::OnAddStatus));
    hook(K::REMOVE_STATUS, BattleEvents::StatusHandler(this, &HitRecorder::OnRemoveStatus));
}

std::vector<std::string> HitRecorder::Keys() const {
    std::vector<std::string> keys;
    // A line without arguments has no space: find gives npos and substr keeps it whole. "damresult
    // 15.00 5" becomes "damresult", "evade" stays "evade".
    for (const std::string& line : heard) keys.push_back(line.substr(0, line.find(' ')));
    return keys;
}

void HitRecorder::OnBeginCal(Actor*, Actor*, Framework::Damage::DamageSource*, int skill) {
    heard.push_back(fmt::format("begincal {}", skill));
}
void HitRecorder::OnEvade(Actor*, Actor*) {
    heard.push_back("evade");
}
void HitRecorder::OnCrit(Actor*, Actor*) {
    heard.push_back("crit");
}
// The id is dropped, so the line doesn't tell whose health changed.
void HitRecorder::OnHealthChange(int id, float amount) {
    heard.push_back(fmt::format("hchange {:.2f}", amount));
}
void HitRecorder::OnHurt(int, engine::Vector3) {
    heard.push_back("hurt");
}
// Damage comes first and skill second; readers of the number rely on that order and on the space
// between them.
void HitRecorder::OnDamResult(Actor*, Actor*, float damage, int skill) {
    heard.push_back(fmt::format("damresult {:.2f} {}", damage, skill));
}
void HitRecorder::OnDtd(Actor*, Actor*, float damage, Framework::Damage::DamageSource*) {
    heard.push_back(fmt::format("dtd {:.2f}", damage));
}
void HitRecorder::OnZero(int) {
    heard.push_back("hzero");
}
void HitRecorder::OnKilledBy(Actor*, Actor*, int skill) {
    heard.push_back(fmt::format("killby {}", skill));
}
// Reads the name of the touched object, so the event must carry a real one.
void HitRecorder::OnTryAttack(Actor*, engine::GameObject* touched, int skill) {
    heard.push_back(fmt::format("tryattack {} {}", touched->name(), skill));
}
void HitRecorder::OnHit(Actor*, int, int skill) {
    heard.push_back(fmt::format("hit {}", skill));
}
void HitRecorder::OnHitTag(Actor*, Actor* defender, int skill) {
    heard.push_back(fmt::format("hittag {} {}", defender->gameObject()->name(), skill));
}
void HitRecorder::OnAddStatus(engine::GameObject*, Framework::Status::BaseStatus* s) {
    heard.push_back("ast " + s->gameObject()->name());
}
void HitRecorder::OnRemoveStatus(engine::GameObject*, Framework::Status::BaseStatus* s) {
    heard.push_back("rst " + s->gameObject()->name());
}

}  // namespace effectstest

ENGINE_COMPONENT(effectstest::HitRecorder);
