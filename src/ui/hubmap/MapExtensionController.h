#pragma once
// MapExtensionController: the walkable hub (scene "MapExtension"). The team's leader walks on a strip of
// ground under the joystick, other heroes patrol fixed paths as decoration, buildings react when the
// leader walks up (BuildingTrigger) and the lucky-wheel building opens the lucky wheel. The close button
// goes back to the campaign map.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class FollowCamera;
class GameObject;
class Joystick;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}

class MapExtensionController : public engine::Behaviour {
public:
    static constexpr const char* kLuckyWheelTemplate = "SelectMap/LuckyCircle";

    std::vector<engine::Ref<engine::GameObject>> AllPlayer;  // one hero template per hero id
    std::vector<engine::Ref<engine::Transform>> Paths;       // patrol paths; their children are waypoints
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::FollowCamera> _cam1;
    engine::Ref<engine::GameObject> pointMiddle;
    engine::Ref<engine::GameObject> _mainHeroStatus;
    int _minNPCNumber = 3, _maxNPCNumber = 6;

    engine::GameObject* Leader() const { return leader_.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Walkers() const { return walkers_; }

    void InstanceHero(int idhr);
    void SpawnNPC();
    void RandomNPC();
    static void SetBound(Framework::Character::Actor* actor);
    void OnclickCloseMap();
    void ShowLuckyWheel();
    void SetChild(engine::GameObject* child);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> leader_;
    std::vector<engine::Ref<engine::GameObject>> walkers_;
};
