/*
 * Scripts the opening of the encounter from the first-phase actor. Enter prepares the camera and
 * delays OpenArena, which spawns the elites; from then on the ACTOR_DIE event drives the phase
 * through OnActorDie. That method strikes fallen elites off _elites, calls BringInRorar when the
 * list runs empty, and later ends this actor along with the Rorar held in _rorar. _movementBound
 * is copied in Enter and has to be filled before an elite or the Rorar is spawned, since both
 * receive it.
 */
#include "battle/actors/bosses/RorarPhase1State.h"

#include <algorithm>

#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/bosses/RorarActor.h"
#include "battle/actors/bosses/RorarAttributeData.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/camera/FollowCamera.h"
#include "engine/tween/Tweens.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Character {

using BrackwynGames::Pooling::PoolFactory;

void RorarPhase1State::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_delaySpawn", _delaySpawn);
    f("_spawnEffect", _spawnEffect);
    f("_elitePrefab", _elitePrefab);
    f("_monsterId", _monsterId);
    f("_rorarPrefab", _rorarPrefab);
    f("_rorarAppearEffect", _rorarAppearEffect);
    f("_clock", _clock);
    f("_flyIntoGroundDuration", _flyIntoGroundDuration);
}

void RorarPhase1State::Awake() {
    State::Awake();
    _camera2DRooms = gameObject()->engine().FindObjectOfType<engine::FollowCamera>();
    // The counts match what the phase spawns, one Rorar and two elites, so that they are made
    // ahead and not in the middle of the fight.
    if (engine::GameObject* rorar = _rorarPrefab.Get()) PoolFactory::WarmPool(rorar, 1);
    if (engine::GameObject* elite = _elitePrefab.Get()) PoolFactory::WarmPool(elite, 2);
    _elites.clear();
}

void RorarPhase1State::OnEnable() {
    State::OnEnable();
    // The flag keeps one subscription however often the component is enabled; a second one could
    // report each death twice.
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &RorarPhase1State::OnActorDie));
    _listening = true;
}

void RorarPhase1State::OnDisable() {
    State::OnDisable();
    if (!_listening) return;
    // The handler is built anew from the same object and method, which is how the subscription
    // made in OnEnable is found again.
    BattleEvents::Unlisten(BattleEvents::Key::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &RorarPhase1State::OnActorDie));
    _listening = false;
}

void RorarPhase1State::Enter() {
    State::Enter();
    RorarActor* self = machine();
    engine::FollowCamera* camera = _camera2DRooms.Get();
    if (camera) {
        if (engine::CameraTarget* first = camera->TargetAt(0)) first->offset.y = 1;
        engine::Transform* rooms = camera->transform();
        // The limit by childCount keeps GetChild in range when the camera has fewer than two
        // children.
        for (int i = 0; i < std::min(2, rooms->childCount()); ++i)
            rooms->GetChild(i)->gameObject()->SetActive(false);
        if (engine::CameraRoom* room = camera->CurrentRoom()) room->center.y = 3;
    }
    // Kept as a copy because the elites and the Rorar need it later, while Execute stops this
    // actor from using its own.
    _movementBound.Copy(self->MovementEngine()->MovementBound());
    engine::Ref<RorarPhase1State> me = this;
    engine::Tweens::Current()
        .After(_delaySpawn,
               [me] {
                   // The state may be gone when the delay is over, so the link is asked again
                   // before the arena opens.
                   if (RorarPhase1State* state = me.Get()) state->OpenArena();
               })
        .Bind(gameObject());
}

void RorarPhase1State::OpenArena() {
    RorarActor* self = machine();
    if (engine::FollowCamera* camera = _camera2DRooms.Get()) {
        if (engine::Transform* rig = camera->transform()->parent())
            engine::Tweens::Current().MoveYTo(rig, 0, 0.5f);
        if (engine::CameraRoom* room = camera->CurrentRoom()) {
            room->center.y = 2;
            room->size.y = 10;
        }
        camera->bounds().top = 10;
    }
    if (engine::GameObject* clock = _clock.Get()) clock->SetActive(true);
    // The actor leaves this state here. The rest of the phase does not depend on the state being
    // current, because the death event stays hooked up for as long as the component is enabled.
    self->ChangeState<ActorCastSkillState>();
    if (engine::GameObject* effect = _spawnEffect.Get())
        PoolFactory::Spawn(effect, engine::Vector3{}, engine::Quaternion::Identity());
    // The elites start on either side of the centre. A failed spawn is not stored, so the fall of
    // the other elite alone then empties the list.
    for (float x : {-7.0f, 10.0f})
        if (Actor* elite = SpawnElite(x)) _elites.push_back(elite);
}

