#pragma once
// Base of everything the engine creates and destroys: game objects, components and assets.
#include <memory>
#include <string>

namespace engine {

class FieldVisitor;

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Handle {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Stable for the object's lifetime, never reused within one engine.
    int GetInstanceID() const { return instanceId_; }

    // Serialized fields, in declaration order.
    virtual void Fields(FieldVisitor& f) {}

    const std::shared_ptr<detail::Handle>& Handle() const { return handle_; }

private:
    friend class Engine;
    // Clears every Ref to this object at once (before its destructor runs).
    void ReleaseHandle() { handle_->object = nullptr; }

    int instanceId_;
    std::shared_ptr<detail::Handle> handle_;
};

}  // namespace engine
