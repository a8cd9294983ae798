#include "battle/actors/Actor.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/AnimationEngine.h"
#include "battle/actors/BaseMovementEngine.h"
#include "battle/actors/BattleSetupContext.h"
#include "battle/actors/DefaultAnimationEngine.h"
#include "battle/actors/DefaultMovementEngine.h"
#include "battle/actors/DefaultPlayerInput.h"
#include "battle/actors/DefaultSkillEngine.h"
#include "battle/actors/DefaultStatusEngine.h"
#include "battle/actors/DefaultTargetFinder.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/HealthBar.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/PlayerInput.h"
#include "battle/actors/PushBound.h"
#include "battle/actors/TargetFinder.h"
#include "battle/effects/DamageCalculator.h"
#include "battle/effects/DefaultDamageCalculator.h"
#include "battle/effects/StatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/util/Constants.h"
#include "framework/util/ExtensionLayerMask.h"

namespace Framework::Character {

// Defined here, where the part types are complete; the header only forward-declares them.
Actor::Actor() = default;
Actor::~Actor() = default;

// The center transform, health bar, fill image and movement-engine list are not among these fields
// because Awake fills them.
void Actor::Fields(engine::FieldVisitor& f) {
    MachineBehaviour::Fields(f);
    f("_teamId", _teamId);
    f.LayerMask("_enemyLayerMask", _enemyLayerMask);
    f("_width", _width);
    f("_height", _height);
    f("_id", _id);
    f("_health", _health);
    f("_movementEngine", _movementEngine);
    f("_statusEngine", _statusEngine);
    f("_animationEngine", _animationEngine);
    f("_targetFinder", _targetFinder);
    f("_damageCalculator", _damageCalculator);
    f("_rigidBody", _rigidBody);
    f("_losTrigger", _losTrigger);
    f("_collider", _collider);
    f("_attribute", _attribute);
    f("_playerInput", _playerInput);
    f("_healthBarTrans", _healthBarTrans);
    f("_graphicTrans", _graphicTrans);
    f("_skillEngine", _skillEngine);
}

// ---- Parts ----

IAnimationEngine* Actor::AnimationEngine() const {
    if (auto* p = _animationEngine.Get()) return p;
    return &DefaultAnimationEngine::NullAnimationEngine();
}

IStatusEngine* Actor::StatusEngine() const {
    if (auto* p = _statusEngine.Get()) return p;
    return &DefaultStatusEngine::NullStatusEngine();
}

ITargetFinder* Actor::TargetFinder() const {
    if (auto* p = _targetFinder.Get()) return p;
    return &DefaultTargetFinder::NullTargetFinder();
}

IMovementEngine* Actor::MovementEngine() const {
    if (auto* p = _movementEngine.Get()) return p;
    return &DefaultMovementEngine::NullMovement();
}

// Does not initialise the engine. Awake has already done so for every movement engine on the
// object, so switching between those needs nothing more.
void Actor::SetMovementEngine(IMovementEngine* engine) {
    _movementEngine = dynamic_cast<BaseMovementEngine*>(engine);
}

IPlayerInput* Actor::PlayerInput() const {
    if (auto* p = _playerInput.Get()) return p;
    return &DefaultPlayerInput::NullPlayerInput();
}

Damage::IDamageCalculator* Actor::DamageCalculator() const {
    if (auto* p = _damageCalculator.Get()) return p;
    return &Damage::DefaultDamageCalculator::NullDamageCalculator();
}

ISkillEngine* Actor::SkillEngine() const {
    if (auto* p = _skillEngine.Get()) return p;
    return &DefaultSkillEngine::NullSkillEngine();
}

IHealth* Actor::Health() const {
    return _health.Get();
}
Attributes::AttributeGroup* Actor::Attribute() const {
    return _attribute.Get();
}
UI::HealthBar* Actor::HealthBar() const {
    return _healthBar.Get();
}

// ---- Life cycle ----

void Actor::Awake() {
    MachineBehaviour::Awake();
    // Must be set before CenterPosition is called below, which answers the origin while there is
    // no transform.
    _trans = transform();
    engine::GameObject* center = gameObject()->engine().CreateGameObject("Center", _trans);
    center->transform()->SetPosition(CenterPosition());
    _centerTrans = center->transform();

    if (!_movementEngine) _movementEngine = gameObject()->GetInterface<BaseMovementEngine>();
    if (!_skillEngine) _skillEngine = gameObject()->GetInterface<ISkillEngine>();
    if (!_health) _health = gameObject()->GetInterface<IHealth>();

    // The attribute group goes first, as the animation engine is handed it below. All movement
    // engines are initialised, not just the current one, and before the player input, which
    // receives the whole list.
    if (auto* group = _attribute.Get()) group->Initialize();
    if (auto* health = _health.Get()) health->Initialize();
    _movementEngines = gameObject()->GetInterfaces<IMovementEngine>();
    for (IMovementEngine* m : _movementEngines) m->Initialize(this);
    AnimationEngine()->Initialize(_attribute.Get());
    SkillEngine()->Initialize(this);
    StatusEngine()->Initialize(CachedTransform());
    TargetFinder()->Initialize(this);
    DamageCalculator()->Initialize();
    PlayerInput()->Initialize(this, _movementEngines);

    if (!_graphicTrans) _graphicTrans = _trans->Find("Graphic");
    if (engine::Transform* bar = _healthBarTrans.Get()) {
        _healthBar = bar->gameObject()->GetComponent<UI::HealthBar>();
        if (auto* hb = _healthBar.Get()) hb->Initialize();
        // The fill is the bar's first child, or that child's third child when it has at least
        // three. With two grandchildren the first child itself is taken.
        if (bar->childCount() > 0) {
            engine::Transform* fill = bar->GetChild(0);
            if (fill->childCount() >= 3) fill = fill->GetChild(2);
            _hpRenderer = fill->gameObject()->GetComponent<engine::Image>();
        }
        if (auto* hb = _healthBar.Get()) hb->SetFillImage(_hpRenderer.Get());
    }
    // Needs the fill image found above; without one the call changes nothing.
    SetHPBarSprite(_teamId == 1 ? IMAGE_HP_RED : IMAGE_HP_GREEN);
    ApplyTeamRim();
}

// Tests for team 1 only, so any other number gets blue. SetTeamId alone does not recolour the rim;
// Awake and ChangeTeam call this themselves.
void Actor::ApplyTeamRim() {
    // Heroes wear a blue rim, their enemies a red one, so two sides read apart at a glance.
    if (auto* figure = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true))
        figure->SetRimColor(_teamId == 1 ? engine::Color{0.85f, 0.12f, 0.1f, 1}
                                         : engine::Color{0.15f, 0.45f, 1, 1});
}

