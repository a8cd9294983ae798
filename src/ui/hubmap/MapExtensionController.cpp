/*
 * Fills the hub on start and serves its buttons. Start first places the leader, wired to the
 * joystick and the camera, then spawns walkers that share the leader's templates and movement
 * bound but have their input switched off and patrol a path instead. ShowLuckyWheel, which
 * BuildingTrigger calls on a tap, puts the wheel under pointMiddle through SetChild.
 */
#include "ui/hubmap/MapExtensionController.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/states/ActorPatrolWaypoint.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/camera/FollowCamera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/HeroSkins.h"
#include "game/profile/GameManager.h"
#include "ui/hubmap/HubMapRules.h"
#include "ui/menu/IMainMenu.h"

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::ResourcePath;
using Framework::Character::Actor;

void MapExtensionController::Fields(engine::FieldVisitor& f) {
    f("AllPlayer", AllPlayer);
    f("Paths", Paths);
    f("_joystick", _joystick);
    f("_cam1", _cam1);
    f("pointMiddle", pointMiddle);
    f("_mainHeroStatus", _mainHeroStatus);
    f("_minNPCNumber", _minNPCNumber);
    f("_maxNPCNumber", _maxNPCNumber);
}

void MapExtensionController::Start() {
    const auto& team = GameManager::Get().ravudeBattle;
    // An empty team or a negative first slot falls back to hero 0.
    InstanceHero(!team.empty() && team[0] >= 0 ? team[0] : 0);
    SpawnNPC();
}

void MapExtensionController::SetBound(Actor* actor) {
    if (!actor) return;
    const hub_map::Bound& b = hub_map::kMoveBound;
    for (auto* m : actor->MovementEngines()) m->SetMovementBound({b.xMin, b.xMax, b.yMin, b.yMax});
}

void MapExtensionController::InstanceHero(int idhr) {
    // The hero id is the index into AllPlayer, so an id beyond the list and an empty slot both end
    // here, with leader_ left as it was.
    if (idhr < 0 || static_cast<size_t>(idhr) >= AllPlayer.size() ||
        !AllPlayer[static_cast<size_t>(idhr)].Get()) {
        engine::Log::Warning("hub map: no hero template for hero {}", idhr);
        return;
    }
    engine::GameObject* hero = engine::Instantiate(AllPlayer[static_cast<size_t>(idhr)].Get(),
                                                   hub_map::kLeaderStart, engine::Quaternion::Identity());
    hero->transform()->SetLocalScale({1, 1, 1});
    // Stored before the actor lookup, so Leader(), the marker and the camera work even for a
    // template without an Actor.
    leader_ = hero;
    if (engine::GameObject* marker = _mainHeroStatus.Get()) {
        engine::GameObject* made = engine::Instantiate(marker, hero->transform());
        made->transform()->SetLocalPosition({0, 0, 0});
    }
    if (auto* cam = _cam1.Get()) cam->AddTarget(hero->transform());
    Actor* actor = hero->GetInterface<Actor>();
    if (!actor) return;
    // The leader walks in the look the hero screen shows it in.
    if (auto* animation = actor->AnimationEngine())
        animation->ChangeSkin(hero_skin::Name(hero_skin::Shown(DataController::Get(), idhr)));
    SetBound(actor);
    if (auto* input = actor->PlayerInput()) {
        input->SetButtons(_joystick.Get(), nullptr, nullptr, nullptr, nullptr, nullptr);
        input->SetActive(true);
    }
    if (auto* attributes = actor->Attribute()) attributes->SetBaseValue("speed", hub_map::kLeaderSpeed);
}

void MapExtensionController::SpawnNPC() {
    // Equal limits give no walkers, even when both are above zero. Range leaves out its upper
    // limit, as the index draws in RandomNPC rely on, so 3 and 6 give 3 to 5 walkers.
    if (_maxNPCNumber <= _minNPCNumber) return;
    const int count = engine::Random::Range(_minNPCNumber, _maxNPCNumber);
    for (int i = 0; i < count; ++i) RandomNPC();
}

