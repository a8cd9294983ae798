#pragma once
// Counts the hits on its actor within one wave.
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace Framework::Tasks {

class AttackCounter : public engine::Behaviour {
public:
    int Count() const { return _count; }
    void SetCount(int n) { _count = n; }
    void IncreaseCount() { ++_count; }
    void Reset() { _count = 0; }
    void OnEndWave(const std::vector<engine::GameObject*>* heroes);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _count = 0;
};

}  // namespace Framework::Tasks
