#pragma once
// Protective zones. An actor whose centre is inside the 2D zone's trigger is made invincible and
// status-immune (the template may set either flag the other way) until it leaves or the zone goes away;
// the 3D zone toggles only invincibility. Whoever leaves gets back the state it had when it came in, so
// an actor that was already invincible before stays so, and one that was not never keeps it.
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/physics/ITrigger3DListener.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine
namespace Framework::Character {
class Actor;
class IHealth;
}  // namespace Framework::Character

namespace Framework::Skills {

class InvincibleShield : public engine::Behaviour {
public:
    bool Holds(const Character::Actor* actor) const;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Held {
        engine::Ref<Character::Actor> actor;
        bool wasInvincible = false;
        bool wasLocked = false;
    };
    void Release(const Held& held);

    int _layerMask = 0;
    bool _usingTag = false;
    std::string _tag;
    bool _invincible = true;
    bool _immuneStatus = true;
    engine::Ref<engine::Collider2D> _col;
    std::unordered_map<int, Held> _actorDict;
};

class InvincibleShield3D : public engine::Behaviour, public engine::ITrigger3DListener {
public:
    int HeldCount() const { return static_cast<int>(_healthDict.size()); }
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Held {
        engine::Ref<engine::Object> health;  // the IHealth part, held by reference
        bool wasInvincible = false;
    };
    static Character::IHealth* HealthOf(const Held& held);

    int _layerMask = 0;
    bool _usingTag = false;
    std::string _tag;
    bool _invincible = true;
    engine::Ref<engine::Collider> _col;
    std::unordered_map<int, Held> _healthDict;
};

}  // namespace Framework::Skills
