#pragma once
// Implemented by components that want the 3D trigger notices of their object's colliders (Behaviour
// carries only the 2D hooks). The 3D physics calls these on every component of the two objects that
// implements the interface.
namespace engine {

class Collider;

class ITrigger3DListener {
public:
    virtual ~ITrigger3DListener() = default;
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
};

}  // namespace engine