void Actor::OnEnable() {
    MachineBehaviour::OnEnable();
    // Left set, the flag would make the next HoldPhysicsPush take the move to the spawn point for
    // a crowd push, and the unit could be pulled back towards its old place.
    _physicsPushPending = false;  // a unit brought back from its pool stands where it was put
    SkillEngine()->EngineEnable();
}

void Actor::Start() {
    MachineBehaviour::Start();
    SkillEngine()->EngineStart();
}

void Actor::FixedUpdate() {
    MachineBehaviour::FixedUpdate();
    // Settles the previous step's push before the lines below overwrite the remembered position.
    // With three physics steps in a frame, the second and third calls settle the first two pushes
    // and Update settles the last.
    HoldPhysicsPush();
    if (!_trans) return;
    _beforePhysics = _trans->position();
    _physicsPushPending = true;
}

// The physics step moves bodies without their movement bounds: a unit shoved by the crowd is held at
// the edge of its bound (Update runs after the frame's last physics step, FixedUpdate after the others).
void Actor::HoldPhysicsPush() {
    if (!_physicsPushPending || !_trans) return;
    // Cleared before the early returns, so each push is looked at once even when the unit has no
    // bound or did not move.
    _physicsPushPending = false;
    IMovementEngine* movement = MovementEngine();
    if (!movement->UsingMovementBound()) return;
    const engine::Vector3 now = _trans->position();
    if (now == _beforePhysics) return;
    const engine::Vector3 held = HoldPushInBound(_beforePhysics, now, movement->MovementBound());
    if (held != now) _trans->SetPosition(held);
}

// The push is settled first so that states and parts see the corrected position. Targets are
// stepped before input, movement and skills, which can then work with this frame's target.
void Actor::Update() {
    HoldPhysicsPush();
    MachineBehaviour::Update();
    TargetFinder()->Tick();
    PlayerInput()->Tick();
    MovementEngine()->Tick();
    SkillEngine()->Tick();
    StatusEngine()->Tick();
}

void Actor::LateUpdate() {
    MachineBehaviour::LateUpdate();
    // The bar is ticked even for a unit without a health part, and then receives null.
    if (auto* hb = _healthBar.Get()) hb->Tick(_health.Get());
}

void Actor::OnDisable() {
    MachineBehaviour::OnDisable();
    // A unit disabled in the middle of a flash would otherwise come back partly white. The amount
    // is set by hand, so this does not rely on the tween's closing callback.
    engine::Tweens::Current().Kill(_flickerWhiteId);
    AnimationEngine()->SetWhiteFadingAmount(0);
    SkillEngine()->EngineDisable();
}

void Actor::OnDestroy() {
    MachineBehaviour::OnDestroy();
    SkillEngine()->EngineDestroy();
}

