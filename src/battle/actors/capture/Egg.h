#pragma once
// An egg unit that holds a captured actor (beside its Actor and CaptureTarget). Spawn hatches it: a
// monster picked by weighted chance comes out in the egg's team and the egg hides. When that monster
// falls, the captive is set free where the monster fell and the egg goes back to the pool. Spawn is
// called by an event set on the egg's template.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Character {

class Actor;
class CaptureTarget;

class Egg : public engine::Behaviour {
public:
    // Hatches the egg. Refused (with a log line) while a hatched monster is still out, and when the
    // hatching table is empty or its weights do not match its templates.
    void Spawn();
    // The hatched monster; none before hatching and after its fall.
    Actor* Monster() const { return _monster.Get(); }

    // "hzero": the fall of the hatched monster frees the captive.
    void OnHealthZero(int objectId);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowEgg(bool show);

    engine::Ref<engine::GameObject> _releaseEffect;
    engine::Ref<engine::GameObject> _status;
    std::vector<engine::Ref<engine::GameObject>> _prefabs;
    std::vector<float> _weights;
    engine::Ref<Actor> _monster;
    engine::Ref<Actor> _actor;
    engine::Ref<CaptureTarget> _capturer;
};

}  // namespace Framework::Character
