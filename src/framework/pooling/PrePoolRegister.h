#pragma once
// Warms the pools of a list of templates when its object is created.
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "framework/pooling/PrePoolData.h"

namespace BrackwynGames::Pooling {

class PrePoolRegister : public engine::Behaviour {
public:
    std::vector<PrePoolData> _prePoolData;
    void Fields(engine::FieldVisitor& f) override { f("_prePoolData", _prePoolData); }

protected:
    void Awake() override;
};

}  // namespace BrackwynGames::Pooling
