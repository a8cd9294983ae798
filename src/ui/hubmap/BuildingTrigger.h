#pragma once
// BuildingTrigger: one building of the hub map. When the player's figure walks into its trigger area
// it stops the exit graph, runs the enter graph and shows its marker; walking out does the reverse. A tap
// on the building opens the lucky wheel.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace BrackwynGames::TaskManagement {
class TaskRunner;
}
class MapExtensionController;

class BuildingTrigger : public engine::Behaviour {
public:
    int32_t _playerMask = 0;
    int32_t _clickMask = 0;
    engine::Ref<BrackwynGames::TaskManagement::TaskRunner> _onEnterTask, _onExitTask;
    engine::Ref<engine::GameObject> _collider;
    engine::Ref<MapExtensionController> _mapExtension;

    bool PlayerInside() const { return inside_ > 0; }
    void OnFingerDown();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool IsPlayer(engine::Collider2D* other) const;
    int inside_ = 0;
};
