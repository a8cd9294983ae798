#pragma once
// A floating bob: the graphic rises to a local height and back, and its shadow swells and shrinks with
// it, both ping-pong without end. Started by StartFloating (a template event calls it).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Util {

class AutoFloating : public engine::Behaviour {
public:
    float _targetY = 0;
    engine::Ref<engine::Transform> _graphic;
    engine::Ref<engine::Transform> _shadow;

    void StartFloating();
    void Fields(engine::FieldVisitor& f) override {
        f("_targetY", _targetY);
        f("_graphic", _graphic);
        f("_shadow", _shadow);
    }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Stop();
    engine::Vector3 _defaultPos{};
    engine::Vector3 _defaultScale{1, 1, 1};
    int graphicTween_ = 0;
    int shadowTween_ = 0;
};

}  // namespace Framework::Util
