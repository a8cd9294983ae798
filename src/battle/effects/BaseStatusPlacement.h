#pragma once
// Puts a status's visual on its actor: a component on a child of the status object, asked to Place()
// each time the status starts. The kinds decide where (above the head, at the centre).
#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace Framework::Status {

class BaseStatusPlacement : public engine::Behaviour {
public:
    engine::Transform* CachedTransform() const { return _trans; }
    virtual void Place() {}

protected:
    void Awake() override;

private:
    engine::Transform* _trans = nullptr;  // its own transform: lives as long as the component
};

}  // namespace Framework::Status
