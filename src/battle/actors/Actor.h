#pragma once
// The battle unit of every side (hero, monster, boss, minion, pet, totem, trap unit, surface): a state
// machine whose states are its behaviour states, around which the actor wires its parts in a fixed
// order when its object is created and steps them in a fixed order every frame. Each part is reached
// only through its interface; a missing part is answered by the shared do-nothing part, except the
// health part and the attribute group, which may be none. Actors are pooled: they die back into the
// pool and are reset when spawned again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/statemachine/MachineBehaviour.h"

namespace engine {
class Collider2D;
class Image;
class Rigidbody2D;
class Transform;
}  // namespace engine
namespace Framework::Attributes {
class AttributeGroup;
}
namespace Framework::Damage {
class DamageCalculator;
class IDamageCalculator;
}  // namespace Framework::Damage
namespace Framework::Status {
class StatusEngine;
}
namespace Framework::Character::UI {
class HealthBar;
}

namespace Framework::Character {

class AnimationEngine;
class BaseMovementEngine;
class IAnimationEngine;
class IHealth;
class IMovementEngine;
class IPlayerInput;
class ISkillEngine;
class IStatusEngine;
class ITargetFinder;
class PlayerInput;
class TargetFinder;

class Actor : public BrackwynGames::StateMachine::MachineBehaviour {
public:
    // One rise of the white hit flash, and the number of rises.
    static constexpr float FlickerDuration = 0.08f;
    static constexpr int FlickerAmount = 2;
    // The health-bar fill sprites of team 1 and of every other team.
    static constexpr const char* IMAGE_HP_RED = "UI/clipred";
    static constexpr const char* IMAGE_HP_GREEN = "UI/clipgreen";

    Actor();
    ~Actor() override;

    // Parts. Every accessor but Health and Attribute answers the shared do-nothing part when missing.
    IAnimationEngine* AnimationEngine() const;
    IStatusEngine* StatusEngine() const;
    ITargetFinder* TargetFinder() const;
    IMovementEngine* MovementEngine() const;
    // Stores the engine when it is a movement-engine component; clears the field otherwise.
    void SetMovementEngine(IMovementEngine* engine);
    IPlayerInput* PlayerInput() const;
    Damage::IDamageCalculator* DamageCalculator() const;
    ISkillEngine* SkillEngine() const;
    IHealth* Health() const;
    Attributes::AttributeGroup* Attribute() const;
    UI::HealthBar* HealthBar() const;
    // The movement-engine components of the object, in component order (wired at creation).
    const std::vector<IMovementEngine*>& MovementEngines() const { return _movementEngines; }

    virtual engine::Transform* CachedTransform() const { return _trans; }
    engine::Transform* GraphicTransform() const { return _graphicTrans.Get(); }
    engine::Rigidbody2D* Rigidbody() const { return _rigidBody.Get(); }
    // The line-of-sight trigger, none when the unit has no sight.
    engine::Collider2D* LOSTrigger() const { return _losTrigger.Get(); }
    engine::Transform* CenterTransform() const { return _centerTrans.Get(); }
    int32_t EnemyLayerMask() const { return _enemyLayerMask; }
    void SetEnemyLayerMask(int32_t mask) { _enemyLayerMask = mask; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    bool Die() const { return _die; }
    void SetDie(bool value) { _die = value; }
    int TeamId() const { return _teamId; }
    // Stores the number only; see ChangeTeam.
    void SetTeamId(int teamId) { _teamId = teamId; }
    int Id() const { return _id; }
    bool Visible() const { return _visible; }
    void SetVisible(bool value) { _visible = value; }
    // The fill image's sprite, empty without a fill image.
    std::string HPBarSprite() const;
    void SetHPBarSprite(const std::string& sprite);
    // Colours the figure's rim by the actor's team.
    void ApplyTeamRim();

    bool IsHurt = false;
    bool Win = false;

    engine::Vector3 CenterPosition() const;
    engine::Vector3 FrontPosition() const;
    engine::Vector3 RearPosition() const;

    void ChangeTeam(int teamId);
    void SwapTeam() { ChangeTeam(1 - TeamId()); }
    // Switches the unit's own behaviour off (held by a capture) and on again, without disabling it.
    void SetActive(bool active);
    void SetActiveGraphic(bool active);
    void SetActiveHealthBar(bool active);
    void SetActiveCollider(bool enable);
    void SetActiveLOS(bool enable);
    void FlashingWhite();
    virtual bool InsideCircle(engine::Vector2 center, float radius) const;
    bool IsInAngle(const Actor* actor, float angleMin, float angleMax) const;
    // False for none; otherwise true unless both face the same way.
    bool IsInFrontOf(const Actor* actor) const;
    bool IsBehind(const Actor* actor) const;
    bool IsInsideCollider(engine::Vector3 position) const;
    bool IsInsideLOS(engine::Vector3 position) const;
    bool IsAlly(int teamId) const { return teamId == TeamId(); }

    // Run when a dead pooled actor is spawned again, and when minions are reborn.
    void Reset() override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // Before each physics step: notes where the unit stands, so the next frame step can hold a push
    // of the crowd's bodies inside the unit's movement bound.
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int _teamId = 0;
    int32_t _enemyLayerMask = 0;
    float _width = 0;
    float _height = 0;
    int _id = -1;
    engine::Ref<IHealth> _health;
    engine::Ref<BaseMovementEngine> _movementEngine;
    engine::Ref<Status::StatusEngine> _statusEngine;
    engine::Ref<Character::AnimationEngine> _animationEngine;
    engine::Ref<Character::TargetFinder> _targetFinder;
    engine::Ref<Damage::DamageCalculator> _damageCalculator;
    engine::Ref<engine::Rigidbody2D> _rigidBody;
    engine::Ref<engine::Collider2D> _losTrigger;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<Attributes::AttributeGroup> _attribute;
    engine::Ref<Character::PlayerInput> _playerInput;
    engine::Ref<engine::Transform> _healthBarTrans;
    engine::Ref<engine::Transform> _graphicTrans;
    engine::Ref<ISkillEngine> _skillEngine;
    engine::Transform* _trans = nullptr;  // the actor's own transform: lives as long as the actor
    // Where the unit stood before the last physics step, while that step's push is not yet held.
    engine::Vector3 _beforePhysics{};
    bool _physicsPushPending = false;
    void HoldPhysicsPush();
    engine::Ref<engine::Transform> _centerTrans;
    bool _die = false;
    int _flickerWhiteId = 0;
    engine::Ref<engine::Image> _hpRenderer;
    engine::Ref<UI::HealthBar> _healthBar;
    bool _visible = true;
    std::vector<IMovementEngine*> _movementEngines;  // components of this object
};

}  // namespace Framework::Character
