#pragma once
// A pooled ground effect with a trigger volume and a life time: every unit of its target layers that
// enters gets its status, which does not run down while the unit stays inside and runs its full
// duration from the moment the unit leaves (or the surface's life ends). Then it goes back to its pool.
#include <cstdint>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace Framework::Status {

class BaseStatus;

class StatusSurface : public engine::Behaviour {
public:
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    // The status held on the unit whose collider has that instance id, or none.
    BaseStatus* Held(int colliderId) const;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool OnTargetLayer(const engine::Collider2D* other) const;
    void Release(BaseStatus* status);
    void ReleaseAll();

    engine::Ref<engine::GameObject> _statusPrefab;
    int32_t _targetMask = 0;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    std::string _startAnimation;
    std::string _idleAnimation;
    std::string _endAnimation;
    float _duration = 5;
    float _timer = 0;
    std::map<int, engine::Ref<BaseStatus>> _statusDict;
};

}  // namespace Framework::Status