// Undoes each lock separately, since death, hurt states and SetActive may have closed different
// ones. None of these lines refills health; ActorAttributeUpdater::Reset does that.
void Actor::Reset() {
    MachineBehaviour::Reset();
    SetEnableAI(true);
    SetActiveHealthBar(true);
    _die = false;
    SetLockStateTransitions(false);
    IsHurt = false;
    AnimationEngine()->SetLock(false);
    SetActiveCollider(true);
    PlayerInput()->SetLock(false);
    StatusEngine()->SetIsLocked(false);
    SkillEngine()->SetIsLocked(false);
    MovementEngine()->SetBlockMovement(false);
    TargetFinder()->Reset();
}

// ---- Geometry ----

engine::Vector3 Actor::CenterPosition() const {
    // Treats the position as the unit's feet: at y 3 with a height of 2, the center is at y 4.
    if (!_trans) return {};
    return _trans->position() + engine::Vector3{0, _height / 2, 0};
}

engine::Vector3 Actor::FrontPosition() const {
    if (!_trans) return {};
    // Half a width towards the facing side: at x 5 with width 1 and direction -1, the front is 4.5
    // and the rear 5.5.
    return _trans->position() + engine::Vector3{MovementEngine()->DirectionSign() * _width / 2, 0, 0};
}

engine::Vector3 Actor::RearPosition() const {
    if (!_trans) return {};
    return _trans->position() + engine::Vector3{-MovementEngine()->DirectionSign() * _width / 2, 0, 0};
}

// Compares squares, so no root is needed, and a unit exactly on the edge counts as inside: at (3,
// 4) it is within 5 of the origin, 25 against 25. The circle lies at z 0, so the unit's own z adds
// to the distance.
bool Actor::InsideCircle(engine::Vector2 center, float radius) const {
    if (!_trans) return false;
    engine::Vector3 d = _trans->position() - engine::Vector3{center.x, center.y, 0};
    return d.SqrMagnitude() <= radius * radius;
}

// Measures the angle between this unit's facing and the line to the other one. It has no sign: a
// target straight above and one straight below both give 90 degrees. Both limits are inclusive.
bool Actor::IsInAngle(const Actor* actor, float angleMin, float angleMax) const {
    if (!actor) return false;
    engine::Transform* mine = CachedTransform();
    engine::Transform* theirs = actor->CachedTransform();
    if (!mine || !theirs) return false;
    engine::Vector3 facing = mine->right() * MovementEngine()->DirectionSign();
    engine::Vector3 to = theirs->position() - mine->position();
    float denom = std::sqrt(facing.SqrMagnitude() * to.SqrMagnitude());
    float angle = 0;
    // Two units on the same spot have no direction between them; the angle stays 0, which passes
    // when the range includes 0.
    if (denom > 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would give NaN and fail every
        // comparison, hence the clamp.
        float cosine = std::clamp((facing.x * to.x + facing.y * to.y + facing.z * to.z) / denom, -1.0f, 1.0f);
        angle = std::acos(cosine) * engine::kRad2Deg;
    }
    return angleMin <= angle && angle <= angleMax;
}

// Looks at the facings only, never at positions: two units facing right give a product of 1 and
// false, opposite facings give -1 and true.
bool Actor::IsInFrontOf(const Actor* actor) const {
    if (!actor) return false;
    engine::Vector3 a = MovementEngine()->FacingDirection();
    engine::Vector3 b = actor->MovementEngine()->FacingDirection();
    return !engine::math::Approximately(a.x * b.x + a.y * b.y + a.z * b.z, 1.0f);
}

// Judges by x alone and by this unit's facing. Facing right at x 5, the answer is true for another
// unit at 3 or 5 and false for one at 6.
bool Actor::IsBehind(const Actor* actor) const {
    if (!actor || !CachedTransform() || !actor->CachedTransform()) return false;
    float mine = CachedTransform()->position().x;
    float theirs = actor->CachedTransform()->position().x;
    return MovementEngine()->DirectionSign() > 0 ? mine >= theirs : mine <= theirs;
}

// A 2D test that drops z; without a collider no point is inside. IsInsideLOS does the same with
// the sight trigger.
bool Actor::IsInsideCollider(engine::Vector3 position) const {
    engine::Collider2D* c = _collider.Get();
    return c && c->OverlapPoint({position.x, position.y});
}

bool Actor::IsInsideLOS(engine::Vector3 position) const {
    engine::Collider2D* c = _losTrigger.Get();
    return c && c->OverlapPoint({position.x, position.y});
}

// ---- Operations ----

std::string Actor::HPBarSprite() const {
    engine::Image* fill = _hpRenderer.Get();
    return fill ? fill->sprite() : std::string();
}

