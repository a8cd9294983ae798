#pragma once
// A holder unit (an egg, a snowman, a block) that can keep one actor inside it. Capture switches the
// actor off, optionally hides it, gives it the holder's status and moves it into the holder; Release
// gives it back. The holder lets its captive go when its own health reaches zero and when the holder
// itself is disabled (returned to the pool, or its scene ends), so a captive is never left switched off.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Character {

class Actor;

class CaptureTarget : public engine::Behaviour {
public:
    // The captive; none when empty.
    Actor* Target() const { return _target.Get(); }
    // The status instance the captive received, if any.
    Status::BaseStatus* StatusInstance() const { return _statusInstance.Get(); }
    engine::GameObject* StatusTemplate() const { return _status.Get(); }
    void SetStatusTemplate(engine::GameObject* statusTemplate) { _status = statusTemplate; }
    engine::Vector3 Offset() const { return _offset; }
    void SetOffset(engine::Vector3 offset) { _offset = offset; }

    // Puts the actor inside the holder, releasing a different captive first. None is ignored.
    void Capture(Actor* actor, bool disableGraphic);
    // Gives the captive back (switched on, shown, at its default state); nothing when empty.
    void Release();

    // "hzero": the holder's own fall frees the captive.
    void OnHealthZero(int objectId);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> _status;
    engine::Vector3 _offset{};
    engine::Ref<Actor> _target;
    engine::Transform* _trans = nullptr;
    engine::Ref<Status::BaseStatus> _statusInstance;
};

}  // namespace Framework::Character
