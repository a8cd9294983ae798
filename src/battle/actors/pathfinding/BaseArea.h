#pragma once
// A scored region of the battlefield owned by one side, shaped by a collider on its object. A
// negative score makes it a danger area; its group is the team id of the unit that switched it on.
// It registers itself with the scene's area registry before its first frame and stays listed.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace Framework::PathFinding {

class BaseArea : public engine::Behaviour {
public:
    int GroupId() const { return _groupId; }
    void SetGroupId(int groupId) { _groupId = groupId; }
    float Score() const { return _score; }
    void SetScore(float score) { _score = score; }
    engine::Transform* CachedTransform() const { return _trans.Get(); }
    // The area's object is switched on, with all its parents.
    bool IsActive() const;

    engine::Ref<engine::Transform> OwnerTransform;  // the unit that switched the area on

    engine::Vector3 SourcePosition() const { return _sourcePosition; }
    void SetSourcePosition(engine::Vector3 p) { _sourcePosition = p; }
    engine::Vector3 Direction() const { return _direction; }
    void SetDirection(engine::Vector3 d) { _direction = d; }

    // Whether the area's collider contains the point (x, y); never while the area is switched off.
    virtual bool Contains(engine::Vector3 position) const = 0;
    // A unit direction that leads out of the area from the point.
    virtual engine::Vector3 ClosestGetOutDirection(engine::Vector3 position,
                                                   engine::Vector3 avoidPosition) const = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    int _groupId = 0;
    float _score = 0;
    engine::Ref<engine::Transform> _trans;
    engine::Vector3 _sourcePosition{};
    engine::Vector3 _direction{};
};

}  // namespace Framework::PathFinding
