/*
 * Lets a test check both which battle events were raised and in what order. A test adds the
 * component, calls Listen, clears the list just before the action of interest and then compares
 * the lines.
 */
#pragma once
// Records the battle-bus traffic of hits and statuses in order, one line per message ("key args").
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
// Declarations are enough here because the handlers only take pointers; the source file includes
// the full types it reads from.
class GameObject;
}
namespace Framework::Character {
class Actor;
}
namespace Framework::Damage {
class DamageSource;
}
namespace Framework::Status {
class BaseStatus;
}

namespace effectstest {

using Framework::Character::Actor;

class HitRecorder : public engine::Behaviour {
public:
    // Oldest line first. It keeps growing until Clear is called.
    std::vector<std::string> heard;
    void Listen();
    // The keys alone, in order.
    std::vector<std::string> Keys() const;
    // Empties the list only; the subscriptions stay, so recording goes on.
    void Clear() { heard.clear(); }

    void OnBeginCal(Actor* a, Actor* d, Framework::Damage::DamageSource* s, int skill);
    void OnEvade(Actor* a, Actor* d);
    void OnCrit(Actor* a, Actor* d);
    void OnHealthChange(int id, float amount);
    void OnHurt(int id, engine::Vector3 at);
    void OnDamResult(Actor* a, Actor* d, float damage, int skill);
    void OnDtd(Actor* a, Actor* d, float damage, Framework::Damage::DamageSource* s);
    void OnZero(int id);
    void OnKilledBy(Actor* killed, Actor* killer, int skill);
    void OnTryAttack(Actor* owner, engine::GameObject* touched, int skill);
    void OnHit(Actor* owner, int defenderId, int skill);
    void OnHitTag(Actor* owner, Actor* defender, int skill);
    void OnAddStatus(engine::GameObject* go, Framework::Status::BaseStatus* s);
    void OnRemoveStatus(engine::GameObject* go, Framework::Status::BaseStatus* s);

protected:
    void OnDestroy() override;

private:
    void Subscribe(bool on);
};

}  // namespace effectstest
