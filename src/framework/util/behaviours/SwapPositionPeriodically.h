#pragma once
// Every period, the listed transforms trade places: each takes the position of the next one, the last
// takes the first one's.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Util {

class SwapPositionPeriodically : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> _transforms;
    float _period = 1;
    void Fields(engine::FieldVisitor& f) override {
        f("_transforms", _transforms);
        f("_period", _period);
    }

protected:
    void OnEnable() override { _timer = 0; }
    void Update() override;

private:
    float _timer = 0;
};

}  // namespace Framework::Util
