#pragma once
// The abstract base of components that hand out targets.
#include "engine/Component.h"

namespace Framework::TargetFilter {

class TargetGetter : public engine::Behaviour {
public:
    ~TargetGetter() override = 0;
};
inline TargetGetter::~TargetGetter() = default;

}  // namespace Framework::TargetFilter