void RorarPhase1State::Execute() {
    State::Execute();
    IMovementEngine* movement = machine()->MovementEngine();
    // The bound's own switch serves as the once-only guard: the first pass turns it off and
    // teleports the actor to Pos, and later passes stop here. If something turns the bound on
    // again, the actor is put back.
    if (!movement->UsingMovementBound()) return;
    movement->SetUsingMovementBound(false);
    movement->Teleport(Pos);
}

Actor* RorarPhase1State::SpawnElite(float posX) {
    engine::GameObject* prefab = _elitePrefab.Get();
    if (!prefab) return nullptr;
    Actor* elite = PoolFactory::Spawn<Actor>(prefab, {posX, 0, 0}, engine::Quaternion::Identity());
    if (!elite) return nullptr;
    RorarActor* self = machine();
    elite->ChangeTeam(self->TeamId());
    elite->SetHPBarSprite(self->HPBarSprite());
    elite->MovementEngine()->MovementBound().Copy(_movementBound);
    // The elite's stats come from the monster table at the current stage's levels; an elite
    // without an attribute group is left as it was spawned.
    if (Attributes::AttributeGroup* group = elite->Attribute())
        RorarAttributeData::ForCurrentStage(_monsterId).ApplyTo(*group);
    return elite;
}

// Hears of every actor's death, so it first has to find out whether the fallen one is an elite,
// the Rorar or neither.
void RorarPhase1State::OnActorDie(Actor* actor) {
    if (!actor) return;
    auto it = std::find_if(_elites.begin(), _elites.end(),
                           [actor](const engine::Ref<Actor>& e) { return e.Get() == actor; });
    if (it != _elites.end()) {
        _elites.erase(it);
        // The second test keeps a Rorar that is already present from being followed by another.
        if (_elites.empty() && !_rorar) BringInRorar();
    }
    RorarActor* self = machine();
    if (_rorar && _rorar.Get() == actor && self) {
        if (IHealth* health = self->Health()) {
            // Invincibility is taken off first so that it cannot stand in the way of the drop to
            // 0.
            health->SetInvincible(false);
            health->SetCurrentHealth(0);
        }
        if (engine::GameObject* clock = _clock.Get()) clock->SetActive(false);
        self->ChangeState<ActorDeathState>();
    }
}

void RorarPhase1State::BringInRorar() {
    RorarActor* self = machine();
    engine::GameObject* prefab = _rorarPrefab.Get();
    if (!self || !prefab) return;
    if (engine::GameObject* effect = _rorarAppearEffect.Get())
        PoolFactory::Spawn(effect, self->CachedTransform()->position(), engine::Quaternion::Identity());
    // The Rorar starts 4 units above the origin and flies down to it in the tween below.
    RorarActor* rorar = PoolFactory::Spawn<RorarActor>(prefab, {0, 4, 0}, engine::Quaternion::Identity());
    if (!rorar) return;
    _rorar = rorar;
    // With no AI and no collider the Rorar neither acts nor is touched in the air; the landing
    // callback turns both on again.
    rorar->SetEnableAI(false);
    rorar->SetActiveCollider(false);
    // The Rorar takes over the stats of this actor, unlike the elites, whose stats come from the
    // monster table.
    if (self->Attribute() && rorar->Attribute()) rorar->Attribute()->Copy(*self->Attribute(), 1.0f);
    rorar->ChangeTeam(self->TeamId());
    rorar->SetHPBarSprite(self->HPBarSprite());
    rorar->MovementEngine()->MovementBound().Copy(_movementBound);
    // The bound is filled but left unused during the flight, which is moved by the tween alone;
    // landing puts it in force.
    rorar->MovementEngine()->SetUsingMovementBound(false);
    engine::FollowCamera* camera = _camera2DRooms.Get();
    // The camera follows the Rorar for the flight only; the landing callback removes it from the
    // targets.
    if (camera) camera->AddTarget(rorar->CachedTransform(), 1, 1, 0);
    engine::Ref<RorarActor> flying = rorar;
    engine::Ref<engine::FollowCamera> cameraRef = camera;
    engine::Tweens::Current()
        .MoveTo(rorar->CachedTransform(), engine::Vector3{}, _flyIntoGroundDuration)
        .WhenDone([flying, cameraRef] {
            RorarActor* landed = flying.Get();
            if (!landed) return;
            landed->MovementEngine()->SetUsingMovementBound(true);
            landed->SetActiveCollider(true);
            landed->SetEnableAI(true);
            if (engine::FollowCamera* c = cameraRef.Get()) c->RemoveTarget(landed->CachedTransform());
        });
    // The actor is hidden, not deactivated: OnDisable would drop the ACTOR_DIE subscription, and
    // the death of the Rorar would then go unnoticed here.
    self->SetActiveGraphic(false);
    self->SetActiveLOS(false);
    self->SetEnableAI(false);
    self->ChangeState<ActorIdleState>();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::RorarPhase1State);