void MapExtensionController::RandomNPC() {
    std::vector<engine::GameObject*> templates;
    // Empty slots are left out before the draw, so the random index cannot land on one. A position
    // in this list is therefore not a hero id.
    for (auto& ref : AllPlayer)
        if (ref.Get()) templates.push_back(ref.Get());
    if (templates.empty() || Paths.empty()) return;
    engine::GameObject* prefab =
        templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
    engine::Transform* path =
        Paths[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Paths.size())))].Get();
    // A missing path or one without waypoints gives up this walker, so the hub may hold fewer than
    // SpawnNPC drew. The check also guards GetChild(0) below.
    if (!path || path->childCount() == 0) return;
    engine::GameObject* walker =
        PoolFactory::Spawn(prefab, path->GetChild(0)->position(), engine::Quaternion::Identity());
    Actor* actor = walker ? walker->GetInterface<Actor>() : nullptr;
    if (!actor) return;
    walkers_.emplace_back(walker);
    // BuildingTrigger judges a visitor by its collider's layer. With the whole hierarchy on
    // Default, a walker sets off a building only if that building's _playerMask includes this
    // layer.
    walker->SetLayerRecursively(engine::Layers::NameToLayer("Default"));
    actor->SetActiveHealthBar(false);
    SetBound(actor);
    if (auto* input = actor->PlayerInput()) input->SetActive(false);
    if (auto* attributes = actor->Attribute())
        attributes->SetBaseValue("speed",
                                 engine::Random::Range(hub_map::kWalkerSpeedMin, hub_map::kWalkerSpeedMax));
    // A pooled object may come back with the patrol state of an earlier use, so an existing one is
    // taken before a new one is added.
    auto* patrol = actor->HasState<Framework::Character::ActorPatrolWaypoint>()
                       ? actor->GetState<Framework::Character::ActorPatrolWaypoint>()
                       : actor->AddState<Framework::Character::ActorPatrolWaypoint>();
    if (!patrol) return;
    patrol->SetWaypointRoot(path);
    // Waypoint 0 is where the walker was spawned, so the patrol begins at its own position.
    patrol->SetCurrentWayPointIndex(0);
    // A freshly spawned actor enters its initial state on its first step; the patrol starts after it.
    engine::Ref<engine::GameObject> ref(walker);
    // The callback holds a reference and not the raw pointer: a walker destroyed within the 0.1
    // seconds reads as null and is left alone.
    Invoke(
        [ref] {
            engine::GameObject* o = ref.Get();
            Actor* a = o ? o->GetInterface<Actor>() : nullptr;
            if (!a) return;
            // A walker only patrols: without a brain nothing sends it back to idle or after targets.
            a->ChangeBrain(nullptr);
            a->ChangeState<Framework::Character::ActorPatrolWaypoint>();
        },
        0.1f);
}

void MapExtensionController::SetChild(engine::GameObject* child) {
    if (!child) return;
    engine::Transform* t = child->transform();
    // Parenting comes first because the local scale and position set next are relative to the
    // parent.
    if (engine::GameObject* parent = pointMiddle.Get()) t->SetParent(parent->transform(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    // A rect's anchored position is measured from its anchors, so a zero local position alone need
    // not centre it on them.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetAnchoredPosition({0, 0});
    child->SetActive(true);
}

void MapExtensionController::OnclickCloseMap() {
    // The door transition comes with the scene chain; until then the campaign map loads at once.
    if (!gameObject()->engine().scenes().LoadScene("SelectMap"))
        engine::Log::Error("hub map: the campaign map did not load");
}

void MapExtensionController::ShowLuckyWheel() {
    engine::GameObject* original =
        gameObject()->engine().resources().LoadTemplate(ResourcePath::ToContent(kLuckyWheelTemplate));
    if (!original) {
        engine::Log::Warning("hub map: no lucky wheel template '{}'", kLuckyWheelTemplate);
        return;
    }
    engine::GameObject* wheel = engine::Instantiate(original);
    // The wheel's notices go under the hub's middle anchor; no menu opened it.
    if (auto* screen = wheel->GetInterface<IMenuScreen>()) screen->SetMenu({}, pointMiddle.Get());
    // SetChild switches the wheel on, so this comes after the screen has been given its anchor for
    // notices.
    SetChild(wheel);
}

ENGINE_COMPONENT(MapExtensionController);
ENGINE_METHOD(MapExtensionController, OnclickCloseMap);
ENGINE_METHOD(MapExtensionController, ShowLuckyWheel);