void Actor::SetHPBarSprite(const std::string& sprite) {
    if (engine::Image* fill = _hpRenderer.Get()) fill->SetSprite(sprite);
}

void Actor::ChangeTeam(int teamId) {
    GlobalTargetFinder* registry = GlobalTargetFinder::Instance();
    if (registry) {
        registry->SetActive(false);
        // Has to run while TeamId() still gives the old team, under which the unit is removed. The
        // registry stays switched off until the end of the method.
        registry->Remove(TeamId(), this);
    }
    auto& enemies = IBattleSetupContext::Current().LiveEnemies();
    if (teamId == 1) {
        SetHPBarSprite(IMAGE_HP_RED);
        // Checked first so that a repeated change to team 1 does not list the unit twice.
        bool listed =
            std::any_of(enemies.begin(), enemies.end(),
                        [&](const engine::Ref<engine::GameObject>& g) { return g.Get() == gameObject(); });
        if (!listed) enemies.push_back(gameObject());
    } else {
        SetHPBarSprite(IMAGE_HP_GREEN);
        std::erase_if(enemies,
                      [&](const engine::Ref<engine::GameObject>& g) { return g.Get() == gameObject(); });
    }
    _teamId = teamId;
    ApplyTeamRim();
    const int unit = Constants::LAYER_PLAYER();
    const int enemy = Constants::LAYER_ENEMY();
    // Moving to team 1 puts the unit on the enemy layer, takes that layer out of its mask and adds
    // the player layer. A negative layer number is skipped.
    const int own = teamId == 0 ? unit : enemy;
    const int opposing = teamId == 0 ? enemy : unit;
    if (own >= 0) _enemyLayerMask = ExtensionLayerMask::RemoveLayer(_enemyLayerMask, own);
    if (opposing >= 0) _enemyLayerMask = ExtensionLayerMask::AddLayer(_enemyLayerMask, opposing);
    if (own >= 0) gameObject()->SetLayer(own);
    // Placed after the team, mask and layer are set, so the forced update works with the new side.
    TargetFinder()->ForceUpdateTarget();
    if (registry) registry->SetActive(true);
}

void Actor::SetActive(bool active) {
    if (active) {
        SkillEngine()->SetIsLocked(false);
        MovementEngine()->SetBlockMovement(false);
        if (PlayerInput()->Active()) PlayerInput()->SetLock(false);
        SetActiveCollider(true);
        // Last, so the default state starts with skills, movement and collider already released.
        BackToDefaultState();
    } else {
        // The state machine is emptied before the running skill is interrupted, and the skill
        // engine is locked only after that. Player input that is not active keeps its lock as it
        // was, here and above.
        ChangeToEmptyState();
        SkillEngine()->InteruptCurrentSkill();
        SkillEngine()->SetIsLocked(true);
        MovementEngine()->SetIsMoving(false);
        MovementEngine()->SetBlockMovement(true);
        SetActiveCollider(false);
        if (PlayerInput()->Active()) PlayerInput()->SetLock(true);
    }
}

// Hides the unit without stopping it: the collider, skills and movement are not touched.
void Actor::SetActiveGraphic(bool active) {
    AnimationEngine()->SetActiveRenderer(active);
    StatusEngine()->SetActiveRenderer(active);
    SetActiveHealthBar(active);
}

void Actor::SetActiveHealthBar(bool active) {
    if (engine::Transform* bar = _healthBarTrans.Get()) bar->gameObject()->SetActive(active);
}

void Actor::SetActiveCollider(bool enable) {
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(enable);
}

void Actor::SetActiveLOS(bool enable) {
    if (engine::Collider2D* c = _losTrigger.Get()) c->SetEnabled(enable);
}

void Actor::FlashingWhite() {
    engine::Tweens& tweens = engine::Tweens::Current();
    // Two flashes at once would both write the white amount, so a new hit ends the earlier flash
    // and starts over.
    tweens.Kill(_flickerWhiteId);
    AnimationEngine()->SetTintColorAlpha(1);
    // The callbacks hold a checked reference instead of a bare pointer, so a tween that runs on
    // after the actor is gone does nothing.
    engine::Ref<Actor> self = this;
    engine::Tween t = tweens.Between<float>(0.0f, 1.0f, FlickerDuration, [self](float v) {
        if (self) self->AnimationEngine()->SetWhiteFadingAmount(v);
    });
    // Two rises of 0.08 s make a flash of 0.16 s. Each rise ends at full white, so the closing
    // callback has to set the amount back to 0.
    t.Cycles(FlickerAmount).Bind(gameObject()).WhenDone([self] {
        if (self) self->AnimationEngine()->SetWhiteFadingAmount(0);
    });
    _flickerWhiteId = t.id();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::Actor);
